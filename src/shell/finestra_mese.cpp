/*
 * Lets the user pick the contest month and year once, at the end of the start-up. Construction
 * fills the month list from nomiMesi and the year list up to the date's year. Form_Load then reads
 * the stored month to select a row and sets the year box. OK validates the label, records it in
 * the month variables, creates the year's store and writes the month files. It then hides the
 * dialog, loads the options dialog, fills it from the options file and leaves the main window
 * disabled under it.
 */
#include "shell/finestra_mese.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "programma/contesto.h"
#include "programma/menu_flusso.h"
#include "shell/controlli_avvio.h"
#include "shell/copia_annuale.h"
#include "shell/finestra_config.h"
#include "shell/mese.h"
#include "programma/opzioni.h"

namespace velk {

FinestraMese::FinestraMese(Contesto& ctx) : ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, QStringLiteral("VELK_00_Mese"));
    setWindowTitle(QStringLiteral("VELK 2020"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Seleziona il mese dello QEM da controllare"), this);
    nomina(Label1, QStringLiteral("Label1"));
    layout->addWidget(Label1);

    Mese_qem = new QGroupBox(QStringLiteral("Inserisci il mese da controllare"), this);
    nomina(Mese_qem, QStringLiteral("Mese_qem"));
    auto* g = new QGridLayout(Mese_qem);
    Combo_mese = new QComboBox(Mese_qem);
    nomina(Combo_mese, QStringLiteral("Combo_mese"));
    Combo_mese->setEditable(true);
    Combo_mese->setInsertPolicy(QComboBox::NoInsert);
    for (const NomeMese& m : nomiMesi()) Combo_mese->addItem(m.voce);
    // A placeholder: Form_Load, called at the end of the constructor, replaces it with the stored
    // or dated month.
    Combo_mese->setEditText(QStringLiteral("Gennaio"));
    Combo_anno = new QComboBox(Mese_qem);
    nomina(Combo_anno, QStringLiteral("Combo_anno"));
    Combo_anno->setEditable(true);
    Combo_anno->setInsertPolicy(QComboBox::NoInsert);
    // The years the date test admits, from 2020 to today's; today's is proposed. A later year
    // may still be typed.
    const int annoCorrente = std::max(kPrimoAnno, Right(dataTesto(), 4).toInt());
    for (int anno = kPrimoAnno; anno <= annoCorrente; ++anno) Combo_anno->addItem(QString::number(anno));
    // Selects the last item, the date's year.
    Combo_anno->setCurrentIndex(Combo_anno->count() - 1);
    OK_mese = new QPushButton(QStringLiteral("OK"), Mese_qem);
    nomina(OK_mese, QStringLiteral("OK_mese"));
    g->addWidget(Combo_mese, 0, 0);
    g->addWidget(Combo_anno, 0, 1);
    g->addWidget(OK_mese, 0, 2);
    layout->addWidget(Mese_qem);

    Label2 = new QLabel(QStringLiteral("Il programma è un continua evoluzione, l' errore è sempre in agguato. "
                                       "Segnala ogni problema. Grazie, insieme lo risolveremo."),
                        this);
    nomina(Label2, QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);

    // Typing in the month box is undone at once; a choice from its list stays.
    connect(Combo_mese->lineEdit(), &QLineEdit::textEdited, this, &FinestraMese::Combo_mese_Change);
    connect(OK_mese, &QPushButton::clicked, this, &FinestraMese::OK_mese_Click);
    resize(420, 180);
    // Runs last because it writes into both combo boxes.
    Form_Load();
}

void FinestraMese::Form_Load()
{
    const QString data = dataTesto();
    // anno_corrente is the last four characters of the date text.
    prg_.mese.anno_corrente = Right(data, 4);
    // A month already held in memory sets the year box to that month's last four characters,
    // before the file is read.
    if (!prg_.mese.mese_verifica.isEmpty()) Combo_anno->setEditText(Right(prg_.mese.mese_verifica, 4));

    const auto& mesi = nomiMesi();
    const int e = leggiMeseVerifica(prg_.percorsi.cartella_trofeo, prg_.mese.mese_verifica);
    if (e == err::nessuno) {
        // Each month's upper-case name joined to anno_contest is matched against the stored label.
        // On a match the row and name are kept; with no match both keep their previous values.
        for (size_t i = 0; i < mesi.size(); ++i)
            if (mesi[i].maiuscolo + prg_.mese.anno_contest == prg_.mese.mese_verifica) {
                indice_mese = int(i);
                prg_.mese.mese_scelto = mesi[i].maiuscolo;
            }
    } else if (e == err::file_non_trovato || e == err::percorso_non_trovato) {
        // Without a month file the row comes from the date; a negative row leaves indice_mese and
        // mese_scelto unchanged.
        const int riga = rigaMeseDaData(data);
        if (riga >= 0) {
            indice_mese = riga;
            prg_.mese.mese_scelto = mesi[size_t(riga)].maiuscolo;
        }
    } else {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(e, 30, QStringLiteral(" FORM  load   Contatta l' autore del software_"),
                                                                prg_.versione.versione_puntata),
                                      fileMeseVerifica(prg_.percorsi.cartella_trofeo), e));
        // After an unexpected error the boxes stay as the constructor and the year line set them.
        return;
    }
    // anno_contest becomes the stored label's last four characters.
    prg_.mese.anno_contest = Right(prg_.mese.mese_verifica, 4);
    Combo_mese->setEditText(prg_.mese.mese_scelto.toUpper());
    // Reselects row indice_mese, replacing the text just written with that item's own text.
    Combo_mese_Change();
    // mese_verifica now holds the two box texts joined as they stand; OK_mese_Click builds it
    // again with a space between them.
    prg_.mese.mese_verifica = Combo_mese->currentText() + Combo_anno->currentText();
}

