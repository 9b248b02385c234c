// The category update of the log on the insertion panel: writes the chosen category, its
// band and (from "salva su log") the chosen club call into the log's header.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "contest/vb.h"
#include "insertion/controlli_intestazione.h"
#include "insertion/pannello_inserimento.h"
#include "programma/menu_flusso.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

void PannelloInserimento::Aggiorna_Click()
{
    VariabiliPrg& p = prg_;
    p.log.categoria = newcate->currentText();
    if (const auto cla = classificaDi(p.log.categoria)) {
        p.log.nome_classifica = cla->nome + LCase(p.mese.mese_contest);
        p.log.banda_log = cla->banda;
    }
    codicecategoria->setText(p.log.categoria);
    descrizione->setText(p.log.nome_classifica);
    p.log.categoria_da_aggiornare = 0;

    QStringList righe;
    int e = leggiRighe(p.log.percorso_log, righe);
    if (e == err::file_non_trovato) return;
    if (e != err::nessuno) {
        ctx_.ui.msgBox(messaggioErroreImprevisto(e, 5, QStringLiteral(" in aggiorna "), p.versione.versione_puntata));
        return;
    }
    if (List1_trovato->currentRow() < 0 && List1_trovato->count() > 0) List1_trovato->setCurrentRow(0);
    const QString scelta = List1_trovato->currentItem() ? List1_trovato->currentItem()->text() : QString();
    QStringList nuove;
    for (QString riga : righe) {
        if (UCase(riga).contains(QLatin1String("PSECT="))) riga = QStringLiteral("PSect=") + p.log.categoria;
        if (UCase(riga).contains(QLatin1String("PBAND="))) riga = QStringLiteral("PBand=") + p.log.banda_log;
        if (salva_sezione_richiesta == 1 && UCase(riga).contains(QLatin1String("PCLUB="))) {
            riga = QStringLiteral("PClub=") + scelta;
            salva_sezione_richiesta = 0;
        }
        if (!riga.isEmpty()) nuove << riga;
    }
    e = scriviRighe(p.log.percorso_log, nuove);
    if (e != err::nessuno) {
        ctx_.ui.msgBox(messaggioErroreImprevisto(e, 7, QStringLiteral(" in aggiorna "), p.versione.versione_puntata));
        return;
    }

    if (!scelta.isEmpty()) club->setText(scelta);
    List1_trovato->clear();
    List1_cantone->clear();
    List1_trovato->addItem(club->text());
    nome_sez->clear();
    cod_sez->clear();
    p.log.rilettura_richiesta = 0;
    Picture3->show();
    Picture_categoria->hide();
    // The log is read again before it is inserted.
    caricaedi->show();
    Marcafile->hide();
    ctx_.menu->abilita(Voce::Marcatura, false);
    caricaedi->setFocus();
}

}  // namespace velk
