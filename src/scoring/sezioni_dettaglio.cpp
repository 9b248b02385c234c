/*
 * Builds the detail text of the section ranking and extracts the detail file from the window's
 * list. The two-call lines are indexed by their first due_call::larghezzaChiave characters, the
 * section name key, and each ranked section looks up its entrants with the same key taken from the
 * start of its total line. Within a section the entrants are split band by band in the order of
 * kBande. Each band's points are rounded before they join the section total.
 */
#include "scoring/sezioni_dettaglio.h"

#include <QHash>
#include <vector>

#include "contest/righe_sezioni.h"
#include "contest/vb.h"

namespace velk {

namespace {

// One band of the detail: the label written with its lines, the category an entry must have, and
// for a 5HB band the band word that tells it apart, since all five share one category.
struct BandaDettaglio {
    const char* etichetta;
    const char* categoria;
    const char* banda;  // the band word that tells the microwave bands apart; nullptr for a home band
};
const BandaDettaglio kBande[] = {
    {"50M x1 1HB ", "1HB", nullptr}, {"144 x1 2HB ", "2HB", nullptr}, {"432 x1 3HB ", "3HB", nullptr},
    {"1K3 x1 4HB ", "4HB", nullptr}, {"23H x1 5HB ", "5HB", "2320"},  {"57H x1 5HB ", "5HB", "5760"},
    {"10H x1 5HB ", "5HB", "10 G"},  {"24H x1 5HB ", "5HB", "24 G"},  {"47H x1 5HB ", "5HB", "47 G"},
};
// Entrants a line on a home band and on a microwave band, the layout the details have
// always had where the calls fit; a line whose calls or points would not fit holds fewer.
constexpr int kPerRigaCasa = 7;
constexpr int kPerRigaMicroonde = 15;

// Removes every blank, inner ones too, so a call or points padded in its columns is listed bare.
QString senzaBlanchi(QString s)
{
    return s.remove(QLatin1Char(' '));
}

}  // namespace

QStringList blocchiDettaglioSezioni(const QStringList& sezioniOrdinate, const QStringList& dueCall)
{
    QHash<QString, std::vector<qsizetype>> perSezione;
    // Entries of one key keep their order in dueCall, so a band lists its calls in file order.
    for (qsizetype i = 0; i < dueCall.size(); ++i) perSezione[Left(dueCall[i], due_call::larghezzaChiave)].push_back(i);

    QStringList righe;
    for (const QString& sezione : sezioniOrdinate) {
        righe << titoloDettaglio(Mid(sezione, sezione_totale::nome.inizio, sezione_totale::nome.larghezza),
                                 Mid(sezione, sezione_totale::call.inizio, sezione_totale::call.larghezza))
              << QString() << intestazioneDettaglio();
        // A section with no entry under its key gets an empty vector: its block holds only title,
        // empty line, heading and a zero total.
        const std::vector<qsizetype> partner = perSezione.value(Left(sezione, due_call::larghezzaChiave));
        qint64 totale_sezione = 0;
        for (const BandaDettaglio& b : kBande) {
            QStringList calls, punti;
            double parziale = 0;
            for (qsizetype i : partner) {
                const QString& p = dueCall[i];
                if (Mid(p, due_call::categoria.inizio, due_call::categoria.larghezza) != QLatin1String(b.categoria))
                    continue;
                // A home band is chosen by category alone; a microwave band must also match its
                // band word, or every 5HB entry would be listed under all five microwave bands.
                if (b.banda && Mid(p, due_call::banda.inizio, due_call::banda.larghezza) != QLatin1String(b.banda))
                    continue;
                calls << senzaBlanchi(Mid(p, due_call::call.inizio, due_call::call.larghezza));
                punti << senzaBlanchi(Mid(p, due_call::inizioPunti));
                parziale += Val(punti.last());
            }
            // Each band is rounded on its own, so the section total is the sum of the shown band
            // totals: 10.4 and 20.4 give 10 + 20 = 30, not the 31 of 30.8.
            const qint64 parziale_banda = qRound64(parziale);
            totale_sezione += parziale_banda;
            // A band without entrants writes no lines; its rounded zero has already been added and
            // changes nothing.
            if (calls.isEmpty()) continue;
            righe << righeDettaglioBanda(QLatin1String(b.etichetta), calls, punti, parziale_banda,
                                         b.banda ? kPerRigaMicroonde : kPerRigaCasa);
        }
        righe << rigaTotaleDettaglio(totale_sezione);
    }
    return righe;
}

QStringList fileDettaglioSezioni(const QStringList& righeLista)
{
    QStringList f;
    bool dettaglio = false;
    for (const QString& r : righeLista) {
        // Any line holding "Dettaglio" is itself left out and marks the start of the detail.
        if (r.contains(QLatin1String("Dettaglio"))) {
            dettaglio = true;
            continue;
        }
        // Lines of at most one character count as empty and are dropped, before or after the
        // heading.
        if (r.size() <= 1) continue;
        if (dettaglio) f << r;
    }
    return f;
}

}  // namespace velk
