#pragma once
// A generated month taken through the road as the program takes it (recalculation, renaming,
// reading and insertion, as plain code) into its category files: the checks of a whole
// month start from here.

#include <QSet>
#include <utility>
#include <vector>

#include "contest/nomi_file.h"
#include "crosscheck/registro_errori.h"
#include "generatore.h"
#include "lettura_di_prova.h"
#include "preparation/ricalcolo.h"
#include "preparation/rinomina.h"
#include "shell/stato_mese.h"

namespace velk::test {

struct MeseInserito : InserimentoDiProva {
    // Every log of `m` goes in; the month's entrants are loaded as the start-up loads them.
    explicit MeseInserito(const generatore::MeseGenerato& m) : generato(m)
    {
        meseAssegnato(m.meseContest);
        for (const QString& d : m.dateContest())
            dir.scrivi(QStringLiteral("Trofeo_VELK/%1/%1 data contest.dat").arg(d.left(3)), {d});
        const QString ricevuti = dir(kCartellaDaRicalcolare);
        EXPECT_EQ(generatore::scriviMese(m, ricevuti), 0);
        QString locatore;
        const AmbienteRicalcolo amb{dir.path(), trofeo(), ctx.prg.versione.versione_puntata};
        EXPECT_EQ(ricalcolaLog(ricevuti, elencaFile(ricevuti, QStringLiteral("*.edi")), locatore, ui, amb).esito,
                  EsitoRicalcolo::completato);
        const QString ricalcolati = dir(kCartellaRicalcolati);
        EXPECT_EQ(rinominaLog(ricalcolati, elencaFile(ricalcolati, QStringLiteral("*.edi")), ctx.prg, ui).esito,
                  EsitoRinomina::completato);
        for (const QString& nome : elencaFile(dir(kCartellaDaInserire), QStringLiteral("*.edi")))
            EXPECT_EQ(leggiEInserisci(nome).fine, FineInserimento::Inserito) << nome.toStdString();
        controlla_partecipanti(ctx.prg);
        ui.clear();
    }

    QString trofeo() const { return dir(kCartellaTrofeo); }

    // The stations as the check takes them from the monthly rankings, with their category.
    std::vector<std::pair<QString, StazioneDaControllare>> stazioni() const
    {
        std::vector<std::pair<QString, StazioneDaControllare>> out;
        QSet<QString> categorie;
        for (const generatore::LogGenerato& l : generato.log) categorie.insert(l.categoria);
        for (const QString& c : categorie) {
            QStringList righe;
            EXPECT_EQ(leggiRighe(fileClassificaMensile(trofeo(), c, generato.meseContest), righe), 0);
            for (const QString& r : righe.mid(1)) out.emplace_back(c, leggiStazione(r));
        }
        return out;
    }

    const generatore::MeseGenerato& generato;
};

}  // namespace velk::test
