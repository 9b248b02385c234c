// The cross-check window's log views and the QSO search in the partner's log.

#include "crosscheck/finestra_verifica.h"

namespace velk {

void FinestraVerifica::log_call_Click() {}

void FinestraVerifica::cerca_qso2_Click() {}

}  // namespace velk
