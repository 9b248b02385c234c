#pragma once
// The band ranking in the bonus window: the categories it offers, the load of a checked
// ranking with its backup copy, the rewrite after each station, the sort and save on the
// month total, the category's bonus flag, and the search of a call in the list.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velk {

// A category option of the window: its button, its caption, its ranking name up to the
// month label, and the caption of the ranking frame after a load.
struct OpzioneBonus {
    QString nome;
    QString didascalia;
    QString prefisso;
    QString cornice;
};
// The 18 options in the order of their buttons (no 76 GHz category).
const std::vector<OpzioneBonus>& opzioniBonus();
// "<prefix><month in lower case>.cla"
QString nomeClassificaBonus(const QString& prefisso, const QString& mese_contest);
// The category of a ranking name: its first three characters.
QString categoriaClassifica(const QString& nome);
// Where the load keeps the ranking as it was: the contest folder, the name ending "org".
QString percorsoCopiaOrg(const QString& cartellaTrofeo, const QString& nome);
// " Classifica <category> non presente."
QString messaggioClassificaMancante(const QString& categoria);

// The header of a ranking holds this text somewhere in its first line.
inline const QString kTestoIntestazione = QStringLiteral(" Pwr  Qso Declared");

struct ClassificaBonus {
    enum class Esito { Caricata, FileMancante, IntestazioneNonValida, RigaNonValida, ControlloNonTerminato, Errore };
    Esito esito = Esito::Errore;
    int errore = 0;
    int passo = 0;     // Errore: the step named by the message
    int rigaNonValida = 0;  // RigaNonValida: the number in the file of the first station line unfit to be read
    QString difetto;        // and what is wrong with it
    QStringList voci;  // item 0 the header whole, then each station line cut to 122 characters
};
// Steps of the load named by its unexpected-error message.
namespace passo_carico {
constexpr int copia = 5;
constexpr int lettura = 8;
}  // namespace passo_carico

// Loads the ranking `nome` of the category folder: first its byte copy in the contest folder
// (`percorsoCopiaOrg`), then its lines; empty lines are left out. A first line without the
// header text gives no items; a station line whose check columns are blank refuses the
// ranking but keeps its items; a station line cut, shifted or with a computed score that is no
// number gives no items either (`difettoRigaClassifica`).
ClassificaBonus caricaClassificaBonus(const QString& cartellaTrofeo, const QString& nome);

// The items of the list written over the ranking, in their order, each cut to 142 characters.
// Returns 0 or the error number.
int riscriviClassificaCaricata(const QString& percorso, const QStringList& voci);

// The refusals of the save, in the order tested; empty when the save may go on.
QString rifiutoSalvataggioBonus(const QStringList& voci, const QString& categoria, bool controlloNonTerminato,
                                bool bonusNonCalcolati);

struct SalvataggioBonus {
    int errore = 0;    // 0, or the error number of the write (the file is then unchanged)
    QStringList voci;  // the list after the save
};
// Sorts the station lines on their month total, highest first (equal totals keep the
// exchange order), and writes them over the ranking, cut to 142 characters. The list shows
// the header whole, then each line with its position after two blanks (1HB and 1EC without).
SalvataggioBonus ordinaSalvaClassificaBonus(const QStringList& voci, const QString& categoria, const QString& percorso);

// What the manager does after the bonus computation of a ranking was stopped before its
// sorted save and the ranking put back as it was loaded, at the next start.
QString daFareBonusInterrotti();

// The category whose bonus step a save completes ("5HB" for the home microwave bands);
// empty for a ranking that marks none.
QString flagBonusClassifica(const QString& nome, const QString& mese_contest);

// The first item whose call (its first 12 characters without outer blanks) equals `call`
// exactly; none when no item has it.
std::optional<int> rigaDelCall(const QStringList& voci, const QString& call);

}  // namespace velk
