// The band's index and the other stations' lines as its view: what they answer is what a walk
// over the lines answers; and every index is made again when what it was made from changes
// (a library rewritten in place, the total library, the entrants, the archive).

#include <QFile>
#include <gtest/gtest.h>

#include "banda_di_prova.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/archivio_call.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/qso_banda.h"
#include "crosscheck/revisione_unici.h"
#include "crosscheck/ricerca_notinlog.h"
#include "crosscheck/unici.h"
#include "platform/files.h"

namespace velk {
namespace {

using test::BandaDiProva;

QString riga(const char* proprietario, const char* call, const char* locatore)
{
    return colonna(QLatin1String(proprietario), 12) + colonna(QLatin1String(call), 12) + QLatin1String(locatore) +
           QStringLiteral(" 150  ZH");
}

// Lines that tell apart what an index might confuse: owners that differ by case or by a
// "/P", calls with leading blanks, calls a "/P" form contains, lines cut short.
const QStringList kRighe = {
    riga("HB9AA", "DL1AB", "JO30AA"),   riga("HB9AA", "DL1AB/P", "JO30AA"), riga("HB9AA", " DL1AB", "JO30AA"),
    riga("HB9BB", "DL1AB", "JO30AB"),   riga("hb9aa", "DL1AB", "JO30AA"),   riga("HB9AA/P", "DL1AB", "JO30AA"),
    riga("HB9BB", "OE/DL1AB/P", "JN30AB"), riga("HB9CC", "DL1AB", "JO30AA"), riga("HB9CC", "HB9AA", "JN47AA"),
    riga("HB9BB", "HB9AA", "JN47AA"),   riga("HB9AA", "HB9BB", "JN47BB"),   QStringLiteral("HB9CC       DL1A"),
    riga("HB9CC", "DL1AB", "JO30AB"),   riga("HB9DD", "", "JO30  "),        riga("HB9DD", "DL7X/M", "JO30"),
};

TEST(IndiceBanda, LaVistaRispondeComeUnaScansioneDelleRighe)
{
    const auto banda = std::make_shared<const IndiceBanda>(kRighe);
    for (const char* esaminato : {"HB9AA", "HB9BB", "HB9ZZ", "hb9aa", ""}) {
        const QsoAltri altri(banda, QLatin1String(esaminato));
        QsoBanda attese;
        for (const QString& r : kRighe)
            if (RTrim(Left(r, 12)) != QLatin1String(esaminato)) aggiungiQso(attese, r);
        const QsoBanda t = altri.tabella();
        EXPECT_EQ(t.righe, attese.righe) << esaminato;
        EXPECT_EQ(t.qso, attese.qso) << esaminato;
        EXPECT_EQ(t.call, attese.call) << esaminato;
        EXPECT_EQ(t.locatori, attese.locatori) << esaminato;
        EXPECT_EQ(t.code, attese.code) << esaminato;
        EXPECT_EQ(altri.numero(), attese.numero()) << esaminato;
        // Every call with every locator of the band, and some nobody gave.
        for (const QString& call : attese.call + QStringList{QStringLiteral("NOBODY      ")})
            for (const QString& locatore : attese.locatori + QStringList{QStringLiteral("AA00AA")}) {
                int conCall = 0, conLocatore = 0;
                for (int j = 0; j < attese.numero(); ++j) {
                    conCall += attese.call[j] == call;
                    conLocatore += attese.call[j] == call && attese.locatori[j] == locatore;
                }
                EXPECT_EQ(altri.conCall(call), conCall) << esaminato << " " << call.toStdString();
                EXPECT_EQ(altri.conLocatore(call, locatore), conLocatore)
                    << esaminato << " " << call.toStdString() << " " << locatore.toStdString();
            }
    }
    // The calls with a "/" that contain a call: looked up for one of the band's, sought for
    // another.
    const auto barrate = [&](const char* call) {
        QStringList out;
        for (const QStringView b : banda->barrateCheContengono(QString::fromLatin1(call))) out << b.toString();
        out.sort();
        return out;
    };
    EXPECT_EQ(barrate("DL1AB"), (QStringList{"DL1AB/P", "OE/DL1AB/P"}));
    EXPECT_EQ(barrate(" DL1AB"), QStringList());
    EXPECT_EQ(barrate("DL1AB/P"), QStringList{"OE/DL1AB/P"});
    EXPECT_EQ(barrate("DL1A"), (QStringList{"DL1AB/P", "OE/DL1AB/P"}));
    EXPECT_EQ(barrate("DL7X"), QStringList{"DL7X/M"});
    EXPECT_EQ(barrate(""), (QStringList{"DL1AB/P", "DL7X/M", "OE/DL1AB/P"}));
    EXPECT_EQ(barrate("HB9AA"), QStringList());
}

// A library changed between two stations, however it changed, is read anew.
TEST(IndiceBanda, UnaLibreriaRiscrittaSulPostoELettaDiNuovo)
{
    BandaDiProva b;
    const QString casa = b.trofeo(QStringLiteral("2HB/2HBlibreria.qso"));
    const auto prepara = [&](const QString& call) {
        QsoBanda esaminati;
        QsoAltri altri;
        EXPECT_TRUE(preparaLibreriaBanda(b.path(), b.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("2HB"), call,
                                         esaminati, altri)
                        .riuscito());
        return std::make_pair(esaminati, altri);
    };
    QByteArray byte;
    ASSERT_EQ(leggiByte(casa, byte), 0);
    // Written, read for a station, and written again in place with the same size, all at
    // once: the stamps may not tell, the bytes do.
    ASSERT_EQ(scriviByte(casa, byte), 0);
    ASSERT_EQ(prepara(QStringLiteral("HB9AAA")).first.call[0], QStringLiteral("DL1XYZ      "));
    const qsizetype dove = byte.indexOf("DL1XYZ");
    ASSERT_GE(dove, 0);
    {
        QFile f(casa);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(dove));
        ASSERT_EQ(f.write("DL1XYQ"), 6);
    }
    EXPECT_EQ(prepara(QStringLiteral("HB9AAA")).first.call[0], QStringLiteral("DL1XYQ      "));
    // A line added; both libraries gone.
    ASSERT_EQ(aggiungiRighe(casa, {riga("HB9AAA", "DL9NEW", "JO31AA")}), 0);
    auto [esaminati, altri] = prepara(QStringLiteral("HB9AAA"));
    EXPECT_EQ(esaminati.call.last(), QStringLiteral("DL9NEW      "));
    EXPECT_EQ(altri.conCall(QStringLiteral("DL9NEW      ")), 0);
    EXPECT_EQ(prepara(QStringLiteral("HB9BBB")).second.conCall(QStringLiteral("DL9NEW      ")), 1);
    ASSERT_EQ(cancellaFile(casa), 0);
    ASSERT_EQ(cancellaFile(b.trofeo(QStringLiteral("2EC/2EClibreria.qso"))), 0);
    EXPECT_EQ(prepara(QStringLiteral("HB9AAA")).second.numero(), 0);
}

TEST(IndiceBanda, LaLibreriaTotaleRilettaQuandoCambia)
{
    BandaDiProva b;
    const QString& trofeo = b.ctx.prg.percorsi.cartella_trofeo;
    const LibreriaTotale prima = leggiLibreriaTotale(trofeo, QStringLiteral("2HB"));
    ASSERT_EQ(prima.errore, 0);
    ASSERT_FALSE(prima.righe.isEmpty());
    EXPECT_EQ(leggiLibreriaTotale(trofeo, QStringLiteral("2HB")).righe, prima.righe);
    QByteArray byte;
    const QString percorso = fileLibreriaTotale(trofeo, QStringLiteral("2HB"));
    ASSERT_EQ(leggiByte(percorso, byte), 0);
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write("QQ"), 2);
    }
    const LibreriaTotale dopo = leggiLibreriaTotale(trofeo, QStringLiteral("2HB"));
    EXPECT_TRUE(dopo.righe.first().startsWith(QLatin1String("QQ")));
    EXPECT_EQ(dopo.righe.mid(1), prima.righe.mid(1));
    ASSERT_EQ(cancellaFile(percorso), 0);
    EXPECT_EQ(leggiLibreriaTotale(trofeo, QStringLiteral("2HB")).errore, err::file_non_trovato);
}

