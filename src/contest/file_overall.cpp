/*
 * Sets the names, band weights and fixed-column layouts used by the 5HB and 5EC overall microwave
 * ranking. The two lookup tables are static and handed out by reference. The path helpers place
 * files either in the contest folder or in the category's folder. voceBandaOverall,
 * scriviRigaOverall and leggiRigaOverall all take their widths from the `ovr` constants, so the
 * writer and the reader of a station line move together when those change. testoOverallMese then
 * wraps station lines, already sorted, with a rank field and the header.
 */
#include "contest/file_overall.h"

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/paths.h"

namespace velk {

const std::array<BandaMicroonde, 6>& fattoriMicroonde()
{
    // The band order here matches the order of the `bande` arrays in categoriaOverall and of the
    // six station-line fields from `primoCampoMicroonde` onwards.
    static const std::array<BandaMicroonde, 6> t = {{
        {"23H", "23E", 2},
        {"57H", "57E", 3},
        {"10H", "10E", 4},
        {"24H", "24E", 5},
        {"47H", "47E", 6},
        {"76H", "76E", 10},
    }};
    return t;
}

const CategoriaOverall& categoriaOverall(bool estera)
{
    static const CategoriaOverall casa = {
        "5HB",
        " 5 HB ",
        {"23H", "57H", "10H", "24H", "47H", "76H"},
        "Overall 01 - tutti da 432M a 76H Overall_5HB op.clx",
        "Overall 02 - elenco partecipanti Overall_5HB con ogni banda.clx",
        "Overall 03 - solo elenco partecipanti singoli.clx",
        "Overall 04 - classifica Overall_5HB overall.clx",
        "O_A clas Sin over.clx",
        "5HB Classifica mensile 23H ",
    };
    static const CategoriaOverall esteri = {
        "5EC",
        " 5 EC ",
        {"23E", "57E", "10E", "24E", "47E", "76E"},
        "Overall 01 - tutti da 432M a 76H Overall_5EC op.clx",
        "Overall 02 - elenco partecipanti Overall_5EC con ogni banda.clx",
        "Overall 03 - solo elenco partecipanti Overall_5EC.clx",
        "Overall 04 - classifica Overall_5EC overall.clx",
        "O_A clas Mul over.clx",
        "5EC Classifica mensile 23E ",
    };
    // Both objects are function-local statics, so the returned reference never dangles.
    return estera ? esteri : casa;
}

QString fileOverallClassifica(const QString& cartellaTrofeo, const CategoriaOverall& c)
{
    return unisci(cartellaCategoria(cartellaTrofeo, c.codice), c.classifica);
}

QString fileOverallLista(const QString& cartellaTrofeo, const QString& nomeLista)
{
    return unisci(cartellaTrofeo, nomeLista);
}

QString fileOverallMese(const QString& cartellaTrofeo, const CategoriaOverall& c, const QString& mese)
{
    // For example, 5HB with "MARZO 2024" gives "5HB Classifica mensile 23H marzo 2024.txt" inside
    // the 5HB folder.
    return unisci(cartellaCategoria(cartellaTrofeo, c.codice), c.inizioMese + mese.toLower() + QStringLiteral(".txt"));
}

QString nomeOverallAnnuale(const CategoriaOverall& c, const QString& mese)
{
    // This returns only a name, without a folder, so the caller decides where the copy lives.
    return c.inizioMese + mese.toLower() + QStringLiteral(" x annuale.txt");
}

QString voceBandaOverall(const QString& call, const QString& banda, double punteggio)
{
    // The band code is appended without padding, so the table's 3-character codes fill exactly the
    // `banda` column.
    return Left(call, ovr::call.larghezza) + banda + colonnaNumero(punteggio, ovr::punteggio.larghezza);
}

QString scriviRigaOverall(const RigaOverall& r)
{
    // The widths add up as 12 for the call, plus 8 × 8 for the fields, plus 8 for the total,
    // giving 84 = `lunghezzaRiga`. This puts the total at column 77, matching `ovr::totale`.
    QString s = colonna(r.call, ovr::call.larghezza);
    s.reserve(ovr::lunghezzaRiga);
    for (const QString& c : r.campi) s += colonna(c, ovr::larghezzaCampo);
    return s + colonna(r.totale, ovr::totale.larghezza);
}

RigaOverall leggiRigaOverall(const QString& riga)
{
    RigaOverall r;
    // The reader uses the same constants as the writer. Field i starts at 13 + 8i, so the first
    // microwave field (i = 2) starts at column 29 and the last (i = 7) at column 69.
    r.call = Mid(riga, ovr::call.inizio, ovr::call.larghezza);
    for (int i = 0; i < ovr::numeroCampi; ++i)
        r.campi[i] = Mid(riga, ovr::inizioCampi + i * ovr::larghezzaCampo, ovr::larghezzaCampo);
    r.totale = Mid(riga, ovr::totale.inizio, ovr::totale.larghezza);
    return r;
}

QString campoPosizione(int posizione)
{
    // Rank 5 gives " 5 " padded to 7 characters, so the station line starts at column 8. " 99999 "
    // is exactly 7 characters.
    return colonna(QLatin1Char(' ') + QString::number(posizione) + QLatin1Char(' '), ovr::larghezzaPosizione);
}

QStringList testoOverallMese(const QString& titoloContest, const QString& mese, const CategoriaOverall& c,
                             const QStringList& righeOrdinate)
{
    const QString trattini(89, QLatin1Char('-'));
    QStringList t = {
        QStringLiteral("                 CONTEST  ") + titoloContest + QLatin1Char(' ') + mese.toLower(),
        QString(),
        QStringLiteral("          Classifica finale categoria  Freq 2,3 Ghz and UP") + c.etichetta,
        trattini,
        QStringLiteral(" pos    Call        432M   1296M   2,3 G    5,7G    10G     24G     47G     76G    Total"),
        trattini,
    };
    t.reserve(t.size() + righeOrdinate.size() + 2);
    // Ranks are the list index plus one, so the caller must pass the lines already sorted. Equal
    // scores still receive distinct ranks.
    for (qsizetype i = 0; i < righeOrdinate.size(); ++i) t << campoPosizione(int(i) + 1) + righeOrdinate[i];
    t << trattini << QString();
    return t;
}

}  // namespace velk
