/*
 * Builds the annual rankings. Each run is one CorsaAnnuale row made by a corsa* factory.
 * classificaAnnuale reads the twelve copies named by nomeCopia, vociCopia turns each into
 * key-and-score entries, and FusioneAnnuale merges them month by month into fixed-width lines.
 * calcolaTotali completes those lines before a single write. ordinaClassificaAnnuale later rereads
 * the file and rewrites it sorted with ranks; the remaining functions number lines for the window
 * and delete the files a new choice replaces.
 */
#include "scoring/classifica_annuale.h"

#include "contest/categorie.h"
#include "contest/mesi.h"
#include "contest/nomi_file.h"
#include "contest/ordina_classifica.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

using namespace annuale;

namespace {

// Where a monthly line keeps its score.
constexpr int kColonnaPuntiCla = 127;
constexpr int kColonnaPuntiOverall = 77;
constexpr int kColonnaPuntiSezioni = 33;

// The place text of a failure message: the given code between fixed words.
QString contatta(const QString& luogo)
{
    return QStringLiteral("  mod. anno ") + luogo + QStringLiteral("   Contatta l' autore del software_");
}

CorsaAnnuale corsaClassifica(const QString& codice, bool gennaioMaiuscolo, int riempimentoFebbraio, int passoFinale)
{
    const Categoria* cat = trovaCategoria(codice);
    // An unknown code leaves the band word empty, so the copy name carries two blanks after
    // "Mensile".
    const QString banda = cat ? cat->parolaBanda : QString();
    return {codice,
            {},
            TipoCopia::Classifica,
            codice + QStringLiteral(" Classifica Mensile ") + banda + QLatin1Char(' '),
            QStringLiteral(" x annuale.txt"),
            gennaioMaiuscolo,
            riempimentoFebbraio,
            contatta(codice),
            passoFinale};
}

}  // namespace

CorsaAnnuale corsaNazionale(const QString& codice)
{
    // The 50 and 432 MHz runs ask for January in capitals; the store's names are found
    // whatever their case, so every run finds the same copy.
    const bool maiuscolo = codice == QLatin1String("1HB") || codice == QLatin1String("3HB");
    // Only 4HB reports its last write as step 1399; the other home runs use 1300.
    return corsaClassifica(codice, maiuscolo, kColonna, codice == QLatin1String("4HB") ? 1399 : 1300);
}

CorsaAnnuale corsaEstera(const QString& codice)
{
    // The foreign runs fill a January line without a February score with 15 blanks before
    // the cut: with fields of 6 characters it ends as the home runs' lines do.
    return corsaClassifica(codice, false, 15, 1300);
}

CorsaAnnuale corsaPotenza(const QString& codice, bool altaPotenza)
{
    // The class word goes both into the annual file's variant, behind a blank, and into the copy's
    // name, e.g. "2HB HI-Power " then the month word, a blank, the year and ".cla".
    const QString classe = altaPotenza ? QStringLiteral("HI-Power") : QStringLiteral("LO-Power");
    return {codice,
            QLatin1Char(' ') + classe,
            TipoCopia::Potenza,
            codice + QLatin1Char(' ') + classe + QLatin1Char(' '),
            QStringLiteral(".cla"),
            false,
            kColonna,
            QStringLiteral("  mod. anno   LH   Contatta l' autore del software_"),
            1300};
}

CorsaAnnuale corsaMicroonde(bool estera)
{
    // 5EC reads the copies named after its 23E ranking and 5HB those named after 23H.
    const QString codice = estera ? QStringLiteral("5EC") : QStringLiteral("5HB");
    const QString banda = estera ? QStringLiteral("23E") : QStringLiteral("23H");
    return {codice,
            {},
            TipoCopia::Overall,
            codice + QStringLiteral(" Classifica Mensile ") + banda + QLatin1Char(' '),
            QStringLiteral(" x annuale.txt"),
            true,
            kColonna,
            contatta(codice),
            1399};
}

CorsaAnnuale corsaSezioni()
{
    // With no category code, fileAnnuale picks fileSezioniAnnuale instead of a category's file.
    return {{},
            {},
            TipoCopia::Sezioni,
            QStringLiteral("Classifica DUNO "),
            QStringLiteral(" x annuale.txt"),
            true,
            kColonna,
            QStringLiteral("  mod. anno SEZ A  Contatta l' autore del software_"),
            1300};
}

const Formato& formato(const CorsaAnnuale& c)
{
    return c.copia == TipoCopia::Sezioni ? kSezioni : kSingoli;
}

