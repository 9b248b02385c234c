// The insertion panel's side of a reading: the choice of the log, what the reading found
// shown in the boxes and colours, a refused log moved, the commands made ready for the next
// step, and the automatic run that reads and inserts the whole inbox.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "insertion/controlli_log.h"
#include "insertion/inserimento_categoria.h"
#include "insertion/lettura_edi.h"
#include "insertion/lettura_log.h"
#include "insertion/pannello_inserimento.h"
#include "platform/errors.h"
#include "platform/eventi.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/liste_file.h"
#include "platform/paths.h"
#include "platform/tasto_esc.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

using namespace colori;

namespace {

QColor coloreDi(ColoreCasella c)
{
    switch (c) {
    case ColoreCasella::bianco: return kBianco;
    case ColoreCasella::rosso: return kRosso;
    case ColoreCasella::verde: return kVerde;
    case ColoreCasella::giallo: return kGiallo;
    case ColoreCasella::invariato: break;
    }
    return {};
}

}  // namespace

// ---- the command and the automatic run ------------------------------------------------------------------

void PannelloInserimento::caricaedi_Click()
{
    // The run lets pending events through between two logs; a second press meanwhile is
    // not a second run.
    if (inCorso_) return;
    inCorso_ = true;
    tastoEsc_->avvia();
    PassoEventi eventi;
    // The logs of one run share the syncing of their files to disk.
    const SerieDiModifiche serie;
    for (;;) {
        const bool finita = leggiLog();
        if (ctx_.ui.ended() || !finita || !turbo->isChecked()) break;
        // A log that passed and is still in the inbox was not inserted: reading it again
        // would not end. (Another log whose name differs only in letter case is not it.)
        if (esisteFileConQuelNome(prg_.log.percorso_log)) break;
        eventi.forse();
    }
    tastoEsc_->ferma();
    inCorso_ = false;
}

// ---- one reading ---------------------------------------------------------------------------------------------

