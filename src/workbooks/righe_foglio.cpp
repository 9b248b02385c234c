#include "workbooks/righe_foglio.h"

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

struct Tratto {
    int inizio;
    int lunghezza;
};

// The bonus step writes the month total, the number of bonuses and the bonus points from
// column 123 on.
constexpr int kTotaleMese = cla::inizioBonus + 3;
constexpr int kNumeroBonus = cla::inizioBonus + 12;
constexpr int kPuntiBonus = cla::inizioBonus + 16;

// Columns B to R of a ranking sheet, in the sheet's order. The sheet shows some columns
// narrower than the file keeps them: the power without its first place, the points
// without their sign place, the canton and the counts without their trailing places.
constexpr Tratto kCampiClassifica[] = {
    {cla::call.inizio, 12},
    {cla::locatore.inizio, 6},
    {cla::cantone.inizio, 2},
    {cla::antenna.inizio, 20},
    {cla::punteggio_dichiarato.inizio, 7},
    {cla::call_odx.inizio, 11},
    {cla::km_odx.inizio, 5},
    {cla::potenza.inizio + 1, 4},
    {cla::classe_potenza.inizio, 2},
    {cla::qso_dichiarati.inizio, 4},
    {cla::ricalcolato.inizio + 1, 7},
    {cla::errori.inizio + 1, 3},
    {cla::punti_tolti.inizio + 1, 6},
    {cla::punti_validi.inizio + 1, 7},
    {kNumeroBonus, 2},
    {kPuntiBonus, 4},
    {kTotaleMese, 7},
};

// The station line of the overall text: the rank in seven places, the call in twelve, then
// nine fields of eight (the scores of 432 MHz to 76 GHz and the total).
constexpr Tratto kCampiOverall[] = {{1, 7},  {8, 12}, {20, 8}, {28, 8}, {36, 8}, {44, 8},
                                    {52, 8}, {60, 8}, {68, 8}, {76, 8}, {84, 8}};

// The cross-check writes a station's errors and deducted points into these columns.
constexpr Tratto kColonneVerifica{90, 13};

// Lines of the overall text before its station lines and after them.
constexpr int kIntestazioneOverall = 6;
constexpr int kChiusuraOverall = 2;

template <std::size_t N>
QStringList taglia(const QString& riga, const Tratto (&campi)[N])
{
    QStringList out;
    out.reserve(int(N));
    for (const Tratto& t : campi) out << Mid(riga, t.inizio, t.lunghezza);
    return out;
}

}  // namespace

QStringList campiRigaClassifica(const QString& riga)
{
    return taglia(riga, kCampiClassifica);
}

std::vector<QVariantList> celleStazioniClassifica(const QStringList& righe, qsizetype primo)
{
    std::vector<QVariantList> out;
    out.reserve(size_t(std::max<qsizetype>(0, righe.size() - primo)));
    for (qsizetype i = primo; i < righe.size(); ++i) {
        QVariantList celle{double(i - primo + 1)};
        for (const QString& campo : campiRigaClassifica(righe[i])) celle << campo;
        out.push_back(celle);
    }
    return out;
}

QStringList campiRigaOverall(const QString& riga)
{
    return taglia(riga, kCampiOverall);
}

std::vector<QVariantList> celleRigheOverall(const QStringList& stazioni)
{
    std::vector<QVariantList> celle;
    celle.reserve(size_t(stazioni.size()));
    for (const QString& r : stazioni) {
        QVariantList riga;
        for (const QString& campo : campiRigaOverall(r)) riga << campo;
        celle.push_back(riga);
    }
    return celle;
}

bool rigaEsteraNonControllata(const QString& riga)
{
    return Mid(riga, kColonneVerifica.inizio, kColonneVerifica.lunghezza) ==
           QString(kColonneVerifica.lunghezza, QLatin1Char(' '));
}

bool rigaNazionaleIncompleta(const QString& riga)
{
    return rigaClaSenzaBonus(riga);
}

QStringList righeClassePotenza(const QStringList& righe, QChar classe)
{
    QStringList out;
    for (const QString& r : righe)
        if (r.size() >= cla::classe_potenza.inizio && r[cla::classe_potenza.inizio - 1] == classe) out << r;
    return out;
}

QStringList righeStazioniOverall(const QStringList& righe)
{
    const qsizetype n = righe.size() - kIntestazioneOverall - kChiusuraOverall;
    return n > 0 ? righe.mid(kIntestazioneOverall, n) : QStringList();
}

DataContest leggiDataContest(const QString& cartellaTrofeo, const QString& categoria, const QString& annoContest)
{
    QStringList righe;
    const int e = leggiRighe(fileDataContest(cartellaTrofeo, categoria), righe);
    // An empty file is as good as none: its writer never leaves one, and a date made of
    // nothing would print as "20..".
    if (e == err::file_non_trovato || (e == err::nessuno && righe.isEmpty()))
        return {annoContest + QStringLiteral(".??.??"), 0};
    if (e != err::nessuno) return {{}, e};
    const QString aammgg = Mid(righe.last(), 5, 6);
    return {QStringLiteral("20") + Left(aammgg, 2) + QLatin1Char('.') + Mid(aammgg, 3, 2) + QLatin1Char('.') +
                Right(aammgg, 2),
            0};
}

QString messaggioDataContest(int errore, const QString& categoria)
{
    return QStringLiteral(" errore : ") + QString::number(errore) + QStringLiteral(" : 2345 File della data (") + categoria +
           QStringLiteral(")inestistente.");
}

QString fileOverallMese(const QString& cartellaTrofeo, const QString& mese)
{
    return unisci(cartellaCategoria(cartellaTrofeo, QStringLiteral("5HB")),
                  QStringLiteral("5HB Classifica Mensile 23H ") + mese.toLower() + QStringLiteral(".txt"));
}

QString fileOvernew(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("Overnew - Overall_5HB.tmp"));
}

QString fileSottoclassifica(const QString& cartellaTrofeo, const QString& categoria, const QString& parola,
                            const QString& mese)
{
    return unisci(cartellaCategoria(cartellaTrofeo, categoria),
                  categoria + QLatin1Char(' ') + parola + QLatin1Char(' ') + mese.toLower() + QStringLiteral(".cla"));
}

QString messaggioSottoclassificheNonScritte(const std::vector<SottoclassificaNonScritta>& file)
{
    QString m = QStringLiteral(" Attenzione: i fogli delle classi di potenza sono completi, ma non è stato possibile") +
                QStringLiteral("\r riscrivere questi file; resta la versione precedente:");
    for (const SottoclassificaNonScritta& f : file)
        m += QStringLiteral("\r     ") + f.file + QStringLiteral(" (errore ") + QString::number(f.errore) +
             QStringLiteral(": ") + descrizioneErrore(f.errore) + QLatin1Char(')');
    return m;
}

}  // namespace velk
