/*
 * Starts VELK as a Qt application with Italian translations and real dialogs, entering the event
 * loop only when startup succeeds.
 */
#include <QApplication>

#include "platform/dialogs.h"
#include "shell/applicazione.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELK"));
    velk::caricaTraduzioniItaliane();
    velk::QtDialogs dialogs;
    velk::Applicazione velk(dialogs, QApplication::arguments().mid(1));
    if (!velk.avvia()) return 0;
    return QApplication::exec();
}