bool PannelloInserimento::leggiLog()
{
    for (QWidget* w : {static_cast<QWidget*>(Rem1), static_cast<QWidget*>(Callusato), static_cast<QWidget*>(Nomedelfile)})
        impostaSfondo(w, kDiSistema);
    // One look at the inbox: the old work copies go, and what stays tells whether a log waits.
    const QString cartellaInbox = risolvi(prg_.percorsi.cartella_log_da_inserire);
    const QStringList restano = cancellaCopieDiLavoro(cartellaInbox);
    if (restano.isEmpty()) {
        for (Voce v : {Voce::Inserire_log, Voce::Inserire_log_5HB}) {
            ctx_.menu->abilita(v, false);
            ctx_.menu->spunta(v);
        }
        aggiornaConteggio();
        ctx_.ui.msgBox(messaggioInboxVuota());
        azzera_pannello_inserimento();
        Ins_auto->setChecked(false);
        turbo->setChecked(false);
        Check_AUT_entry->setChecked(false);
        info_turbo->hide();
        File1->hide();
        return false;
    }
    if (prg_.mese.mese_assegnato == 0) {
        ctx_.ui.msgBox(messaggioMeseNonAssegnato());
        return false;
    }

    azzera_pannello_inserimento();
    Inserimento_OK->hide();
    for (QWidget* w : {doppi_rilevati, categoria, frequenza, finale, QRB, locusato, asl, potenza}) impostaSfondo(w, kBianco);
    impostaColoreTesto(finale, kVerdeScuro);
    impostaSfondo(Label60, kDiSistema);
    impostaSfondo(caricaedi, kRossoChiaro);
    impostaSfondo(Marcafile, kAzzurroChiaro);
    ctx_.menu->abilita(Voce::aggiorna_categoria, false);

    // Choice of the log.
    QString percorso;
    std::optional<MessageSubject> soggetto;
    // The list of the inbox shows what that one look found.
    if (Check_AUT_entry->isChecked() && File1->listCount() > 0) {
        if (stessaCartella(File1->path(), cartellaInbox))
            File1->mostraElenco(restano);
        else
            File1->refresh();
    }
    if (Check_AUT_entry->isChecked() && File1->listCount() > 0) {
        File1->show();
        File1->setListIndex(0);
        percorso = unisci(Dir1->path(), File1->fileName());
        // The program chose the log, and a batch reads many: each message of its reading and
        // insertion names it.
        soggetto.emplace(ctx_.ui, File1->fileName(), QStringLiteral(" Log : ") + File1->fileName());
        caricaedi->setFocus();
        if (tastoEsc_->premuto()) {
            tastoEsc_->azzera();
            turbo->setChecked(false);
        }
    } else {
        const auto scelto = ctx_.ui.openFileName(QDir::currentPath(), prg_.percorsi.cartella_log_da_inserire,
                                                 QStringLiteral("fileedi (*.edi);;*.ed2 (*.ed2);;*.ed3 (*.ed3)"));
        if (!scelto || scelto->isEmpty()) return false;
        percorso = *scelto;
    }

    // The reading of the log and, in an automatic run, its insertion are one change of the
    // month's files: stopped in the middle, the next start takes it back and the log waits in
    // the inbox as before; failed, it is taken back at once.
    Modifica modifica(prg_.percorsi.cartella_programma,
                      (Ins_auto->isChecked() ? QStringLiteral("lettura e inserimento del log ")
                                             : QStringLiteral("lettura del log ")) +
                          QFileInfo(percorso).fileName(),
                      daFareLogInterrotto());
    modifica_ = &modifica;
    const EsitoLettura r = velk::leggiLog(percorso, ambienteLettura(prg_, libreria_), prg_.log, ctx_.ui);
    bool finita = false;
    if (!ctx_.ui.ended()) {
        mostraLettura(r);
        finita = concludiLettura(r);
    }
    modifica_ = nullptr;
    if (const int e = modifica.concludi(); e != err::nessuno) {
        fallimentoGenerale(messaggioOperazioneFile(QStringLiteral("rendere durevoli i file del log ") +
                                                       QFileInfo(percorso).fileName(),
                                                   prg_.percorsi.cartella_programma, e));
        return false;
    }
    return finita;
}

