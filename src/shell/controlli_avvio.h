#pragma once
// The checks and texts of the start-up: operating system, date, version texts, the
// spreadsheet version's name and the messages the start-up shows.

#include <QString>

#include "platform/files.h"

namespace velk {

struct VariabiliPrg;

// ---- version of this program -------------------------------------------------------------
inline const QString kEtichettaVersioneDatata = QStringLiteral("ORVAN VELK - 31 Gennaio 2021 - Ver. 2021-101");
inline const QString kEtichettaVersione = QStringLiteral(" Ver. 2021-101 ");
inline const QString kNumeroBuild = QStringLiteral("101");

// The first, second and last character of a build text joined by points ("101" -> "1.0.1").
QString formaPuntata(const QString& build);
// Sets etichetta_versione_datata, etichetta_versione, numero_build and versione_puntata.
void impostaTestiVersione(VariabiliPrg& prg);
// The main window's caption: "    R I V U R  VELK - by NOVRAL " & version & " " & title &
// "   " & month to check.
QString captionPrincipale(const VariabiliPrg& prg);

// ---- operating system ----------------------------------------------------------------------
// The refusal message for XP and Vista (exact, case-sensitive words), empty otherwise.
QString rifiutoSistemaOperativo(const QString& nomeProdotto);

// ---- date ------------------------------------------------------------------------------------
// The first year of the rules the program checks: the date test and the month dialog's
// list of years start from it.
constexpr int kPrimoAnno = 2020;
// Whether the year text (the last four characters of the date) is four digits, 2020 or later.
bool annoAmmesso(const QString& anno);
// The message for a date whose year is refused; `data` is today's date as text.
QString messaggioFormatoData(const QString& data);

// ---- messages of the start-up -----------------------------------------------------------------
QString messaggioPrimaEsecuzione();
inline const QString kProgrammaTerminato = QStringLiteral(" PROGRAMMA TERMINATO");
// Row 12 of the start-up's error table: a file on disk could not be accessed. Both name
// `file` on a line of its own when it is known.
QString messaggioFileInaccessibile(int numero, int etichetta, const QString& file = {});
// Row 13: any other failure of the start-up.
QString messaggioErroreAvvio(int numero, int etichetta, const QString& versionePuntata, const QString& file = {});

// ---- the folders the program works in -----------------------------------------------------------
class BloccoCartella;
// One program at a time on a program folder, and only where it can write: run before the
// start-up reads or writes any file of the program folder. Takes `blocco` (the program
// folder's lock) and tests that the annual store `cartellaAnnuale` can be written (or, while
// it is missing, the folder that is to hold it; a folder that holds neither is left to the
// creation of the tree). Empty when the start-up may go on, else the one message that ends it,
// naming the folder.
QString guardiaCartelle(BloccoCartella& blocco, const QString& cartellaProgramma, const QString& cartellaAnnuale);
QString messaggioCartellaInUso(const QString& cartella);
// `errore`: what the test of writing there found; a full disk is named as such.
QString messaggioCartellaNonScrivibile(const QString& cartella, int errore = err::permesso_negato);

// ---- changes of the month's files that did not end ------------------------------------------------
struct Ripristino;
// What the start tells the manager once it has put back the changes that a program stopped in
// the middle left behind: which changes, what to do now, and the files that resisted (then
// the program ends, and the next start tries them again). Empty when there was nothing.
QString messaggioModificheInterrotte(const Ripristino& r);

// ---- spreadsheet version ------------------------------------------------------------------------
// The name shown for a major version, and whether the version counts as incompatible
// (then the version box shows " Non trovato o incompatibile").
struct NomeVersioneExcel {
    QString nome;
    bool incompatibile;
};
NomeVersioneExcel nomeVersioneExcel(int versionePrincipale);
inline const QString kExcelIncompatibile = QStringLiteral(" Non trovato o incompatibile");
// The whole-number value of the characters before the first "."; false when the text has
// no ".".
bool versionePrincipale(const QString& testo, int& versione);
// The message when the spreadsheet program cannot be obtained.
QString messaggioExcelAssente(int numero, int linea);

}  // namespace velk
