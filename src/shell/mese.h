#pragma once
// The contest month: the month-name table, the month label ("MARZO 2024") and the month
// files of the categories and of the month to check.

#include <QString>
#include <QStringList>
#include <vector>

#include "contest/mesi.h"

namespace velk {

struct VariabiliPrg;
class Dialogs;

// Whether `etichetta` is an upper-case month name of the table, one blank and a
// four-digit year.
bool etichettaMeseValida(const QString& etichetta);
// The row of the month number of a date written day/month/year (characters 4-5);
// -1 when they are no month.
int rigaMeseDaData(const QString& data);

// The 15 categories that keep a month file, in the order they are written.
const QStringList& categorieConFileMese();

// Writes `etichetta` into every category's mese.dat; stops at the first failure and
// returns its error number (0 when all were written), and the file in `fallito` when given.
int scriviFileMese(const QString& cartellaTrofeo, const QString& etichetta, QString* fallito = nullptr);
// Writes mese_verifica.dat.
int scriviFileMeseVerifica(const QString& cartellaTrofeo, const QString& etichetta);
// The last line of mese_verifica.dat into `mese`; 53 when the file is missing (then
// `mese` is left as it is).
int leggiMeseVerifica(const QString& cartellaTrofeo, QString& mese);

// The prompt's proposal: the upper-case name of today's month, its blank and the year
// (the last four characters of the date text). Sets anno_corrente and mese_scelto.
void proponiMeseCorrente(VariabiliPrg& prg);

// chiedi_mese_verifica: asks for the month to check until a valid label is given, then
// writes mese_verifica.dat and every category's mese.dat. Cancelling (or an empty answer)
// shows " programma terminato " and returns false; the caller ends the program.
bool chiedi_mese_verifica(VariabiliPrg& prg, Dialogs& ui);

// ass_mese: asks for the contest month and writes it into every category's mese.dat (not
// into mese_verifica.dat). Returns false when the user cancelled or a file could not be
// written; an empty or invalid answer is asked again.
bool chiedi_mese_contest(VariabiliPrg& prg, Dialogs& ui);

inline const QString kTitoloMeseContest = QStringLiteral("Mese e anno Contest VELK ");

// Messages of the month commands.
QString messaggioAnnoNonAmmesso();
QString messaggioMeseGiaAssegnato(const QString& meseAttuale);
QString messaggioMeseNonValido(const QString& etichetta);
QString messaggioMeseNonScritto(int errore);

}  // namespace velk
