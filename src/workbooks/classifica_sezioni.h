#pragma once
// The month's section ranking workbook: the two section files of the month ("D-Classifica
// mensile sezioni.sez" and "E-Dettaglio sezioni.sez" in the section folder) copied into a
// new workbook of three sheets, "Sezioni DUNO" (both tables stacked, the printed one),
// "Mensile" and "Dettagli", saved as "VELK - Classifica Sezioni <month>.xlsx" in the
// section folder, with the PDF of "Sezioni DUNO" there and in the program folder.
//
// Nothing is calculated: the texts of the files are copied into cells as they stand,
// formatted and paginated. A missing file, an old spreadsheet or no contest ends the export
// with its message before anything is made. Any later failure ends it, not the program:
// the spreadsheet the export started is always closed, and after a refused save the
// workbook is kept under a failure name in the program folder.

#include <QString>

#include "programma/stato.h"

namespace velk {

class Dialogs;

struct OpzioniClassificaSezioni {
    bool stampanteDisponibile = true;  // the page setups need a printer
};

// What the export shows while it works: the status text and its visibility, the progress
// bar (maximum 13), the elapsed time, and the export button, which it hides once it starts.
class AvanzamentoSezioni {
public:
    virtual ~AvanzamentoSezioni() = default;
    virtual void stato(const QString& testo) = 0;
    virtual void mostraStato(bool visibile) = 0;
    virtual void barra(int valore) = 0;
    virtual void tempo(const QString& testo) = 0;
    virtual void nascondiEsportazione() = 0;
};

struct EsitoClassificaSezioni {
    bool terminata = false;        // saved and reported
    bool pdfNonPossibile = false;  // the spreadsheet is too old to export PDF
    QString nomeFile;              // the workbook's name (a failure name after a refused save)
};

// "VELK - Classifica Sezioni <month in lower case>" with the extension given (".xlsx", ".pdf").
QString nomeClassificaSezioni(const QString& mese, const QString& estensione);

// The export, from the test of its two files to its final message.
EsitoClassificaSezioni esportaClassificaSezioni(const VariabiliPrg& prg, Dialogs& ui,
                                               const OpzioniClassificaSezioni& opzioni,
                                               AvanzamentoSezioni& avanzamento);

}  // namespace velk
