// Loading speed of the reference collections and of the searches over them at their full
// size. Not part of the normal run: --gtest_also_run_disabled_tests --gtest_filter='*Velocita*'
// prints the times.

#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <gtest/gtest.h>

#include "archivio_di_prova.h"
#include "cartella_programma.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/finestra_verifica.h"

namespace velk {
namespace {

// Times the reference collections at full size: it writes a 200,000-entry call archive to
// Orvan_book.bin, a 370,000-line foreign library, and a 370,000-line total library held in memory.
// It then times four steps in turn on one FinestraVerifica: loading through archivio_Click,
// showing the archive over a list model, cerca_su_tutto_Click and Tutti_loc_Click. The test is
// disabled, so it runs only when asked for and prints its figures rather than checking them.
TEST(VelocitaArchivi, DISABLED_ArchivioEBibliotecaIntere)
{
    const int voci = 200000, righe = 370000;
    test::CartellaProgramma b;
    b.meseAssegnato("MARZO 2024");
    QStringList archivio, biblioteca;
    archivio.reserve(voci);
    for (int i = 0; i < voci; ++i)
        archivio << colonna(QStringLiteral("DL%1X").arg(i), 12) + QStringLiteral("JO%1AB").arg(i % 100, 2, 10, QChar('0'));
    // The archive file has to exist before archivio_Click reads it.
    ASSERT_EQ(scriviByte(b("Orvan_book.bin"), test::archivio(archivio)), 0);
    for (int i = 0; i < righe; ++i)
        biblioteca << colonna(QStringLiteral("F%1ABC").arg(i), 12) + QStringLiteral("JN18CD 2EC 0305 DL1ABC    123");
    b.dir.scrivi("Trofeo_VELK/Biblioteca_VELK/biblioteca_estera.VELK", biblioteca);
    ListeMese& l = b.ctx.prg.liste;
    for (int i = 0; i < righe; ++i)
        l.libreria_totale << *rigaLibreriaTotale(QStringLiteral("HB9%1").arg(i % 400), QStringLiteral("DL%1X").arg(i),
                                                 QStringLiteral("JO%1AB").arg(i % 100, 2, 10, QChar('0')), "2HB", "100");
    // The line count is set by hand beside the list; it stays equal to the number of lines
    // appended above.
    l.numero_righe_libreria_copia = righe;

    FinestraVerifica w(b.ctx);
    QElapsedTimer t;
    t.start();
    w.archivio_Click();
    // restart() returns the elapsed time and starts again, so each figure covers one step alone.
    const qint64 carico = t.restart();
    ASSERT_EQ(l.archivio_call.size(), voci);
    // These checks confirm the load took in every archive entry and every foreign line before the
    // later steps are timed.
    ASSERT_EQ(l.numero_righe_estere, righe);
    // The archive window's list over a model of the entries in memory.
    QListView vista;
    QStringListModel modello;
    modello.setStringList(l.archivio_call);
    vista.setModel(&modello);
    vista.setUniformItemSizes(true);
    vista.show();
    const qint64 lista = t.restart();
    // Index 42 gave both DL42X and the locator JO42AB, so the searches look for values the
    // generators actually wrote.
    b.ctx.prg.verifica.call_esaminato = "HB9AAA";
    w.controllo.call_cercato_copia = "JO42AB";
    l.call_cercato = "DL42X";
    w.cerca_su_tutto_Click();
    const qint64 dappertutto = t.restart();
    w.Lista_dubbi->addItem(colonna("HB9AAA", 12) + colonna("DL42X", 12) + "JO42AB  100");
    // Tutti_loc_Click needs a selected doubt, so one row is added in the same 12-column call
    // layout and selected.
    w.Lista_dubbi->setCurrentRow(0);
    w.Tutti_loc_Click();
    const qint64 quadrato = t.restart();
    std::printf("archive of %d entries and library of %d lines loaded in %lld ms, archive list over a model in %lld ms;"
                " 'Cerca Dappertutto' over %d library lines (%d found) in %lld ms; 'ric Loc' (%d lines) in %lld ms\n",
                voci, righe, static_cast<long long>(carico), static_cast<long long>(lista), righe,
                w.lista_call_unici->count(), static_cast<long long>(dappertutto), w.Lista_locatori->count(),
                static_cast<long long>(quadrato));
}

}  // namespace
}  // namespace velk
