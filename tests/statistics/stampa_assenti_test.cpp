#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

#include "mese_assenti.h"
#include "platform/files.h"
#include "statistics/stampa_assenti.h"
#include "strumenti_esterni.h"

namespace velk {
namespace {

using test::MeseAssenti;

QStringList voci(int n)
{
    QStringList v;
    for (int i = 1; i <= n; ++i) v << QStringLiteral("%1      HB9A%2      ").arg(i, 3).arg(i, 2, 10, QLatin1Char('0'));
    return v;
}

// The list in two columns: the first half and one on the left, the rest from the next print
// zone (column 29 after an item of 21 characters).
TEST(StampaListaAssenti, DueColonne)
{
    const QString testa = QStringLiteral("Lista dei call assenti MARZO 2024");
    const QString trattini(37, QLatin1Char('-'));
    const QStringList v5 = voci(5);
    const QString spazio(7, QLatin1Char(' '));
    EXPECT_EQ(righeStampaListaAssenti(v5, "MARZO 2024"),
              (QStringList{testa, trattini, v5[0] + spazio + v5[3], v5[1] + spazio + v5[4], v5[2]}));
    const QStringList v4 = voci(4);
    EXPECT_EQ(righeStampaListaAssenti(v4, "MARZO 2024"), (QStringList{testa, trattini, v4[0] + spazio + v4[3], v4[1], v4[2]}));
    EXPECT_EQ(righeStampaListaAssenti({}, "MARZO 2024"), (QStringList{testa, trattini}));
    EXPECT_EQ(righeStampaListaAssenti(voci(1), "MARZO 2024"), (QStringList{testa, trattini, voci(1)[0]}));
    // An item that fills its zone exactly goes on at the zone after.
    const QString lunga(28, QLatin1Char('x'));
    EXPECT_EQ(righeStampaListaAssenti({lunga, "a", "b"}, "M").at(2), lunga + QString(14, QLatin1Char(' ')) + "b");
}

// The rebuilt log prints its heading, its lines, and a score line for each band whose score
// is not 0.
TEST(StampaLogAssente, Righe)
{
    const StampaLogAssente s = righeStampaLogAssente(
        "HB9XYZ", "VeLK  titolo", "MARZO 2024", {"001  144 HB   HB9AAA      HB9XYZ      JN47CD     100"},
        {{"144", "406", "3 su 3"}, {"432", "0", ""}, {"1k3", "0", ""}, {"57H", "12", "no applic."}, {"10H", "", ""}});
    const QString trattini(65, QLatin1Char('-'));
    EXPECT_EQ(s.intestazione, (QStringList{"Log ricostruito di HB9XYZ", "VeLK  titolo   Mese : MARZO 2024", trattini}));
    EXPECT_EQ(s.corpo, (QStringList{"001  144 HB   HB9AAA      HB9XYZ      JN47CD     100", trattini,
                                    " punteggio teorico in 144 mhz = 406   posizione teorica 3 su 3",
                                    " punteggio teorico in 57H mhz = 12   posizione teorica no applic."}));
}

// Both printouts as PDF files, with their copies in the contest folder; a job that cannot go
// out is reported.
TEST(StampaAssenti, PdfECopie)
{
    MeseAssenti m;
    const QString pdf = m.dir("pdf");
    std::optional<test::CartellaStampe> stampe;
    stampe.emplace(pdf);
    const QStringList lista = voci(5);
    EsitoStampa e = stampaListaAssenti(m.path(), m.trofeo(), lista, "MARZO 2024");
    ASSERT_TRUE(e.riuscita()) << e.errore.toStdString();
    QByteArray copia;
    ASSERT_EQ(leggiByte(m.trofeo("call assenti.prn"), copia), 0);
    EXPECT_EQ(copia, lista.join("\r\n").toLatin1() + "\r\n");
    if (test::programmaPresente(QStringLiteral("pdftotext"))) {
        QStringList righe = test::testoPdf(e.destinazione).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& r : righe) r = r.trimmed().replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        righe.removeAll(QString());
        EXPECT_EQ(righe, (QStringList{"Lista dei call assenti MARZO 2024", QString(37, QLatin1Char('-')),
                                      "1 HB9A01 4 HB9A04", "2 HB9A02 5 HB9A05", "3 HB9A03"}));
    }

    const QStringList log = {"001  144 HB   HB9AAA      HB9XYZ/P    JN47CD     100"};
    const StampaLogAssente s = righeStampaLogAssente("HB9XYZ/P", "VeLK", "MARZO 2024", log, {{"144", "100", "3 su 3"}});
    e = stampaLogAssente(m.path(), m.trofeo(), "HB9XYZ/P", "MARZO 2024", log, s);
    ASSERT_TRUE(e.riuscita()) << e.errore.toStdString();
    EXPECT_EQ(e.destinazione, m.dir("pdf/stampa_0002.pdf"));
    ASSERT_EQ(leggiByte(m.trofeo("HB9XYZ_P  log assente MARZO 2024.prn"), copia), 0);
    EXPECT_EQ(copia, log[0].toLatin1() + "\r\n");
    if (test::programmaPresente(QStringLiteral("pdftotext"))) {
        const QString testo = test::testoPdf(e.destinazione);
        EXPECT_TRUE(testo.contains("Log ricostruito di HB9XYZ/P")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("punteggio teorico in 144 mhz = 100   posizione teorica 3 su 3")) << testo.toStdString();
    }

    // A print folder that is a file: the job fails and the log's copy is not written.
    m.dir.scrivi("un file", {"x"});
    stampe.emplace(m.dir("un file"));
    ASSERT_EQ(cancellaFile(m.trofeo("HB9XYZ_P  log assente MARZO 2024.prn")), 0);
    e = stampaLogAssente(m.path(), m.trofeo(), "HB9XYZ/P", "MARZO 2024", log, s);
    EXPECT_FALSE(e.riuscita());
    EXPECT_FALSE(esisteFile(m.trofeo("HB9XYZ_P  log assente MARZO 2024.prn")));
}

}  // namespace
}  // namespace velk
