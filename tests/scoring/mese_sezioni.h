#pragma once
// The section month of the section ranking tests: MARZO 2024, with the band rankings after
// the bonus step and the section files of the insertion (tests/data/sezioni), the section
// table loaded and an annual store.
//
// Zurigo scores 3500 (two calls on 50 MHz, two on the microwave bands), Berna 4000 (two on
// 144 MHz), Ticino and Liechtenstein 1000 each (two on 432 MHz); the stations alone in their
// section and category score nothing, an unknown section is dropped, 1296 MHz has no
// ranking and 24 GHz a ranking without stations.

#include <QStringList>

#include "cartella_programma.h"
#include "scoring/lista_sezioni.h"

namespace velk::test {

class MeseSezioni : public ProgrammaConMenu {
public:
    MeseSezioni();
    ~MeseSezioni();
    QString trofeo(const QString& rel) const { return dir(QStringLiteral("Trofeo_VELK/") + rel); }
    QString sezioni(const QString& nome) const { return trofeo(QStringLiteral("Sezioni_DUNO/") + nome); }
    QString annuale(const QString& nome) const;
    QStringList leggiFile(const QString& percorso) const;
    // A ranking line of the month replaced (`riga` 0 is the header).
    void cambiaRiga(const QString& codice, int riga, const QString& testo) const;
};

// The section list as the run fills it, without a window.
class ListaDiProva : public ListaSezioni {
public:
    void aggiungi(const QString& riga) override
    {
        righe_ << riga;
        storia << riga;
    }
    void pulisci() override { righe_.clear(); }
    QStringList righe() const override { return righe_; }
    void adattaScorrimento() override { ++adattamenti; }
    int adattamenti = 0;
    QStringList storia;  // every line added, also those cleared since

private:
    QStringList righe_;
};

}  // namespace velk::test
