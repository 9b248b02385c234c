/*
 * Reads, at start-up, the files that earlier runs left for the month into VariabiliPrg. Every read
 * goes through leggi, which sorts the outcome into read, missing, skipped or stopped. A missing
 * file is silent; any other error goes to the caller's segnala with a numeric label that encodes
 * the step and the category. A false answer from segnala stops the step, and the public functions
 * pass this on as false or as a fermato flag. provaApertura only tests whether a file opens, for
 * files whose presence is all that matters. controlla_partecipanti reloads the entrants without
 * reporting anything.
 */
#include "shell/stato_mese.h"

#include <QFileInfo>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "crosscheck/archivio_call.h"
#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

// Saltato means the read failed but segnala allowed the start-up to go on; Fermato means segnala
// asked it to stop.
enum class Lettura { Letto, Mancante, Saltato, Fermato };

// Reads a whole file for the start-up: a missing file is reported to nobody; any other
// failure goes to `segnala`.
Lettura leggi(const QString& path, int etichetta, const SegnalaErrore& segnala, QStringList& righe)
{
    // Cleared first, so lines from an earlier call never remain in the caller's list.
    righe.clear();
    const int e = leggiRighe(path, righe);
    if (e == err::nessuno) return Lettura::Letto;
    if (e == err::file_non_trovato) return Lettura::Mancante;
    // Callers treat Saltato like Mancante: the file is passed over.
    return segnala(e, etichetta, path) ? Lettura::Saltato : Lettura::Fermato;
}

// The position gives the label: for the month files 1110 + 10·i, so 23H at index 5 reports 1160.
const QStringList kCategorieMese = {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H",
                                    "24H", "47H", "1EC", "2EC", "3EC", "4EC", "5EC"};
// Has fourteen entries, without 5HB. The label is 3000 + 5·i, so 23H at index 4 reports 3020.
const QStringList kCategorieLibreria = {"1HB", "2HB", "3HB", "4HB", "23H", "57H", "10H",
                                        "24H", "47H", "1EC", "2EC", "3EC", "4EC", "5EC"};

}  // namespace

int provaApertura(const QString& path)
{
    // The checks run in order: the folder is missing, then the file is missing, then it is a
    // folder, then it cannot be opened for reading.
    const QString p = risolvi(path);
    const QFileInfo fi(p);
    if (!QFileInfo(fi.absolutePath()).isDir()) return err::percorso_non_trovato;
    if (!fi.exists()) return err::file_non_trovato;
    if (fi.isDir()) return err::accesso_percorso;
    QFile f(p);
    // The file is opened only as a test; QFile closes it when f goes out of scope.
    return f.open(QIODevice::ReadOnly) ? err::nessuno : err::permesso_negato;
}

EsitoTestMese testMeseCategorie(VariabiliPrg& prg, const SegnalaErrore& segnala)
{
    EsitoTestMese esito;
    for (int i = 0; i < kCategorieMese.size(); ++i) {
        const QString& codice = kCategorieMese[i];
        QStringList righe;
        const Lettura l = leggi(fileMese(prg.percorsi.cartella_trofeo, codice), 1110 + 10 * i, segnala, righe);
        if (l == Lettura::Fermato) {
            esito.fermato = true;
            return esito;
        }
        // A missing or skipped category is passed over, and the comparison goes on with the next
        // one.
        if (l != Lettura::Letto) continue;
        for (const QString& riga : righe) {
            // Overwritten by every line, so mese_contest ends as the last line read, which is the
            // differing line when a mismatch stops the loop.
            prg.mese.mese_contest = riga;
            // Every line must equal mese_verifica exactly, so a blank line also counts as a
            // difference.
            if (riga != prg.mese.mese_verifica) {
                const Categoria* c = trovaCategoria(codice);
                // The category's bandaMessaggio is used when the category is found and has one;
                // otherwise the bare code is used.
                const QString nome = c && !c->bandaMessaggio.isEmpty() ? c->bandaMessaggio : codice;
                esito.messaggio = QStringLiteral(" il mese della categoria ") + nome +
                                  QStringLiteral(" non coincide con il mese da controllare");
                prg.mese.mese_non_coincide = 1;
                return esito;
            }
        }
        // completo is set only when the loop reaches 5EC, the last entry, and reads it without a
        // difference. A missing 5EC file leaves it false.
        if (codice == QLatin1String("5EC")) esito.completo = true;
    }
    return esito;
}

