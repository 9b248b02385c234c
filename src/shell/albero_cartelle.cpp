/*
 * Sets up the folder layout the program works in: refusing a drive root, filling the path
 * variables, listing the folders with their labels and creating them. alberoCartelle lists parents
 * before children, so creaAlberoCartelle creates them one at a time in that order. A failure does
 * not stop the loop: every folder is tried and each unexpected error is kept with its label and
 * path.
 */
#include "shell/albero_cartelle.h"
#include "contest/nomi_file.h"

#include "programma/stato.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

QString rifiutoRadice(const QString& cartellaProgramma)
{
    // Matched exactly and with case: "C:\\" is refused, "c:\\" or "C:" is not.
    static const QStringList fisse = {"C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "H:\\",
                                      "I:\\", "J:\\", "K:\\", "/"};
    // A and B get their own message, about the drive rather than the position.
    static const QStringList rimovibili = {"B:\\", "A:\\"};
    if (fisse.contains(cartellaProgramma))
        return QStringLiteral(" il programma non può essere eseguito da questa posizione. crea una directory e posta il programma");
    if (rimovibili.contains(cartellaProgramma))
        return QStringLiteral(" il programma non può essere eseguito da questo Drive");
    return {};
}

void impostaPercorsi(VariabiliPrg& prg, const QString& cartellaProgramma)
{
    prg.percorsi.cartella_programma = cartellaProgramma;
    prg.percorsi.cartella_trofeo = unisci(cartellaProgramma, kCartellaTrofeo);
    prg.percorsi.cartella_log_da_inserire = unisci(cartellaProgramma, kCartellaDaInserire);
}

std::vector<CartellaDaCreare> alberoCartelle(const QString& cp, const QString& anno)
{
    const QString t = kCartellaTrofeo;
    // An empty relative path gives the contest folder itself; any other is joined below it with
    // '/'.
    auto tr = [&](const QString& rel) { return unisci(cp, rel.isEmpty() ? t : t + QLatin1Char('/') + rel); };
    // The number of each entry is the label a failure reports, and several folders share one; the
    // last four are not under the contest folder but in the program folder or the annual store.
    std::vector<CartellaDaCreare> v = {
        {750, tr({})}, {750, tr("1HB")}, {750, tr("1HB/1HB-Sezioni")},
        {755, tr("2HB")}, {756, tr("2HB/2HB-Sezioni")},
        {765, tr("3HB")}, {765, tr("3HB/3HB-Sezioni")},
        {772, tr("4HB")}, {773, tr("4HB/4HB-Sezioni")},
        {776, tr("5HB")}, {776, tr("5HB/5HB-Sezioni")}, {776, tr("10H")}, {776, tr("10H/10H-Sezioni")},
        {777, tr("23H")}, {777, tr("23H/23H-Sezioni")},
        {778, tr("57H")}, {778, tr("57H/57H-Sezioni")},
        {779, tr("24H")}, {779, tr("24H/24H-Sezioni")}, {779, tr("47H")}, {779, tr("47H/47H-Sezioni")},
        {779, tr("76H")}, {779, tr("76H/76H-Sezioni")},
        {780, tr("1EC")}, {780, tr("2EC")}, {780, tr("3EC")}, {780, tr("4EC")}, {780, tr("5EC")},
        {804, tr("SWL")}, {804, tr("23E")}, {804, tr("57E")}, {804, tr("10E")}, {804, tr("24E")},
        {804, tr("47E")}, {804, tr("76E")}, {804, tr("log Assenti")},
        {805, tr("log errati")},
        {806, tr("File_log_doppi")}, {806, tr("Biblioteca_VELK")}, {806, tr("Sezioni_DUNO")},
        {806, tr("Log da ricontrollare")},
        {806, unisci(cp, kCartellaDaRicalcolare)},
        {806, unisci(cp, kCartellaRicalcolati)},
        {60, unisci(cp, kCartellaDaInserire)},
        {65, cartellaAnnuale(anno)},
    };
    return v;
}

std::vector<ErroreCartella> creaAlberoCartelle(const QString& cp, const QString& anno)
{
    std::vector<ErroreCartella> errori;
    for (const auto& c : alberoCartelle(cp, anno)) {
        const int e = creaCartella(c.percorso);
        // Only codes other than the three accepted ones are reported, and the loop goes on to the
        // next folder.
        if (e != err::nessuno && e != err::accesso_percorso && e != err::percorso_non_trovato)
            errori.push_back({c.etichetta, e, c.percorso});
    }
    return errori;
}

bool trofeoEsistente(const QString& cartellaProgramma)
{
    // Only the contest folder's existence is checked, not its subfolders.
    return esisteCartella(unisci(cartellaProgramma, kCartellaTrofeo));
}

}  // namespace velk
