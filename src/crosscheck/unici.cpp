/*
 * Builds the list of unique calls for the examined station of a band. preparaLibreriaUnici first
 * splits the band's library into the station's QSOs and every other station's, and picks the step
 * numbers of the band's home category for its error messages. cercaUnici then runs three passes
 * over the station's QSOs against those tables. It can hide calls of entrants and calls in the
 * archive, using indexes it builds only when the matching filter is on. Each hit becomes a
 * voceUnico line, and leggiVoceUnico reads those lines back into their fields.
 */
#include "crosscheck/unici.h"


#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/archivio_call.h"
#include "crosscheck/indice_partecipanti.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

namespace {

const QString kLuogoUnici = QStringLiteral("  33 Contatta l' autore del software_");

// The steps that the failures of the preparation name, per band (its home category).
struct PassiBanda {
    const char* casa;
    PassiLibreria passi;
};
// The step of the library split. messaggioErroreUnici reports a missing file at this step as the
// absent split file.
constexpr int kPassoDivisione = 300;
// There is one row per home category. The microwave rows repeat their first step in the second
// place.
constexpr PassiBanda kPassiBande[] = {
    {"1HB", {10, 15, 20, kPassoDivisione, kPassoDivisione}},
    {"2HB", {25, 30, 35, kPassoDivisione, kPassoDivisione}},
    {"3HB", {40, 45, 50, kPassoDivisione, kPassoDivisione}},
    {"4HB", {55, 60, 65, kPassoDivisione, kPassoDivisione}},
    {"23H", {80, 80, 85, kPassoDivisione, kPassoDivisione}},
    {"57H", {90, 90, 95, kPassoDivisione, kPassoDivisione}},
    {"10H", {100, 100, 105, kPassoDivisione, kPassoDivisione}},
    {"24H", {110, 110, 115, kPassoDivisione, kPassoDivisione}},
    {"47H", {120, 120, 125, kPassoDivisione, kPassoDivisione}},
    {"76H", {130, 130, 135, kPassoDivisione, kPassoDivisione}},
};

}  // namespace

EsitoLibreriaBanda preparaLibreriaUnici(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoAltri& altri)
{
    PassiLibreria passi;
    // A category with no band, or whose home category has no row, keeps the default steps.
    if (const auto banda = categorieDellaBanda(categoria))
        for (const PassiBanda& p : kPassiBande)
            if (banda->first == QLatin1String(p.casa)) passi = p.passi;
    return unisciEDividiLibreria(cartella_trofeo, categoria, call_esaminato,
                                 fileLibreriaTempDoppi(cartella_programma, categoria),
                                 fileLogDaVerificareDoppi(cartella_programma, categoria), passi, esaminati, altri);
}

EsitoLibreriaBanda preparaLibreriaUnici(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoBanda& altri)
{
    // The other stations are gathered into a QsoAltri first, and then only its table is copied
    // out.
    QsoAltri vista;
    const EsitoLibreriaBanda e =
        preparaLibreriaUnici(cartella_programma, cartella_trofeo, categoria, call_esaminato, esaminati, vista);
    altri = vista.tabella();
    return e;
}

QString messaggioErroreUnici(int errore, int passo, const QString& versione_puntata, const QString& file)
{
    const bool mancante = errore == err::file_non_trovato || errore == err::percorso_non_trovato;
    // For a missing file, the split step gets its own text. Every other step is named by its
    // number.
    if (mancante && passo == kPassoDivisione) return QStringLiteral(" Il file libreria.tmp  non esiste");
    if (mancante) return QStringLiteral(" ERRORE. File NON trovato in 'UNICI'  riga ") + QString::number(passo);
    return conFileFallito(messaggioErroreImprevisto(errore, passo, kLuogoUnici, versione_puntata), file, errore);
}

QString voceUnico(const QString& rigaLibreria, int numero, const QString& marca)
{
    // The 14 blanks pad short lines before the cut at 35. For QSO 7 with no mark, the entry is
    // those 35 characters, a blank and "7".
    return Left(rigaLibreria + QString(14, QLatin1Char(' ')), 35) + QLatin1Char(' ') + QString::number(numero) + marca;
}

