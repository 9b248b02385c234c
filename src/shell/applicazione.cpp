/*
 * Sets up the shared context and the program folder from the arguments, then creates the main
 * window and runs its load.
 */
#include "shell/applicazione.h"

#include "platform/paths.h"
#include "shell/finestra_principale.h"

namespace velk {

Applicazione::Applicazione(Dialogs& ui, const QStringList& args)
    : contesto_(ui), cartella_(cartellaProgrammaDa(args))
{
}

Applicazione::~Applicazione() = default;

bool Applicazione::avvia()
{
    finestra_ = std::make_unique<FinestraPrincipale>(contesto_, cartella_);
    finestra_->Form_Load();
    // The dialogs record whether Form_Load ended the program.
    return !contesto_.ui.ended();
}

}  // namespace velk
