// The cross-check window's time check, activity time, confirmations of time and report
// errors and the report check.

#include "crosscheck/finestra_verifica.h"

namespace velk {

void FinestraVerifica::control_time_Click() {}

void FinestraVerifica::check_N_ric_Click() {}

void FinestraVerifica::cek_rst_Click() {}

}  // namespace velk
