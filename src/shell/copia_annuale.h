#pragma once
// The copy of the month's results into the annual store "VELK <year> anno": the rankings
// of 1HB-4HB and 1EC-4EC and the power rankings of 144 and 432 MHz, byte for byte and
// read-only, so that the annual rankings can be built from them.

#include <QString>
#include <vector>

namespace velk {

struct VariabiliPrg;
class Dialogs;
class Modifica;

struct FileAnnuale {
    QString cartella;   // category folder ("2EC")
    QString inizio;     // start of the file name ("2EC HI-Power ")
    QString etichetta;  // the name in the replace question (" 2 EC  HI-Power")
    bool potenza;       // a power ranking keeps its name and ".cla"
};
// The sixteen files in the order they are copied.
const std::vector<FileAnnuale>& fileAnnuali();

// The source path of a file for the month `mese`.
QString sorgenteAnnuale(const QString& cartellaTrofeo, const FileAnnuale& f, const QString& mese);

// nome_copia_annuale: the copy's name from the source path; a category ranking loses
// ".cla" and gains " x annuale.txt", a power ranking keeps its name.
QString nome_copia_annuale(const QString& sorgente, bool potenza);

// The caption of the menu item of this step, which names the store of the year `anno` where
// it stands on this machine.
QString testoVoceCopiaAnnuale(const QString& anno);

// The information shown before the copy.
QString messaggioCopiaAnnuale(const VariabiliPrg& prg);
inline const QString kFileAnnualiPronti = QStringLiteral(" I file per la classifica annuale sono pronti.");
// Under the message of a copy that failed: what it made is taken back.
inline const QString kCopiaAnnullata =
    QStringLiteral(" Copia annullata: il deposito annuale è rimasto com'era prima del passo 7.");

enum class EsitoCopiaFile { Copiato, Tenuto, Saltato, Annullato, Fermato };
// copia_file_annuale: copies one file into the store, asking before it replaces a copy
// the store holds. Cancel ends the whole step; a read-only copy that cannot be replaced or
// another failure takes back `modifica` (the step's copies), shows its message and ends the
// step (Fermato).
EsitoCopiaFile copia_file_annuale(VariabiliPrg& prg, Dialogs& ui, Modifica& modifica, const QString& sorgente,
                                  const QString& nome, const FileAnnuale& f);

enum class EsitoCopiaAnnuale { Rifiutato, Completato, Annullato, Fermato };
// Carica_classifica: the guards, the information, the sixteen copies and the final
// message. The caller changes the menu only when it is Completato.
EsitoCopiaAnnuale copiaRisultatiAnnuali(VariabiliPrg& prg, Dialogs& ui);

}  // namespace velk
