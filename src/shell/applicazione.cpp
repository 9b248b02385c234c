#include "shell/applicazione.h"

#include <QDir>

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
    // The program folder is where the program lives; a fresh install may name one that
    // does not exist yet.
    if (cartella_ != QLatin1String("/")) QDir().mkpath(cartella_);
    finestra_ = std::make_unique<FinestraPrincipale>(contesto_, cartella_);
    finestra_->Form_Load();
    return !contesto_.ui.ended();
}

}  // namespace velk
