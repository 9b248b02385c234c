#pragma once
// The annual workbooks. A band's workbook: one sheet per category and power class filled
// from the sorted annual ranking files, each with its title block, headings, formats, page
// heads and page setup; the band's combined sheet (all bands but the microwaves) with its
// PDF copies; the sheets whose ranking file was missing removed; saved as "<home> Classifica
// Annuale a <month>.xlsx" in the home category's folder and copied into the program folder.
// The section workbook: the annual section ranking on one sheet, saved in the section folder.
//
// The workbook is built in a new spreadsheet of its own. A failure ends the build, not the
// program: what was built goes under "Non_salvato_<time>" in the program folder, and the
// message says where it stopped.

#include "programma/esportazione_annuale.h"
#include "programma/stato.h"

namespace velk {

class Dialogs;

// The workbook asked for; true when it came to its normal end (saved, copied, reported).
bool esportaClassificaAnnuale(const VariabiliPrg& prg, Dialogs& ui, const RichiestaEsportazioneAnnuale& richiesta,
                              AvanzamentoAnnuale& avanzamento);

}  // namespace velk
