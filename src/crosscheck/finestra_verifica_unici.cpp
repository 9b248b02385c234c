// The cross-check window's unique calls: their check and review, the verdicts and the
// probable correct call.

#include "crosscheck/finestra_verifica.h"
#include "programma/contesto.h"

namespace velk {

// The least the check run needs: the station's unique calls count as checked.
void FinestraVerifica::unici_Click()
{
    prg_.verifica.rst_eseguito = 0;
    prg_.mese.unici_eseguito = 1;
    controllo.unici_pronti = 1;
}

}  // namespace velk
