#pragma once
// The workbook of the annual section ranking: the sorted "Sezioni DUNO Annuale.txt" on the
// sheet "Sezioni - DUNO" with the annual title block, its own title rows and column formats,
// the footnote, page heads and page setup; saved as "Sezioni DUNO annuale a <month>.xlsx" in
// the section folder, with two PDF copies when they are asked for.

#include "programma/esportazione_annuale.h"
#include "programma/stato.h"

namespace velk {

class Dialogs;

// crea_cla_sez_annuale_xls; true when it came to its normal end.
bool esportaSezioniAnnuale(const VariabiliPrg& prg, Dialogs& ui, const RichiestaEsportazioneAnnuale& richiesta,
                           AvanzamentoAnnuale& avanzamento);

}  // namespace velk
