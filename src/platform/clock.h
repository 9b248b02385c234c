#pragma once
// Today's date, from one place. VELK_TODAY=dd/mm/yyyy overrides the system date, so that
// tests and scenarios do not depend on the real day.

#include <QDate>
#include <QString>

namespace velk {

QDate oggi();
// The date as the program reads it: text written day/month/year ("05/03/2024").
QString dataTesto();
// Current time as the long jobs show it.
QString oraTesto();
// The seconds since midnight, as the long jobs time themselves.
double secondiDallaMezzanotte();

}  // namespace velk
