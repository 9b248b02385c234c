/*
 * Holds the table of the single bands of the statistics and derives every work-file name from it.
 * The code "5HB" stands for the combined microwave block, which has no entry of its own. The name
 * functions share one lookup: the wanted field of the band's entry, or a fixed name for the
 * combined block, and an empty name for any other code, which they pass on as an empty path. The
 * line builders join fixed-width labels with number items so that the reader columns land on the
 * digits.
 */
#include "contest/statistica_banda.h"

#include "contest/vb.h"
#include "platform/paths.h"

namespace velk {

const std::vector<BandaStatistica>& bandeStatistica()
{
    // This function-local static is built on the first call and lives until the program ends, so
    // pointers returned by trovaBandaStatistica stay valid. The grid columns run 1 to 7 and then
    // 9; no entry takes 8.
    static const std::vector<BandaStatistica> bande = {
        {"2HB", "XA  144 ", "Categoria 2HB - 144 MHz ", " ", "144", "144nodoppi.txt", "2HB nodoppi ",
         "144loc_nodoppi.txt", "144sqr_144.txt", "144fld_144.txt", 1, true, true},
        {"3HB", "XB  432 ", "Categoria 3HB - 432 MHz ", "  ", "432", "432nodoppi.txt", "3HB nodoppi ",
         "432loc_nodoppi.txt", "432sqr_432.txt", "432fld_432.txt", 2, true, true},
        {"4HB", "XC  1k3 ", "Categoria 4HB - 1296 MHz ", "  ", "1K3", "1k3nodoppi.txt", "4HB nodoppi ",
         "1k3loc_nodoppi.txt", "1k3sqr_1k3.txt", "1k3fld_1k3.txt", 3, true, true},
        {"23H", "XD  23H ", "Categoria 23H - 2320 MHz ", "  ", "23H", "23Hnodoppi.txt", "23H nodoppi ",
         "23Hloc_nodoppi.txt", "23Hsqr_23H.txt", "23Hfld_23H.txt", 4, false, true},
        {"57H", "XE  57H ", "Categoria 57H - 5760 MHz ", "  ", "57H", "57Hnodoppi.txt", "57H nodoppi ",
         "57Hloc_nodoppi.txt", "57Hsqr_57H.txt", "57Hfld_57H.txt", 5, false, true},
        {"10H", "XF  10H ", "Categoria 10H - 10 GHz ", "  ", "10H", "10Hnodoppi.txt", "10H nodoppi ",
         "10Hloc_nodoppi.txt", "10Hsqr_10H.txt", "10Hfld_10H.txt", 6, false, true},
        {"24H", "XG  24H ", "Categoria 24H - 24 GHz ", "  ", "24H", "24Hnodoppi.txt", "24H nodoppi ",
         "24Hloc_nodoppi.txt", "24Hsqr_24H.txt", "24Hfld_24H.txt", 7, false, false},
        {"1HB", "XH  50M ", "Categoria 1HB - 50 MHz ", " ", "50 ", "50Hnodoppi.txt", "1HB nodoppi ",
         "50Hloc_nodoppi.txt", "50Hsqr_50M.txt", "50Hfld_50M.txt", 9, true, true},
    };
    return bande;
}

const BandaStatistica* trovaBandaStatistica(const QString& codice)
{
    // The comparison counts letter case, so "2hb" finds no band.
    for (const BandaStatistica& b : bandeStatistica())
        if (b.codice == codice) return &b;
    return nullptr;
}

const QStringList& bandeMicroonde()
{
    static const QStringList bande = {QStringLiteral("23H"), QStringLiteral("57H"), QStringLiteral("10H"),
                                      QStringLiteral("24H")};
    return bande;
}

namespace {

const QString kStatistica = QStringLiteral("statistica.txt");

// The name of a work file of the band `codice`, or of the combined block.
QString nomeDiLavoro(const QString& codice, QString BandaStatistica::*campo, const QString& microonde)
{
    // The combined block is tested before the table, so "5HB" gets the caller's fixed name. With
    // the empty one that fileNodoppi and fileNodoppiMese pass, it yields an empty name, just like
    // an unknown code.
    if (codice == kCodiceMicroonde) return microonde;
    const BandaStatistica* b = trovaBandaStatistica(codice);
    return b ? b->*campo : QString();
}

QString nelTrofeo(const QString& trofeo, const QString& nome)
{
    // An empty name stays empty instead of becoming the bare folder path.
    return nome.isEmpty() ? QString() : unisci(trofeo, nome);
}

}  // namespace

QString fileStatisticaBanda(const QString& cartellaTrofeo, const QString& codice)
{
    const QString etichetta = nomeDiLavoro(codice, &BandaStatistica::etichetta, kEtichettaMicroonde);
    if (etichetta.isEmpty()) return {};
    // "2HB" gives <trofeo>/2HB/XA  144 statistica.txt: the code names the subfolder and the label
    // leads the file name.
    return unisci(unisci(cartellaTrofeo, codice), etichetta + kStatistica);
}

QString fileStatisticaTrofeo(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, bandeStatistica().front().etichetta + kStatistica);
}