// The boxes and colours of what the reading found.
void PannelloInserimento::mostraLettura(const EsitoLettura& r)
{
    const CaselleLog& c = r.caselle;
    if (!c.Nomedelfile.isEmpty()) {
        impostaTesto(Nomedelfile, c.Nomedelfile);
        impostaTesto(ultimo_call, c.ultimo_call);
    }
    const std::pair<QLineEdit*, const QString*> caselle[] = {
        {NomeContest, &c.NomeContest}, {datainizio, &c.datainizio}, {Datafine, &c.Datafine},
        {Callusato, &c.Callusato}, {locusato, &c.locusato}, {codscambiato, &c.codscambiato},
        {Nome_cantone, &c.Nome_cantone}, {qthcontest, &c.qthcontest}, {categoria, &c.categoria},
        {frequenza, &c.frequenza}, {sez_a_log, &c.sez_a_log}, {club, &c.club}, {cod_sez, &c.cod_sez},
        {nome_sez, &c.nome_sez}, {nomecognome, &c.nomecognome}, {callmio, &c.callmio}, {indirizzo, &c.indirizzo},
        {codicepostale, &c.codicepostale}, {citta, &c.citta}, {nazione, &c.nazione}, {telefono, &c.telefono},
        {BBS, &c.BBS}, {altriop, &c.altriop}, {altriop2, &c.altriop2}, {trasmettitore, &c.trasmettitore},
        {potenza, &c.potenza}, {ricevitore, &c.ricevitore}, {antenna, &c.antenna},
        {altezzadaterra, &c.altezzadaterra}, {asl, &c.asl}, {qsovalidi, &c.qsovalidi}, {moltdiband, &c.moltdiband},
        {puntiqrb, &c.puntiqrb}, {squares, &c.squares}, {bonuswwl, &c.bonuswwl}, {moltwwl, &c.moltwwl},
        {Puntibonus, &c.Puntibonus}, {numscambi, &c.numscambi}, {bonuscambi, &c.bonuscambi},
        {moltscambi, &c.moltscambi}, {pbscambi, &c.pbscambi}, {paesiDXCC, &c.paesiDXCC}, {BonusDXCC, &c.BonusDXCC},
        {moltDXCC, &c.moltDXCC}, {PuntiDXCC, &c.PuntiDXCC}, {QRB, &c.QRB}, {calldx, &c.calldx}, {locdx, &c.locdx},
        {qrbdx, &c.qrbdx}, {Rem1, &c.Rem1}, {codicecategoria, &c.codicecategoria}, {descrizione, &c.descrizione}};
    for (const auto& [casella, testo] : caselle) impostaTesto(casella, *testo);
    if (c.newcate) newcate->setCurrentText(*c.newcate);

    const EvidenzeLettura& e = r.evidenze;
    if (e.nomeSenzaNumero) impostaSfondo(Nomedelfile, kRossoChiaro);
    if (e.callSenzaNumero) impostaSfondo(Callusato, kRossoChiaro);
    if (e.locatoreErrato) impostaSfondo(locusato, kRosso);
    if (e.cantoneNonValido) impostaSfondo(codscambiato, kGiallo);
    if (e.sezioneTrovata) impostaSfondo(cod_sez, kVerde);
    if (e.sezioneSconosciuta) {
        impostaSfondo(nome_sez, kGiallo);
        impostaSfondo(club, kGiallo);
    }
    if (e.altezzaZero) impostaSfondo(asl, kRosso);
    if (e.valoriLetti) {
        OPT_HP->setChecked(false);
        OPT_LP->setChecked(false);
        if (prg_.log.marca_potenza == QLatin1String("H")) {
            OPT_HP->setChecked(true);
            impostaSfondo(OPT_HP, kRosso);
        } else {
            OPT_LP->setChecked(true);
            impostaSfondo(OPT_LP, kVerde);
        }
        impostaSfondo(caricaedi, kVerdeChiaro);
    }
    if (e.categoriaNonAdatta) {
        ctx_.menu->abilita(Voce::Utility, false);
        for (QLineEdit* w : {sommaqrb, differenza, finale, percentuale}) w->clear();
        impostaSfondo(categoria, kRosa);
        impostaSfondo(club, kDiSistema);
        impostaSfondo(nome_sez, kDiSistema);
    }

    if (r.esitoQso) {
        // The reading got to the QSO check.
        caricaedi->hide();
        Aggiorna->setEnabled(true);
        const EsitoControlloQso& q = *r.esitoQso;
        if (!q.nome_contest.isEmpty()) NomeContest->setText(q.nome_contest);
        // The score summary, once the check got past the records.
        if (!q.punteggio.punteggio_dichiarato_testo.isEmpty()) {
            sommaqrb->setText(QString::number(q.somma_qrb));
            qsoerr->setText(QString::number(q.numero_qso_contati));
            differenza->setText(q.punteggio.differenza_testo);
            percentuale->setText(q.punteggio.percentuale_testo);
            finale->setText(QString::number(q.somma_qrb_finale));
            doppi_rilevati->setText(QString::number(q.numero_qso_annullati));
        }
        impostaSfondo(doppi_rilevati, coloreDi(q.colori.doppi_rilevati));
        impostaSfondo(qsoerr, coloreDi(q.colori.qsoerr));
        const std::pair<QWidget*, ColoreCasella> colori[] = {{QRB, q.colori.QRB},
                                                             {sommaqrb, q.colori.sommaqrb},
                                                             {percentuale, q.colori.percentuale},
                                                             {differenza, q.colori.differenza},
                                                             {finale, q.colori.finale}};
        for (const auto& [w, colore] : colori)
            if (colore != ColoreCasella::invariato) impostaSfondo(w, coloreDi(colore));
        if (q.colori.finale_testo_bianco) impostaColoreTesto(finale, kBianco);
        if (q.colori.Label64) Label64->setText(*q.colori.Label64);
        doppi->setText(QString::number(q.numero_qso_annullati));
        if (q.fine == FineControlloQso::superato) {
            Marcafile->show();
            ctx_.menu->abilita(Voce::Marcatura, true);
        } else {
            Marcafile->hide();
            caricaedi->show();
        }
    }
    if (e.conteggioErrato) impostaSfondo(qsovalidi, kRosso);
}

