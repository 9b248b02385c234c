// velk-scenario PROGRAM_FOLDER SCENARIO_FILE
//
// Starts the program offscreen on PROGRAM_FOLDER (created when missing) and runs the
// scenario line by line:
//   today DD/MM/YYYY            the clock's day (before the program starts)
//   answer ok|yes|no|cancel|TEXT  queued answers for the next dialogs
//   answerfor PIECE ANSWER      a standing answer: every question or input box whose text or
//                               title holds PIECE ("a piece in quotes" keeps blanks), while no
//                               queued answer waits, gets ANSWER, however often it comes (or
//                               never: a question that a run asks only now and then)
//   menu NAME | menu NAME(INDEX)  trigger a menu item
//   click WINDOW.CONTROL        click a button (or trigger an item of that window); a label or a
//                               list box gets a mouse click (a list on its first row)
//   set WINDOW.CONTROL VALUE    text, check state (0/1), option, list or combo choice (a
//                               folder list opens the folder chosen)
//                               (click and set fail on a control hidden in its window, itself or
//                               in a hidden panel: the user could not reach it)
//   key WINDOW.CONTROL KEY      Escape, Return, F5, a letter; the arrows Up, Down, Left,
//                               Right, and Home, End, PageUp, PageDown (a list moves its
//                               selection as the user's keys move it)
//   postkey WINDOW.CONTROL KEY  queue a key press that arrives while the next command runs
//   expect TEXT                 some dialog shown so far contained TEXT ("\r": a line break;
//                               $ANNUAL and $PROG stand for their folders, in check too)
//   expectnot TEXT              no dialog shown so far contained TEXT
//   ended | running             the program has ended / still runs
//   until MAX CHECK do LINE     runs LINE (any command) again and again until CHECK holds, at
//                               most MAX times; fails when it still does not. CHECK: empty
//                               FOLDER [PATTERN], exists PATH, missing PATH ("until 20 empty
//                               03_Log_da_inserire *.edi do click VELK_01_input_log.caricaedi")
//   restart                     close the running program as when its session ends (no exit,
//                               no clean-up) and start it again on the same folder
//   wait MS                     let MS milliseconds pass with the program's timers running
//   print WINDOW | print WINDOW.CONTROL  (a timer: whether it is active, and its interval; a
//                               map canvas lists what is drawn on it, in order:
//                               "circle X Y R aspect=A outline=0xBBGGRR fill=0xBBGGRR|none
//                               width=W", "line X1 Y1 X2 Y2 colour=0xBBGGRR width=W"; back=#rrggbb:
//                               the back colour the program gave a control)
//   shot WINDOW[.CONTROL] [FILE]  save a PNG picture of it (FILE relative to the program folder)
//   fits WINDOW [WxH|<=WxH] [-CONTROL...]  every shown caption, button, box and list of the
//                               window (but the controls named) shows its whole text at the
//                               window's present size, which is WxH when given (the window did
//                               not grow for them) or at most WxH ("<=1536x864": the screen the
//                               window must fit). Cut: a text wider or taller than its control,
//                               a control that reaches past its parent's edge (the content of a
//                               scrolling area may be scrolled to), a multi-line box that
//                               scrolls, a list entry wider than its list, a list that scrolls
//                               and shows fewer than four whole rows, a grid that scrolls.
//                               Prints the size it measured.
//   notshown WINDOW             the window is not loaded or not visible
//   check WINDOW[.CONTROL] PIECES  what print shows holds every blank-separated piece
//                               (enabled=0 checked=1 visible=0; "a piece in quotes" keeps
//                               blanks, \" in it is a quote)
// Before the start:
//   folder PATH                 run the program on PATH instead of PROGRAM_FOLDER
// Checks of files, before or after the start (paths relative to the program folder;
// $DATA is tests/data, $ANNUAL the annual-store root, $SCN the scenario's folder; a path
// with blanks is written in double quotes; "\n" in a TEXT is a line break):
//   write PATH TEXT             write a one-line text file (before the start)
//   copy SOURCE PATH            copy a file or a whole folder's files into PATH
//   mkdir PATH                  create a folder
//   remove PATH                 delete a file (also while the program runs)
//   protect PATH                make a file read-only
//   exists PATH | missing PATH | contains PATH TEXT
//   empty FOLDER [PATTERN]      the folder holds no file (none that PATTERN matches, "*.edi";
//                               letter case ignored)
//   same PATH PATH              the two files hold the same bytes
//   readonly PATH | writable PATH
// Print jobs become numbered PDF files (stampa_0001.pdf ...) in the folder "Stampe" of
// PROGRAM_FOLDER, unless VELK_PRINT_PDF names another.
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "platform/dialogs.h"
#include "scenario_runner.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The standard buttons in Italian, as the program shows them.
    velk::caricaTraduzioniItaliane();
    QTextStream out(stdout);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        out << "usage: velk-scenario PROGRAM_FOLDER SCENARIO_FILE\n";
        return 2;
    }
    // A scenario prints into the folder "Stampe" of its program folder, never on paper.
    if (!qEnvironmentVariableIsSet("VELK_PRINT_PDF"))
        qputenv("VELK_PRINT_PDF", QDir(args[1]).absoluteFilePath(QStringLiteral("Stampe")).toUtf8());
    velk::ScenarioRunner runner(args[1], args[2], out);
    return runner.run();
}
