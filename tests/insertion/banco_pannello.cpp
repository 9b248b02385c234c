/*
 * Builds the insertion panel inside the test program's main window and gives tests three handles
 * on it: drop a log into the inbox, list the inbox, and find a menu action by name and optional
 * index.
 */
#include "banco_pannello.h"

#include "contest/categorie.h"
#include "insertion/tabelle_sezioni.h"
#include "platform/files.h"
#include "platform/liste_file.h"
#include "ricerca_nomi.h"

namespace velk::test {

BancoPannello::BancoPannello()
{
    // Called before the panel is created, which receives ctx in its constructor.
    preparaLettura(*this);
    p = new PannelloInserimento(ctx, &principale);
    principale.setCentralWidget(p);
    p->Dir1->setPath(ctx.prg.percorsi.cartella_log_da_inserire);
}

void BancoPannello::logInArrivo(const QString& nome, const QStringList& righe)
{
    dir.scrivi(QStringLiteral("03_Log_da_inserire/") + nome, righe);
    // Refreshing the list makes the new file visible to the panel before a test presses read.
    p->File1->refresh();
}

QStringList BancoPannello::inbox() const
{
    return elencaFile(ctx.prg.percorsi.cartella_log_da_inserire);
}

QAction* BancoPannello::voce(const QString& nome, int indice) const
{
    // trovaAzione takes a non-const window pointer, so the const of this method is cast away.
    return trovaAzione(const_cast<QMainWindow*>(&principale), nome, indice);
}

}  // namespace velk::test