// What the panel does after a reading: a refused log moved, the commands of the next step.
// True when the reading reached its end (the automatic run may go on).
bool PannelloInserimento::concludiLettura(const EsitoLettura& r)
{
    const auto marcaturaNo = [&] {
        Marcafile->hide();
        ctx_.menu->abilita(Voce::Marcatura, false);
    };
    switch (r.fine) {
    case FineLettura::FallimentoGenerale:
        fallimentoGenerale(r.causa);
        return false;
    case FineLettura::FrequenzaMancante:
        Aggiorna->setEnabled(true);
        impostaSfondo(Aggiorna, kVerde);
        impostaSfondo(newcate, kGiallo);
        caricaedi->hide();
        marcaturaNo();
        Picture_categoria->show();
        return false;
    case FineLettura::CategoriaDaAggiornare:
        Picture_categoria->show();
        Picture3->hide();
        impostaSfondo(newcate, kGiallo);
        impostaSfondo(Aggiorna, kVerde);
        caricaedi->hide();
        Aggiorna->setEnabled(true);
        marcaturaNo();
        return false;
    case FineLettura::Fermato:
        // A check that could not write the month's files has said why; what the reading
        // wrote before goes, and the log is read again from the start.
        if (r.esitoQso && r.esitoQso->fine == FineControlloQso::fallimentoGenerale && modifica_) modifica_->annulla();
        if (r.passo == PassoLettura::LocatoreErrato) {
            Marcafile->hide();
            caricaedi->show();
            turbo->setChecked(false);
        }
        return false;
    case FineLettura::Rifiutato:
    case FineLettura::Letto:
        break;
    }

    if (r.rifiuto) {
        // Before the move.
        switch (r.passo) {
        case PassoLettura::PrimaRiga:
            caricaedi->show();
            marcaturaNo();
            break;
        case PassoLettura::Cantone:
        case PassoLettura::MancaPunteggio:
        case PassoLettura::NoTotalePunti:
        case PassoLettura::NoRicalcolo:
            caricaedi->show();
            Marcafile->hide();
            break;
        case PassoLettura::ControlloQso:
            caricaedi->show();
            if (r.esitoQso && r.esitoQso->fine == FineControlloQso::numeroQsoErrato) {
                ctx_.menu->abilita(Voce::apri, true);
                marcaturaNo();
                // The automatic insertion of the inbox stops here.
                Ins_auto->setChecked(false);
                turbo->setChecked(false);
            }
            break;
        case PassoLettura::GiaInserito:
        case PassoLettura::NomeNonConservabile:
            marcaturaNo();
            caricaedi->show();
            Aggiorna->setEnabled(false);
            aggiornaConteggio();
            break;
        case PassoLettura::ConteggioQso:
            Marcafile->hide();
            caricaedi->show();
            break;
        default:
            break;
        }
        if (!rifiuta(*r.rifiuto)) return false;
        // After it.
        switch (r.passo) {
        case PassoLettura::CallSenzaNumero:
        case PassoLettura::LocatoreNonSvizzero:
        case PassoLettura::NoTotalePunti:
        case PassoLettura::NoRicalcolo:
        case PassoLettura::ControlloQso:
            azzera_pannello_inserimento();
            break;
        case PassoLettura::Cantone:
            azzera_pannello_inserimento();
            aggiornaConteggio();
            break;
        case PassoLettura::RigaDx:
            caricaedi->show();
            azzera_pannello_inserimento();
            break;
        case PassoLettura::Categoria:
            caricaedi->show();
            ctx_.menu->abilita(Voce::Utility, true);
            Picture_categoria->hide();
            azzera_pannello_inserimento();
            break;
        case PassoLettura::QsoValidiMaggiori:
            aggiornaConteggio();
            break;
        case PassoLettura::NessunQsoNazionale:
            ctx_.menu->abilita(Voce::Utility, true);
            marcaturaNo();
            caricaedi->show();
            aggiornaConteggio();
            break;
        case PassoLettura::GiaInserito:
        case PassoLettura::NomeNonConservabile:
            aggiornaConteggio();
            azzera_pannello_inserimento();
            break;
        case PassoLettura::ConteggioQso:
            azzera_pannello_inserimento();
            break;
        default:
            break;
        }
        // A log refused for its name was never read: the automatic run goes on with the next.
        if (r.passo == PassoLettura::NomeLog) {
            azzera_pannello_inserimento();
            return true;
        }
        // A log that does not add up still ends its reading; every other refusal stops it.
        if (r.passo != PassoLettura::ConteggioQso) return false;
    }

    // The end of a reading: menu locks, the contest-team file, the automatic insertion.
    for (Voce v : {Voce::controlla_locatori, Voce::controlla_locatori_5HB, Voce::overall, Voce::statistiche,
                   Voce::controllo, Voce::report, Voce::ass_mese})
        ctx_.menu->abilita(v, false);
    if (!Marcafile->isHidden()) Marcafile->setFocus();
    ctx_.menu->abilita(Voce::Utility, false);
    if (r.rigaContestTeam) {
        const QString team = fileContestTeam(prg_.percorsi.cartella_trofeo, prg_.log.categoria);
        if (const int e = aggiungiRighe(team, {*r.rigaContestTeam}); e != err::nessuno) {
            fallimentoGenerale(messaggioOperazioneFile(QStringLiteral("scrivere il file degli operatori"), team, e));
            return false;
        }
    }
    if (Ins_auto->isChecked() && !Marcafile->isHidden()) Marcafile_Click();
    return !ctx_.ui.ended();
}

