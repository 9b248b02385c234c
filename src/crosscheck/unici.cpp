#include "crosscheck/unici.h"

#include <QHash>
#include <QSet>
#include <climits>
#include <vector>

#include "contest/nomi_file.h"
#include "contest/vb.h"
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
constexpr int kPassoDivisione = 300;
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

// A call and a locator as one key.
QString chiave(const QString& call, const QString& locatore)
{
    return call + QLatin1Char('\n') + locatore;
}

// A view without its leading and trailing blanks.
QStringView senzaBlanchi(QStringView s)
{
    while (s.startsWith(QLatin1Char(' '))) s = s.sliced(1);
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// The (call, locator) keys of the examined QSOs that the archive holds: one walk over the
// archive, which copies nothing but the entries of the examined calls.
QSet<QString> coppieInArchivio(const QsoBanda& esaminati, const QStringList& archivio)
{
    QHash<QString, QSet<QString>> cercate;  // call: its locators
    for (int i = 0; i < esaminati.numero(); ++i) cercate[Trim(esaminati.call[i])].insert(esaminati.locatori[i]);
    QSet<QString> trovate;
    for (const QString& voce : archivio) {
        const QStringView call = senzaBlanchi(QStringView(voce).left(12));
        const auto c = cercate.constFind(QString::fromRawData(call.data(), call.size()));
        if (c == cercate.cend()) continue;
        const QString locatore = Mid(voce, 13, 6);
        if (c->contains(locatore)) trovate.insert(chiave(c.key(), locatore));
    }
    return trovate;
}

}  // namespace

EsitoLibreriaBanda preparaLibreriaUnici(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoBanda& altri)
{
    PassiLibreria passi;
    if (const auto banda = categorieDellaBanda(categoria))
        for (const PassiBanda& p : kPassiBande)
            if (banda->first == QLatin1String(p.casa)) passi = p.passi;
    return unisciEDividiLibreria(cartella_trofeo, categoria, call_esaminato,
                                 fileLibreriaTempDoppi(cartella_programma, categoria),
                                 fileLogDaVerificareDoppi(cartella_programma, categoria), passi, esaminati, altri);
}

QString messaggioErroreUnici(int errore, int passo, const QString& versione_puntata)
{
    const bool mancante = errore == err::file_non_trovato || errore == err::percorso_non_trovato;
    if (mancante && passo == kPassoDivisione) return QStringLiteral(" Il file libreria.tmp  non esiste");
    if (mancante) return QStringLiteral(" ERRORE. File NON trovato in 'UNICI'  riga ") + QString::number(passo);
    return messaggioErroreImprevisto(errore, passo, kLuogoUnici, versione_puntata);
}

QString voceUnico(const QString& rigaLibreria, int numero, const QString& marca)
{
    return Left(rigaLibreria + QString(14, QLatin1Char(' ')), 35) + QLatin1Char(' ') + QString::number(numero) + marca;
}

EsitoUnici cercaUnici(const QsoBanda& esaminati, const QsoBanda& altri, const FiltriUnici& filtri,
                      const QStringList& partecipanti, const QStringList& archivio,
                      const std::optional<QString>& callForzato)
{
    EsitoUnici e;
    const int n = esaminati.numero();

    // The other logs once: where each call first stands, the calls with a "/" in the order
    // they first stand, and how many QSOs give each call with each locator.
    QHash<QString, int> primaRiga;
    struct Barrata {
        QString call;
        int riga;
    };
    std::vector<Barrata> barrate;
    QHash<QString, int> conferme;
    for (int j = 0; j < altri.numero(); ++j) {
        const QString c = RTrim(altri.call[j]);
        if (!primaRiga.contains(c)) {
            primaRiga.insert(c, j);
            if (c.contains(QLatin1Char('/'))) barrate.push_back({c, j});
        }
        ++conferme[chiave(altri.call[j], altri.locatori[j])];
    }

    QSet<QString> conLogPuliti, conLog;
    if (filtri.nascondiConLog)
        for (const QString& p : partecipanti) {
            conLogPuliti.insert(Trim(Left(p, 12)));
            conLog.insert(Left(p, 12));
        }
    const QSet<QString> inArchivio = filtri.nascondiDatabase ? coppieInArchivio(esaminati, archivio) : QSet<QString>();
    const auto archiviato = [&](int i) {
        return filtri.nascondiDatabase && inArchivio.contains(chiave(Trim(esaminati.call[i]), esaminati.locatori[i]));
    };

    // 1. Calls that no other log holds, or holds only with a "/" part added: the first
    //    other QSO that holds the call or such a variant of it decides.
    for (int i = 0; i < n; ++i) {
        const QString call = RTrim(esaminati.call[i]);
        const int uguale = primaRiga.value(call, INT_MAX);
        bool portatile = false;
        for (const Barrata& b : barrate) {
            if (b.riga >= uguale) break;
            if (b.call.contains(call) && b.call.size() != call.size()) {
                portatile = true;
                break;
            }
        }
        if (uguale != INT_MAX && !portatile) continue;
        if (filtri.nascondiConLog && conLogPuliti.contains(Trim(esaminati.call[i]))) continue;
        if (archiviato(i)) continue;
        e.voci << voceUnico(esaminati.righe[i], i + 1, portatile ? kMarcaPortatile : QString());
    }

    // 2. Calls that one QSO of the other logs alone gives with the same locator.
    const int soglia = filtri.nascondiDuePresenze ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        const int volte = conferme.value(chiave(esaminati.call[i], esaminati.locatori[i]), 0);
        if (volte == 0) continue;
        if (archiviato(i)) continue;
        if (filtri.nascondiConLog && conLog.contains(esaminati.call[i])) continue;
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
    v.call = Mid(voce, 13, 12);
    v.locatore = Mid(voce, 25, 6);
    v.punti = Mid(voce, 32, 4);
    v.valorePunti = Val(Mid(voce, 31, 5));
    // Only the number: the mark of the pass follows it.
    const QString dopo = Mid(voce, 37);
    qsizetype cifre = 0;
    while (cifre < dopo.size() && dopo[cifre].isDigit()) ++cifre;
    v.numero_qso = dopo.left(cifre);
    return v;
}

}  // namespace velk
