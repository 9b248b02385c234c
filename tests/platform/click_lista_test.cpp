#include <QListView>
#include <QListWidget>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/click_lista.h"

using namespace velk;

namespace {

const QStringList kVoci = {QStringLiteral("HB9AAA"), QStringLiteral("HB9BBB"), QStringLiteral("HB9CCC"),
                           QStringLiteral("HB9DDD")};

// What a wired list did: the rows its Click received, in order.
struct Registro {
    std::vector<int> righe;
    void collega(QAbstractItemView* l)
    {
        collegaClickLista(l, [this](const QModelIndex& i) { righe.push_back(i.row()); });
    }
};

void clicSulla(QAbstractItemView* l, int riga)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(riga, 0)).center());
}

}  // namespace

// The keys that move the selection click the entry they reach, as the mouse does; a key that
// moves nothing, and every change made by the program, click nothing.
TEST(ClickLista, TastieraComeMouse)
{
    struct Passo {
        const char* cosa;
        std::function<void(QListWidget&)> fai;
        std::vector<int> attese;  // the rows clicked by this step
    };
    const std::vector<Passo> passi = {
        {"mouse on row 1", [](QListWidget& l) { clicSulla(&l, 1); }, {1}},
        {"Down", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Down); }, {2}},
        {"Up", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Up); }, {1}},
        {"End", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_End); }, {3}},
        {"Down at the end", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Down); }, {}},
        {"the program selects", [](QListWidget& l) { l.setCurrentRow(0); }, {}},
        {"Home on the first", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Home); }, {}},
        // The search by letters: each key that moves the selection clicks where it arrives.
        {"letters", [](QListWidget& l) { QTest::keyClicks(&l, QStringLiteral("HB9C")); }, {1, 2}},
        {"mouse on the row selected", [](QListWidget& l) { clicSulla(&l, 2); }, {2}},
        {"the program clears", [](QListWidget& l) { l.clear(); l.addItems(kVoci); l.setCurrentRow(3); }, {}},
        {"Up after the refill", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Up); }, {2}},
    };
    QListWidget l;
    l.addItems(kVoci);
    l.resize(200, 200);
    l.show();
    Registro r;
    r.collega(&l);
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.cosa);
        r.righe.clear();
        p.fai(l);
        EXPECT_EQ(r.righe, p.attese);
    }
}

// A list that clicks at every change of its selection: the program's own choice clicks, the
// keys click once each, a click on the entry already selected and an emptied list do not.
TEST(ClickLista, OgniSelezione)
{
    QListWidget l;
    l.addItems(kVoci);
    l.resize(200, 200);
    l.show();
    std::vector<int> righe;
    collegaClickLista(&l, [&](const QModelIndex& i) { righe.push_back(i.row()); }, ModoClickLista::OgniSelezione);
    l.setCurrentRow(2);
    QTest::keyClick(&l, Qt::Key_Down);
    clicSulla(&l, 3);
    clicSulla(&l, 0);
    l.clear();
    EXPECT_EQ(righe, (std::vector<int>{2, 3, 0}));
}

// A list over a model keeps its Click when the model is replaced after the wiring.
TEST(ClickLista, ModelloSostituito)
{
    QListView l;
    QStringListModel primo(kVoci), secondo(kVoci);
    l.setModel(&primo);
    l.resize(200, 200);
    l.show();
    Registro r;
    r.collega(&l);
    l.setCurrentIndex(primo.index(0, 0));
    QTest::keyClick(&l, Qt::Key_Down);
    l.setModel(&secondo);
    l.setCurrentIndex(secondo.index(2, 0));
    QTest::keyClick(&l, Qt::Key_Down);
    clicSulla(&l, 0);
    EXPECT_EQ(r.righe, (std::vector<int>{1, 3, 0}));
}
