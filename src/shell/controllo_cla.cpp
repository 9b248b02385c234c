#include "shell/controllo_cla.h"

#include "contest/nomi_file.h"
#include "programma/stato.h"
#include "platform/files.h"

namespace velk {

const std::vector<FlagBonus>& categorieControlloCla()
{
    static const std::vector<FlagBonus> t = {
        {"1HB", &VariabiliPrg::bonus_non_assegnati_1HB}, {"2HB", &VariabiliPrg::bonus_non_assegnati_2HB},
        {"3HB", &VariabiliPrg::bonus_non_assegnati_3HB}, {"4HB", &VariabiliPrg::bonus_non_assegnati_4HB},
        {"23H", &VariabiliPrg::bonus_non_assegnati_23H}, {"57H", &VariabiliPrg::bonus_non_assegnati_57H},
        {"10H", &VariabiliPrg::bonus_non_assegnati_10H}, {"24H", &VariabiliPrg::bonus_non_assegnati_24H},
        {"47H", &VariabiliPrg::bonus_non_assegnati_47H}, {"1EC", &VariabiliPrg::bonus_da_eseguire_1EC},
        {"2EC", &VariabiliPrg::bonus_non_assegnati_2EC}, {"3EC", &VariabiliPrg::bonus_non_assegnati_3EC},
        {"4EC", &VariabiliPrg::bonus_non_assegnati_4EC},
    };
    return t;
}

void controlla_cla(VariabiliPrg& prg)
{
    for (const FlagBonus& c : categorieControlloCla()) {
        int& flag = prg.*c.flag;
        flag = 0;
        const QString path = fileClassificaMensile(prg.cartella_trofeo, c.codice, prg.mese_contest);
        if (!esisteFile(path)) continue;
        QStringList righe;
        if (leggiRighe(path, righe) != err::nessuno) {
            // A ranking that exists but cannot be read is not known to be complete.
            flag = 1;
        } else {
            for (qsizetype i = 1; i < righe.size(); ++i)
                if (rigaClaSenzaBonus(righe[i])) {
                    flag = 1;
                    break;
                }
        }
        if (flag == 1) return;
    }
}

QString primaSenzaBonus(const VariabiliPrg& prg, const std::vector<QString>& codici)
{
    for (const QString& codice : codici)
        for (const FlagBonus& c : categorieControlloCla())
            if (c.codice == codice && prg.*c.flag == 1) return codice;
    return {};
}

}  // namespace velk
