#include "crosscheck/libreria_banda.h"

#include <QElapsedTimer>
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

bool rigaAnnullata(QStringView riga)
{
    return riga.contains(QLatin1String("ERROR")) || riga.contains(QLatin1String("DELETED"));
}

// One library of the band as it was last read: its bytes (none for a missing file) and the
// signature that tells, without reading it, that it still holds them.
struct LibreriaLetta {
    QString percorso;
    std::optional<QByteArray> byte;
    FirmaFile firma;
    bool firmaCerta = false;  // the file did not change while it was read
};

// The band read, cut and indexed once, for every station of the band checked after: a check
// moves from station to station of one band, and doing it for each of them made a month's
// checks quadratic. Kept while both libraries hold the same bytes: their signatures say so,
// or, where a signature cannot vouch for its file, a reading compares the bytes.
struct BandaLetta {
    LibreriaLetta casa, estera;
    QByteArray unite;  // the joined work file: every line, each ended by CR LF
    // The lines kept, each ended by CR LF, one after the other; where each begins (and, last,
    // where the last one ends): what the split work files are cut from.
    QByteArray tenute;
    std::vector<qsizetype> inizi;
    std::shared_ptr<const IndiceBanda> indice;
    // The last station's lines cut into their pieces: its unique-call check follows its check
    // run on the same band.
    QString esaminato;
    QsoBanda righeEsaminate;
};

QMutex mutexBanda;
BandaLetta bandaLetta;
ContoBande conto;

// Brings `l` up to date with the file at `percorso`, reading it only when its signature cannot
// tell that it holds the bytes read before; `cambiata` becomes true when they changed.
// Returns 0, or the error of the reading.
int aggiorna(LibreriaLetta& l, const QString& percorso, bool& cambiata, bool& letta)
{
    const FirmaFile prima = firmaFile(percorso);
    if (l.percorso == percorso && l.firmaCerta && prima.stessoStato(l.firma) && l.firma.garantisce())
        return err::nessuno;
    letta = true;
    QByteArray b;
    const int r = leggiByte(percorso, b);
    if (r != err::nessuno && r != err::file_non_trovato) return r;
    std::optional<QByteArray> letti;
    if (r == err::nessuno) letti = std::move(b);
    const FirmaFile dopo = firmaFile(percorso);
    if (l.percorso != percorso || l.byte != letti) cambiata = true;
    l.percorso = percorso;
    l.byte = std::move(letti);
    l.firma = prima;
    l.firmaCerta = dopo.stessoStato(prima) && prima.esiste == l.byte.has_value();
    return err::nessuno;
}

// The bytes of the lines `righe` (in order) of the band, or of every other line: stretches of
// the kept lines' bytes, a line's neighbours in one stretch.
PezziDiByte byteDelleRighe(const BandaLetta& b, const std::vector<int>& righe, bool tranne)
{
    PezziDiByte p{b.tenute, {}};
    const auto aggiungi = [&](qsizetype da, qsizetype a) {
        if (a <= da) return;
        if (!p.pezzi.empty() && p.pezzi.back().first + p.pezzi.back().second == da)
            p.pezzi.back().second += a - da;
        else
            p.pezzi.emplace_back(da, a - da);
    };
    qsizetype dopo = 0;  // where the last of `righe` ends
    for (const int r : righe) {
        const qsizetype inizio = b.inizi[size_t(r)], fine = b.inizi[size_t(r) + 1];
        if (tranne)
            aggiungi(dopo, inizio);
        else
            aggiungi(inizio, fine);
        dopo = fine;
    }
    if (tranne) aggiungi(dopo, b.tenute.size());
    return p;
}

}  // namespace

std::optional<std::pair<QString, QString>> categorieDellaBanda(const QString& categoria)
{
    const Banda* b = bandaDi(categoria);
    if (!b) return std::nullopt;
    return std::make_pair(QString::fromLatin1(b->casa), QString::fromLatin1(b->estera));
}

EsitoLibreriaBanda preparaLibreriaBanda(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoAltri& altri)
{
    const Banda* b = bandaDi(categoria);
    const PassiLibreria passi = b ? PassiLibreria{b->passoCasa, b->passoEstera, b->passoScrittura, kPassoAltri,
                                                  kPassoDivisione}
                                  : PassiLibreria{};
    return unisciEDividiLibreria(cartella_trofeo, categoria, call_esaminato,
                                 fileLibreriaTemp(cartella_programma, categoria),
                                 fileLogDaVerificare(cartella_programma, categoria), passi, esaminati, altri);
}

EsitoLibreriaBanda preparaLibreriaBanda(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoBanda& altri)
{
    QsoAltri vista;
    const EsitoLibreriaBanda e =
        preparaLibreriaBanda(cartella_programma, cartella_trofeo, categoria, call_esaminato, esaminati, vista);
    altri = vista.tabella();
    return e;
}