QString nomeCopia(const CorsaAnnuale& c, int mese, const QString& anno)
{
    // Only January honours gennaioMaiuscolo; every other month uses parolaMese's word as it is.
    const QString parola = mese == 1 && c.gennaioMaiuscolo ? parolaMese(mese).toUpper() : parolaMese(mese);
    return c.inizioCopia + parola + QLatin1Char(' ') + anno + c.fineCopia;
}

QString fileAnnuale(const CorsaAnnuale& c, const QString& cartellaTrofeo)
{
    if (c.copia == TipoCopia::Sezioni) return fileSezioniAnnuale(cartellaTrofeo);
    return fileClassificaAnnuale(cartellaTrofeo, c.categoria, c.variante);
}

std::vector<VoceMensile> vociCopia(TipoCopia tipo, const QStringList& righe)
{
    std::vector<VoceMensile> voci;
    // The band ranking's first line is its header.
    const qsizetype primo = tipo == TipoCopia::Classifica ? 1 : 0;
    // The bound keeps the reservation at zero for an empty file, which lacks even a header.
    voci.reserve(size_t(std::max<qsizetype>(0, righe.size() - primo)));
    for (qsizetype i = primo; i < righe.size(); ++i) {
        const QString& r = righe[i];
        switch (tipo) {
        case TipoCopia::Classifica:
        case TipoCopia::Potenza:
            voci.push_back({chiaveCall(r), campoPunti(Mid(r, kColonnaPuntiCla, kCampo))});
            break;
        case TipoCopia::Overall:
            // The first six characters of the station's total.
            voci.push_back({chiaveCall(r), campoPunti(Mid(r, kColonnaPuntiOverall, kCampo))});
            break;
        case TipoCopia::Sezioni:
            // A section is its whole name field, blanks and letter case included.
            voci.push_back({colonna(Left(r, kSezioni.chiave), kSezioni.chiave),
                            campoPunti(Mid(r, kColonnaPuntiSezioni, kCampo))});
            break;
        }
    }
    return voci;
}

FusioneAnnuale::FusioneAnnuale(const CorsaAnnuale& c) : corsa_(c), formato_(formato(c)) {}

void FusioneAnnuale::aggiungiMese(const std::vector<VoceMensile>* voci)
{
    // Months are counted by calls, so a missing month still takes its column and months must come
    // in order.
    const int m = ++mese_;
    const qsizetype primaNuova = righe_.size();
    if (voci) {
        // A key new in month m is preceded by m-1 empty columns: in March, two runs of kColonna
        // blanks.
        const QString vuote(kColonna * (m - 1), QLatin1Char(' '));
        for (const VoceMensile& v : *voci) {
            // January's entries are not compared with one another.
            const auto trovata = m > 1 ? indice_.constFind(v.chiave) : indice_.constEnd();
            if (trovata == indice_.constEnd()) {
                righe_ << v.chiave + vuote + colonnaPunti(v.punti);
                continue;
            }
            // Every line of the key gets the score; a key listed twice this month gets both scores
            // appended, and the cut below keeps the first.
            for (qsizetype j : *trovata) righe_[j] += colonnaPunti(v.punti);
        }
    }
    if (m > 1) {
        // Every line ends with month m's column: blank where the month gave no score, the
        // first score where it gave two.
        const int corta = colonnaMese(formato_, m);
        const int riempimento = m == 2 ? corsa_.riempimentoFebbraio : kColonna;
        const int lunghezza = lunghezzaDopoMese(formato_, m);
        for (QString& r : righe_) {
            // A line the month did not reach gets a blank column (in February, the run's own
            // fill); a line that got two scores is cut back to the month's length.
            if (r.size() < corta) r += QString(riempimento, QLatin1Char(' '));
            if (r.size() > lunghezza) r.truncate(lunghezza);
        }
    }
    // Only lines added this month are indexed, by their first formato_.chiave characters, so a key
    // repeated in its first month keeps two lines.
    for (qsizetype j = primaNuova; j < righe_.size(); ++j) indice_[righe_[j].left(formato_.chiave)].append(j);
}

QStringList unisciMesi(const CorsaAnnuale& c, const MesiAnnuali& mesi)
{
    FusioneAnnuale f(c);
    // A missing month is passed as nullptr so that it still advances the month count.
    for (const auto& m : mesi) f.aggiungiMese(m ? &*m : nullptr);
    return f.righe();
}