QString messaggioMeseNonCoincide(const VariabiliPrg& prg)
{
    const QChar CR = QLatin1Char('\r');
    return QStringLiteral(" Una categoria contiene il mese del contest che non coincide") + CR +
           QStringLiteral(" con il mese che hai selezionato.  (") + prg.mese.mese_verifica + QLatin1Char(')') + CR +
           QString(13, QLatin1Char(' ')) + CR + QStringLiteral(" Il mese nella direcrory è ") + prg.mese.mese_contest +
           CR + QStringLiteral(" Il programma è terminato. Verifica le date dello VELK.");
}

bool caricaPartecipanti(VariabiliPrg& prg, const SegnalaErrore& segnala)
{
    // Cleared, so a reload replaces the list instead of adding to it.
    prg.liste.partecipanti.clear();
    prg.liste.numero_partecipanti = 0;
    for (int i = 0; i < kCategorieMese.size(); ++i) {
        QStringList righe;
        const Lettura l = leggi(filePartecipanti(prg.percorsi.cartella_trofeo, kCategorieMese[i]), 2000 + 10 * i, segnala, righe);
        if (l == Lettura::Fermato) return false;
        // A missing or skipped file gives an empty list, so it adds nothing. The lines are joined
        // in kCategorieMese order.
        prg.liste.partecipanti << righe;
    }
    prg.liste.numero_partecipanti = int(prg.liste.partecipanti.size());
    return true;
}

bool caricaLibreriaEstera(VariabiliPrg& prg, const SegnalaErrore& segnala)
{
    // Both values are reset before the read, so a missing file leaves them at 0 and still returns
    // true.
    prg.liste.contatore_righe_estere = 0;
    prg.liste.db_estero_caricato = 0;
    QStringList righe;
    const Lettura l = leggi(fileBibliotecaEstera(prg.percorsi.cartella_trofeo), 120, segnala, righe);
    if (l == Lettura::Fermato) return false;
    if (l == Lettura::Letto) riempiBibliotecaEstera(prg.liste, righe);
    return true;
}

bool caricaLibrerieTotali(VariabiliPrg& prg, const SegnalaErrore& segnala)
{
    prg.liste.libreria_totale.clear();
    prg.liste.numero_righe_libreria = 0;
    for (int i = 0; i < kCategorieLibreria.size(); ++i) {
        QStringList righe;
        const Lettura l =
            leggi(fileLibreriaTotale(prg.percorsi.cartella_trofeo, kCategorieLibreria[i]), 3000 + 5 * i, segnala, righe);
        if (l == Lettura::Fermato) {
            // On a stop, the count still matches the lines gathered so far, but
            // numero_righe_libreria_copia keeps its previous value.
            prg.liste.numero_righe_libreria = int(prg.liste.libreria_totale.size());
            return false;
        }
        prg.liste.libreria_totale << righe;
    }
    prg.liste.numero_righe_libreria = int(prg.liste.libreria_totale.size());
    // The copy is updated only when all fourteen files have been gone through.
    prg.liste.numero_righe_libreria_copia = prg.liste.numero_righe_libreria;
    return true;
}

bool testArchivioCall(VariabiliPrg& prg, const SegnalaErrore& segnala)
{
    const QString archivio = fileArchivioCall(prg.percorsi.cartella_programma);
    const int e = provaApertura(archivio);
    // A missing archive or folder is not reported. The flag is set and the start-up goes on;
    // nothing here resets the flag to 0.
    if (e == err::file_non_trovato || e == err::percorso_non_trovato) {
        prg.liste.archivio_non_disponibile = 1;
        return true;
    }
    // Any other failure is reported, and segnala's answer becomes the result.
    if (e != err::nessuno) return segnala(e, 210, archivio);
    return true;
}

