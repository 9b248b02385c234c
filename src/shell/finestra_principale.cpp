#include "shell/finestra_principale.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "contest/categorie.h"
#include "insertion/pannello_inserimento.h"
#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"
#include "shell/albero_cartelle.h"

namespace velk {

FinestraPrincipale::FinestraPrincipale(Contesto& ctx, const QString& cartellaProgramma)
    : ctx_(ctx), prg_(ctx.prg), cartellaProgramma_(cartellaProgramma)
{
    nomina(this, QStringLiteral("VELK_01_input_log"));
    ctx_.principale = this;
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    OS_versione_ = new QLabel(central);
    nomina(OS_versione_, QStringLiteral("OS_versione"));
    layout->addWidget(OS_versione_);
    pannello_ = new PannelloInserimento(ctx_, central);
    layout->addWidget(pannello_);
    layout->addStretch();
    setCentralWidget(central);
    resize(900, 640);
}

void FinestraPrincipale::Form_Load()
{
    prg_.anno_contest = Right(dataTesto(), 4);

    // Refuse a drive root as program folder.
    const QString rifiuto = rifiutoRadice(cartellaProgramma_);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto);
        ctx_.ui.endProgram();
        return;
    }
    impostaPercorsi(prg_, cartellaProgramma_);
    QDir::setCurrent(prg_.cartella_programma);

    prg_.titolo_contest = titoloContest();
    prg_.intestazione_scritta = 0;
    prg_.classifica_caricata = 0;
    prg_.unici_eseguito = 0;
    prg_.numero_not_in_log = 1;

    cartella_trofeo_esistente = trofeoEsistente(prg_.cartella_programma) ? 1 : 0;
    creaAlberoCartelle(prg_.cartella_programma, prg_.anno_contest);

    pannello_->Dir1->setPath(prg_.cartella_log_da_inserire);
    prg_.numero_log_da_inserire = pannello_->File1->listCount();
    pannello_->num_file2->setText(QString::number(prg_.numero_log_da_inserire));

    show();
}

}  // namespace velk
