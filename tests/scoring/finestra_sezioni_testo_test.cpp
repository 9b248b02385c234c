#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "contest/nomi_file.h"
#include "mese_sezioni.h"
#include "platform/files.h"
#include "scoring/finestra_sezioni_testo.h"

namespace velk {
namespace {

using test::MeseSezioni;

QStringList voci(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

TEST(FinestraSezioniTesto, CaricamentoEControlli)
{
    MeseSezioni m;
    FinestraSezioniTesto w(m.ctx);
    EXPECT_EQ(w.objectName(), QStringLiteral("VELK_10_sezioni_testo"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("R I V U R   Ver. 2021-101   Classifica Sezioni marzo 2024"));
    EXPECT_EQ(w.start_calcolo->text(), QStringLiteral("Start calcolo"));
    EXPECT_EQ(w.Chiudi->text(), QStringLiteral("chiudi"));
    EXPECT_TRUE(
        w.Label33->text().startsWith(QLatin1String("Gli avvisi di mancanza classifica di banda NON precludono")));
    EXPECT_EQ(w.LC_sez->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(w.LC_sez->count(), 0);
    for (QWidget* nascosto : std::initializer_list<QWidget*>{w.Lista_sez, w.stampa_sez, w.orizzontale, w.verticale})
        EXPECT_TRUE(nascosto->isHidden()) << nascosto->objectName().toStdString();
    EXPECT_TRUE(w.orizzontale->isChecked());
}

// The run from its button: the list ends with what the detail file of the month holds, the
// hidden list with the scored sections; "chiudi" gives the main window back.
TEST(FinestraSezioniTesto, CalcoloEChiusura)
{
    MeseSezioni m;
    m.principale.hide();
    m.principale.setEnabled(false);
    FinestraSezioniTesto w(m.ctx);
    w.show();
    w.start_calcolo->click();

    EXPECT_EQ(w.esito.fine, FineCalcoloSezioni::Completato);
    EXPECT_EQ(voci(w.LC_sez), m.leggiFile(m.sezioni(kFileDettaglioClassifica)));
    EXPECT_EQ(voci(w.Lista_sez).size(), 4);
    EXPECT_TRUE(voci(w.Lista_sez).first().startsWith(QLatin1String("Berna")));
    EXPECT_TRUE(w.Frame_err_cla->isVisible());

    // A second run starts from an empty list and asks before replacing the annual copy.
    m.ui.queue(QStringLiteral("no"));
    w.start_calcolo->click();
    EXPECT_EQ(voci(w.LC_sez), m.leggiFile(m.sezioni(kFileDettaglioClassifica)));
    EXPECT_EQ(m.ui.texts().filter(QStringLiteral("Clicca per i dettagli.")).size(), 2);

    w.Chiudi->click();
    EXPECT_TRUE(w.isHidden());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(m.principale.isVisible());
    EXPECT_TRUE(m.principale.isEnabled());
}

}  // namespace
}  // namespace velk
