#include "statistics/statistica_mese.h"

#include <QSet>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/stazione.h"
#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "statistics/ordinamento.h"
#include "statistics/file_statistica.h"

namespace velk {

namespace {

const QChar CR = QLatin1Char('\r');
const QString kContatta = QStringLiteral("     Contatta l' autore del software_");

// The numbers of a band's steps, which the unexpected-error message names.
struct PassiBanda {
    int classifica;     // the ranking read
    int primeRighe;     // the first lines of the statistics file
    int libreria;       // the library pass
    int righeDx;        // the DX and distance lines
    int call;           // calls on air and countries
    int locatori;       // locators, squares and fields
    int aree;           // x061: the ranking counted by call area; x062 and x063 follow
    int classi;         // distance classes
    int esteri;         // foreign calls
};

const PassiBanda& passi(const QString& codice)
{
    static const QHash<QString, PassiBanda> tabella = {
        {"2HB", {100, 100, 2000, 2035, 2040, 206, 2061, 207, 43320}},
        {"3HB", {120, 125, 210, 210, 213, 216, 3061, 217, 219}},
        {"4HB", {135, 140, 300, 300, 303, 306, 4061, 307, 309}},
        {"23H", {145, 150, 310, 3310, 313, 316, 5061, 317, 319}},
        {"57H", {155, 160, 320, 5310, 323, 326, 6061, 327, 329}},
        {"10H", {165, 170, 330, 10310, 333, 336, 7061, 337, 339}},
        {"24H", {175, 180, 340, 342, 344, 348, 8061, 350, 352}},
        {"1HB", {192, 196, 360, 362, 363, 366, 9061, 367, 369}},
    };
    return *tabella.constFind(codice);
}

// The run stops: its message is ready.
struct Arresto {
    QString messaggio;
};

// A call as the statistics compare it: 12 characters, blank-padded.
QString call12(const QString& testo)
{
    return colonna(testo, 12);
}

// A line built item by item: texts joined directly, or at the next print zone (columns 1,
// 15, 29, ...) beyond the present position.
class RigaAZone {
public:
    RigaAZone& operator<<(const QString& t)
    {
        s_ += t;
        return *this;
    }
    RigaAZone& zona()
    {
        const qsizetype prossima = s_.size() + 1;
        qsizetype inizio = 1;
        while (inizio <= prossima) inizio += 14;
        s_ += QString(inizio - 1 - s_.size(), QLatin1Char(' '));
        return *this;
    }
    QString testo() const { return s_; }

private:
    QString s_;
};

// The all-countries listing of a band.
QStringList righeTuttiICountry(const ConteggiPaesi& c)
{
    const auto n = [&](const char* paese) { return voceNumero(c.paesi[indicePaese(QString::fromLatin1(paese))]); };
    QStringList r;
    for (int a = 1; a <= 9; ++a) r << QStringLiteral("HB%1  ").arg(a) + voceNumero(c.aree[a]);
    RigaAZone totali;
    totali << QStringLiteral("TOT HB-HE   ") << voceNumero(c.totaleHb());
    totali.zona() << QStringLiteral("TOT ESTERO  ");
    totali.zona() << voceNumero(c.totaleEsteri());
    totali.zona() << QStringLiteral("PORTATILI  ");
    totali.zona() << voceNumero(c.portatili);
    totali.zona() << QStringLiteral(" ");
    r << totali.testo();
    r << QStringLiteral(" ") << QStringLiteral(" ");
    // Each group: its labels with the country whose count follows each, one line, then "  ".
    struct Voce {
        const char* etichetta;
        const char* paese;  // nullptr: the label has no country of its own (count 0)
    };
    const std::initializer_list<std::initializer_list<Voce>> gruppi = {
        {{"3A  :", "3A"}, {"5B  :", "5B"}, {"9A  :", "9A"}, {"9H  :", "9H"}},
        {{"CT  :", "CT"}, {"ct9 :", nullptr}, {"DL  :", "DL"}, {"EA  :", "EA"}, {"EA8 :", "EA8"}},
        {{"EI  :", "EI"}, {"ES  :", "ES"}, {"ER  :", "ER"}, {"E7  :", "E7"}, {"EU  :", "EU"}},
        {{"F   :", "F "}, {"G   :", "G "}, {"GM  :", "GM"}, {"GW  :", "GW"}},
        {{"IT  :", "IT"}, {"HB0 :", "HB0"}, {"HG  :", "HG"}, {"LA  :", "LA"}, {"LY  :", "LY"}},
        {{"LZ  :", "LZ"}, {"LX  :", "LX"}, {"OE  :", "OE"}, {"OK  :", "OK"}, {"OM  :", "OM"}},
        {{"OH  :", "OH"}, {"ON  :", "ON"}, {"OZ  :", "OZ"}, {"PA  :", "PA"}, {"S5  :", "S5"}},
        {{"SV  :", "SV"}, {"SP  :", "SP"}, {"SM  :", "SM"}, {"T7  :", "T7"}, {"TA  :", "TA"}},
        {{"UA  :", "UA"}, {"UR  :", "UR"}, {"YL  :", "YL"}, {"YO  :", "YO"}, {"YU  :", "YU"}},
        {{"Z3  :", "Z3"}, {"ZA  :", "ZA"}, {"ZB  :", "ZB"}, {"GI  :", "GI"}, {"EA9  :", "EA9"}},
    };
    for (const auto& gruppo : gruppi) {
        RigaAZone riga;
        bool primo = true;
        for (const Voce& v : gruppo) {
            if (!primo) riga.zona();
            primo = false;
            riga << QString::fromLatin1(v.etichetta) << (v.paese ? n(v.paese) : voceNumero(0));
        }
        r << riga.testo() << QStringLiteral("  ");
    }
    r.removeLast();
    r << QStringLiteral("  ") << QStringLiteral("Altri") + voceNumero(c.altri);
    return r;
}

class Corsa {
public:
    explicit Corsa(const ParametriStatistica& p) : p_(p), trofeo_(p.cartellaTrofeo) {}

