/*
 * Looks up a band's longest QSO and its owner. The band code picks the message texts; an unknown
 * code gives an empty result. The band's library is scanned, and for 50 MHz the foreign library
 * after it, keeping the first line with the greatest distance. The band's monthly ranking then
 * supplies the owner's locator. Any file error other than a missing file ends the look-up with an
 * unexpected-error message.
 */
#include "statistics/dx_banda.h"

#include <QHash>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "statistics/statistica_mese.h"

namespace velk {

namespace {

struct Membro {
    QString inizio;   // start of the message
    QString routine;  // closes the unexpected-error message
};

// Returns null for a code not in the table. Otherwise it returns a pointer into the static hash,
// which stays valid for the program's life.
const Membro* membro(const QString& codice)
{
    static const QHash<QString, Membro> m = {
        {"2HB", {" Il proprietario del DX in 144 Mhz è  ", "     nella routine 144 Mhz"}},
        {"3HB", {" Il proprietario del DX in 432 mhz è  ", "     nella routine 432 Mhz"}},
        {"4HB", {" Il proprietario del DX in 1296 Mhz è  ", "     nella routine 1296 Mhz"}},
        {"23H", {" Il proprietario del DX in 2320 Mhz è  ", "     nella routine 2,3 Ghz"}},
        {"57H", {" Il proprietario del DX in 5760 Mhz è  ", "     nella routine 5,7 Ghz"}},
        {"10H", {" Il proprietario del DX in 10 Ghz è  ", "     nella routine 10 Ghz"}},
        {"24H", {" Il proprietario del DX in 24 Ghz è  ", "     nella routine 24 Ghz"}},
        {"1HB", {" Il proprietario del DX in 50 Mhz è  ", "     nella routine 50 Mhz"}},
    };
    const auto it = m.constFind(codice);
    return it == m.cend() ? nullptr : &*it;
}

}  // namespace

EsitoDxBanda cercaDxBanda(const QString& cartellaTrofeo, const QString& meseContest, const QString& codice)
{
    EsitoDxBanda esito;
    const Membro* m = membro(codice);
    // An unknown band gives an empty message and `errore` 0.
    if (!m) return esito;
    const bool banda50 = codice == QLatin1String("1HB");
    // Fills in the error and its message, then returns a copy of `esito` so each failure point can
    // return it at once.
    const auto fallisci = [&](int e, int passo, const QString& file) {
        esito.errore = e;
        esito.messaggio = conFileFallito(messaggioErroreImprevisto(e, passo, m->routine, QString()), file, e);
        return esito;
    };

    // Starting at 0, a line whose distance is 0 or less is never chosen. If no line is chosen, the
    // names stay empty and the message reports a distance of 0.
    long long qrbMassimo = 0;
    QString proprietario, collegato, locatoreCollegato, locatoreProprietario;
    struct Libreria {
        QString codice;
        int passo;
    };
    QList<Libreria> librerie = {{codice, 200}};
    // The foreign library is read second under step 202. Because only a strictly longer distance
    // wins, a foreign QSO replaces a home one only when it is longer.
    if (banda50) librerie << Libreria{QStringLiteral("1EC"), 202};
    for (const Libreria& l : librerie) {
        QStringList righe;
        const QString libreria = fileLibreria(cartellaTrofeo, l.codice);
        const int e = leggiRighe(libreria, righe);
        // A missing library is skipped like an empty one.
        if (err::mancante(e)) continue;
        if (e != err::nessuno) return fallisci(e, l.passo, libreria);
        for (const QString& r : righe) {
            const long long qrb = qrbRigaLibreria(r);
            // Strictly longer: of equal distances the first line stays.
            if (qrb > qrbMassimo) {
                qrbMassimo = qrb;
                proprietario = Trim(Left(r, 12));
                collegato = Trim(Mid(r, 13, 12));
                // The locator of the worked station, not the owner's.
                locatoreCollegato = Trim(Mid(r, 25, 6));
            }
        }
    }
    QStringList classifica;
    const QString fileClassifica = fileClassificaMensile(cartellaTrofeo, codice, meseContest);
    const int e = leggiRighe(fileClassifica, classifica);
    // If the ranking is missing, the owner's locator stays empty, but the message is still built.
    if (!err::mancante(e)) {
        // The ranking's read error is step 210 for 50 MHz and 206 for every other band.
        if (e != err::nessuno) return fallisci(e, banda50 ? 210 : 206, fileClassifica);
        // The last line of the owner's call gives his locator, as it stands.
        for (const QString& r : classifica)
            if (Trim(Mid(r, cla::call.inizio, cla::call.larghezza)) == proprietario)
                locatoreProprietario = Mid(r, cla::locatore.inizio, cla::locatore.larghezza);
    }
    // The owner's locator is used untrimmed, as the ranking holds it; the other fields were
    // trimmed.
    esito.messaggio = m->inizio + proprietario + QStringLiteral("  ") + locatoreProprietario +
                      QStringLiteral("  che ha collegato  ") + collegato + QStringLiteral(" nel locator ") +
                      locatoreCollegato + QStringLiteral("  qrb =  ") + QString::number(qrbMassimo);
    return esito;
}

}  // namespace velk
