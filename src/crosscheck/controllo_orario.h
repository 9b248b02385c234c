#pragma once
// The time check of a station's log: every QSO of the log against the partner's record of
// the same QSO, more than 10 minutes apart being a candidate error; the entries of the
// time-error list it fills; and the activity time of a log, from its first to its last QSO.
// The QSO sums of the band are read once and indexed, not scanned once per QSO.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velk {

// Two times this many minutes apart are still the same QSO.
constexpr int kTolleranzaMinuti = 10;

// The categories whose QSO sums the time check of `categoria` joins, the home one first:
// both categories of the band; 5HB and 5EC each their own only; none for an unknown code.
QStringList categorieControlloOrario(const QString& categoria);

// A QSO time as minutes of the day: four digits, hours 00-23, minutes 00-59. None for
// anything else. Times are taken as of the same day: there is no wrap at midnight.
std::optional<int> minutiDelGiorno(const QString& ora);
// "HH:MM" as the messages show a time: its first two characters, ":", its last two.
QString oraConDuePunti(const QString& ora);

// A QSO of the examined log whose time lies more than 10 minutes from the partner's record.
// The entry keeps each value apart: the list line is only its display.
struct VoceErroreOrario {
    QString numero_ricevuto;     // 3 digits: the number the partner logged as received
    QString call_esaminato;      // the examined station
    QString ora;                 // the QSO's time in the examined log
    QString ora_corrispondente;  // the time in the partner's record
    QString corrispondente;      // the call the examined log worked: the partner
    int differenza = 0;          // minutes between the two times
    double punti = 0;            // the points of the examined log's record

    // The points as the list and the error line write them: the number, no leading blank.
    QString puntiTesto() const;
};

// The list line: the received number (3), a blank, the examined call, a blank, its time, a
// blank, the partner's time, a blank, the partner (12), "*" and the minutes (6), the points.
// With L the length of the examined call, the partner stands in columns L+16 to L+27.
QString rigaErroreOrario(const VoceErroreOrario& v);

// The heading over the list for an examined call of 4 to 8 characters; none otherwise.
std::optional<QString> intestazioneErroriOrario(int lunghezza_call);

// A QSO time that stops the check, with the record that holds it.
struct OraErrata {
    QString riga;       // the QSO-sum line
    QString ora;        // its time field as written
    int carattere = 0;  // 1-4: the first character that is no digit; 0: digits forming no time
};
// The three messages that report it, in the order they are shown.
QStringList messaggiOraErrata(const OraErrata& e);

// The QSO sums of a band, read once.
struct SommeBanda {
    QStringList righe;            // the lines of every category, the home one's first
    QStringList righe_categoria;  // the lines of the checked category alone
    int errore = 0;               // the number of a failed reading; a missing sum is empty
    QString file_errato;
};
SommeBanda leggiSommeBanda(const QString& cartella_trofeo, const QString& categoria);

struct ControlloOrario {
    std::vector<VoceErroreOrario> voci;  // in the order of the examined log, then the partner's
    int record_esaminati = 0;            // records of the examined log
    int record_corrispondenti = 0;       // partner records found, those with the same time too
    int righe = 0;                       // records of the band taken (lines of 12 characters or more)
    std::optional<OraErrata> ora_errata;  // set: the check stopped there, `voci` is incomplete
};
// The check of `call_esaminato` (with "/", as the category files write it) on the lines of
// the band's QSO sums. Every pair of an examined record and a partner record counts; equal
// time texts are not timed.
ControlloOrario controllaOrari(const QStringList& righe_banda, const QString& call_esaminato);

struct TempoAttivita {
    int numero_qso = 0;
    QString ora_prima;    // "HH:MM" of the first record in file order, empty when none
    QString ora_seconda;  // of the last
    int ore = 0;
    int minuti = 0;
    std::optional<OraErrata> ora_errata;  // set: the first or the last time forms no time
};
// The activity time of `call` over the lines of its category's QSO sum: from the first record
// to the last in the order of the file; a span that crosses midnight counts from 1440 back.
// A log of more than 10 QSOs all at one time counts 24 hours.
TempoAttivita tempoAttivita(const QStringList& righe_categoria, const QString& call);

}  // namespace velk

Q_DECLARE_METATYPE(velk::VoceErroreOrario)
