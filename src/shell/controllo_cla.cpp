/*
 * Checks the month's rankings one category at a time for station lines that lack their bonus
 * columns, and records the result in per-category flags of the month state. The fixed table sets
 * the order of the categories and the flag each one writes. primaSenzaBonus reads those flags, so
 * its answer reflects the last run of controlla_cla.
 */
#include "shell/controllo_cla.h"

#include "contest/nomi_file.h"
#include "programma/stato.h"
#include "platform/files.h"

namespace velk {

const std::vector<FlagBonus>& categorieControlloCla()
{
    static const std::vector<FlagBonus> t = {
        {"1HB", &StatoMese::bonus_non_assegnati}, {"2HB", &StatoMese::bonus_non_assegnati},
        {"3HB", &StatoMese::bonus_non_assegnati}, {"4HB", &StatoMese::bonus_non_assegnati},
        {"23H", &StatoMese::bonus_non_assegnati}, {"57H", &StatoMese::bonus_non_assegnati},
        {"10H", &StatoMese::bonus_non_assegnati}, {"24H", &StatoMese::bonus_non_assegnati},
        {"47H", &StatoMese::bonus_non_assegnati}, {"1EC", &StatoMese::bonus_da_eseguire},
        {"2EC", &StatoMese::bonus_non_assegnati}, {"3EC", &StatoMese::bonus_non_assegnati},
        {"4EC", &StatoMese::bonus_non_assegnati},
    };
    return t;
}

void controlla_cla(VariabiliPrg& prg)
{
    for (const FlagBonus& c : categorieControlloCla()) {
        // The member pointer picks which flag set of the month this category uses, and the set is
        // then indexed by the category code.
        int& flag = (prg.mese.*c.flag)[c.codice];
        flag = 0;
        const QString path = fileClassificaMensile(prg.percorsi.cartella_trofeo, c.codice, prg.mese.mese_contest);
        if (!esisteFile(path)) continue;
        QStringList righe;
        if (leggiRighe(path, righe) != err::nessuno) {
            // A ranking that exists but cannot be read is not known to be complete.
            flag = 1;
        } else {
            // Starts at index 1, so the first line of the file is never tested.
            for (qsizetype i = 1; i < righe.size(); ++i)
                if (rigaClaSenzaBonus(righe[i])) {
                    flag = 1;
                    break;
                }
        }
        // Stops at the first flagged category, so the later categories keep whatever flags they
        // had before this call.
        if (flag == 1) return;
    }
}

QString primaSenzaBonus(const VariabiliPrg& prg, const std::vector<QString>& codici)
{
    for (const QString& codice : codici)
        for (const FlagBonus& c : categorieControlloCla())
            if (c.codice == codice && (prg.mese.*c.flag)[codice] == 1) return codice;
    return {};
}

}  // namespace velk
