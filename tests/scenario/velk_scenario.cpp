// velk-scenario PROGRAM_FOLDER SCENARIO_FILE
//
// Starts the program offscreen on PROGRAM_FOLDER (created when missing) and runs the
// scenario line by line:
//   today DD/MM/YYYY            the clock's day (before the program starts)
//   answer ok|yes|no|cancel|TEXT  queued answers for the next dialogs
//   menu NAME | menu NAME(INDEX)  trigger a menu item
//   click WINDOW.CONTROL        click a button (or trigger an item of that window)
//   set WINDOW.CONTROL VALUE    text, check state (0/1), option, list or combo choice
//   key WINDOW.CONTROL KEY      Escape, Return, F5, a letter
//   expect TEXT                 some dialog shown so far contained TEXT
//   print WINDOW | print WINDOW.CONTROL
// Checks of files, before or after the start (paths relative to the program folder;
// $DATA is tests/data, $ANNUAL the annual-store root, $SCN the scenario's folder):
//   write PATH TEXT             write a one-line text file (before the start)
//   copy SOURCE PATH            copy a file or a whole folder's files into PATH
//   exists PATH | missing PATH | contains PATH TEXT
#include <QApplication>
#include <QTextStream>

#include "scenario_runner.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        out << "usage: velk-scenario PROGRAM_FOLDER SCENARIO_FILE\n";
        return 2;
    }
    velk::ScenarioRunner runner(args[1], args[2], out);
    return runner.run();
}