// The entrants and the archive the filters look up: a list changed between two stations, in
// place or for another, is looked up as it stands.
TEST(IndiceBanda, FiltriSuPartecipantiEArchivioCambiati)
{
    QsoBanda esaminati;
    aggiungiQso(esaminati, riga("HB9AA", "DL1UNI", "JO30AA"));
    aggiungiQso(esaminati, riga("HB9AA", "DL2UNI", "JO31AA"));
    const QsoAltri altri(QsoBanda{});
    const auto elencati = [&](const QStringList& partecipanti, const QStringList& archivio) {
        QStringList calls;
        for (const QString& v : cercaUnici(esaminati, altri, {true, true, false}, partecipanti, archivio, std::nullopt).voci)
            calls << Trim(Mid(v, 13, 12));
        return calls;
    };
    QStringList partecipanti{QStringLiteral("HB9XX       JN47AA 2HB 144M")};
    QStringList archivio{QStringLiteral("DL2UNI      JO31AB")};
    EXPECT_EQ(elencati(partecipanti, archivio), (QStringList{"DL1UNI", "DL2UNI"}));
    partecipanti << QStringLiteral("DL1UNI      JO30AA 2EC 144M");
    EXPECT_EQ(elencati(partecipanti, archivio), QStringList{"DL2UNI"});
    archivio[0] = QStringLiteral("  DL2UNI    JO31AA");
    EXPECT_EQ(elencati(partecipanti, archivio), QStringList());
    EXPECT_EQ(elencati(partecipanti, QStringList{QStringLiteral("DL2UNI")}), QStringList{"DL2UNI"});
}

