#include "scoring/sezioni_classifica.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

#include "contest/ordina_classifica.h"
#include "contest/righe_sezioni.h"
#include "contest/vb.h"
#include "programma/stato.h"

namespace velk {

namespace {

QString campo(const QString& riga, ColonnaCla c)
{
    return Mid(riga, c.inizio, c.larghezza);
}

// The sort key of a total line: the whole total, however many digits it has.
constexpr int kLarghezzaChiaveTotale = 20;

}  // namespace

QStringList righeOrdinatePerSezione(const QStringList& righeBande)
{
    QStringList ordinate;
    ordinate.reserve(righeBande.size());
    for (const QString& r : righeBande)
        if (!r.isEmpty()) ordinate << rigaSezioneOrdinata(r);
    ordinaComeLista(ordinate);
    return ordinate;
}

QStringList regola_due_call(const QStringList& righeOrdinate)
{
    using namespace sezione_ordinata;
    // The calls of each section code and category; a line stays when its group holds a
    // call other than its own.
    QHash<QString, QSet<QString>> calls;
    auto gruppo = [](const QString& r) { return campo(r, codice) + QLatin1Char('|') + campo(r, categoria); };
    for (const QString& r : righeOrdinate) calls[gruppo(r)].insert(campo(r, call));
    QStringList tenute;
    for (const QString& r : righeOrdinate)
        if (calls.value(gruppo(r)).size() >= 2) tenute << r;
    return tenute;
}

ClassificaSezioni classificaSezioni(const QStringList& righeBande, ListeMese& liste, const QString& mese)
{
    ClassificaSezioni c;
    c.voci = regola_due_call(righeOrdinatePerSezione(righeBande));

    const qsizetype righeTabella =
        std::min({liste.nome_sezione.size(), liste.call_sezione.size(), liste.sigla_cantone.size()});
    liste.punteggio_sezione.assign(std::max<size_t>(liste.punteggio_sezione.size(), size_t(righeTabella)), 0.0);
    // A blank club call names no section.
    QHash<QString, qsizetype> rigaDelCodice;
    for (qsizetype i = righeTabella - 1; i >= 0; --i)
        if (!Trim(liste.call_sezione[i]).isEmpty()) rigaDelCodice.insert(liste.call_sezione[i], i);
    for (const QString& v : c.voci) {
        const auto it = rigaDelCodice.constFind(campo(v, sezione_ordinata::codice));
        if (it != rigaDelCodice.constEnd())
            liste.punteggio_sezione[size_t(*it)] += Val(campo(v, sezione_ordinata::punti));
    }

    for (qsizetype i = 0; i < righeTabella; ++i) {
        const double totale = liste.punteggio_sezione[size_t(i)];
        if (totale > 0)
            c.totali << rigaTotaleSezione(liste.nome_sezione[i], liste.sigla_cantone[i], liste.call_sezione[i],
                                          qRound64(totale));
    }
    ordinaComeLista(c.totali);

    // The ranking is the one exchange sort of the rankings: equal totals keep the order it
    // leaves them in. Its first line stays in place, so an empty one goes before.
    QStringList daOrdinare = c.totali;
    daOrdinare.prepend(QString());
    QStringList ordinate =
        ordinaRighe(daOrdinare, sezione_totale::inizioTotale, kLarghezzaChiaveTotale, std::numeric_limits<int>::max());
    ordinate.removeFirst();

    c.classifica = intestazioneClassificaSezioni(mese);
    for (qsizetype k = 0; k < ordinate.size(); ++k) {
        c.classifica << rigaClassificaSezioni(int(k + 1), ordinate[k]);
        c.sezioniOrdinate << ordinate[k].toUpper() + QString(10, QLatin1Char(' '));
    }
    return c;
}

}  // namespace velk
