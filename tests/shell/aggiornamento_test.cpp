/*
 * Tests of the check for a newer build. A local HTTP site (SitoLocale) serves a chosen body and
 * status, and the check compares the published number with the running build "101". Further tests
 * cover the failures that end the check, the text announcing a new version, and reading the update
 * address from the environment and from a settings file.
 */
#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "platform/impostazioni.h"
#include "platform/rete.h"
#include "shell/aggiornamento.h"
#include "sito_locale.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;
using velk::test::SitoLocale;


TEST(Aggiornamento, PublishedBuildAgainstTheRunningOne)
{
    struct Caso {
        QByteArray corpo;
        EsitoAggiornamento esito;
    };
    // Only a number above 101 means a new version. A trailing CRLF is accepted, while an HTML page
    // or an empty body counts as no news.
    const Caso casi[] = {
        {"102", EsitoAggiornamento::NuovaVersione},
        {"102\r\n", EsitoAggiornamento::NuovaVersione},
        {"101", EsitoAggiornamento::NessunaNovita},
        {"100", EsitoAggiornamento::NessunaNovita},
        {"<html>errore</html>", EsitoAggiornamento::NessunaNovita},
        {"", EsitoAggiornamento::NessunaNovita},
    };
    for (const Caso& c : casi) {
        SitoLocale sito(c.corpo);
        const RisultatoAggiornamento r = controllaAggiornamento(sito.base(), "101");
        EXPECT_EQ(r.esito, c.esito) << c.corpo.toStdString();
        // Every request asks for the same fixed path under the base address.
        EXPECT_TRUE(sito.richiesta().startsWith("GET /orvan/versione_orvan_velk.txt ")) << sito.richiesta().toStdString();
    }
    // The base address may come with or without its final "/".
    SitoLocale nuovo("102");
    QString base = nuovo.base();
    base.chop(1);
    const RisultatoAggiornamento r = controllaAggiornamento(base, "101");
    EXPECT_EQ(r.esito, EsitoAggiornamento::NuovaVersione);
    // The text of the result holds the published number without line ends.
    EXPECT_EQ(r.testo, "102");
}

TEST(Aggiornamento, FailuresEndTheCheckQuicklyAndQuietly)
{
    SitoLocale mancante("non trovato", 404);
    // A 404 from a working site is an error, not "not online".
    EXPECT_EQ(controllaAggiornamento(mancante.base(), "101").esito, EsitoAggiornamento::Errore);

    // No address: no check at all.
    EXPECT_EQ(controllaAggiornamento("", "101").esito, EsitoAggiornamento::NonInLinea);
    EXPECT_FALSE(IsOnline(""));

    // A port where nobody listens, and an address that does not answer: a few seconds at most.
    quint16 porta = 0;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        porta = s.serverPort();
    }
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(controllaAggiornamento(QStringLiteral("http://127.0.0.1:%1/").arg(porta), "101").esito,
              EsitoAggiornamento::NonInLinea);
    // (Some networks answer for any address; then the download itself fails.)
    const EsitoAggiornamento lontano = controllaAggiornamento("http://10.255.255.1:81/", "101").esito;
    EXPECT_TRUE(lontano == EsitoAggiornamento::NonInLinea || lontano == EsitoAggiornamento::Errore);
    // Both failing attempts together must take less than four seconds.
    EXPECT_LT(t.elapsed(), 4000);
}

TEST(Aggiornamento, NewVersionMessage)
{
    // The published "102" is shown with dots, as "1.0.2", beside the running "1.0.1".
    EXPECT_EQ(messaggioNuovaVersione("1.0.1", "102"),
              " ATTENZIONE , una nuova versione è disponibile. \r versione in uso  1.0.1     Nuova versione  1.0.2\r"
              " LA nuova versione è on line perchè sono stati riscontrati e corretti degli errori \r"
              " E' consigliabile utilizzare sempre l' ultima versione disponibile.\r \r"
              " Ciò non comporta una nuova installazione, scarica la versione aggiornata\r"
              " e mettila al posto di quella obsoleta");
}

TEST(Impostazioni, EnvironmentThenFile)
{
    CartellaTemporanea tmp;
    EXPECT_TRUE(impostazione(tmp.path(), chiave::urlAggiornamento).isEmpty());
    tmp.scrivi("velk.conf", {"# sito", "update_url = http://example.invalid/"});
    EXPECT_EQ(impostazione(tmp.path(), chiave::urlAggiornamento), "http://example.invalid/");
    // The variable set, even to an empty value, overrides the file; it is removed again so other
    // tests see the file alone.
    qputenv("VELK_UPDATE_URL", "");
    EXPECT_TRUE(impostazione(tmp.path(), chiave::urlAggiornamento).isEmpty());
    qunsetenv("VELK_UPDATE_URL");
}
