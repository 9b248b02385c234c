#pragma once
// The annual rankings: the monthly results of the contest year, as the annual store keeps
// them, merged by call (or by section) into one line per station with a score column per
// month, totalled, written as the annual ranking file and sorted by total with a rank in
// front of each line.
//
// Every ranking is made by the same merge; what differs from one to the other (the copies
// it reads and how, the file it writes, the words of its failure message) is one row,
// `CorsaAnnuale`. The year is merged in memory and the annual file written once, through a
// temporary file: a run that fails leaves the file of the run before.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "contest/riga_annuale.h"

namespace velk {

// What a run reads of each month's copy in the annual store.
enum class TipoCopia {
    Classifica,  // the monthly band ranking: a header line, then stations, the score at column 127
    Potenza,     // a power-class file of a month: stations only, the score at column 127
    Overall,     // the monthly overall microwave ranking: stations only, the score at column 77
    Sezioni,     // the monthly section copy: sections only, a key of 20, the points at column 33
};

struct CorsaAnnuale {
    QString categoria;   // category code of the annual file; empty for the sections
    QString variante;    // what the annual file's name adds to the code: "", " HI-Power", " LO-Power"
    TipoCopia copia;
    QString inizioCopia;         // the copy's name up to its month word
    QString fineCopia;           // after the year: " x annuale.txt", or ".cla"
    bool gennaioMaiuscolo;       // the January copy is asked for as "GENNAIO"
    int riempimentoFebbraio;     // blanks given to a line without a February score before the cut
    QString luogo;               // the place text of the run's unexpected-error message
    int passoScritturaFinale;    // the step of the last write: 1300, or 1399
};

// The run of a home band category (1HB, 2HB, 3HB, 4HB), of a foreign one (1EC ... 4EC), of a
// power class of 2HB, 2EC, 3HB or 3EC, of the microwave category 5HB or 5EC, of the sections.
CorsaAnnuale corsaNazionale(const QString& codice);
CorsaAnnuale corsaEstera(const QString& codice);
CorsaAnnuale corsaPotenza(const QString& codice, bool altaPotenza);
CorsaAnnuale corsaMicroonde(bool estera);
CorsaAnnuale corsaSezioni();

const annuale::Formato& formato(const CorsaAnnuale& c);
// The name the run asks the annual store for, for month `mese` (1 = January) of `anno`;
// the store's names are found whatever their letter case.
QString nomeCopia(const CorsaAnnuale& c, int mese, const QString& anno);
QString fileAnnuale(const CorsaAnnuale& c, const QString& cartellaTrofeo);

// One station (or section) of a month's copy: its key and its score field.
struct VoceMensile {
    QString chiave;
    QString punti;
};
// The entries of a copy's lines, in file order.
std::vector<VoceMensile> vociCopia(TipoCopia tipo, const QStringList& righe);

// The twelve months of a run: a month's entries, or nothing when its copy was missing.
using MesiAnnuali = std::array<std::optional<std::vector<VoceMensile>>, annuale::kMesi>;

// The merge by key, month after month, into lines of the key and one column per month:
// the lines in the order their keys first appear; a line whose key a month lists gets that
// month's score (each line with that key, when January listed it twice), a key a month
// lists twice gets the first of its scores, and a key new in a month gets a line of its own
// for each time that month lists it.
class FusioneAnnuale {
public:
    explicit FusioneAnnuale(const CorsaAnnuale& c);
    // The next month (1 = January, in order): its entries, or nullptr when its copy was
    // missing. Every line is then the key and `mese` columns long.
    void aggiungiMese(const std::vector<VoceMensile>* voci);
    const QStringList& righe() const { return righe_; }

private:
    CorsaAnnuale corsa_;
    const annuale::Formato& formato_;
    int mese_ = 0;
    QStringList righe_;
    // The lines of each key among those present before the month being merged: a key new in
    // a month is found from the next month on.
    QHash<QString, QList<qsizetype>> indice_;
};
// The twelve months merged.
QStringList unisciMesi(const CorsaAnnuale& c, const MesiAnnuali& mesi);
// The months, points and total fields of every merged line.
QStringList calcolaTotali(const QStringList& righe, const annuale::Formato& f);

struct EsitoAnnuale {
    bool completata = false;
    // Why it did not complete: the platform's error number, the step, the file.
    int errore = 0;
    int passo = 0;
    QString file;
    std::array<int, annuale::kMesi> meseMancante{};  // 1: that month's copy was not found
    QStringList righe;                               // the annual file as written
};
// The whole run: the twelve copies of `anno` read from the annual store, merged, totalled
// and written to the run's annual file. A missing copy is a missing month, not a failure.
EsitoAnnuale classificaAnnuale(const CorsaAnnuale& c, const QString& cartellaTrofeo, const QString& anno);

struct EsitoOrdinamento {
    bool fileMancante = false;  // nothing to sort: not a failure
    int errore = 0;
    int passo = 0;  // 100 reading and sorting, 200 writing
    QStringList righe;  // the file as sorted
};
// ordina_classifica_annuale: the lines of an unsorted annual file in the exchange order of
// their totals, highest first, each behind its rank; rewritten once through a temporary
// file. An annual file is sorted once: a rank already in front of a line is not removed.
QStringList ordinaRigheAnnuali(const QStringList& righe, const annuale::Formato& f);
EsitoOrdinamento ordinaClassificaAnnuale(const QString& percorso, const annuale::Formato& f);

// The lines as the annual window lists them: each behind its running number.
QStringList righeNumerate(const QStringList& righe);

// The annual files a category choice deletes before its runs start: the category's, its
// foreign category's and the category's two power classes'.
QStringList fileAnnualiDellaScelta(const QString& cartellaTrofeo, const QString& codice, const QString& estera);
// The annual section files the section mode deletes: zone A's, then those of zones B and C.
QStringList fileAnnualiSezioni(const QString& cartellaTrofeo);
struct EsitoCancellazione {
    int errore = 0;  // of the first file that could not be deleted; the later ones stay
    QString file;
};
// Deletes each file that exists, in order; stops at the first that cannot be deleted.
EsitoCancellazione cancellaFileAnnuali(const QStringList& percorsi);

}  // namespace velk