EsitoClassifiche testClassificheMensili(VariabiliPrg& prg, const SegnalaErrore& segnala)
{
    // Righe and Microonde rows are read the same way here. Nulla rows are only tested with
    // provaApertura.
    enum Lettura_ { Righe, Microonde, Nulla };
    struct Riga {
        const char* codice;
        int etichetta;
        Lettura_ lettura;
        const char* flag;  // the bonus flag of the ranking, nullptr when it has none
        bool sei;
    };
    // All the microwave rows share the "5HB" flag, so a line lacking its bonus in any of them sets
    // bonus_da_eseguire["5HB"]. 1EC has no flag to set.
    static const Riga righeTabella[] = {
        {"1HB", 220, Righe, "1HB", true},
        {"1EC", 221, Righe, nullptr, true},
        {"2HB", 230, Righe, "2HB", true},
        {"3HB", 240, Righe, "3HB", true},
        {"4HB", 250, Righe, "4HB", true},
        {"5HB", 260, Microonde, "5HB", true},
        {"23H", 270, Microonde, "5HB", true},
        {"57H", 280, Microonde, "5HB", true},
        {"10H", 290, Microonde, "5HB", true},
        {"24H", 300, Microonde, "5HB", true},
        {"47H", 310, Microonde, "5HB", true},
        {"76H", 320, Microonde, "5HB", true},
        {"2EC", 340, Nulla, nullptr, false},
        {"3EC", 350, Nulla, nullptr, false},
        {"4EC", 360, Nulla, nullptr, false},
        {"5EC", 370, Nulla, nullptr, false},
    };
    EsitoClassifiche esito;
    for (const Riga& r : righeTabella) {
        // The path depends on mese_contest, so that value must be set before this runs.
        const QString path = fileClassificaMensile(prg.percorsi.cartella_trofeo, QString::fromLatin1(r.codice), prg.mese.mese_contest);
        if (r.lettura == Nulla) {
            const int e = provaApertura(path);
            // A ranking that is missing sets neither quattro nor sei.
            if (e == err::file_non_trovato || e == err::percorso_non_trovato) continue;
            if (e != err::nessuno) {
                if (!segnala(e, r.etichetta, path)) {
                    esito.fermato = true;
                    return esito;
                }
                // When segnala lets the start-up go on, the row is skipped without enabling
                // anything.
                continue;
            }
        } else {
            QStringList righe;
            const Lettura l = leggi(path, r.etichetta, segnala, righe);
            if (l == Lettura::Fermato) {
                esito.fermato = true;
                return esito;
            }
            if (l != Lettura::Letto) continue;
            if (r.flag)
                for (qsizetype i = 1; i < righe.size(); ++i)
                    if (rigaClaSenzaBonus(righe[i])) prg.mese.bonus_da_eseguire[QLatin1String(r.flag)] = 1;
        }
        // Any ranking found sets quattro, but sei comes only from the first twelve rows. A lone
        // 2EC..5EC file therefore gives quattro without sei.
        esito.quattro = true;
        if (r.sei) esito.sei = true;
    }
    return esito;
}

bool leggiSezioniCategoria(const QString& cartellaTrofeo, const ListaSezioniCategoria& c,
                           const SegnalaErrore& segnala, QStringList& righe)
{
    // A missing section file gives empty lines and still returns true.
    return leggi(fileSezioni001(cartellaTrofeo, c.codice), c.etichetta, segnala, righe) != Lettura::Fermato;
}

void controlla_partecipanti(VariabiliPrg& prg)
{
    static const QStringList categorie = {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H",
                                          "1EC", "2EC", "3EC", "4EC", "5EC", "23E", "57E", "10E", "24E", "47E"};
    prg.liste.partecipanti.clear();
    for (const QString& c : categorie) {
        QStringList righe;
        // Read errors are ignored here, and no label is reported for them.
        if (leggiRighe(filePartecipanti(prg.percorsi.cartella_trofeo, c), righe) == err::nessuno) prg.liste.partecipanti << righe;
    }
    prg.liste.numero_partecipanti = int(prg.liste.partecipanti.size());
}

}  // namespace velk