EsitoLibreriaBanda unisciEDividiLibreria(const QString& cartella_trofeo, const QString& categoria,
                                         const QString& call_esaminato, const QString& fileAltri,
                                         const QString& fileEsaminati, const PassiLibreria& passi,
                                         QsoBanda& esaminati, QsoAltri& altri)
{
    EsitoLibreriaBanda e;
    esaminati.svuota();
    altri = QsoAltri();
    const Banda* b = bandaDi(categoria);
    if (!b) {
        e.senzaLibreria = true;
        return e;
    }

    // Home library first, then the foreign one; a category without logs has no library.
    QMutexLocker lock(&mutexBanda);
    QElapsedTimer tempo;
    tempo.start();
    BandaLetta& letta = bandaLetta;
    bool cambiata = !letta.indice, lette = false;
    const auto contata = [&] {
        if (!lette) return;
        conto.nanosecondi += tempo.nsecsElapsed();
        conto.costruite += cambiata ? 1 : 0;
    };
    const QString casa = fileLibreria(cartella_trofeo, QLatin1String(b->casa));
    if (const int r = aggiorna(letta.casa, casa, cambiata, lette); r != err::nessuno) {
        letta = {};
        return {r, passi.casa, false, casa};
    }
    const QString estera = fileLibreria(cartella_trofeo, QLatin1String(b->estera));
    if (const int r = aggiorna(letta.estera, estera, cambiata, lette); r != err::nessuno) {
        letta = {};
        return {r, passi.estera, false, estera};
    }
    if (cambiata) {
        // Each character of a library's text is one of its bytes: a line is the same stretch
        // of both, so the work files are cut from the bytes and the checks read the text.
        QStringList testi;
        std::vector<QStringView> tenute;
        const qsizetype byte = (letta.casa.byte ? letta.casa.byte->size() : 0) +
                               (letta.estera.byte ? letta.estera.byte->size() : 0);
        letta.unite.clear();
        letta.tenute.clear();
        letta.inizi.clear();
        // Room for the line ends as well, where a file has single ones.
        letta.unite.reserve(byte + byte / 16);
        letta.tenute.reserve(byte + byte / 16);
        letta.inizi.reserve(size_t(byte / 32));
        tenute.reserve(size_t(byte / 32));
        for (const auto* l : {&letta.casa, &letta.estera}) {
            if (!l->byte) continue;
            const QByteArray& byte = *l->byte;
            testi << decodificaCp1252(byte);
            const QString& testo = testi.last();
            // The lines as the text reader splits them: at CR LF, CR or LF.
            const qsizetype n = testo.size();
            for (qsizetype inizio = 0, i = 0; inizio < n; inizio = i) {
                while (i < n && testo[i] != QLatin1Char('\r') && testo[i] != QLatin1Char('\n')) ++i;
                const QStringView riga = QStringView(testo).sliced(inizio, i - inizio);
                if (i < n && testo[i] == QLatin1Char('\r') && i + 1 < n && testo[i + 1] == QLatin1Char('\n')) ++i;
                if (i < n) ++i;
                const QByteArrayView byteRiga(byte.constData() + inizio, riga.size());
                letta.unite.append(byteRiga).append("\r\n");
                if (riga.size() < kLunghezzaMinima || rigaAnnullata(riga)) continue;
                letta.inizi.push_back(letta.tenute.size());
                letta.tenute.append(byteRiga).append("\r\n");
                tenute.push_back(riga);
            }
        }
        letta.inizi.push_back(letta.tenute.size());
        letta.indice = std::make_shared<const IndiceBanda>(std::move(testi), std::move(tenute));
    }
    contata();
    // The work files of the split: the joined file is the same for every station of the band
    // and is written once; the others are made again at every check.
    const QString unita = fileLibreriaBanda(cartella_trofeo, categoria);
    if (const int r = scriviFileDiLavoro(unita, letta.unite); r != err::nessuno) return {r, passi.scrittura, false, unita};

    const IndiceBanda& banda = *letta.indice;
    const std::vector<int>& proprie = banda.righeDi(banda.numeroProprietario(call_esaminato));
    if (cambiata || letta.esaminato != call_esaminato) {
        QsoBanda& q = letta.righeEsaminate;
        q.svuota();
        for (QStringList* l : {&q.righe, &q.qso, &q.call, &q.locatori, &q.code}) l->reserve(qsizetype(proprie.size()));
        for (const int r : proprie) aggiungiQso(q, banda.riga(r));
        letta.esaminato = call_esaminato;
    }
    // Shared, not copied: whoever changes the lines changes a copy of its own.
    esaminati = letta.righeEsaminate;
    altri = QsoAltri(letta.indice, call_esaminato);
    if (const int r = scriviFileDiLavoro(fileAltri, byteDelleRighe(letta, proprie, true)); r != err::nessuno)
        return {r, passi.altri, false, fileAltri};
    if (const int r = scriviFileDiLavoro(fileEsaminati, byteDelleRighe(letta, proprie, false)); r != err::nessuno)
        return {r, passi.esaminati, false, fileEsaminati};
    return e;
}

ContoBande contoBande()
{
    QMutexLocker lock(&mutexBanda);
    return conto;
}

}  // namespace velk
