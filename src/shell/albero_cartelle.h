#pragma once
// The contest folder tree under the program folder, the work folders beside it and the
// annual store.

#include <QString>
#include <vector>

namespace velk {

struct VariabiliPrg;

// The message that refuses a program folder that is a drive root, empty when it passes.
// On this platform the only root is "/", refused like the fixed drives.
QString rifiutoRadice(const QString& cartellaProgramma);

// Sets cartella_programma, cartella_trofeo and cartella_log_da_inserire.
void impostaPercorsi(VariabiliPrg& prg, const QString& cartellaProgramma);

// One folder of the tree, with the line label that failures name.
struct CartellaDaCreare {
    int etichetta;
    QString percorso;
};
// Every folder in the order of creation (parents before children).
std::vector<CartellaDaCreare> alberoCartelle(const QString& cartellaProgramma, const QString& annoContest);

// A creation that failed with an error other than "exists" (75) or "path not found" (76).
struct ErroreCartella {
    int etichetta;
    int errore;
    QString percorso;
};
// Creates the tree; existing folders are left as they are.
std::vector<ErroreCartella> creaAlberoCartelle(const QString& cartellaProgramma, const QString& annoContest);

// Whether the contest folder Trofeo_VELK exists in the program folder.
bool trofeoEsistente(const QString& cartellaProgramma);

}  // namespace velk
