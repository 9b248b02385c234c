// The cross-check window's call archive, library of earlier months, searches of a call and
// web look-ups.

#include "crosscheck/finestra_verifica.h"

namespace velk {

void FinestraVerifica::archivio_Click() {}

void FinestraVerifica::Controlla_estero_Click() {}

void FinestraVerifica::cerca_call_in_archivi() {}

void FinestraVerifica::Avanzato_Click() {}

void FinestraVerifica::cerca_su_tutto_Click() {}

void FinestraVerifica::conta_presenze_call() {}

}  // namespace velk
