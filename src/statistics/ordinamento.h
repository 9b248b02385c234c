#pragma once
// The orders in which the statistics list their texts. Equal texts always stand together, so
// that each distinct value is taken once by comparing a text with the one before it.

#include <QString>
#include <QStringList>

namespace velk {

// Calls and call entries: the whole text without regard to letter case, then exactly.
bool precedeTesto(const QString& a, const QString& b);
void ordinaTesti(QStringList& testi);

// Locator texts: by field (characters 1-2), then square (1-4), then the whole text, each
// first without regard to letter case, then exactly; so equal fields, squares and
// locators each stand together.
bool precedeLocatore(const QString& a, const QString& b);
void ordinaLocatori(QStringList& locatori);

// The texts of a sorted list that differ exactly from the one before them.
QStringList distinti(const QStringList& ordinati);

}  // namespace velk