void FinestraMese::Combo_mese_Change()
{
    // Called on every typed character, it puts back the item at indice_mese, so only a choice from
    // the list changes the month.
    Combo_mese->setCurrentIndex(indice_mese);
    Combo_mese->setEditText(Combo_mese->itemText(indice_mese));
}

void FinestraMese::OK_mese_Click()
{
    prg_.mese.mese_scelto = Combo_mese->currentText().toUpper();
    const QString anno = Combo_anno->currentText();
    // E.g. "Marzo" with year "2021" gives "MARZO 2021" after toUpper and Trim.
    const QString etichetta = Trim(prg_.mese.mese_scelto) + QLatin1Char(' ') + anno;
    // A label that names no month would name files that nothing finds again: nothing is
    // created or written for it, and the user may choose again.
    if (!etichettaMeseValida(etichetta)) {
        ctx_.ui.msgBox(messaggioMeseNonValido(etichetta));
        return;
    }
    prg_.mese.mese_verifica = etichetta;
    prg_.mese.anno_contest = anno;
    // The store of the chosen year is made first; a year before 2020 is refused after it.
    creaCartella(cartellaAnnuale(prg_.mese.anno_contest));
    // The caption changes only when a menu exists.
    if (ctx_.menu) ctx_.menu->intitola(Voce::Carica_classifica, testoVoceCopiaAnnuale(prg_.mese.anno_contest));
    for (const NomeMese& m : nomiMesi())
        if (m.maiuscolo + prg_.mese.anno_contest == prg_.mese.mese_verifica) prg_.mese.mese_inglese = m.inglese + anno;
    prg_.mese.mese_attuale = prg_.mese.mese_verifica;
    prg_.mese.mese_contest = prg_.mese.mese_verifica.toUpper();
    // The comparison is between strings; for four-digit years it follows numeric order, e.g.
    // "2019" sorts before "2020".
    if (prg_.mese.anno_contest < QLatin1String("2020")) {
        ctx_.ui.msgBox(messaggioAnnoNonAmmesso(), Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
        return;
    }

    // fallito starts as the verify file's path; scriviFileMese may replace it with the file that
    // failed, so the message names that file.
    QString fallito = fileMeseVerifica(prg_.percorsi.cartella_trofeo);
    int e = scriviFileMeseVerifica(prg_.percorsi.cartella_trofeo, prg_.mese.mese_verifica);
    // The month files are written only after the verify file was written without error.
    if (e == err::nessuno) e = scriviFileMese(prg_.percorsi.cartella_trofeo, prg_.mese.mese_verifica, &fallito);
    if (e == err::nessuno) {
        prg_.mese.mese_assegnato = 1;
        if (ctx_.principale) ctx_.principale->setWindowTitle(captionPrincipale(prg_));
    } else if (e != err::file_non_trovato && e != err::accesso_percorso && e != err::percorso_non_trovato) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(e, 60, QStringLiteral(" FORM  OK   Contatta l' autore del software_"),
                                                                prg_.versione.versione_puntata),
                                      fallito, e));
        return;
    }

    hide();
    // The dialog is disabled as well as hidden, so it takes no further input once the month is
    // confirmed.
    setEnabled(false);
    if (ctx_.principale) {
        ctx_.principale->setEnabled(true);
        ctx_.principale->show();
        ctx_.principale->activateWindow();
    }
    // The options dialog is shown before the options are read. On a missing file it keeps its
    // constructor's states and the main window stays enabled.
    auto* config = ctx_.finestre.carica<FinestraConfig>(QStringLiteral("VELK_00_Config"));
    config->show();
    const int o = leggiOpzioni(prg_.percorsi.cartella_programma, prg_);
    if (o == err::file_non_trovato) return;
    if (o != err::nessuno) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(o, 110, QStringLiteral(" FORM  OK   Contatta l' autore del software_"),
                                                                prg_.versione.versione_puntata),
                                      percorsoOpzioni(prg_.percorsi.cartella_programma), o));
        return;
    }
    // Only after a successful read do the labels show the file's values; the main window is then
    // disabled again until the options dialog's OK.
    config->applicaOpzioni();
    mostraFinestra(config);
    if (ctx_.principale) ctx_.principale->setEnabled(false);
}

void FinestraMese::closeEvent(QCloseEvent* e)
{
    e->ignore();
}

}  // namespace velk
