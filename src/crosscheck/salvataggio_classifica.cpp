#include "crosscheck/salvataggio_classifica.h"

#include "contest/ordina_classifica.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "crosscheck/classifica_banda.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

ClassificaSalvata salvaClassifica(const QStringList& voci, const QString& percorso)
{
    // The list as it would stand in the file before the sort, with its empty last line: that
    // line takes part in the exchange sort as a key of 0, so it is kept for the same order.
    QStringList righe = voci;
    righe << QString();
    const QStringList ordinate =
        ordinaRighe(righe, cla::chiave_ordinamento.inizio, cla::chiave_ordinamento.larghezza, cla::lunghezzaInserimento);
    ClassificaSalvata s;
    s.errore = scriviRighe(percorso, ordinate);
    if (s.errore != err::nessuno) return s;
    s.tuttiControllati = true;
    for (qsizetype i = 0; i < ordinate.size(); ++i) {
        s.voci << (i == 0 ? ordinate[i] : ordinate[i].left(cla::lunghezzaInserimento) +
                                              QStringLiteral("          (") + QString::number(i));
        if (i > 0 && Mid(ordinate[i], cla::non_controllata.inizio, cla::non_controllata.larghezza) ==
                         QString(cla::non_controllata.larghezza, QLatin1Char(' ')))
            s.tuttiControllati = false;
    }
    return s;
}

QString bonusDaEseguireDopo(const QString& nomeFile, const QString& mese_contest)
{
    static const std::pair<const char*, const char*> t[] = {
        {"1HB Classifica Mensile 50M ", "1HB"}, {"1EC Classifica Mensile 50M ", "1EC"},
        {"2HB Classifica Mensile 144 ", "2HB"}, {"3HB Classifica Mensile 432 ", "3HB"},
        {"4HB Classifica Mensile 1K3 ", "4HB"}, {"23H Classifica Mensile 23H ", "5HB"},
        {"57H Classifica Mensile 57H ", "5HB"}, {"10H Classifica Mensile 10H ", "5HB"},
        {"24H Classifica Mensile 24H ", "5HB"}, {"47H Classifica Mensile 47H ", "5HB"},
    };
    for (const auto& [nome, flag] : t)
        if (nomeFile == nomeClassificaDelMese(QLatin1String(nome), mese_contest)) return QLatin1String(flag);
    return {};
}

QString percorsoCopiaScorta(const QString& classifica)
{
    return classifica + QStringLiteral("_scorta");
}

int scriviCopiaScorta(const QString& classifica, const QStringList& voci)
{
    QStringList righe;
    righe.reserve(voci.size() + 1);
    for (const QString& v : voci) righe << v.left(cla::lunghezzaInserimento);
    righe << QString();
    return scriviRighe(percorsoCopiaScorta(classifica), righe);
}

}  // namespace velk
