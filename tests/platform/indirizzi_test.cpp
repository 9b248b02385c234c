// The browser open of the platform as the scripted dialogs record it, and the settings with
// a default.

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/impostazioni.h"
#include "testutil.h"

namespace velk {
namespace {

TEST(Browser, IndirizziRegistratiSenzaBrowser)
{
    ScriptedDialogs ui;
    QStringList stampati;
    // Each shown dialog is formatted into stampati, so its first entry shows how a browser open is
    // recorded: "[browser] " and then the URL as given, with %2F kept.
    ui.onShown = [&](const DialogRecord& r) { stampati << formatDialogRecord(r); };
    ui.openUrl("https://www.qrz.com/db/HB9ABC%2FP");
    ui.msgBox(" fatto");
    ui.openUrl("https://www.k7fry.com/grid/?qth=JN45AB&t=n");
    // Only the two browser opens are listed, in order; the message box shown between them is not.
    EXPECT_EQ(ui.openedUrls(),
              (QStringList{"https://www.qrz.com/db/HB9ABC%2FP", "https://www.k7fry.com/grid/?qth=JN45AB&t=n"}));
    EXPECT_EQ(stampati.first(), "[browser] https://www.qrz.com/db/HB9ABC%2FP");
    EXPECT_TRUE(ui.anyContains("qth=JN45AB"));
    EXPECT_TRUE(ui.failure().isEmpty());
}

TEST(Impostazioni, PredefinitaSoloSeLaChiaveManca)
{
    test::CartellaTemporanea dir;
    // Cleared first because a set VELK_LOOKUP_CALL_URL wins over both the file and the default, as
    // checked below.
    qunsetenv("VELK_LOOKUP_CALL_URL");
    const QString predefinita = "https://predefinita.example";
    EXPECT_EQ(impostazione(dir.path(), chiave::urlRicercaCall, predefinita), predefinita);
    // The key matches whatever its letter case, and blanks around the name and value are dropped.
    dir.scrivi("velk.conf", {"update_url=http://agg.example", "LOOKUP_CALL_URL = http://call.example "});
    EXPECT_EQ(impostazione(dir.path(), chiave::urlRicercaCall, predefinita), "http://call.example");
    dir.scrivi("velk.conf", {"lookup_call_url="});
    // A key that is present with an empty value gives the empty string, not the default.
    EXPECT_EQ(impostazione(dir.path(), chiave::urlRicercaCall, predefinita), "");
    qputenv("VELK_LOOKUP_CALL_URL", "http://env.example");
    EXPECT_EQ(impostazione(dir.path(), chiave::urlRicercaCall, predefinita), "http://env.example");
    qunsetenv("VELK_LOOKUP_CALL_URL");
    // With no default given, a key missing from the file gives the empty string.
    EXPECT_EQ(impostazione(dir.path(), chiave::urlMappaLocatore), "");
}

}  // namespace
}  // namespace velk
