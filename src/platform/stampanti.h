#pragma once
// The printers the program knows. Its workbooks and its printouts are written as PDF files by
// the program itself, so one printer is always there, and it is the default one.

#include <QString>
#include <QStringList>

namespace velk {

// The device names of the installed printers.
QStringList elencoStampanti();
// The device name of the default printer; empty when there is none.
QString stampantePredefinita();

}  // namespace velk