    EsitoStatistica esegui();

private:
    // The band's ranking, read by the ranking pass; none when it is missing.
    struct Classifica {
        std::optional<QStringList> righe;
    };

    void passoClassifica(const BandaStatistica& b, FigureBanda& f);
    void bloccoBanda(const BandaStatistica& b, FigureBanda& f);
    void bloccoMicroonde();
    // Appends the lines gathered for the band's statistics file.
    void scriviRigheBanda(int passo);
    [[noreturn]] void fallisci(int errore, int passo, const QString& percorso = {});
    // Reads a file: false when it is missing, any other failure stops the run.
    bool leggi(const QString& percorso, QStringList& righe, int passo);
    void scrivi(const QString& percorso, const QStringList& righe, int passo);
    void scriviDiLavoro(const QString& percorso, const QStringList& righe, int passo);
    void aggiungi(const QString& percorso, const QStringList& righe, int passo);

    const ParametriStatistica& p_;
    const QString trofeo_;
    EsitoStatistica esito_;
    QHash<QString, Classifica> classifiche_;
    // The band statistics file being written and its lines not yet appended.
    QString fileBanda_;
    QStringList righeBanda_;
    // The distinct calls of the microwave bands, their distances, for the combined block.
    QSet<QString> callMicroonde_;
    long long qrbMicroonde_ = 0;
};

void Corsa::fallisci(int errore, int passo, const QString& percorso)
{
    throw Arresto{conFileFallito(messaggioErroreImprevisto(errore, passo, kContatta, p_.versionePuntata), percorso, errore)};
}

bool Corsa::leggi(const QString& percorso, QStringList& righe, int passo)
{
    righe.clear();
    const int e = leggiRighe(percorso, righe);
    if (err::mancante(e)) return false;
    if (e != err::nessuno) fallisci(e, passo, percorso);
    return true;
}

void Corsa::scrivi(const QString& percorso, const QStringList& righe, int passo)
{
    if (const int e = scriviRighe(percorso, righe)) fallisci(e, passo, percorso);
}

void Corsa::scriviDiLavoro(const QString& percorso, const QStringList& righe, int passo)
{
    if (const int e = scriviFileDiLavoro(percorso, righe)) fallisci(e, passo, percorso);
}

void Corsa::aggiungi(const QString& percorso, const QStringList& righe, int passo)
{
    if (righe.isEmpty()) return;
    if (const int e = aggiungiRighe(percorso, righe)) fallisci(e, passo, percorso);
}

void Corsa::scriviRigheBanda(int passo)
{
    const QStringList righe = std::exchange(righeBanda_, {});
    aggiungi(fileBanda_, righe, passo);
}

void Corsa::passoClassifica(const BandaStatistica& b, FigureBanda& f)
{
    const PassiBanda& s = passi(b.codice);
    Classifica& c = classifiche_[b.codice];
    QStringList righe;
    long long qso = 0;
    if (leggi(fileClassificaMensile(trofeo_, b.codice, p_.meseContest), righe, s.classifica)) {
        for (qsizetype i = 1; i < righe.size(); ++i)
            qso += (long long)Val(Mid(righe[i], cla::qso_dichiarati.inizio, cla::qso_dichiarati.larghezza));
        f.qsoTotali = qso;
        // The stations are the lines after the header.
        f.logTotali = std::max<qsizetype>(0, righe.size() - 1);
        c.righe = std::move(righe);
    } else if (b.codice == QLatin1String("1HB")) {
        f.qsoTotali = 0;
    }
    scrivi(fileStatisticaBanda(trofeo_, b.codice),
           {b.primaRiga + p_.meseContest, b.secondaRiga, rigaStatistica(stat::kLogTotali, f.logTotali),
            rigaStatistica(stat::kQsoTotali, qso)},
           s.primeRighe);
    if (b.codice == QLatin1String("2HB"))
        aggiungi(fileStatisticaTrofeo(trofeo_),
                 {rigaStatistica(stat::kQsoDiEsteri, 0), rigaStatistica(stat::kQsoTotali, qso)}, 115);
}

void Corsa::bloccoBanda(const BandaStatistica& b, FigureBanda& f)
{
    const PassiBanda& s = passi(b.codice);
    const bool banda144 = b.codice == QLatin1String("2HB");
    fileBanda_ = fileStatisticaBanda(trofeo_, b.codice);
    righeBanda_.clear();

    // QSO, distance and DX figures. On 144 MHz a missing file leaves out what it feeds and
    // the block goes on; on the other bands it ends the block.
    QStringList libreria, partecipanti;
    const bool conLibreria = leggi(fileLibreria(trofeo_, b.codice), libreria, s.libreria);
    if (!conLibreria && !banda144) return;
    const bool conPartecipanti = leggi(filePartecipanti(trofeo_, b.codice), partecipanti, banda144 ? 2010 : s.libreria);
    if (!conPartecipanti && !banda144) return;

    qsizetype dx = -1;
    for (qsizetype i = 0; i < libreria.size(); ++i) {
        const long long qrb = qrbRigaLibreria(libreria[i]);
        f.qrbTotale += qrb;
        // Strictly greater: the first line of the greatest distance is the DX.
        if (qrb > f.qrbDx) {
            f.qrbDx = qrb;
            dx = i;
        }
    }
    f.passoLibreria = true;
    f.righeLette = libreria.size() + partecipanti.size();
    if (bandeMicroonde().contains(b.codice)) qrbMicroonde_ += f.qrbTotale;
    if (conPartecipanti) {
        QString qsoDx = stat::kQsoDx;
        if (dx >= 0) {
            // The owner's locator: the last entrants line of his call in this category.
            const QString proprietario = Trim(Left(libreria[dx], 12));
            QString locatore = QStringLiteral("      ");
            for (const QString& r : partecipanti)
                if (Trim(Left(r, 12)) == proprietario && Mid(r, 20, 3) == b.codice) locatore = colonna(Mid(r, 13, 6), 6);
            qsoDx = rigaQsoDx(locatore, libreria[dx]);
        }
        righeBanda_ << rigaStatistica(stat::kQrbDx, f.qrbDx) << qsoDx << rigaStatistica(stat::kQrbTotale, f.qrbTotale);
    }

    // Calls on air and countries: the worked calls and the entrants, each distinct text once.
    QStringList call;
    call.reserve(libreria.size() + partecipanti.size());
    for (const QString& r : libreria) call << call12(Mid(r, 13, 12));
    for (const QString& r : partecipanti) call << call12(Left(r, 12));
    ordinaTesti(call);
    const QStringList callDistinti = distinti(call);
    QStringList righeNodoppi;
    righeNodoppi.reserve(callDistinti.size());
    for (const QString& c : callDistinti) righeNodoppi << rigaNodoppi(c);
    scriviDiLavoro(fileNodoppi(trofeo_, b.codice), righeNodoppi, s.call);
    scriviDiLavoro(fileNodoppiMese(trofeo_, b.codice, p_.meseContest), callDistinti, s.call);
    f.callInAria = callDistinti.size();
    if (b.rigaCallInAria) righeBanda_ << rigaStatistica(stat::kCallInAria, f.callInAria);
    if (bandeMicroonde().contains(b.codice))
        for (const QString& c : callDistinti) callMicroonde_.insert(c);

    QStringList ignoti;
    f.conteggi = classificaCall(callDistinti, &ignoti);
    aggiungi(fileAltriEst(trofeo_, b.codice), ignoti, s.call);
    righeBanda_ << rigaStatistica(stat::kCallEsteri, f.conteggi.totaleEsteri())
                << rigaStatistica(stat::kCallHb, f.conteggi.totaleHb());
    for (int i = 0; i < kNumeroPaesi; ++i)
        if (f.conteggi.paesi[i] > 0) righeBanda_ << rigaCountry(b.testoBanda, paesiStatistica()[i]);
    scrivi(fileTuttiICountry(trofeo_, b.codice), righeTuttiICountry(f.conteggi), s.call);
    f.paesi = f.conteggi.numeroPaesi();
    // The home country is one of the countries only when home calls are on air.
    const long long paesiEsteri = f.paesi - (f.conteggi.totaleHb() > 0 ? 1 : 0);
    righeBanda_ << rigaStatistica(stat::kPaesiEsteri, paesiEsteri) << rigaStatistica(stat::kPaesiTotali, f.paesi);
    f.passoCall = true;
    // As the country writer names the band: "XC  1K3 ".
    esito_.etichette << b.etichetta.toUpper();

    // Locators, squares and fields worked.
    QStringList locatori;
    locatori.reserve(libreria.size());
    for (const QString& r : libreria) locatori << Mid(r, 25, 6);
    ordinaLocatori(locatori);
    const QStringList locatoriDistinti = distinti(locatori);
    QStringList squares, field;
    for (qsizetype i = 0; i < locatoriDistinti.size(); ++i) {
        const QString& l = locatoriDistinti[i];
        const bool ultimo = i + 1 == locatoriDistinti.size();
        // A square or field is taken where its run of equal values ends.
        if (ultimo || Left(l, 4) != Left(locatoriDistinti[i + 1], 4)) {
            squares << Left(l, 4);
            if (b.righeSquaresField) righeBanda_ << stat::kSquares + Left(l, 4);
        }
        if (ultimo || Left(l, 2) != Left(locatoriDistinti[i + 1], 2)) {
            field << Left(l, 2);
            if (b.righeSquaresField) righeBanda_ << stat::kField + Left(l, 2);
        }
    }
    scriviDiLavoro(fileLocNodoppi(trofeo_, b.codice), locatoriDistinti, s.locatori);
    scriviDiLavoro(fileSqr(trofeo_, b.codice), squares, s.locatori);
    scriviDiLavoro(fileFld(trofeo_, b.codice), field, s.locatori);
    f.locatori = locatoriDistinti.size();
    f.squares = squares.size();
    f.field = field.size();
    f.passoLocatori = true;
    righeBanda_ << stat::kRigaVuota << rigaStatistica(stat::kLocatori, f.locatori)
                << rigaStatistica(stat::kSqrTot, f.squares) << rigaStatistica(stat::kFieldTot, f.field)
                << stat::kTrattini;

    // Call areas and squares, when the band has locators on air.
    if (f.locatori != 0) {
        for (int a = 1; a <= 9; ++a) righeBanda_ << rigaCallOnAirArea(a, f.conteggi.aree[a]);
        scriviRigheBanda(s.locatori);
        const Classifica& c = classifiche_[b.codice];
        if (!c.righe) {
            throw Arresto{QStringLiteral(" Attenzione non è stata trovata la classifica ") + b.codice +
                          QStringLiteral(" del mese attuale ") + p_.meseContest + CR +
                          QStringLiteral(" ma nella sua directory sono presenti file che potrebbero non essere del mese ") +
                          CR + QStringLiteral(" di cui stai facendo i controli. Verifica. ")};
        }
        std::array<long long, 10> partecipantiArea{};
        for (const QString& r : *c.righe)
            if (const int a = areaCall(Left(r, 12))) ++partecipantiArea[a];
        for (int a = 1; a <= 9; ++a) righeBanda_ << rigaPartecipantiArea(a, partecipantiArea[a]);
        scriviRigheBanda(s.aree + 1);
        const int passoSquares = s.aree + 2;
        // The entrants and the library are those of this block; a file gone since is a failure.
        if (!conPartecipanti || !conLibreria)
            fallisci(err::file_non_trovato, passoSquares,
                     conPartecipanti ? fileLibreria(trofeo_, b.codice) : filePartecipanti(trofeo_, b.codice));
        const auto contaSquares = [](const QStringList& righe, int inizio) {
            std::array<long long, 100> n{};
            for (const QString& r : righe) {
                if (Mid(r, inizio, 2) != QLatin1String("JN")) continue;
                const int q = int(Val(Mid(r, inizio + 2, 2)));
                if (q >= 1 && q <= 99) ++n[q];
            }
            return n;
        };
        const auto log = contaSquares(partecipanti, 13);
        for (int q = 1; q <= 99; ++q)
            if (log[q] > 0) righeBanda_ << rigaLogDaSquare(q, log[q]);
        const auto attivi = contaSquares(libreria, 25);
        for (int q = 1; q <= 99; ++q)
            if (attivi[q] > 0) righeBanda_ << rigaAttiviDaSquare(q, attivi[q]);
        scriviRigheBanda(passoSquares);
    } else {
        scriviRigheBanda(s.locatori);
    }

    // Distance classes.
    f.classi = {};
    for (const QString& r : libreria) ++f.classi[classeQrb(b.codice, qrbRigaLibreria(r))];
    f.passoClassi = true;

    // Foreign calls: the worked calls that are not home calls, each entry once.
    if (conLibreria) {
        QStringList voci;
        for (const QString& r : libreria)
            if (!stazioneSvizzera(Mid(r, 13, 12))) voci << voceCallEstero(r);
        ordinaTesti(voci);
        scriviDiLavoro(fileCallEsteri(trofeo_, b.codice), distinti(voci), s.esteri);
    }
}

void Corsa::bloccoMicroonde()
{
    FigureMicroonde& m = esito_.microonde;
    for (const FigureBanda& f : esito_.bande) {
        if (!bandeMicroonde().contains(f.codice)) continue;
        m.qso += f.qsoTotali.value_or(0);
        if (f.passoCall) m.callInAria += f.callInAria;
    }
    m.qrbTotale = qrbMicroonde_;

    QStringList locatori;
    const int passiLibrerie[] = {356, 3562, 3563, 3564};
    for (int i = 0; i < 4; ++i) {
        QStringList libreria;
        if (!leggi(fileLibreria(trofeo_, bandeMicroonde()[i]), libreria, passiLibrerie[i])) continue;
        for (const QString& r : libreria) locatori << Mid(r, 25, 6);
    }
    m.righe = locatori.size();
    fileBanda_ = fileStatisticaBanda(trofeo_, kCodiceMicroonde);
    scrivi(fileBanda_,
           {kPrimaRigaMicroonde + p_.meseContest, stat::kRigaVuota, rigaStatistica(stat::kQsoTotaliMicroonde, m.righe),
            stat::kQrbTotaleMicroonde + testoMigliaia(m.qrbTotale)},
           357);

    ordinaLocatori(locatori);
    const QStringList distintiLoc = distinti(locatori);
    QStringList squares, field;
    for (qsizetype i = 0; i < distintiLoc.size(); ++i) {
        const QString& l = distintiLoc[i];
        const bool ultimo = i + 1 == distintiLoc.size();
        if (ultimo || Left(l, 4) != Left(distintiLoc[i + 1], 4)) {
            squares << Left(l, 4);
            righeBanda_ << stat::kSquares + Left(l, 4);
        }
        if (ultimo || Left(l, 2) != Left(distintiLoc[i + 1], 2)) {
            field << Left(l, 2);
            righeBanda_ << stat::kField + Left(l, 2);
        }
    }
    scriviDiLavoro(fileLocNodoppi(trofeo_, kCodiceMicroonde), distintiLoc, 358);
    scriviDiLavoro(fileSqr(trofeo_, kCodiceMicroonde), squares, 358);
    scriviDiLavoro(fileFld(trofeo_, kCodiceMicroonde), field, 358);
    m.locatori = distintiLoc.size();
    m.squares = squares.size();
    m.field = field.size();
    righeBanda_ << stat::kRigaVuota << rigaStatistica(stat::kLocatori, m.locatori)
                << rigaStatistica(stat::kSqrTot, m.squares) << rigaStatistica(stat::kFieldTot, m.field)
                << stat::kTrattini;
    if (m.locatori != 0) {
        // The distinct calls of the four bands together, by home call area.
        QStringList call(callMicroonde_.cbegin(), callMicroonde_.cend());
        const ConteggiPaesi c = classificaCall(call);
        for (int a = 1; a <= 9; ++a) righeBanda_ << rigaCallOnAirArea(a, c.aree[a]);
    }
    scriviRigheBanda(358);
    m.fatto = true;
}

EsitoStatistica Corsa::esegui()
{
    const auto& bande = bandeStatistica();
    esito_.bande.resize(bande.size());
    for (size_t i = 0; i < bande.size(); ++i) esito_.bande[i].codice = bande[i].codice;
    try {
        for (size_t i = 0; i < bande.size(); ++i) passoClassifica(bande[i], esito_.bande[i]);
        for (size_t i = 0; i < bande.size(); ++i) {
            // The combined microwave block follows the 24 GHz one.
            if (bande[i].codice == QLatin1String("1HB")) bloccoMicroonde();
            bloccoBanda(bande[i], esito_.bande[i]);
        }
        esito_.completa = true;
    } catch (const Arresto& a) {
        // What the stopped block had gathered stays written, as every file before it.
        if (!righeBanda_.isEmpty()) aggiungiRighe(fileBanda_, righeBanda_);
        esito_.messaggio = a.messaggio;
    }
    return esito_;
}

}  // namespace

long long qrbRigaLibreria(const QString& riga)
{
    return (long long)Val(Mid(riga, 31, 5));
}

int classeQrb(const QString& codice, long long qrb)
{
    if (codice == QLatin1String("1HB")) {
        const long long soglie[] = {3000, 2000, 1200, 800, 400, 100};
        for (int i = 0; i < 6; ++i)
            if (qrb >= soglie[i]) return 6 - i;
        return 0;
    }
    if (codice == QLatin1String("2HB") && qrb >= 1000) return 6;
    const long long soglie[] = {901, 701, 501, 301, 101};
    for (int i = 0; i < 5; ++i)
        if (qrb >= soglie[i]) return 5 - i;
    return 0;
}

QString didascaliaClasse(const QString& codice, int classe, long long conteggio)
{
    const bool parteVuota = codice == QLatin1String("23H") || (codice == QLatin1String("2HB") && classe == 6);
    return parteVuota && conteggio == 0 ? QString() : QString::number(conteggio);
}

QString testoMigliaia(long long n)
{
    return FormatRegionale(double(n), QStringLiteral("#,###"));
}

EsitoStatistica calcolaStatisticaMese(const ParametriStatistica& p)
{
    return Corsa(p).esegui();
}

}  // namespace velk
