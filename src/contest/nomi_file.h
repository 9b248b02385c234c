#pragma once
// Names of the folders of the program and of the category files of the month that several
// subsystems read and write.

#include <QString>
#include <QStringList>
#include <vector>

namespace velk {

// Folders beside the program: the monthly road of the logs and the contest folder.
inline const QString kCartellaDaRicalcolare = QStringLiteral("01_Log_da_RICALCOLARE");
inline const QString kCartellaRicalcolati = QStringLiteral("02_Log_ricalcolati");
inline const QString kCartellaDaInserire = QStringLiteral("03_Log_da_inserire");
inline const QString kCartellaTrofeo = QStringLiteral("Trofeo_VELK");
// Folders of the contest folder besides the categories.
inline const QString kCartellaRicontrollare = QStringLiteral("Log da ricontrollare");
inline const QString kCartellaLogErrati = QStringLiteral("log errati");
inline const QString kCartellaLogDoppi = QStringLiteral("File_log_doppi");
inline const QString kCartellaBiblioteca = QStringLiteral("Biblioteca_VELK");
inline const QString kCartellaSezioniDuno = QStringLiteral("Sezioni_DUNO");
inline const QString kCartellaAssenti = QStringLiteral("log Assenti");
inline const QString kCartellaSwl = QStringLiteral("SWL");

// The name of a log set aside in a review folder: its own name (as received, or as it stood
// in the inbox) and the reason after it, the name cut so that the whole stays well within
// what a file name may hold (room left for the " (2)" of a name already taken).
QString nomeConMotivo(const QString& nome, const QString& motivo);

// A category's folder in the contest folder, and its section folder "<code>-Sezioni" (spelt
// as the tree creates it; lookups ignore case).
QString cartellaCategoria(const QString& cartellaTrofeo, const QString& codice);
QString cartellaSezioniCategoria(const QString& cartellaTrofeo, const QString& codice);
// The copy of an inserted log that its category folder keeps, under the name the log had in
// the inbox as the reading took it (at most 35 characters): <trofeo>/<code>/<nome_log>.
QString fileLogInserito(const QString& cartellaTrofeo, const QString& codice, const QString& nome_log);

// The monthly ranking file_cla of a category: <trofeo>/<code>/<code> Classifica Mensile
// <band word> <month in lower case>.cla. Empty when `codice` is not a category.
QString fileClassificaMensile(const QString& cartellaTrofeo, const QString& codice, const QString& mese);
// The entrants file: <trofeo>/<code>/<code> partecipanti.par.
QString filePartecipanti(const QString& cartellaTrofeo, const QString& codice);
// The QSO library of the month: <trofeo>/<code>/<code>libreria.qso.
QString fileLibreria(const QString& cartellaTrofeo, const QString& codice);
// The contest date: <trofeo>/<code>/<code> data contest.dat.
QString fileDataContest(const QString& cartellaTrofeo, const QString& codice);
// The operators of the 2HB stations: <trofeo>/<code>/<code>-Contest Team.txt.
QString fileContestTeam(const QString& cartellaTrofeo, const QString& codice);
// The total QSO library: <trofeo>/<code>/<code>libreria_totale.tot.
QString fileLibreriaTotale(const QString& cartellaTrofeo, const QString& codice);
// The work files of the cross-check of a station: the band's two QSO libraries joined,
// <trofeo>/<code>libreria.tmp; the examined station's lines and every other station's, in
// the program folder: <code>log_da_verificare.tmp and <code>Libreria_temp.tmp.
QString fileLibreriaBanda(const QString& cartellaTrofeo, const QString& codice);
QString fileLogDaVerificare(const QString& cartellaProgramma, const QString& codice);
QString fileLibreriaTemp(const QString& cartellaProgramma, const QString& codice);
// The unique-call check's own split of the band, in the program folder: every other
// station's lines (<code>Libreria_temp_doppi.tmp) and the examined station's
// (<code>log_da_verificare_doppi.tmp); and the other stations' QSOs in the locator of the
// unique call under review (<code>call_in_stesso_locatore.tmp).
QString fileLibreriaTempDoppi(const QString& cartellaProgramma, const QString& codice);
QString fileLogDaVerificareDoppi(const QString& cartellaProgramma, const QString& codice);
QString fileCallStessoLocatore(const QString& cartellaProgramma, const QString& codice);
// The QSOs the checker noted for a check by hand: <trofeo>/qso da verificare.txt.
QString fileQsoDaVerificare(const QString& cartellaTrofeo);
// The section entrants file: <trofeo>/<code>/<code>-Sezioni/<code> 001 Sezioni dei partecipanti.sez
// (spelt as the folder tree creates it; the lookup ignores case either way).
QString fileSezioni001(const QString& cartellaTrofeo, const QString& codice);
// The other files that the insertion of a log appends to, in the category folder: the QSO
// records of the contest day with their owner appended (<code>somma_qso.qso) and prefixed
// (<code>somma_qso.slx), the QSOs by mode (<code>Classifica_modo.par), the longest QSO of
// each log (<code> Statistica DX.cdx), the activity times (<code>tempi.txt); and, in the
// section folder, the entrants with their sections (<code> Sezioni dei partecipanti.sez).
QString fileSommaQso(const QString& cartellaTrofeo, const QString& codice);
QString fileSommaSlx(const QString& cartellaTrofeo, const QString& codice);
QString fileModo(const QString& cartellaTrofeo, const QString& codice);
QString fileStatisticaDx(const QString& cartellaTrofeo, const QString& codice);
QString fileTempi(const QString& cartellaTrofeo, const QString& codice);
// The band extract of a category, laid out as a QSO sum and produced outside the program:
// <trofeo>/est-<band word>-.qso, the band word "144", "432", "1k3" or "24H" for 2HB, 3HB,
// 4HB, 5HB and empty for every other category.
QString fileEstrattoBanda(const QString& cartellaTrofeo, const QString& codice);
QString fileSezioniPartecipanti(const QString& cartellaTrofeo, const QString& codice);
// The reference collections prepared outside the program and only read: the call archive
// beside the program (<program>/Orvan_book.bin), the library of earlier months and its
// participants (<trofeo>/Biblioteca_VELK/biblioteca_estera.VELK, .../partecipanti.VELK).
QString fileArchivioCall(const QString& cartellaProgramma);
QString fileBibliotecaEstera(const QString& cartellaTrofeo);
QString filePartecipantiPrecedenti(const QString& cartellaTrofeo);
// The trans-alpine 432 MHz QSOs that the second map window gathers: <trofeo>/transalpino.trs.
QString fileTransalpino(const QString& cartellaTrofeo);
// The month file of a category: <trofeo>/<code>/mese.dat.
QString fileMese(const QString& cartellaTrofeo, const QString& codice);
// The month to check: <trofeo>/mese_verifica.dat.
QString fileMeseVerifica(const QString& cartellaTrofeo);

// The section ranking. Its band files lie in the category's section folder, named by the
// code and "<nnn> ...": the station totals (002), the section lines joined with them (003),
// those of a known section (004) and the copy the section run sums (005).
QString fileSezioniPunteggiPartecipanti(const QString& cartellaTrofeo, const QString& codice);
QString fileSezioniPunteggiCall(const QString& cartellaTrofeo, const QString& codice);
QString fileSezioniSoloCodice(const QString& cartellaTrofeo, const QString& codice);
QString fileSezioniPunteggiBanda(const QString& cartellaTrofeo, const QString& codice);
// The section folder <trofeo>/Sezioni_DUNO and the files of the month there.
QString cartellaSezioniDuno(const QString& cartellaTrofeo);
inline const QString kFileClassificaSezioni = QStringLiteral("2-Classifica sezioni.sez");
inline const QString kFileSezioniDueCall = QStringLiteral("1-Sezioni con due call.sez");
inline const QString kFileSezioniMensile = QStringLiteral("D-Classifica mensile sezioni.sez");
inline const QString kFileClassificaSezioniAnnuale = QStringLiteral("Classifica annuale DUNO.txt");
inline const QString kFileSezioniDettaglio = QStringLiteral("E-Dettaglio sezioni.sez");
inline const QString kFileDettaglioClassifica = QStringLiteral("F-Dettaglio classifica.sez");
// The month's sections for the annual store: "Classifica DUNO <month in lower case> x
// annuale.txt", made in the section folder and deposited under the same name.
QString nomeSezioniAnnuale(const QString& mese);

// The month's ranking workbooks in the program folder. The band workbook is named by the
// home groups whose rankings it holds, each followed by a blank ("1HB 2HB 5HB "), then
// "Classifica Mese di ", the month in lower case and ".xlsx"; the groups that can name it
// are listed in the order they stand in the name. The general workbook is "VELK Classifica
// Generale Mese di ", the month in lower case and the extension given (".xlsx", ".pdf").
const QStringList& gruppiCartellaClassificaMese();
QString nomeCartellaClassificaMese(const QStringList& gruppi, const QString& mese);
QString nomeCartellaClassificaGenerale(const QString& mese, const QString& estensione);
// Every name the band workbook of `mese` can have, the general workbook's last.
QStringList nomiCartelleClassificaMese(const QString& mese);

// The home categories whose entrants' sections the main window lists, each with the name
// of its list box and the line label that the start-up names when its file fails.
struct ListaSezioniCategoria {
    QString codice;
    QString lista;
    int etichetta;
};
const std::vector<ListaSezioniCategoria>& listeSezioni();
// The section file of a category that has one of those lists, empty for any other.
QString fileSezioniSeElencata(const QString& cartellaTrofeo, const QString& codice);

// A station line of a ranking file is complete once the bonus step has filled its
// columns 123 to 142: exactly 142 characters.
constexpr int kLunghezzaRigaClaCompleta = 142;
inline bool rigaClaSenzaBonus(const QString& riga) { return riga.size() != kLunghezzaRigaClaCompleta; }

}  // namespace velk
