// The QSO-record validation of the log just read, as far as the reader relies on it: the
// work copy of the records, the error and duplicate counts, the home-station QSO rule and
// the refusal of a log with a QSO with its own call.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "insertion/controllo_record_qso.h"
#include "insertion/lettura_edi.h"
#include "insertion/pannello_inserimento.h"
#include "programma/menu_flusso.h"
#include "platform/files.h"

namespace velk {

void PannelloInserimento::controlla_record_qso()
{
    VariabiliPrg& p = prg_;
    nessun_qso_nazionale = 0;
    p.nome_file = conEstensione(p.percorso_log, QStringLiteral(".ED3"));
    const EsameRecordQso esame = esaminaRecordQso(p.righe_log, p.call_stazione);
    if (scriviRighe(p.nome_file, esame.copia) != err::nessuno) {
        ctx_.ui.msgBox(messaggioInserimentoAnnullato());
        Marcafile->hide();
        p.log_rifiutato_qso = 1;
        azzera_pannello_inserimento();
        return;
    }
    p.numero_qso_contati = esame.errori;
    qsoerr->setText(QString::number(esame.errori));
    p.qso_doppi_rilevati = esame.doppi;
    doppi_rilevati->setText(QString::number(esame.doppi));
    if (esame.qsoConSeStesso >= 0) {
        ctx_.ui.msgBox(messaggioQsoConSeStesso(esame.callConSeStesso, p.call_stazione) + QLatin1Char('\r') +
                       esame.copia[esame.qsoConSeStesso] + QLatin1Char('\r') + QStringLiteral(" qso n. ") +
                       QString::number(esame.qsoConSeStesso + 1));
        ctx_.ui.msgBox(messaggioInserimentoAnnullato());
        Marcafile->hide();
        p.log_rifiutato_qso = 1;
        azzera_pannello_inserimento();
        return;
    }
    if (esame.nessunQsoNazionale) nessun_qso_nazionale = 1;
    Marcafile->show();
    ctx_.menu->abilita(Voce::Marcatura, true);
}

}  // namespace velk
