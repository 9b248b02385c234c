#pragma once
// The program folder of the log-preparation windows, with the main window's menu that their
// exits set.

#include <QAction>

#include "cartella_programma.h"
#include "platform/files.h"
#include "ricerca_nomi.h"

namespace velk::test {

struct AmbienteFinestre : ProgrammaConMenu {
    AmbienteFinestre() { principale.hide(); }
    QAction* voce(const char* n) { return trovaAzione(&principale, QLatin1String(n)); }
    QString p(const QString& rel) const { return dir(rel); }
    bool c_e(const QString& rel) const { return esiste(dir(rel)); }
};

}  // namespace velk::test
