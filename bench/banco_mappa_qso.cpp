/*
 * Times the trans-alpine run of the second map window on a synthetic 432 MHz month. The generator
 * has a fixed seed and writes the entrants' and library files under `cartella`. Each repetition
 * starts from a deleted trans-alpine file and a fresh map and drawing. It then clicks every
 * entrant in turn through disegnaQso, with controls that discard what is written. The best
 * repetition's total, its slowest click, the very first click, the lines written and the items on
 * the last map are printed.
 */
#include "banco_mappa_qso.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "maps/disegno.h"
#include "maps/mappa_qso_disegno.h"
#include "maps/stile_mappa.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::banco {

namespace {

// The window's controls, as far as the drawings write them: nowhere.
class ControlliMuti : public ControlliMappaQso {
public:
    void nascondiEtichetteCampi() override {}
    void mostraEtichetteCampi(QPointF) override {}
    void scriviDxLin(const QString&) override {}
    void scriviMaxDx(const QString&) override {}
    void scriviSelezione(const CaptionSelezione&) override {}
    // The call's name is always reported visible, in a fixed box 80 by 20 at (376, 480).
    bool nomeCallVisibile() const override { return true; }
    QRectF nomeCall() const override { return {376, 480, 80, 20}; }
};

// A random six-character locator: one of four field pairs, two digits 0 to 9, two letters from A
// to X (bounded(24) gives 0 to 23), e.g. "JN45CX".
QString locatore(QRandomGenerator& g)
{
    const char* campi[] = {"JN", "JO", "IN", "JM"};
    QString l = QString::fromLatin1(campi[g.bounded(4)]);
    l += QChar(u'0' + g.bounded(10));
    l += QChar(u'0' + g.bounded(10));
    l += QChar(u'A' + g.bounded(24));
    l += QChar(u'A' + g.bounded(24));
    return l;
}

}  // namespace

void misuraTransalpino(const QString& cartella, int stazioni, int qso, int ripetizioni)
{
    QTextStream out(stdout);
    // A fixed seed, so every bench run generates the same stations, locators and QSOs.
    QRandomGenerator g(432);
    QStringList call, partecipanti, libreria;
    for (int i = 0; i < stazioni; ++i) {
        // Stations 0, 3, 6… get an I…ABC call, the others HB9 and their index.
        call << (i % 3 == 0 ? QStringLiteral("I%1ABC").arg(i) : QStringLiteral("HB9%1").arg(i));
        partecipanti << rigaPartecipanti(call.last(), locatore(g), QStringLiteral("3HB"), QStringLiteral("432"));
    }
    // `stazioni` × `qso` library lines; each partner is any station, itself included, and the last
    // field runs from 1 to 1199.
    for (int i = 0; i < stazioni; ++i)
        for (int q = 0; q < qso; ++q)
            libreria << *rigaLibreriaTotale(call[i], call[g.bounded(stazioni)], locatore(g), QStringLiteral("3HB"),
                                            QString::number(g.bounded(1, 1200)));
    const QString trofeo = unisci(cartella, QStringLiteral("transalpino"));
    QDir().mkpath(unisci(trofeo, QStringLiteral("3HB")));
    // If either file cannot be written nothing is timed.
    if (scriviRighe(filePartecipanti(trofeo, QStringLiteral("3HB")), partecipanti) != err::nessuno ||
        scriviRighe(fileLibreriaTotale(trofeo, QStringLiteral("3HB")), libreria) != err::nessuno) {
        std::fprintf(stderr, "velk-bench: cannot write the 432 MHz month\n");
        return;
    }

    ControlliMuti w;
    ScriptedDialogs dialoghi;
    ComandiMappaQso c;
    c.mappa = 1;
    const ContestoMappaQso ctx{trofeo, false, true};
    // The style of the panel as the window opens.
    StileDisegnoMappa stile;
    leggi_opzioni_disegno(SceltaStile::iniziale(), stile);
    double migliore = 0, piuLenta = 0, prima = 0;
    qsizetype elementi = 0;
    for (int r = 0; r < ripetizioni; ++r) {
        // Every repetition starts with no trans-alpine file, so each one writes it from nothing.
        cancellaFile(fileTransalpino(trofeo));
        MappaQso mq(MappaDx::Dx2);
        Disegno d;
        double lenta = 0;
        QElapsedTimer tutto;
        tutto.start();
        for (int i = 0; i < stazioni; ++i) {
            c.lista_partecipanti = partecipanti[i].left(12) + QStringLiteral("3HB");
            QElapsedTimer t;
            t.start();
            mq.disegnaQso(c, stile, {}, ctx, d, w, dialoghi);
            const double s = t.nsecsElapsed() / 1e9;
            // Only the first click of the first repetition, before anything has been read.
            if (r == 0 && i == 0) prima = s;
            lenta = std::max(lenta, s);
            // Overwritten on every click, so it ends as the count of the last click of the last
            // repetition.
            elementi = qsizetype(d.elementi().size());
        }
        const double totale = tutto.nsecsElapsed() / 1e9;
        // The slowest click reported belongs to the fastest repetition, not to all of them.
        if (r == 0 || totale < migliore) migliore = totale, piuLenta = lenta;
    }
    QStringList trs;
    // The trans-alpine file as the last repetition left it.
    leggiRighe(fileTransalpino(trofeo), trs);
    out << QStringLiteral("trans-alpine run: %1 entrants of %2 QSOs (library %3 lines), best of %4: %5 s in all, "
                          "%6 ms a click, slowest click %7 ms (target 100 ms at most), first click %8 ms; "
                          "%9 lines written, %10 items on the last map")
               .arg(stazioni)
               .arg(qso)
               .arg(libreria.size())
               .arg(ripetizioni)
               .arg(migliore, 0, 'f', 3)
               .arg(migliore * 1000 / stazioni, 0, 'f', 2)
               .arg(piuLenta * 1000, 0, 'f', 2)
               .arg(prima * 1000, 0, 'f', 2)
               .arg(trs.size())
               .arg(elementi)
        << Qt::endl;
}

}  // namespace velk::banco
