/*
 * Builds the lists of files to delete when the program ends, and carries them out. Each
 * Cancellazione pairs a step number, a folder and a file pattern. cancellazioniEsci and
 * cancellazioniExit only build their lists. eseguiCancellazioni runs a list in order and stops
 * after the first entry that had a failure, returning that entry's step and the failed file for
 * messaggioErroreUscita. cancellaRiscrittureInterrotte removes interrupted-rewrite temporaries in
 * the program folder and in every annual archive folder.
 */
#include "shell/uscita.h"

#include <QDir>

#include "contest/nomi_file.h"

#include "programma/stato.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

std::vector<Cancellazione> cancellazioniEsci(const VariabiliPrg& prg)
{
    const QString& cp = prg.percorsi.cartella_programma;
    const QString& ct = prg.percorsi.cartella_trofeo;
    // cat joins a category code to the trophy folder as a subfolder.
    auto cat = [&](const char* c) { return unisci(ct, QLatin1String(c)); };
    // The step numbers are not unique: several entries use 300, and nine use 320. A failure is
    // therefore also identified by its file.
    std::vector<Cancellazione> v = {
        {95, cp, "*.mnt"},
        {100, cp, "*.tmp"},
        {200, ct, "*.tmp"},
        {300, ct, "*.cla_scorta"},
        {300, cat("1HB"), "*.cla_scorta"},
        {300, cat("1EC"), "*.cla_scorta"},
        {310, cat("2HB"), "*.cla_scorta"},
    };
    for (const char* c : {"2EC", "3HB", "3EC", "4HB", "4EC", "23H", "57H", "10H", "24H"})
        v.push_back({320, cat(c), "*.cla_scorta"});
    v.push_back({330, cat("47H"), "*.cla_scorta"});
    v.push_back({340, unisci(cp, kCartellaDaInserire), "*.ed3"});
    // Each band gives four names: for example, "144" gives 144nodoppi.txt, 144loc_nodoppi.txt,
    // 144sqr_144.txt and 144fld_144.txt.
    const std::pair<const char*, int> bande[] = {{"144", 400}, {"432", 410}, {"1k3", 420}, {"23H", 430},
                                                 {"57H", 440}, {"10H", 450}, {"24H", 460}, {"47H", 470}};
    for (const auto& [b, passo] : bande) {
        const QString s = QLatin1String(b);
        for (const QString& nome : {s + "nodoppi.txt", s + "loc_nodoppi.txt", s + "sqr_" + s + ".txt",
                                    s + "fld_" + s + ".txt"})
            v.push_back({passo, ct, nome});
    }
    // Spelled out, because these names use 50M after the prefix instead of repeating 50H.
    for (const char* nome : {"50Hnodoppi.txt", "50Hloc_nodoppi.txt", "50Hsqr_50M.txt", "50Hfld_50M.txt"})
        v.push_back({480, ct, QLatin1String(nome)});
    v.push_back({490, ct, "*.ese"});
    v.push_back({491, ct, "*.mnt"});
    v.push_back({492, ct, "*.est"});
    v.push_back({493, ct, "*.fld"});
    // *.txt comes last and also matches the band files named above if they are still there.
    v.push_back({494, ct, "*.txt"});
    return v;
}

std::vector<Cancellazione> cancellazioniExit(const VariabiliPrg& prg)
{
    std::vector<Cancellazione> v = {
        {1, prg.percorsi.cartella_programma, "*.tmp"},
        {2, prg.percorsi.cartella_trofeo, "*.tmp"},
        {3, prg.percorsi.cartella_programma, "*.ed3"},
        {4, prg.percorsi.cartella_trofeo, "*.ed3"},
    };
    // A fifth entry is added only when file_da_cancellare is recorded. It is used as a folder,
    // with the upper-case pattern *.ED3.
    if (!prg.log.file_da_cancellare.isEmpty()) v.push_back({5, prg.log.file_da_cancellare, "*.ED3"});
    return v;
}

ErroreCancellazione eseguiCancellazioni(const std::vector<Cancellazione>& lista)
{
    ErroreCancellazione esito;
    for (size_t i = 0; i < lista.size(); ++i) {
        const Cancellazione& c = lista[i];
        const QString dir = risolvi(c.cartella);
        int primo = 0;
        for (const QString& n : elencaFile(dir, c.modello)) {
            const int e = cancellaFile(unisci(dir, n));
            // A file that has already gone is not an error. After the first failure, the entry's
            // remaining files are still tried, but only that first failure is kept.
            if (e != err::nessuno && e != err::file_non_trovato && primo == 0) {
                primo = e;
                esito.file = unisci(dir, n);
            }
        }
        if (primo != 0) {
            esito.errore = primo;
            esito.passo = c.passo;
            // ultima is true when the failing entry is the list's last one, for example the *.txt
            // entry that closes cancellazioniEsci.
            esito.ultima = i + 1 == lista.size();
            return esito;
        }
    }
    return esito;
}

void cancellaRiscrittureInterrotte(const QString& cartellaProgramma)
{
    cancellaTemporaneiDiRiscrittura(cartellaProgramma);
    const QString radice = radiceArchivioAnnuale();
    for (const QString& n : QDir(radice).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (corrispondeModello(n, QStringLiteral("VELK * anno"))) cancellaTemporaneiDiRiscrittura(unisci(radice, n));
}

QString messaggioTxtSolaLettura()
{
    const QChar CR = QLatin1Char('\r');
    return QStringLiteral(" Il programma sta tentando di cancellare un file temporaneo .txt, ") + CR +
           QStringLiteral(" che si trova nella directory ma che non è stato creato dal programma.") + CR +
           QStringLiteral(" Probabile file di sola lettura.") + CR +
           QStringLiteral(" Se hai messo tu il file protetto devi eliminarlo manualmente, ") + CR +
           QStringLiteral(" Se non ne conosci la natura non è un file utilizzato dal programma.");
}

QString messaggioErroreUscita(int numero, int passo, const QString& versionePuntata, const QString& file)
{
    // The step number goes into the unexpected-error text, and the failed file is then added with
    // conFileFallito.
    return conFileFallito(messaggioErroreImprevisto(numero, passo, QStringLiteral("(end) 04 Contatta l' autore del software_"),
                                                    versionePuntata),
                          file, numero);
}

}  // namespace velk
