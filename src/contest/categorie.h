#pragma once
// The contest's categories, their band words and the contest title.

#include <QString>
#include <vector>

namespace velk {

struct Categoria {
    QString codice;          // "1HB", "23E", ...
    bool casa;               // home category (association's stations)
    bool totaleMicroonde;    // 5HB / 5EC: overall microwave ranking
    bool microonde;          // single microwave band (23H..76H, 23E..76E)
    QString parolaBanda;     // text after "Classifica Mensile " in the ranking file name
    bool sezioni;            // has its own "<code>-Sezioni" subfolder
    QString bandaMessaggio;  // band named in the month-test messages ("2K3 MHz"), else empty
    QString etichettaBanda;  // 4-character band label of entrants, section and mode lines
};

// The 22 categories in table order: 11 home, then 11 foreign.
const std::vector<Categoria>& elencoCategorie();
// nullptr when `codice` is not a category (compared exactly).
const Categoria* trovaCategoria(const QString& codice);

// "VeLK", seven blanks, the contest's long name in three words, five blanks.
QString titoloContest();

}  // namespace velk
