#pragma once
// The list LC_sez of the section window as the section run writes to it: first the
// warnings of the bands, then the ranking and the details, which the run reads back to
// write the detail files.

#include <QString>
#include <QStringList>

namespace velk {

class ListaSezioni {
public:
    virtual ~ListaSezioni() = default;
    virtual void aggiungi(const QString& riga) = 0;
    virtual void pulisci() = 0;
    virtual QStringList righe() const = 0;
    // Gives the list a horizontal scroll range as wide as its widest line.
    virtual void adattaScorrimento() = 0;
};

}  // namespace velk
