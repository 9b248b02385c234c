// The category update of the log on the insertion panel: the chosen category, its band and
// the club (from "salva su log" the chosen club call) written into the log's header, and the
// panel made ready to read the corrected log again.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "insertion/inserimento_categoria.h"
#include "insertion/pannello_inserimento.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

void PannelloInserimento::Aggiorna_Click()
{
    VariabiliPrg& p = prg_;
    const QString scelta = newcate->currentText();
    // A code without a band of its own would leave the log with a category that no reading
    // accepts: it is not written.
    const auto banda = bandaDellaCategoria(scelta, p.mese.mese_contest);
    if (!banda) {
        ctx_.ui.msgBox(messaggioCategoriaSenzaBanda(scelta));
        return;
    }
    p.log.categoria = scelta;
    p.log.nome_classifica = banda->descrizione_categoria;
    p.log.banda_log = banda->banda_log;
    codicecategoria->setText(p.log.categoria);
    descrizione->setText(p.log.nome_classifica);
    impostaSfondo(codicecategoria, colori::kBianco);
    impostaSfondo(descrizione, colori::kBianco);
    impostaSfondo(Label60, colori::kVerde);
    p.log.categoria_da_aggiornare = 0;
    impostaSfondo(Aggiorna, colori::kBianco);

    QStringList righe;
    int e = leggiRigheLogRicevuto(p.log.percorso_log, righe);
    if (e == err::file_non_trovato) return;
    if (e != err::nessuno) {
        ctx_.ui.msgBox(
            conFileFallito(messaggioErroreImprevisto(e, 5, QStringLiteral(" in aggiorna "), p.versione.versione_puntata),
                           p.log.percorso_log, e));
        return;
    }
    if (List1_trovato->currentRow() < 0 && List1_trovato->count() > 0) List1_trovato->setCurrentRow(0);
    const QString trovato = List1_trovato->currentItem() ? List1_trovato->currentItem()->text() : QString();
    const std::optional<QString> clubScelto = salva_sezione_richiesta == 1 ? std::optional(trovato) : std::nullopt;
    // Rewritten through a temporary file: the log stays whole if the write fails.
    e = scriviRighe(p.log.percorso_log,
                    intestazioneAggiornata(righe, p.log.categoria, p.log.banda_log, p.log.club_dichiarato, clubScelto));
    if (clubScelto) salva_sezione_richiesta = 0;
    if (e != err::nessuno) {
        ctx_.ui.msgBox(
            conFileFallito(messaggioErroreImprevisto(e, 7, QStringLiteral(" in aggiorna "), p.versione.versione_puntata),
                           p.log.percorso_log, e));
        return;
    }

    categoria->setText(p.log.categoria);
    impostaSfondo(categoria, colori::kVerde);
    frequenza->setText(p.log.banda_log);
    impostaSfondo(frequenza, colori::kVerde);
    club->setText(trovato);
    List1_trovato->clear();
    List1_cantone->clear();
    List1_trovato->addItem(club->text());
    nome_sez->clear();
    cod_sez->clear();
    impostaSfondo(club, colori::kVerde);
    impostaSfondo(Label_list1, colori::kDiSistema);
    if (p.log.rilettura_richiesta == 1) {
        p.log.rilettura_richiesta = 0;
        caricaedi->show();
    }
    Picture3->show();
    Picture_categoria->hide();
    // The log is read again before it is inserted.
    caricaedi->show();
    Marcafile->hide();
    ctx_.menu->abilita(Voce::Marcatura, false);
    caricaedi->setFocus();
}

}  // namespace velk
