#pragma once
// The options file "OrvanVELK.ini": eight lines "SI" or "NO" that steer the cross-check
// and the filters of the unique-call list.

#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

struct Opzioni;
struct VariabiliPrg;

inline const QString kNomeFileOpzioni = QStringLiteral("OrvanVELK.ini");
constexpr int kNumeroOpzioni = 8;

QString percorsoOpzioni(const QString& cartellaProgramma);

// The eight lines the options dialog writes when the file is missing.
const QStringList& opzioniPredefinite();

// Reads the file into righe_ini (the first eight lines; further lines are ignored) and
// the eight option variables (a missing line leaves its option empty). Returns 0 or the
// error number (53 when the file is missing; then nothing changes).
int leggiOpzioni(const QString& cartellaProgramma, VariabiliPrg& prg);

// The options dialog's creation of a missing file: the default lines, and the working
// flags that go with them.
int scriviOpzioniPredefinite(const QString& cartellaProgramma);
void impostaFlagPredefiniti(VariabiliPrg& prg);

// The eight option variables in file order.
QStringList valoriOpzioni(const VariabiliPrg& prg);

// Writes the file from the eight option variables, as the cross-check window does on
// leaving: an empty option takes its default ("NO", "SI", "NO", "NO", "SI", "SI", "NO",
// "SI"), and option 8 becomes "SI" when option 7 is "NO".
int scriviOpzioni(const QString& cartellaProgramma, VariabiliPrg& prg);

inline bool opzioneAttiva(const QString& valore) { return valore == QLatin1String("SI"); }

// The cross-check window's working copies of the eight options, as it takes them when it is
// loaded: options 1 to 4 only from "SI" or "NO" (another text leaves the copy as it is),
// the unique-call filters 1 and 2 likewise, and the filters of more than 2 and more than 3
// presences, which exclude each other, from option 7 and then option 8. Returns the check
// marks of the filter menu items Check5 to Check8 (none for an item the options leave alone).
struct SpunteFiltri {
    std::optional<bool> Check5, Check6, Check7, Check8;
};
SpunteFiltri applicaCopieOpzioni(Opzioni& o);

}  // namespace velk
