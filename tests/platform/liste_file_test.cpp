#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "platform/liste_file.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

QStringList voci(const QListWidget& l)
{
    QStringList v;
    for (int i = 0; i < l.count(); ++i) v << l.item(i)->text();
    return v;
}

}  // namespace

// The open folder shows where it lies: its ancestors from the root down, itself selected,
// then its subfolders (names beginning with "." too); an entry opens its folder.
TEST(ListaCartelle, PercorsoESottocartelle)
{
    CartellaTemporanea tmp;
    for (const char* c : {"prog/02_Log_ricalcolati", "prog/01_Log_da_RICALCOLARE", "prog/.nascosta", "prog/Trofeo_VELK/2HB"})
        ASSERT_TRUE(QDir().mkpath(tmp(QLatin1String(c))));
    tmp.scrivi(QStringLiteral("prog/file.edi"), {QStringLiteral("x")});

    FolderList l;
    QSignalSpy cambi(&l, &FolderList::changed);
    l.setPath(tmp(QStringLiteral("PROG")));  // found whatever the letter case
    ASSERT_EQ(cambi.size(), 1);
    EXPECT_EQ(cambi[0][0].toString(), tmp(QStringLiteral("prog")));

    QStringList attese{QStringLiteral("/")};
    attese << tmp.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    attese << QStringLiteral("prog");
    const int aperta = int(attese.size()) - 1;
    attese << QStringLiteral(".nascosta") << QStringLiteral("01_Log_da_RICALCOLARE") << QStringLiteral("02_Log_ricalcolati")
           << QStringLiteral("Trofeo_VELK");
    EXPECT_EQ(voci(l), attese);
    EXPECT_EQ(l.openIndex(), aperta);
    EXPECT_EQ(l.currentRow(), aperta);
    EXPECT_EQ(l.folder(0), QStringLiteral("/"));
    EXPECT_EQ(l.folder(aperta), tmp(QStringLiteral("prog")));
    EXPECT_EQ(l.folder(aperta + 4), tmp(QStringLiteral("prog/Trofeo_VELK")));
    EXPECT_EQ(l.folder(l.count()), QString());

    // A subfolder opens, and so does an ancestor.
    emit l.itemActivated(l.item(aperta + 4));
    EXPECT_EQ(l.path(), tmp(QStringLiteral("prog/Trofeo_VELK")));
    EXPECT_EQ(l.item(l.openIndex())->text(), QStringLiteral("Trofeo_VELK"));
    EXPECT_EQ(l.item(l.openIndex() + 1)->text(), QStringLiteral("2HB"));
    emit l.itemActivated(l.item(l.openIndex() - 1));
    EXPECT_EQ(l.path(), tmp(QStringLiteral("prog")));
    EXPECT_EQ(cambi.size(), 3);

    // The root holds nothing above it.
    l.setPath(QStringLiteral("/"));
    EXPECT_EQ(l.item(0)->text(), QStringLiteral("/"));
    EXPECT_EQ(l.openIndex(), 0);
}
