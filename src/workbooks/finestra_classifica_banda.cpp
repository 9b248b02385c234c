#include "workbooks/finestra_classifica_banda.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

FinestraClassificaBanda::FinestraClassificaBanda(Contesto& ctx) : ctx_(ctx)
{
    nomina(this, QStringLiteral("VELK_15_class_banda"));
    auto* l = new QVBoxLayout(this);
    torna_casa = crea<QPushButton>(this, QStringLiteral("torna_casa"), QStringLiteral("esci"));
    Frame1 = crea<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Esporta classifica"));
    l->addWidget(Frame1);
    l->addWidget(torna_casa);
    auto* f = new QVBoxLayout(Frame1);

    avviso_PDF = crea<QLineEdit>(Frame1, QStringLiteral("avviso_PDF"),
                                 QStringLiteral("Il file PDF è stato creato e posto nella directory principale, dove "
                                                "c'è il programma ORVAN QEM"));
    avviso_PDF->hide();
    Crea_PDF = crea<QGroupBox>(Frame1, QStringLiteral("Crea_PDF"), QStringLiteral(" Automatic PDF creator"));
    auto* pdf = new QVBoxLayout(Crea_PDF);
    Check5 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check5"), QStringLiteral("2K3 e UP Crea PDF"));
    Check4 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check4"), QStringLiteral("1K3 Mhz Crea PDF"));
    Check3 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check3"), QStringLiteral("432 MHz Crea PDF"));
    Check2 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check2"), QStringLiteral("144 MHz Crea PDF"));
    Check1 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check1"), QStringLiteral("50  MHz Crea PDF "));
    for (QCheckBox* c : {Check5, Check4, Check3, Check2, Check1}) pdf->addWidget(c);
    Crea_PDF->hide();
    Check8 = crea<QCheckBox>(Frame1, QStringLiteral("Check8"), QStringLiteral("Testo"));
    Check8->hide();
    crea_cla_band_xls_01 = crea<QPushButton>(Frame1, QStringLiteral("crea_cla_band_xls_01"));
    Bar1 = crea<QProgressBar>(Frame1, QStringLiteral("Bar1"));
    Bar1->setMaximum(54);
    Frame_graf_txt = crea<QGroupBox>(Frame1, QStringLiteral("Frame_graf_txt"));
    auto* g = new QVBoxLayout(Frame_graf_txt);
    SI_testo = crea<QRadioButton>(Frame_graf_txt, QStringLiteral("SI_testo"), QStringLiteral("TESTO"));
    g->addWidget(SI_testo);
    NO_stat = crea<QRadioButton>(Frame1, QStringLiteral("NO_stat"), QStringLiteral("NO statistica"));
    SI_stat = crea<QRadioButton>(Frame1, QStringLiteral("SI_stat"), QStringLiteral("SI statistica"));
    NO_stat->setChecked(true);
    LBL_tempo = crea<QLabel>(Frame1, QStringLiteral("LBL_tempo"));
    LBL_stato = crea<QLabel>(Frame1, QStringLiteral("LBL_stato"), QStringLiteral("Avanzamento stato"));
    LBL_stato->hide();
    for (QWidget* w : {static_cast<QWidget*>(avviso_PDF), static_cast<QWidget*>(Crea_PDF),
                       static_cast<QWidget*>(Check8), static_cast<QWidget*>(crea_cla_band_xls_01),
                       static_cast<QWidget*>(Bar1), static_cast<QWidget*>(Frame_graf_txt),
                       static_cast<QWidget*>(NO_stat), static_cast<QWidget*>(SI_stat), static_cast<QWidget*>(LBL_tempo),
                       static_cast<QWidget*>(LBL_stato)})
        f->addWidget(w);
    connect(torna_casa, &QPushButton::clicked, this, &FinestraClassificaBanda::torna_casa_Click);
}

void FinestraClassificaBanda::preparaApertura(bool officePresente, bool word14Presente)
{
    if (officePresente) {
        if (!word14Presente) Check5->setChecked(false);
        NO_stat->setChecked(true);
        SI_stat->setChecked(false);
        Frame_graf_txt->setVisible(true);
        SI_testo->setChecked(true);
        LBL_stato->setVisible(false);
        Bar1->setVisible(false);
        Crea_PDF->setVisible(false);
        Check8->setChecked(false);
    }
    crea_cla_band_xls_01->setVisible(true);
    for (QCheckBox* c : {Check1, Check2, Check3, Check4}) c->setChecked(true);
    LBL_tempo->clear();
    avviso_PDF->setVisible(false);
}

void FinestraClassificaBanda::torna_casa_Click()
{
    hide();
    ctx_.tornaAlMenu();
}

void FinestraClassificaBanda::closeEvent(QCloseEvent* e)
{
    e->ignore();
    torna_casa_Click();
}

}  // namespace velk
