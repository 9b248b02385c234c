#pragma once
// The station error list: one file per station and month in its category folder, started
// with a six-line header when the log is read, then grown by one fixed-column line per error
// that the checks of the month find. Every writer builds its lines here, so that the
// readers (the bonus, the score update) find the same columns whoever wrote them.

#include <QString>
#include <QStringList>

namespace velk {

// A call as it stands in a file name: no outer blanks, every "/" written as "_".
QString callInNomeFile(const QString& call);

// <trofeo>/<cat>/<cat>-<call> Lista errori <MESE ANNO>.err; the month as given (upper case).
QString fileErrori(const QString& cartella_trofeo, const QString& categoria, const QString& call,
                   const QString& mese_contest);

// The band text of header line 4 for the list that the reading of a log starts: " 144 Mhz",
// " 432 Mhz", " 1296 Mhz" for 2HB, 3HB, 4HB, empty for every other category. A 5HB log
// spans several microwave bands, so naming one of them would be wrong: it gets none either.
QString bandaTestoErrori(const QString& categoria);

struct DatiIntestazioneErrori {
    QString titolo_contest;
    QString mese_contest;
    QString call_stazione;              // written in 12 characters, "/" as "_"
    QString locatore_proprio;
    QString punteggio_dichiarato_testo; // 7 characters
    QString banda_testo;
    QString categoria;
    // Line 3: empty when the list is started; a header written again over a lost list says so here.
    QString riga_tre;
};
// The six header lines. Later steps cut a list back to exactly these six lines.
QStringList intestazioneErrori(const DatiIntestazioneErrori& d);
constexpr int kRigheIntestazioneErrori = 6;
// Line 3 of a header written again because the list was missing when an error was recorded.
inline const QString kAvvisoListaRigenerata =
    QStringLiteral("  ---->   il report degli errori originale è stato cancellato   <----- ");

// One error line. Each text is padded with blanks and cut to its columns; a column that does
// not apply stays empty (blank).
struct CampiErrore {
    QString numero;      // 1-7: running number of the error in the list
    QString call;        // 8-19: worked call of the QSO
    QString numero_qso;  // 20-26
    QString tipo;        // 27-44: type of error
    QString errato;      // 45-56: a wrong locator takes 45-50, a wrong or repeated call runs on to 56
    QString corretto;    // 57-67: a corrected locator takes 57-62; further data may follow it
    bool trattino = true;  // "-" in column 68, before the points lost
    QString punti;       // from column 69 as given, never cut: a large score keeps all its digits
};
QString tracciatoErrore(const CampiErrore& c);

// The line of a confirmed time error: the QSO's time in the station's log as the wrong value,
// the partner's time and "*" with the minutes between them as the corrected one. The number
// stands from column 2 in at most 4 digits.
QString rigaErroreTempo(int numero, const QString& call, const QString& numero_qso, const QString& ora,
                        const QString& ora_corretta, int differenza, const QString& punti);
// The line of a confirmed error in the received number: the call in 10 characters, the last
// three characters of the wrong and of the corrected value. The number stands from column 2
// in at most 3 digits.
QString rigaErroreNumeroRicevuto(int numero, const QString& call, const QString& numero_qso,
                                 const QString& errato, const QString& corretto, const QString& punti);
// What the bonus reads of a line of the list (header lines included): the worked call,
// columns 8-19 without trailing blanks; and whether the line carries a corrected value,
// columns 57-62 not all blank (a line ending before column 57 counts as carrying one).
QString callErrore(const QString& riga);
bool erroreConCorrezione(const QString& riga);

// The line of a QSO made again without being declared a duplicate; `punti` are the points
// that its repetition takes off the log.
QString rigaDoppioNonDichiarato(const QString& call, long long punti);

// The lines of the errors that the checker confirms in the cross-check of a station: the
// error number (columns 1-7: a blank, a sign place and the whole number), the worked call,
// the QSO number (leading zeros to three digits), then what each kind writes. `punti` is
// the QSO's points text as the check's list shows it.
QString numeroErrore(int numero);
QString numeroQsoErrore(const QString& numero_qso);
// "errore call": the worked call as the wrong value, the corrected call whose twelfth
// character is always the dash.
QString rigaErroreCall(int numero, const QString& call, const QString& numero_qso, const QString& call_corretto,
                       const QString& punti);
// "errore locator": the worked locator and the corrected one.
QString rigaErroreLocatore(int numero, const QString& call, const QString& numero_qso, const QString& locatore,
                           const QString& locatore_corretto, const QString& punti);
// "NOT in LOG" without a QSO number: a QSO of the station that the NOT-in-log search did not
// find in the partner's log.
QString rigaMancanteNelLogCorrispondente(int numero, const QString& call, const QString& punti);
// "NOT IN LOG": a QSO that the partner's log does not hold.
QString rigaNotInLog(int numero, const QString& call, const QString& numero_qso, const QString& punti);
// "call   unico": a call that no other log confirms, marked without a corrected value and
// without points lost (the points column holds "0").
QString rigaCallUnico(int numero, const QString& call, const QString& numero_qso);

// Line 3 of a header written again over a list that was lost.
QString rigaTreListaRigenerata();
// Whether `call` (12 characters) already stands on the list as the worked call of an
// error line. The header is not looked at (its line 4 holds the station's own call); with
// `ignoraUnico` a unique-call mark does not count.
bool callGiaInLista(const QStringList& righe, const QString& call, bool ignoraUnico);
// The list cut back for a new check of the station: the header and the undeclared
// duplicates that the reading of the log found (their points are already off the score),
// without what an earlier check added.
QStringList listaPerNuovoControllo(const QStringList& righe);

// The score summary that closes a station's check: the deducted points (QRB points less the
// final score), the valid QRB points and the final score, between two rules.
QStringList riepilogoPunteggio(double punti_qrb, double punteggio_finale);

}  // namespace velk