QStringList calcolaTotali(const QStringList& righe, const Formato& f)
{
    QStringList out;
    out.reserve(righe.size());
    for (const QString& r : righe) out << rigaConTotali(r, f);
    return out;
}

EsitoAnnuale classificaAnnuale(const CorsaAnnuale& c, const QString& cartellaTrofeo, const QString& anno)
{
    EsitoAnnuale e;
    const QString deposito = cartellaAnnuale(anno);
    MesiAnnuali mesi;
    for (int m = 1; m <= kMesi; ++m) {
        const QString copia = unisci(deposito, nomeCopia(c, m, anno));
        QStringList righe;
        const int errore = leggiRighe(copia, righe);
        if (errore == err::file_non_trovato) {
            e.meseMancante[size_t(m - 1)] = 1;
            continue;
        }
        if (errore != err::nessuno) {
            e.errore = errore;
            // The step is 100*m+30: 130 for January, 430 for April; nothing is written after a
            // failed read.
            e.passo = m == 1 ? 130 : 100 * m + 30;
            e.file = copia;
            return e;
        }
        // A missing copy leaves its month empty in mesi and flagged in meseMancante.
        mesi[size_t(m - 1)] = vociCopia(c.copia, righe);
    }
    const QStringList righe = calcolaTotali(unisciMesi(c, mesi), formato(c));
    const QString percorso = fileAnnuale(c, cartellaTrofeo);
    if (const int errore = scriviRighe(percorso, righe); errore != err::nessuno) {
        e.errore = errore;
        e.passo = c.passoScritturaFinale;
        e.file = percorso;
        return e;
    }
    e.completata = true;
    e.righe = righe;
    return e;
}

QStringList ordinaRigheAnnuali(const QStringList& righe, const Formato& f)
{
    std::vector<double> chiavi;
    chiavi.reserve(size_t(righe.size()));
    for (const QString& r : righe) chiavi.push_back(totaleRiga(r, f));
    // ordineScambio gives the line indices in order of total; each line then gets its rank,
    // counting from 1.
    const std::vector<int> ordine = ordineScambio(chiavi);
    QStringList out;
    out.reserve(righe.size());
    for (size_t i = 0; i < ordine.size(); ++i) out << prefissoPosizione(int(i) + 1) + righe[ordine[i]];
    return out;
}

EsitoOrdinamento ordinaClassificaAnnuale(const QString& percorso, const Formato& f)
{
    EsitoOrdinamento e;
    QStringList righe;
    // The step is set before each stage, so a failure reports where it stopped.
    e.passo = 100;
    if (const int errore = leggiRighe(percorso, righe); errore != err::nessuno) {
        // A missing file is not a failure: errore stays 0 and nothing is written.
        e.fileMancante = errore == err::file_non_trovato;
        if (!e.fileMancante) e.errore = errore;
        return e;
    }
    const QStringList ordinate = ordinaRigheAnnuali(righe, f);
    e.passo = 200;
    if (const int errore = scriviRighe(percorso, ordinate); errore != err::nessuno) {
        e.errore = errore;
        return e;
    }
    e.righe = ordinate;
    return e;
}

QStringList righeNumerate(const QStringList& righe)
{
    QStringList out;
    out.reserve(righe.size());
    for (qsizetype i = 0; i < righe.size(); ++i) out << prefissoPosizione(int(i) + 1) + righe[i];
    return out;
}

QStringList fileAnnualiDellaScelta(const QString& cartellaTrofeo, const QString& codice, const QString& estera)
{
    return {fileClassificaAnnuale(cartellaTrofeo, codice), fileClassificaAnnuale(cartellaTrofeo, estera),
            fileClassificaAnnuale(cartellaTrofeo, codice, QStringLiteral(" LO-Power")),
            fileClassificaAnnuale(cartellaTrofeo, codice, QStringLiteral(" HI-Power"))};
}

QStringList fileAnnualiSezioni(const QString& cartellaTrofeo)
{
    return {fileSezioniAnnuale(cartellaTrofeo), fileSezioniZona(cartellaTrofeo, QStringLiteral("B")),
            fileSezioniZona(cartellaTrofeo, QStringLiteral("C"))};
}

EsitoCancellazione cancellaFileAnnuali(const QStringList& percorsi)
{
    for (const QString& p : percorsi) {
        const int errore = cancellaFile(p);
        // A file already absent counts as deleted; the first other error stops the loop, leaving
        // the later files untouched.
        if (errore == err::nessuno || errore == err::file_non_trovato) continue;
        return {errore, p};
    }
    return {};
}

}  // namespace velk