EsitoUnici cercaUnici(const QsoBanda& esaminati, const QsoAltri& altri, const FiltriUnici& filtri,
                      const QStringList& partecipanti, const QStringList& archivio,
                      const std::optional<QString>& callForzato)
{
    EsitoUnici e;
    const int n = esaminati.numero();

    // Where a call (without trailing blanks) first stands in the other logs; -1 when it does not.
    const IndiceBanda& banda = altri.banda();
    // The result is the smallest first row over every numbered call that equals `call` without
    // trailing blanks.
    const auto primaRiga = [&](QStringView call) {
        int prima = -1;
        for (const int c : banda.callSenzaFinali(call))
            if (const int r = altri.prima(banda.callNumero(c).righe); r >= 0 && (prima < 0 || r < prima)) prima = r;
        return prima;
    };

    std::shared_ptr<const IndicePartecipanti> conLog;
    if (filtri.nascondiConLog) conLog = indicePartecipanti(partecipanti);
    std::shared_ptr<const IndiceArchivio> inArchivio;
    if (filtri.nascondiDatabase) inArchivio = indiceArchivio(archivio);
    const auto archiviato = [&](int i) {
        return inArchivio && inArchivio->contiene(Trim(esaminati.call[i]), esaminati.locatori[i]);
    };

    // 1. Calls that no other log holds, or holds only with a "/" part added: the first
    //    other QSO that holds the call or such a variant of it decides.
    for (int i = 0; i < n; ++i) {
        const QString call = RTrim(esaminati.call[i]);
        const int uguale = primaRiga(call);
        bool portatile = false;
        // A variant written with "/" that holds the call counts as portable only when it appears
        // before the exact call. For example, if "I1ABC/P" is first at row 10 and "I1ABC" first at
        // row 50, the QSO is listed with the portable mark. If the variant first appears at row
        // 60, the QSO is not listed.
        for (const QStringView b : banda.barrateCheContengono(call))
            if (const int r = primaRiga(b); r >= 0 && (uguale < 0 || r < uguale)) {
                portatile = true;
                break;
            }
        if (uguale >= 0 && !portatile) continue;
        // Against the trimmed call, the entrant filter uses the index's cleaned calls, while the
        // second pass compares the untrimmed call with `calls`.
        if (conLog && conLog->callsPuliti.contains(Trim(esaminati.call[i]))) continue;
        if (archiviato(i)) continue;
        e.voci << voceUnico(esaminati.righe[i], i + 1, portatile ? kMarcaPortatile : QString());
    }

    // 2. Calls that one QSO of the other logs alone gives with the same locator.
    const int soglia = filtri.nascondiDuePresenze ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        const int volte = altri.conLocatore(esaminati.call[i], esaminati.locatori[i]);
        if (volte == 0) continue;
        if (archiviato(i)) continue;
        if (conLog && conLog->calls.contains(esaminati.call[i])) continue;
        if (volte >= soglia) continue;
        e.voci << voceUnico(esaminati.righe[i], i + 1, kMarcaPocheConferme);
    }

    // 3. The first QSO of the call the checker named as wrong.
    if (callForzato)
        for (int i = 0; i < n; ++i)
            if (Trim(esaminati.call[i]) == *callForzato) {
                e.voci << voceUnico(esaminati.righe[i], i + 1);
                e.qsoForzato = i + 1;
                break;
            }
    return e;
}

VoceUnico leggiVoceUnico(const QString& voce)
{
    VoceUnico v;
    // The columns are counted from 1, as the header gives them.
    v.call = Mid(voce, 13, 12);
    v.locatore = Mid(voce, 25, 6);
    v.punti = Mid(voce, 32, 4);
    // This field begins one column earlier than `punti`, so the number is read from columns 31-35.
    v.valorePunti = Val(Mid(voce, 31, 5));
    // Only the number: the mark of the pass follows it.
    const QString dopo = Mid(voce, 37);
    // The digits end where the pass's mark begins: an entry ending " 12  / forse portatile ? "
    // yields "12".
    qsizetype cifre = 0;
    while (cifre < dopo.size() && dopo[cifre].isDigit()) ++cifre;
    v.numero_qso = dopo.left(cifre);
    return v;
}

}  // namespace velk