QString fileNodoppi(const QString& cartellaTrofeo, const QString& codice)
{
    return nelTrofeo(cartellaTrofeo, nomeDiLavoro(codice, &BandaStatistica::nomeNodoppi, {}));
}

QString fileNodoppiMese(const QString& cartellaTrofeo, const QString& codice, const QString& mese)
{
    const QString prefisso = nomeDiLavoro(codice, &BandaStatistica::prefissoNodoppiMese, {});
    if (prefisso.isEmpty()) return {};
    // "3HB" with the month "Marzo" gives "3HB nodoppi marzo.mnt" in the contest folder.
    return unisci(cartellaTrofeo, prefisso + mese.toLower() + QStringLiteral(".mnt"));
}

QString fileLocNodoppi(const QString& cartellaTrofeo, const QString& codice)
{
    return nelTrofeo(cartellaTrofeo,
                     nomeDiLavoro(codice, &BandaStatistica::nomeLocNodoppi, QStringLiteral("5HBloc_nodoppi.txt")));
}

QString fileSqr(const QString& cartellaTrofeo, const QString& codice)
{
    return nelTrofeo(cartellaTrofeo, nomeDiLavoro(codice, &BandaStatistica::nomeSqr, QStringLiteral("5HBsqr_5HB.txt")));
}

QString fileFld(const QString& cartellaTrofeo, const QString& codice)
{
    return nelTrofeo(cartellaTrofeo, nomeDiLavoro(codice, &BandaStatistica::nomeFld, QStringLiteral("5HBfld_5HB.txt")));
}

QString fileCallEsteri(const QString& cartellaTrofeo, const QString& codice)
{
    // Only bands of the table have this file; "5HB" and unknown codes give an empty name.
    if (!trovaBandaStatistica(codice)) return {};
    return unisci(cartellaTrofeo, codice + QStringLiteral(" solo i call esteri.est"));
}

QString voceNumero(long long n)
{
    return Str(n) + QLatin1Char(' ');
}

QString rigaStatistica(const QString& etichetta, long long n)
{
    return etichetta + voceNumero(n);
}

QString rigaQsoDx(const QString& locatoreProprietario, const QString& rigaLibreria)
{
    // The 15-character label puts the locator at columns 16-21 and the blanks at 22-23, so the
    // library line starts at 24. The stat reader columns hold only for a six-character locator.
    return stat::kQsoDx + locatoreProprietario + QStringLiteral("  ") + rigaLibreria;
}

QString rigaCountry(const QString& testoBanda, const QString& paese)
{
    return stat::kCountry + testoBanda + QStringLiteral("   ") + paese;
}

QString etichettaCallOnAirArea(int area)
{
    return QStringLiteral("call on air HB%1 =").arg(area);
}

QString etichettaPartecipantiArea(int area)
{
    return QStringLiteral("Part.Attivi HB%1 =").arg(area);
}

QString etichettaLogDaSquare(int square)
{
    // Zero-padding keeps the label at 17 characters (square 5 gives "JN05"); a square of 100 or
    // more would widen it and move the count.
    return stat::kChiaveLogDaSquare + QStringLiteral(" JN%1 =").arg(square, 2, 10, QLatin1Char('0'));
}

QString etichettaAttiviDaSquare(int square)
{
    // "Attivi da" is one character shorter than "Log da sqr", and the extra blank brings this
    // label to the same 17 characters.
    return stat::kChiaveAttiviDa + QStringLiteral("  JN%1 =").arg(square, 2, 10, QLatin1Char('0'));
}

QString rigaCallOnAirArea(int area, long long n)
{
    return etichettaCallOnAirArea(area) + voceNumero(n);
}

QString rigaPartecipantiArea(int area, long long n)
{
    return etichettaPartecipantiArea(area) + voceNumero(n);
}

QString rigaLogDaSquare(int square, long long n)
{
    return etichettaLogDaSquare(square) + voceNumero(n);
}

QString rigaAttiviDaSquare(int square, long long n)
{
    return etichettaAttiviDaSquare(square) + voceNumero(n);
}

QString valoreStatistica(const QStringList& righe, const QString& chiave, int inizio, int lunghezza)
{
    // Scanning from the last line and stopping at the first hit is what lets a later line override
    // an earlier one.
    for (qsizetype i = righe.size() - 1; i >= 0; --i)
        if (righe[i].contains(chiave)) return Mid(righe[i], inizio, lunghezza);
    return {};
}

QString rigaNodoppi(const QString& call)
{
    // 12 + 2 + " 1 " makes 17 characters, with the digit at column 16.
    return colonna(call, 12) + QStringLiteral("  ") + voceNumero(1);
}

QString callNodoppi(const QString& riga)
{
    return Left(riga, 12);
}

QString voceCallEstero(const QString& rigaLibreria)
{
    return Mid(rigaLibreria, 13, 18);
}

QString callVoceEstero(const QString& voce)
{
    return Left(voce, 12);
}

QString locatoreVoceEstero(const QString& voce)
{
    return Mid(voce, 13, 6);
}

}  // namespace velk
