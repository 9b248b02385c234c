#pragma once
// The band ranking in the cross-check window: the categories it offers, the names of their
// monthly rankings, the loading of a ranking into the window's list, and the check state of
// its stations.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velk {

// A category of the quick loading: its option button, its ranking name up to the month
// label, the caption of the ranking frame, and whether choosing it locks the workbook steps
// 6 to 8 of the main window (the single microwave bands).
struct CategoriaVerifica {
    QString codice;
    int opzione;           // Option1 .. Option18
    QString didascalia;    // the option button's caption
    QString nomeClassifica;
    QString titoloCornice;
    bool bloccaPassi;
};
// The 18 categories in the order in which their unchecked stations are looked for.
const std::vector<CategoriaVerifica>& categorieVerifica();

// The ranking names of the 22 categories up to the month label, which the loading by dialog
// accepts.
const QStringList& nomiClassificheAccettate();
// "<name up to the month><month in lower case>.cla"
QString nomeClassificaDelMese(const QString& nomeFinoAlMese, const QString& mese_contest);
// Whether `nomeFile` (the text after the last separator of the chosen path) is the ranking
// of one of the 22 categories for `mese_contest`; compared exactly.
bool nomeClassificaAccettato(const QString& nomeFile, const QString& mese_contest);

// The check marker of a list item or station line: the ten characters from column 92; ten
// blanks mark a station whose log has not been checked.
bool stazioneDaControllare(const QString& voce);

// Whether a ranking file still holds unchecked stations (a line after the header whose
// check marker is blank). Unknown when the file is missing, cannot be read or holds no line
// at all: the caller then leaves the category as it was shown.
enum class ControlloCategoria { Sconosciuto, Completa, DaControllare };
ControlloCategoria statoControllo(const QString& percorso);

// The loading of a ranking file into the list of the window.
struct ClassificaCaricata {
    enum class Esito { Caricata, FileMancante, IntestazioneNonValida, RigaNonValida, Errore };
    Esito esito = Esito::Errore;
    int errore = 0;        // the error number of a failure other than a missing file
    int rigaNonValida = 0;  // the number in the file of the first station line unfit to be read
    QString difetto;        // and what is wrong with it
    QStringList voci;      // item 0 the header, item k the k-th station line, a blank and k
    int righe = 0;         // non-empty lines read, header included
};
ClassificaCaricata caricaClassifica(const QString& percorso);

// The first item (from item 0) whose station is unchecked, none when every one is checked.
std::optional<int> primaDaControllare(const QStringList& voci);
// The first item whose call (its first 12 characters without outer blanks) equals `call`
// in upper case, exactly; none when no item has it.
std::optional<int> voceDelCall(const QStringList& voci, const QString& call);

}  // namespace velk
