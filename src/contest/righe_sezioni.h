#pragma once
// The lines of the monthly section ranking: a station's score on one band joined with its
// section, the same line led by the section name, the section total and ranking lines, the
// monthly ranking with the calls of each section, the annual list and copy, and the
// section details. The one writer of each, with the columns its readers take (the section
// ranking workbook and the annual section ranking read the last three).

#include <QString>
#include <QStringList>

#include "contest/riga_classifica.h"

namespace velk {

// ---- a station's score on one band (the band files 002 to 005 of the section folder) ----
// 002: the call and the station's month total as the ranking holds it, 20 characters.
// 003 to 005: the call, the points, then the station's whole section line (from column 21).
namespace punteggio_sezione {
constexpr ColonnaCla call{1, 12};
constexpr ColonnaCla punti{13, 8};
constexpr int inizioRigaSezione = 21;
constexpr ColonnaCla codice{21, 6};
constexpr ColonnaCla nome{28, 25};
constexpr ColonnaCla categoria{72, 3};
}  // namespace punteggio_sezione

// The 002 line of a ranked station: its call and its month total, right-aligned in seven
// places and a blank.
QString rigaPunteggioPartecipante(const QString& rigaStazione);
// The 003 line: the call of the 002 line, its total as points (a blank or a minus, the
// digits, blanks) and the section line.
QString rigaPunteggioSezione(const QString& rigaPartecipante, const QString& rigaSezione);

// ---- the same line led by the section name, as the section run sorts it ----
namespace sezione_ordinata {
constexpr ColonnaCla nome{1, 25};
constexpr ColonnaCla call{26, 12};
constexpr ColonnaCla punti{38, 8};
constexpr ColonnaCla codice{46, 6};
constexpr ColonnaCla categoria{72, 3};
constexpr ColonnaCla banda{76, 4};
}  // namespace sezione_ordinata
QString rigaSezioneOrdinata(const QString& rigaPunteggio);

// ---- sections and their ranking ----
// Name (20), a blank, canton code, two blanks, club call (6), a blank, the total.
namespace sezione_totale {
constexpr ColonnaCla nome{1, 20};
constexpr ColonnaCla call{26, 6};
constexpr int inizioTotale = 33;
}  // namespace sezione_totale
QString rigaTotaleSezione(const QString& nome, const QString& sigla, const QString& call, qint64 totale);
// The position right-aligned in three places, ") ", the total line in upper case, ten blanks.
QString rigaClassificaSezioni(int posizione, const QString& rigaTotale);
// "2-Classifica sezioni.sez" starts with these four lines.
QStringList intestazioneClassificaSezioni(const QString& mese);
constexpr int righeIntestazioneSezioni = 4;

// ---- "1-Sezioni con due call.sez": one line per scored entry ----
namespace due_call {
constexpr ColonnaCla nome{1, 25};
constexpr int larghezzaChiave = 20;  // the part of the name that matches a ranked section
constexpr ColonnaCla codice{26, 6};
constexpr ColonnaCla categoria{33, 3};
constexpr ColonnaCla banda{37, 4};
constexpr ColonnaCla call{42, 12};
constexpr int inizioPunti = 55;
}  // namespace due_call
QString rigaSezioniDueCall(const QString& rigaOrdinata);

// ---- "D-Classifica mensile sezioni.sez" ----
namespace sezioni_mensile {
constexpr ColonnaCla posizione{1, 3};
constexpr ColonnaCla nome{6, 20};
constexpr ColonnaCla cantone{27, 2};
constexpr ColonnaCla call{31, 6};
constexpr ColonnaCla punti{38, 10};
constexpr ColonnaCla numero{49, 2};
constexpr int inizioPartecipanti = 53;
constexpr int larghezzaClassifica = 47;  // what the line takes of the ranking line
}  // namespace sezioni_mensile
QStringList intestazioneSezioniMensile(const QString& mese);
QString chiusuraSezioniMensile();
// "(" + the count right-aligned in two places + ") " + the calls, joined by blanks, the
// first 25 apart from the others; with 25 calls or fewer the text ends in a blank.
QString colonna_partecipanti(const QStringList& calls);
QString rigaSezioniMensile(const QString& rigaClassifica, const QString& partecipanti);

// ---- "Classifica annuale DUNO.txt" and the month's copy for the annual store ----
QStringList intestazioneClassificaAnnualeDuno(const QString& mese);
// The monthly line with its new position n in columns 2 to 4.
QString rinumeraSezione(const QString& rigaMensile, int n);
namespace sezioni_annuale {
constexpr ColonnaCla nome{1, 20};
constexpr ColonnaCla punti{33, 10};
}  // namespace sezioni_annuale
// Columns 6 to 47 of the monthly line: name, canton code, club call and score.
QString rigaSezioniAnnuale(const QString& rigaMensile);

// ---- section details ----
// The line before the details in the window's list.
QString intestazioneDettaglioSezioni();
// The heading of each section block, "Parziale" in columns 124-131.
QString intestazioneDettaglio();
// Eleven blanks, the section name (20) and the club call (6).
QString titoloDettaglio(const QString& nome, const QString& call);
namespace dettaglio {
constexpr int larghezzaEtichetta = 11;  // the band's tag, columns 1-11
constexpr int larghezzaCall = 62;       // the tag and the calls, columns 1-62
constexpr int larghezzaPunti = 62;      // columns 63-124
constexpr int inizioParziale = 124;     // 124-131: the band total, the dashes or the section total
constexpr int larghezzaParziale = 8;
// What the items of a line may fill: the calls after the tag, and the points short of
// column 124, which stays blank so that the workbook, reading the points from 63-123 and
// the total from 124-131, finds each whole.
constexpr int larghezzaElencoCall = larghezzaCall - larghezzaEtichetta;
constexpr int larghezzaElencoPunti = larghezzaPunti - 1;
}  // namespace dettaglio
// A band line: the tag and calls cut or padded to 62, the points to 62, then the band total
// right-aligned in seven places and four blanks.
QString rigaDettaglioBanda(const QString& etichettaECall, const QString& punti, qint64 parziale);
// A band line followed by another of the same band: " ------" in place of the total.
QString rigaDettaglioContinua(const QString& etichettaECall, const QString& punti);
// All the lines of one band: each opens with the tag and holds the next calls, at most
// `perRiga` of them and as many as stand whole in the calls' and the points' columns,
// with the points of the same calls in the same order; every line but the last is a
// continuation, the last carries the band total. `calls` and `punti` go together, one
// entry each per member.
QStringList righeDettaglioBanda(const QString& etichetta, const QStringList& calls, const QStringList& punti,
                                qint64 parziale, int perRiga);
// 115 blanks, "Totale =" and the section total right-aligned in eight places.
QString rigaTotaleDettaglio(qint64 totale);

// ---- what the section workbook takes of the monthly and the detail file ----
// The six texts of columns B to G of a monthly line, as they stand, blanks included: the
// name with the blank after it, the canton code, the club call, the points, the number of
// participants and the participants to the end of the line.
QStringList campiRigaSezioniMensile(const QString& riga);
// The six texts of a detail line: band, band multiplier, category, participants (a block's
// title line: its name and club call), points, partial (the total line: the section total).
QStringList campiRigaDettaglio(const QString& riga);

}  // namespace velk
