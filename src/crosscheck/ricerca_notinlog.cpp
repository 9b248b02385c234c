#include "crosscheck/ricerca_notinlog.h"

#include <QHash>
#include <QSet>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/ricerca_qso.h"
#include "platform/files.h"

namespace velk {

namespace {

constexpr qsizetype kLetterePosizioni = 10;

const QString kNotInLog = QStringLiteral("  NOT in log");
const QString kErroreAltrui = QStringLiteral("  NO errore di questo log.");

// A partner and a call, as one key.
QString chiave(const QString& proprietario, const QString& call)
{
    return proprietario + QLatin1Char('\n') + call;
}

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
    t.errore = leggiRighe(percorso, t.righe);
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

EsitoNotInLog cercaNotInLog(const QStringList& esaminati, const QStringList& altri, const QStringList& libreria_totale,
                            const QStringList& partecipanti, const DatiNotInLog& d)
{
    QSet<QString> conLog;
    for (const QString& riga : partecipanti) {
        const CampiPartecipante p = leggiRigaPartecipanti(riga);
        if (p.categoria == d.categoria) conLog.insert(colonna(p.call, 12));
    }
    // The partners' QSOs in the category, by owner and worked call.
    QSet<QString> logati;
    for (const QString& riga : libreria_totale)
        if (Mid(riga, 32, 3) == d.categoria) logati.insert(chiave(Left(riga, 12), Trim(Mid(riga, 13, 12))));
    // What each partner logged with the examined station's locator, in file order.
    QHash<QString, QStringList> scritti;
    for (const QString& riga : altri)
        if (Mid(riga, 25, 6) == d.locatore_call_esaminato) scritti[Left(riga, 12)] << Trim(Mid(riga, 13, 12));

    EsitoNotInLog esito;
    for (const QString& riga : esaminati) {
        const QString corrispondente = Mid(riga, 13, 12);
        // A partner without a log in the category cannot confirm anything.
        if (!conLog.contains(corrispondente)) continue;
        if (logati.contains(chiave(corrispondente, d.call_in_esame))) continue;

        QString testo;
        for (const QString& scritto : scritti.value(corrispondente)) {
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