// ---- shared steps ---------------------------------------------------------------------------------------------

bool PannelloInserimento::rifiuta(const Rifiuto& r)
{
    const Spostamento s = rifiutaLog(prg_.log.percorso_log, r.cartella, r.nome);
    if (s.errore == err::nessuno) {
        if (!File1->isHidden()) File1->refresh();
        return true;
    }
    // The log stays in the inbox: the message says which log, which folder and why, since
    // the next reading meets the same log first again.
    const QString dettaglio = messaggioLogNonSpostato(prg_.log.percorso_log, r.cartella, s);
    if (r.fileNonTrovatoAParte && !s.copiato && s.errore == err::percorso_non_trovato)
        ctx_.ui.msgBox(messaggioFileNonTrovato() + QLatin1Char('\r') + dettaglio);
    else
        fallimentoGenerale(dettaglio);
    return false;
}

void PannelloInserimento::fallimentoGenerale(const QString& causa)
{
    // What the reading wrote of the log goes with it: the next reading starts from the same files.
    if (modifica_) modifica_->annulla();
    ctx_.ui.msgBox(causa.isEmpty() ? messaggioFallimentoGenerale()
                                   : messaggioFallimentoGenerale() + QLatin1Char('\r') + causa);
    azzera_pannello_inserimento();
    Marcafile->hide();
    caricaedi->show();
}

}  // namespace velk
