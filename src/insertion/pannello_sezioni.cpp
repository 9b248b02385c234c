// The section search of the insertion panel and the save of a club call into the log.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "insertion/pannello_inserimento.h"
#include "programma/costruzione.h"
#include "insertion/ricerca_sezione.h"

namespace velk {

void PannelloInserimento::Trova_sezione_Click()
{
    if (datrovare->text().isEmpty()) return;
    List1_trovato->clear();
    List1_cantone->clear();
    righeTrovate_.clear();
    const RisultatoRicercaSezione r = cercaSezione(datrovare->text(), prg_.liste);
    if (r.trovati.isEmpty()) {
        List1_trovato->addItem(QStringLiteral("sezione sconosciuta"));
        righeTrovate_ << -1;
        return;
    }
    List1_trovato->addItems(r.trovati);
    List1_cantone->addItems(r.cantoni);
    righeTrovate_ = r.righe;
    const QColor giallo(255, 255, 0);
    impostaSfondo(Label_list1, giallo);
    impostaSfondo(List1_trovato, giallo);
    impostaSfondo(List1_cantone, giallo);
    Label_list1->show();
    Aggiorna->hide();
}

void PannelloInserimento::List1_trovato_Click()
{
    Label32->hide();
    datrovare->setEnabled(false);
    impostaSfondo(Label_list1, colori::kDiSistema);
    impostaSfondo(salva_sez, colori::kGiallo);
    if (Callusato->text() != QLatin1String("Call usato")) salva_sez->setEnabled(true);
}

void PannelloInserimento::salva_sez_Click()
{
    // Only a club call goes into the log's club line: a section name chosen after a canton
    // search stands for its club's call, a line that names no club writes nothing.
    int riga = List1_trovato->currentRow();
    if (riga < 0 && List1_trovato->count() > 0) riga = 0;
    const QString scelta = riga >= 0 ? List1_trovato->item(riga)->text() : QString();
    const QString call = callClubDaSalvare(scelta, righeTrovate_.value(riga, -1), prg_.liste);
    if (call.isEmpty()) {
        ctx_.ui.msgBox(messaggioNessunCallClub(scelta));
        return;
    }
    List1_trovato->clear();
    List1_trovato->addItem(call);
    List1_trovato->setCurrentRow(0);
    righeTrovate_.clear();

    salva_sezione_richiesta = 1;
    Aggiorna->show();
    Aggiorna_Click();
    salva_sezione_richiesta = 0;
    Aggiorna->show();
    impostaSfondo(Label_list1, colori::kDiSistema);
    impostaSfondo(salva_sez, colori::kDiSistema);
}

}  // namespace velk
