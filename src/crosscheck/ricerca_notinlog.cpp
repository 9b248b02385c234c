#include "crosscheck/ricerca_notinlog.h"

#include <QHash>
#include <QSet>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/indice_liste.h"
#include "crosscheck/indice_partecipanti.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/ricerca_qso.h"
#include "platform/files.h"

namespace velk {

namespace {

constexpr qsizetype kLetterePosizioni = 10;

const QString kNotInLog = QStringLiteral("  NOT in log");
const QString kErroreAltrui = QStringLiteral("  NO errore di questo log.");

QString testoScritto(const QString& inizio, const QString& scritto, const QString& call, const QString& corrispondente)
{
    return inizio + scritto + QStringLiteral("  al posto di  ") + call + QStringLiteral("   L' errore è di ") +
           Trim(corrispondente);
}

}  // namespace

LibreriaTotale leggiLibreriaTotale(const QString& cartella_trofeo, const QString& categoria)
{
    LibreriaTotale t;
    const QString percorso = fileLibreriaTotale(cartella_trofeo, categoria);
    // The same library for every station of the category: read again only when it changed.
    t.errore = leggiRigheRicordate(percorso, t.righe);
    if (t.errore != err::nessuno) t.fileNonLetto = percorso;
    return t;
}

bool stesseLettere(const QString& call, const QString& scritto)
{
    // Only ten positions are weighed: a longer call can never have them all.
    if (call.isEmpty() || call.size() > kLetterePosizioni) return false;
    for (const QChar c : call)
        if (!scritto.contains(c)) return false;
    return true;
}

namespace {

// The category's total library as the search looks it up: each category's QSOs by owner
// (12 columns) and worked call (without outer blanks). Made once for the lines read.
struct Logati {
    QStringList righe;  // the lines the views below look at
    using Chiave = std::pair<QStringView, QStringView>;
    QHash<QStringView, QSet<Chiave>> perCategoria;  // category (columns 32-34): its QSOs
};

QStringView senzaBlanchi(QStringView s)
{
    while (s.startsWith(QLatin1Char(' '))) s = s.sliced(1);
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

std::shared_ptr<const Logati> logati(const QStringList& libreria_totale)
{
    static IndiceDiLista<Logati> memoria;
    return memoria.per(libreria_totale, [](const QStringList& righe) {
        Logati l{righe, {}};
        for (const QString& riga : std::as_const(l.righe)) {
            const QStringView r(riga);
            l.perCategoria[r.mid(31, 3)].insert({r.left(12), senzaBlanchi(r.mid(12, 12))});
        }
        return l;
    });
}

}  // namespace

EsitoNotInLog cercaNotInLog(const QStringList& esaminati, const QStringList& altri, const QStringList& libreria_totale,
                            const QStringList& partecipanti, const DatiNotInLog& d)
{
    QsoBanda tabella;
    for (const QString& riga : altri) aggiungiQso(tabella, riga);
    return cercaNotInLog(esaminati, QsoAltri(tabella), libreria_totale, partecipanti, d);
}

EsitoNotInLog cercaNotInLog(const QStringList& esaminati, const QsoAltri& altri, const QStringList& libreria_totale,
                            const QStringList& partecipanti, const DatiNotInLog& d)
{
    const std::shared_ptr<const IndicePartecipanti> indice = indicePartecipanti(partecipanti);
    const QSet<QString>& conLog = indice->categoria(d.categoria).calls;
    // The partners' QSOs in the category, by owner and worked call.
    const std::shared_ptr<const Logati> totale = logati(libreria_totale);
    const QSet<Logati::Chiave> nessuno;
    const auto c = totale->perCategoria.constFind(d.categoria);
    const QSet<Logati::Chiave>& logati = c == totale->perCategoria.cend() ? nessuno : *c;
    // What a partner logged with the examined station's locator, in file order: looked up
    // for the QSOs it lacks alone, among its own lines.
    const IndiceBanda& banda = altri.banda();
    const auto scritti = [&](const QString& corrispondente) {
        QStringList out;
        for (const int j : banda.righeDi(banda.numeroProprietario(RTrim(corrispondente))))
            if (altri.tiene(j) && banda.locatore(j) == d.locatore_call_esaminato &&
                banda.riga(j).left(12) == corrispondente)
                out << Trim(banda.call(j).toString());
        return out;
    };

    EsitoNotInLog esito;
    for (const QString& riga : esaminati) {
        const QString corrispondente = Mid(riga, 13, 12);
        // A partner without a log in the category cannot confirm anything.
        if (!conLog.contains(corrispondente)) continue;
        if (logati.contains({corrispondente, d.call_in_esame})) continue;

        QString testo;
        for (const QString& scritto : scritti(corrispondente)) {
            // Every position of the written call is tried, however long it is.
            if (posizioneJolly(d.call_esaminato, scritto, scritto.size()) > 0) {
                testo = testoScritto(QStringLiteral("Ha scritto  "), scritto, d.call_esaminato, corrispondente);
                break;
            }
            if (stesseLettere(d.call_esaminato, scritto)) {
                testo = testoScritto(QStringLiteral("ha scritto  "), scritto, d.call_esaminato, corrispondente);
                break;
            }
        }
        const QString punti = Left(Mid(riga, 32, 4) + QStringLiteral("    "), 4);
        ++esito.trovati;
        if (testo.isEmpty()) {
            testo =
                QStringLiteral("non risulta il qso con ") + d.call_esaminato +
                QStringLiteral(".   Confronta con l' orario.   Potrebbe aver sbagliato piu di due lettere del call.");
            esito.voci.push_back({corrispondente + punti + kNotInLog,
                                  QStringLiteral("Nel log di ") + Left(corrispondente, 8) + testo, false});
        } else if (!d.nascondiErroriAltrui) {
            esito.voci.push_back({corrispondente + punti + kErroreAltrui, Left(corrispondente, 10) + testo, true});
        }
    }
    return esito;
}

}  // namespace velk