TEST(IndiceArchivio, CallSenzaBlanchiELocatore)
{
    const IndiceArchivio a({QStringLiteral("DL1AA       JO30AA"), QStringLiteral("  DL2BB     JO31AB extra"),
                            QStringLiteral("DL1AA       JO30AB"), QStringLiteral("DL3CC       JO3"),
                            QStringLiteral("DL1AA       JO30AA")});
    EXPECT_TRUE(a.contiene(u"DL1AA", u"JO30AA"));
    EXPECT_TRUE(a.contiene(u"DL1AA", u"JO30AB"));
    EXPECT_FALSE(a.contiene(u"DL1AA", u"JO30AC"));
    EXPECT_TRUE(a.contiene(u"DL2BB", u"JO31AB"));
    EXPECT_TRUE(a.contiene(u"DL3CC", u"JO3"));
    EXPECT_FALSE(a.contiene(u"DL3CC", u"JO30AA"));
    EXPECT_FALSE(a.contiene(u"DL1A", u"JO30AA"));
    EXPECT_FALSE(IndiceArchivio({}).contiene(u"DL1AA", u"JO30AA"));
    // By call without its trailing blanks, in file order: a leading blank is part of it.
    EXPECT_EQ(a.conCall(u"DL1AA"), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(a.conCall(u"  DL2BB"), std::vector<int>{1});
    EXPECT_TRUE(a.conCall(u"DL2BB").empty());
    EXPECT_EQ(archivioEsatto({QStringLiteral("DL1AA       JO30AA"), QStringLiteral("DL1AAB      JO30AA"),
                              QStringLiteral("DL1AA       JO30AB")},
                             QStringLiteral("DL1AA")),
              (QStringList{"DL1AA       JO30AA  Data base Interno", "DL1AA       JO30AB  Data base Interno"}));
}

// The month's total libraries looked up by call: as they stand when asked, up to the count
// the program holds.
TEST(IndiceBanda, PresenzeInAltreBandeSulleLibrerieComeStanno)
{
    const auto riga = [](const char* proprietario, const char* call, const char* categoria) {
        return colonna(QLatin1String(proprietario), 12) + colonna(QLatin1String(call), 12) +
               QStringLiteral("JO30AA ") + QLatin1String(categoria) + QStringLiteral(" 150");
    };
    QStringList totale = {riga("HB9A", "DL1UNI", "2HB"), riga("HB9B", "DL1UNI", "3HB"), riga("HB9C", "DL1UNIX", "3HB"),
                          riga("HB9D", "DL1UNI", "1HB"), riga("HB9E", "DL1UNI", "2HB")};
    AltreBande a = presenzeInAltreBande(totale, int(totale.size()), QStringLiteral("DL1UNI"), QStringLiteral("2HB"));
    EXPECT_EQ(a.volte, 4);
    EXPECT_EQ(a.righe, (QStringList{"JO30AA    DL1UNI      3HB", "JO30AA    DL1UNI      1HB"}));
    a = presenzeInAltreBande(totale, 3, QStringLiteral("DL1UNI"), QStringLiteral("2HB"));
    EXPECT_EQ(a.volte, 2);
    totale[0] = riga("HB9A", "DL1UNO", "2HB");
    totale << riga("HB9F", "DL1UNI", "4HB");
    a = presenzeInAltreBande(totale, int(totale.size()), QStringLiteral("DL1UNI"), QStringLiteral("2HB"));
    EXPECT_EQ(a.volte, 4);
    EXPECT_EQ(a.righe, (QStringList{"JO30AA    DL1UNI      1HB", "JO30AA    DL1UNI      4HB"}));
    EXPECT_EQ(presenzeInAltreBande({}, 0, QStringLiteral("DL1UNI"), QStringLiteral("2HB")).volte, 0);
}

}  // namespace
}  // namespace velk
