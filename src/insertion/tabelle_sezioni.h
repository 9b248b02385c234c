#pragma once
// The association's club sections and the 26 cantons, built into the program.
//
// In VariabiliPrg the tables are parallel lists; row k of a table is at index k-1:
//   tabella_sezioni: cantone_sezione, nome_sezione, punteggio_sezione, call_sezione,
//                    sigla_cantone (38 rows);
//   tabella_cantoni: nomi_cantoni, sigle_cantoni (26 rows).

#include <QString>

namespace velk {

struct ListeMese;

constexpr int kRigheSezioni = 38;
constexpr int kRigheCantoni = 26;
// Rows whose club call the reader compares (the last row has none).
constexpr int kRigheCallSezione = 37;

// carica_tabella_sezioni: fills both tables with the built-in values. The scores of the
// section table keep what they hold (the list only grows to the table's rows).
void carica_tabella_sezioni(ListeMese& liste);

// Canton name of a two-letter code, empty when the code is not a canton's.
QString nomeCantone(const ListeMese& liste, const QString& sigla);

// Row (1-based) of the section whose club call equals `call` (six characters, padded
// with blanks when shorter), 0 when none. A call of blanks identifies no section.
int rigaSezioneDaCall(const ListeMese& liste, const QString& call);

}  // namespace velk
