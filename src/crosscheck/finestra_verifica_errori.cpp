// The cross-check window's recording of errors, the confirmations of doubts and the error
// list view.

#include "crosscheck/finestra_verifica.h"

namespace velk {

void FinestraVerifica::errore_call_Click() {}

void FinestraVerifica::vis_err_Click() {}

}  // namespace velk
