#pragma once
// The NOT-in-log search of the station under check: each of its QSOs whose partner sent a
// log in the band (home or foreign category alike) is looked for in the partner's own QSOs. A QSO the partner did
// not log is a finding; when the partner logged, with the station's locator, a call that
// resembles the station's (one position changed, or the same letters), the finding is the
// partner's miscopy rather than an error of the station.
//
// The partners' logs are indexed once for every station, not for each: the category's total
// library by owner and worked call (while the lines read are the same), the other stations'
// QSOs by the band's index of locators.

#include <QString>
#include <QStringList>
#include <vector>

#include "crosscheck/qso_banda.h"

namespace velk {

struct DatiNotInLog {
    // The category under check: only a partner who sent its log in it is examined; one who
    // sent it in the band's other category cannot confirm or deny the QSO.
    QString categoria;
    QString call_esaminato;
    // The call as the window's call box holds it: what the partners' worked calls are
    // compared with.
    QString call_in_esame;
    QString locatore_call_esaminato;    // 6 characters
    bool nascondiErroriAltrui = false;  // Opz5: the partners' miscopies are not listed
};

// One listed finding: the entry of Lista_simili (partner call in columns 1-12, points in
// 13-16, then what was found) and the row of lista_notlog that explains it.
struct VoceNotInLog {
    QString simile;
    QString spiegazione;
    bool erroreAltrui = false;  // the partner wrote the station's call wrongly
};

struct EsitoNotInLog {
    std::vector<VoceNotInLog> voci;
    // Every finding, the partners' miscopies that Opz5 keeps off the list included.
    int trovati = 0;
};

// `esaminati`: the station's QSO library lines, in order; `altri`: every other station's of
// the band (the band's index without the station, or their lines); `libreria_totale`: the
// lines of the category's total library; `partecipanti`: the month's entrants lines.
EsitoNotInLog cercaNotInLog(const QStringList& esaminati, const QsoAltri& altri, const QStringList& libreria_totale,
                            const QStringList& partecipanti, const DatiNotInLog& d);
EsitoNotInLog cercaNotInLog(const QStringList& esaminati, const QStringList& altri, const QStringList& libreria_totale,
                            const QStringList& partecipanti, const DatiNotInLog& d);

// The total library of `categoria`, read once for the whole search.
struct LibreriaTotale {
    QStringList righe;
    int errore = 0;
    QString fileNonLetto;
};
LibreriaTotale leggiLibreriaTotale(const QString& cartella_trofeo, const QString& categoria);

// Whether `call` (of at most ten characters) has every character somewhere in `scritto`.
bool stesseLettere(const QString& call, const QString& scritto);

}  // namespace velk
