// The contact row of the ranking sheets: the contest's own address, from the settings of the
// program folder, and never an address the program makes up.

#include <gtest/gtest.h>

#include "testutil.h"
#include "workbooks/layout_foglio.h"

using namespace velk;
using velk::test::CartellaTemporanea;

TEST(RigaContatto, IndirizzoDalleImpostazioni)
{
    struct Caso {
        const char* nome;
        QStringList conf;  // velk.conf; empty: no file
        const char* ambiente;  // VELK_CONTACT_EMAIL; null: not set
        const char* atteso;
    };
    const Caso casi[] = {
        {"nothing set", {}, nullptr, "Info VeLK: "},
        {"velk.conf", {"update_url=", "contact_email=gare@example.net"}, nullptr, "Info VeLK: gare@example.net"},
        {"blanks around key and value", {" contact_email =  gare@example.net  "}, nullptr,
         "Info VeLK: gare@example.net"},
        {"key named without a value", {"contact_email="}, nullptr, "Info VeLK: "},
        {"another key only", {"update_url=http://127.0.0.1/"}, nullptr, "Info VeLK: "},
        {"environment", {}, "classifiche@example.net", "Info VeLK: classifiche@example.net"},
        {"environment over velk.conf", {"contact_email=gare@example.net"}, "classifiche@example.net",
         "Info VeLK: classifiche@example.net"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea dir;
        if (!c.conf.isEmpty()) dir.scrivi(QStringLiteral("velk.conf"), c.conf);
        if (c.ambiente) qputenv("VELK_CONTACT_EMAIL", c.ambiente);
        else qunsetenv("VELK_CONTACT_EMAIL");
        EXPECT_EQ(rigaContatto(dir.path()), QString::fromUtf8(c.atteso));
    }
    qunsetenv("VELK_CONTACT_EMAIL");
}
