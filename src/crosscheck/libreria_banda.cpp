#include "crosscheck/libreria_banda.h"

#include <QMutex>
#include <algorithm>
#include <vector>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "platform/files.h"

namespace velk {

namespace {

// A band: its home and foreign category, and the steps of the check run that read the two
// libraries and write the joined one (the unexpected-error message names them).
struct Banda {
    const char* casa;
    const char* estera;
    int passoCasa;
    int passoEstera;
    int passoScrittura;
};

constexpr Banda kBande[] = {
    {"1HB", "1EC", 110, 111, 115}, {"2HB", "2EC", 10, 11, 15},  {"3HB", "3EC", 20, 21, 25},
    {"4HB", "4EC", 30, 31, 35},    {"23H", "23E", 50, 51, 55},  {"57H", "57E", 60, 61, 65},
    {"10H", "10E", 70, 71, 75},    {"24H", "24E", 80, 81, 85},  {"47H", "47E", 90, 91, 95},
    {"76H", "76E", 100, 101, 105},
};

const Banda* bandaDi(const QString& categoria)
{
    for (const Banda& b : kBande)
        if (categoria == QLatin1String(b.casa) || categoria == QLatin1String(b.estera)) return &b;
    return nullptr;
}

constexpr int kPassoDivisione = 300;
constexpr int kPassoAltri = 490;
constexpr qsizetype kLunghezzaMinima = 30;

// The owner of a library line without its trailing blanks, as a view of the line.
QStringView proprietario(const QString& riga)
{
    QStringView p = QStringView(riga).first(std::min<qsizetype>(12, riga.size()));
    while (p.endsWith(QLatin1Char(' '))) p.chop(1);
    return p;
}

bool rigaAnnullata(const QString& riga)
{
    return riga.contains(QLatin1String("ERROR")) || riga.contains(QLatin1String("DELETED"));
}

// The band's lines joined and cut into their pieces once, for every station of the band
// that is checked after: a check moves from station to station of one band, and decoding
// and cutting the whole band for each of them made a month's checks quadratic. The files
// are still read for each station; the pieces are kept while both hold the same bytes.
struct BandaLetta {
    QString fileCasa, fileEstera;
    std::optional<QByteArray> casa, estera;  // the bytes read; none for a missing file
    QStringList unite;  // every line, for the joined work file
    QsoBanda qso;       // the lines kept, cut into their pieces, in file order
};

QMutex mutexBanda;
BandaLetta bandaLetta;

}  // namespace

std::optional<std::pair<QString, QString>> categorieDellaBanda(const QString& categoria)
{
    const Banda* b = bandaDi(categoria);
    if (!b) return std::nullopt;
    return std::make_pair(QString::fromLatin1(b->casa), QString::fromLatin1(b->estera));
}

void aggiungiQso(QsoBanda& q, const QString& riga)
{
    CampiLibreria c = leggiRigaLibreria(riga);
    q.righe << riga;
    q.qso << Mid(riga, 13);
    q.call << std::move(c.call);
    q.locatori << std::move(c.locatore);
    q.code << std::move(c.coda);
}

EsitoLibreriaBanda preparaLibreriaBanda(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoBanda& altri)
{
    const Banda* b = bandaDi(categoria);
    const PassiLibreria passi = b ? PassiLibreria{b->passoCasa, b->passoEstera, b->passoScrittura, kPassoAltri,
                                                  kPassoDivisione}
                                  : PassiLibreria{};
    return unisciEDividiLibreria(cartella_trofeo, categoria, call_esaminato,
                                 fileLibreriaTemp(cartella_programma, categoria),
                                 fileLogDaVerificare(cartella_programma, categoria), passi, esaminati, altri);
}

EsitoLibreriaBanda unisciEDividiLibreria(const QString& cartella_trofeo, const QString& categoria,
                                         const QString& call_esaminato, const QString& fileAltri,
                                         const QString& fileEsaminati, const PassiLibreria& passi,
                                         QsoBanda& esaminati, QsoBanda& altri)
{
    EsitoLibreriaBanda e;
    esaminati.svuota();
    altri.svuota();
    const Banda* b = bandaDi(categoria);
    if (!b) {
        e.senzaLibreria = true;
        return e;
    }

    // Home library first, then the foreign one; a category without logs has no library.
    QMutexLocker lock(&mutexBanda);
    BandaLetta& letta = bandaLetta;
    const QString fileCasa = fileLibreria(cartella_trofeo, QLatin1String(b->casa));
    const QString fileEstera = fileLibreria(cartella_trofeo, QLatin1String(b->estera));
    std::optional<QByteArray> byte[2];
    const std::pair<const QString*, int> letture[] = {{&fileCasa, passi.casa}, {&fileEstera, passi.estera}};
    for (int i = 0; i < 2; ++i) {
        QByteArray b;
        const int r = leggiByte(*letture[i].first, b);
        if (r == err::file_non_trovato) continue;
        if (r != err::nessuno) return {r, letture[i].second, false};
        byte[i] = std::move(b);
    }
    if (letta.fileCasa != fileCasa || letta.fileEstera != fileEstera || letta.casa != byte[0] ||
        letta.estera != byte[1]) {
        letta = BandaLetta{fileCasa, fileEstera, byte[0], byte[1], {}, {}};
        for (const auto& b : byte)
            if (b) letta.unite << dividiInRighe(decodificaCp1252(*b));
        for (QStringList* l : {&letta.qso.righe, &letta.qso.qso, &letta.qso.call, &letta.qso.locatori, &letta.qso.code})
            l->reserve(letta.unite.size());
        for (const QString& riga : std::as_const(letta.unite))
            if (riga.size() >= kLunghezzaMinima && !rigaAnnullata(riga)) aggiungiQso(letta.qso, riga);
    }
    // The three files below are made again at every check of a station: work files, written
    // in place without a sync (a check writes them for each of a month's stations).
    if (const int r = scriviFileDiLavoro(fileLibreriaBanda(cartella_trofeo, categoria), letta.unite);
        r != err::nessuno)
        return {r, passi.scrittura, false};

    // The pieces are shared with the cut band, not copied.
    const QsoBanda& tutte = letta.qso;
    for (QsoBanda* q : {&esaminati, &altri})
        for (QStringList* l : {&q->righe, &q->qso, &q->call, &q->locatori, &q->code}) l->reserve(tutte.numero());
    for (qsizetype i = 0; i < tutte.righe.size(); ++i) {
        QsoBanda& q = proprietario(tutte.righe[i]) == call_esaminato ? esaminati : altri;
        q.righe << tutte.righe[i];
        q.qso << tutte.qso[i];
        q.call << tutte.call[i];
        q.locatori << tutte.locatori[i];
        q.code << tutte.code[i];
    }
    if (const int r = scriviFileDiLavoro(fileAltri, altri.righe); r != err::nessuno) return {r, passi.altri, false};
    if (const int r = scriviFileDiLavoro(fileEsaminati, esaminati.righe); r != err::nessuno)
        return {r, passi.esaminati, false};
    return e;
}

}  // namespace velk
