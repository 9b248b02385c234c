// The reading of one EDI log by the insertion panel, in the fixed order of its checks, and
// the automatic run that reads and inserts the whole inbox.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "contest/vb.h"
#include "insertion/calendario_contest.h"
#include "insertion/controlli_intestazione.h"
#include "insertion/controlli_log.h"
#include "insertion/lettura_edi.h"
#include "insertion/pannello_inserimento.h"
#include "insertion/tabelle_sezioni.h"
#include "platform/files.h"
#include "platform/liste_file.h"
#include "platform/paths.h"
#include "platform/tasto_esc.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

namespace {

using namespace colori;

// The answer codes of the original message boxes, which the reader keeps.
int codiceRisposta(Answer a)
{
    switch (a) {
    case Answer::Ok: return 1;
    case Answer::Cancel: return 2;
    case Answer::Abort: return 3;
    case Answer::Retry: return 4;
    case Answer::Ignore: return 5;
    case Answer::Yes: return 6;
    case Answer::No: return 7;
    }
    return 0;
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
    for (;;) {
        const bool finita = leggiLog();
        if (ctx_.ui.ended() || !finita || !turbo->isChecked()) break;
        // A log that passed and is still in the inbox was not inserted: reading it again
        // would not end.
        if (esisteFile(prg_.percorso_log)) break;
        QCoreApplication::processEvents();
    }
    tastoEsc_->ferma();
    inCorso_ = false;
}

// ---- one reading ---------------------------------------------------------------------------------------------

bool PannelloInserimento::leggiLog()
{
    VariabiliPrg& p = prg_;
    const QString inbox = p.cartella_log_da_inserire;

    // Preparation.
    for (QWidget* w : {static_cast<QWidget*>(Rem1), static_cast<QWidget*>(Callusato), static_cast<QWidget*>(Nomedelfile)})
        impostaSfondo(w, colori::kDiSistema);
    // One look at the inbox: the old work copies ("*.ED2", "*.ED3") go, and what stays tells
    // whether a log waits.
    bool inboxConFile = false;
    const QString cartellaInbox = risolvi(inbox);
    for (const QString& nome : elencaFile(cartellaInbox)) {
        const bool copia = nome.endsWith(QLatin1String(".ED2"), Qt::CaseInsensitive) ||
                           nome.endsWith(QLatin1String(".ED3"), Qt::CaseInsensitive);
        if (!copia || cancellaFile(unisci(cartellaInbox, nome)) != err::nessuno) inboxConFile = true;
    }
    if (!inboxConFile) {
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
    if (p.mese_assegnato == 0) {
        ctx_.ui.msgBox(messaggioMeseNonAssegnato());
        return false;
    }

    azzera_pannello_inserimento();
    p.prima_riga_qso = 0;
    p.ultima_riga_qso = 0;
    p.fine_log_trovata = 0;
    p.righe_qso = 0;
    p.errore_intestazione = 0;
    p.posizione_separatore = 0;
    p.file_classifica.clear();
    p.data_qso.clear();
    p.banda_log.clear();
    p.testo_qso_dichiarati = QStringLiteral("0");
    p.righe_log.clear();
    p.differenza_qso = 0;
    p.log_rifiutato_qso = 0;
    p.log_spostato_qso = 0;
    p.qso_doppi_rilevati = 0;
    p.numero_qso_contati = 0;
    p.qso_ssb = p.qso_cw = p.qso_modo_7 = p.qso_senza_modo = 0;
    p.categoria_da_aggiornare = 0;
    p.rilettura_richiesta = 0;
    nessun_qso_nazionale = 0;
    Inserimento_OK->hide();
    for (QWidget* w : {doppi_rilevati, categoria, frequenza, finale, QRB, locusato, asl, potenza}) impostaSfondo(w, kBianco);
    impostaColoreTesto(finale, kVerdeScuro);
    impostaSfondo(Label60, colori::kDiSistema);
    impostaSfondo(caricaedi, kRossoChiaro);
    impostaSfondo(Marcafile, kAzzurroChiaro);
    ctx_.menu->abilita(Voce::aggiorna_categoria, false);
    asl->setText(QStringLiteral("0"));
    descrizione->clear();

    // Choice of the log.
    if (Check_AUT_entry->isChecked() && File1->listCount() > 0) File1->refresh();
    if (Check_AUT_entry->isChecked() && File1->listCount() > 0) {
        File1->show();
        File1->setListIndex(0);
        p.percorso_log = unisci(Dir1->path(), File1->fileName());
        p.file_da_cancellare = Dir1->path();
        caricaedi->setFocus();
        if (tastoEsc_->premuto()) {
            tastoEsc_->azzera();
            turbo->setChecked(false);
        }
    } else {
        const auto scelto = ctx_.ui.openFileName(QDir::currentPath(), inbox,
                                                 QStringLiteral("fileedi (*.edi);;*.ed2 (*.ed2);;*.ed3 (*.ed3)"));
        if (!scelto || scelto->isEmpty()) return false;
        p.percorso_log = *scelto;
        p.file_da_cancellare = QFileInfo(*scelto).absolutePath();
    }
    qsorecords_trovata = 0;
    frequenza_mancante = 0;
    p.nome_log = nomeLogDa(p.percorso_log);

    // Category from the file name.
    if (!prefissoCategoriaValido(p.nome_log)) {
        ctx_.ui.msgBox(messaggioNomeNonCorretto(p.nome_log));
        return false;
    }
    const QString C = Left(p.nome_log, 3);

    // Contest date.
    const QString cartellaCategoria = unisci(p.cartella_trofeo, C);
    if (!esisteCartella(cartellaCategoria)) {
        fallimentoGenerale();
        return false;
    }
    const QString fileData = percorsoDataContest(p.cartella_trofeo, C);
    int e = leggiDataContest(fileData, p.data_contest);
    if (e == err::file_non_trovato) {
        const auto risposta = ctx_.ui.inputBox(promptDataContest(C), titoloDataContest(),
                                               dataPropostaCalendario(p.mese_contest, p.anno_contest, C));
        if (!risposta || risposta->isEmpty()) return false;
        const int w = scriviDataContest(fileData, *risposta);
        if (w != err::nessuno) {
            ctx_.ui.msgBox(messaggioDataContestNonScritta(fileData, w));
            return false;
        }
        e = leggiDataContest(fileData, p.data_contest);
    }
    if (e != err::nessuno) {
        fallimentoGenerale();
        return false;
    }

    // Loading, with the checks made on each line.
    p.percorso_log_base = conEstensione(p.percorso_log, QStringLiteral(".ED2"));
    p.percorso_log_derivato = conEstensione(p.percorso_log, QStringLiteral(".ED3"));
    p.nome_file = p.file_classifica = p.percorso_log;
    QStringList grezze;
    if (leggiRighe(p.percorso_log, grezze) != err::nessuno) {
        fallimentoGenerale();
        return false;
    }
    const CaricamentoEdi car = caricaRigheEdi(grezze, p.data_contest);
    for (int i = 0; i < car.righeConTab.size(); ++i) ctx_.ui.msgBox(messaggioTab());
    p.righe_log = car.righe;
    p.prima_riga_qso = car.prima_riga_qso;
    p.ultima_riga_qso = car.ultima_riga_qso;
    p.fine_log_trovata = car.fine_log_trovata;
    p.righe_qso = car.righe_qso;
    p.testo_qso_dichiarati = car.testo_qso_dichiarati;
    if (car.numero_qso_dichiarati) p.numero_qso_dichiarati = *car.numero_qso_dichiarati;
    p.riga_corrente = car.riga_corrente;
    p.data_qso = car.data_qso;
    qsorecords_trovata = car.qsorecords_trovata;
    const QString ricontrollare = cartellaRicontrollare(p.cartella_trofeo);

    switch (car.esito) {
    case CaricamentoEdi::Esito::DataQsoErrata:
        ctx_.ui.msgBox(messaggioDataQso(p.nome_log, p.data_contest, car.data_qso_mostrata), Buttons::Ok, {},
                       Icon::Critical);
        rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - bad_data_qso.edi"), true);
        return false;
    case CaricamentoEdi::Esito::QsoZero:
        ctx_.ui.msgBox(messaggioQsoZero(car.riga_corrente, p.nome_log));
        rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - qso a zero.edi"));
        return false;
    case CaricamentoEdi::Esito::RigaQsoRecordsCorta:
        fallimentoGenerale();
        return false;
    case CaricamentoEdi::Esito::PrimaRigaErrata:
        ctx_.ui.msgBox(messaggioPrimaRiga(p.nome_log, car.righe.value(0)));
        caricaedi->show();
        p.errore_intestazione = 1;
        break;
    case CaricamentoEdi::Esito::Completo:
        break;
    }
    Nomedelfile->setText(p.percorso_log);
    ultimo_call->setText(p.nome_log);

    if (!numeroNelNomeLog(p.nome_log)) {
        impostaSfondo(Nomedelfile, kRossoChiaro);
        ctx_.ui.msgBox(messaggioNomeSenzaNumero());
        rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - call no numero.edi"));
        return false;
    }
    return leggiIntestazione();
}

// Header keys, header values, own call (the steps after the loading).
bool PannelloInserimento::leggiIntestazione()
{
    VariabiliPrg& p = prg_;
    const QString ricontrollare = cartellaRicontrollare(p.cartella_trofeo);
    const ControlloIntestazione ci = controllaIntestazione(p.righe_log);
    for (const QString& m : ci.messaggi) ctx_.ui.msgBox(m);
    if (ci.errore) p.errore_intestazione = 1;
    if (p.errore_intestazione == 1) {
        p.risposta_utente = codiceRisposta(ctx_.ui.msgBox(messaggioLetturaInterrotta(), Buttons::Ok, {}, Icon::Critical));
        Marcafile->hide();
        ctx_.menu->abilita(Voce::Marcatura, false);
        rifiuta(ricontrollare, p.nome_log + QStringLiteral("-bad_Title_.edi"));
        return false;
    }

    p.riga_edi_1 = kPrimaRigaEdi;
    Nomedelfile->setText(p.percorso_log);
    p.riga_edi_2 = rigaN(p.righe_log, 2);
    NomeContest->setText(Mid(p.riga_edi_2, 7));
    p.riga_edi_3 = rigaN(p.righe_log, 3);
    const DateContestLog date = dateDaRiga3(p.riga_edi_3);
    datainizio->setText(date.datainizio);
    Datafine->setText(date.Datafine);
    p.posizione_separatore = date.posizione_separatore;
    p.riga_edi_4 = rigaN(p.righe_log, 4);
    Callusato->setText(Mid(p.riga_edi_4, 7));

    p.call_stazione = callDaRiga4(p.riga_edi_4);
    if (!numeroNelCall(p.call_stazione)) {
        impostaSfondo(Callusato, kRossoChiaro);
        ctx_.ui.msgBox(messaggioCallSenzaNumero());
        if (!rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - call no numero.edi"))) return false;
        azzera_pannello_inserimento();
        return false;
    }
    p.call_stazione = callNormalizzato(p.call_stazione);
    return controlliStazione();
}

// Own locator, canton and club section (header lines 5 to 11).
bool PannelloInserimento::controlliStazione()
{
    VariabiliPrg& p = prg_;
    const QString ricontrollare = cartellaRicontrollare(p.cartella_trofeo);

    // The station lines 5 to 11 are taken from their 7th character: a line too short for a
    // value gives an empty one (unlike the later lines, whose split needs the value).
    const auto valoreStazione = [&](int n) { return Mid(rigaN(p.righe_log, n), 7); };
    const QString loc = valoreStazione(5);
    if (loc.isEmpty()) {
        impostaSfondo(locusato, kRosso);
        ctx_.ui.msgBox(messaggioLocatoreMancante());
    }
    locusato->setText(loc);
    p.locatore_proprio = UCase(loc);
    p.locatore_stazione = Left(p.locatore_proprio, 6);
    p.locatore_proprio_copia = p.locatore_da_controllare = p.locatore_esaminato = p.locatore_proprio;
    switch (esaminaLocatoreProprio(p.locatore_proprio)) {
    case EsitoLocatore::Errato:
        // The reading ends and the log waits in the inbox for its correction; the program
        // goes on with the other logs.
        p.locatore_esaminato = QStringLiteral("*");
        impostaSfondo(locusato, kRosso);
        ctx_.ui.msgBox(messaggioLocatoreErrato());
        Marcafile->hide();
        caricaedi->show();
        turbo->setChecked(false);
        return false;
    case EsitoLocatore::Corto:
        fallimentoGenerale();
        return false;
    case EsitoLocatore::Valido:
        break;
    }
    stazione_svizzera();
    if (p.stazione_nazionale == 1 && Left(p.locatore_proprio, 2) != QLatin1String("JN")) {
        const Answer a = ctx_.ui.msgBox(messaggioLocatoreNonSvizzero(p.locatore_proprio), Buttons::YesNoCancel,
                                        titoloLocatoreNonSvizzero(), Icon::Critical, Answer::No);
        risposta_locatore = codiceRisposta(a);
        if (a == Answer::No) {
            if (!rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - locator no ita.edi"))) return false;
            azzera_pannello_inserimento();
            return false;
        }
        if (a != Answer::Yes) return false;
    }
    p.locatore_dichiarato = UCase(loc);

    // Canton.
    codscambiato->setText(valoreStazione(6));
    p.cantone_trasmesso = cantoneTrasmessoDa(codscambiato->text());
    Nome_cantone->clear();
    const QString nomeC = nomeCantone(p, Trim(p.cantone_trasmesso));
    Nome_cantone->setText(nomeC);
    stazione_svizzera();
    if (p.stazione_nazionale == 1 && nomeC.isEmpty()) {
        const bool manca = p.cantone_trasmesso == kCantoneMancante;
        impostaSfondo(codscambiato, kGiallo);
        ctx_.ui.msgBox(manca ? messaggioCantoneMancante() : messaggioCantoneNonValido());
        caricaedi->show();
        Marcafile->hide();
        if (!rifiuta(ricontrollare, p.nome_log + (manca ? QStringLiteral(" - manca Cantone trasmesso.edi")
                                                        : QStringLiteral(" - Cantone non valido.edi"))))
            return false;
        azzera_pannello_inserimento();
        aggiornaConteggio();
        return false;
    }

    // Lines 7 to 10.
    qthcontest->setText(valoreStazione(7));
    categoria->setText(valoreStazione(9));
    p.categoria = Left(categoria->text(), 3);
    frequenza->setText(valoreStazione(10));

    // Club and section.
    p.club_dichiarato = clubDichiaratoDa(rigaN(p.righe_log, 11));
    sez_a_log->clear();
    const ClubLog cl = clubDa(valoreStazione(11));
    sez_a_log->setText(cl.sez_a_log);
    club->setText(cl.club);
    if (sezioneDaCercare(p.call_stazione)) {
        const int rigaS = rigaSezioneDaCall(p, club->text());
        if (rigaS > 0) {
            cod_sez->setText(p.call_sezione[rigaS - 1]);
            impostaSfondo(cod_sez, kVerde);
            nome_sez->setText(UCase(p.nome_sezione.value(rigaS - 1)));
        } else {
            nome_sez->setText(QStringLiteral("Codice sconosciuto"));
            impostaSfondo(nome_sez, kGiallo);
            impostaSfondo(club, kGiallo);
            cod_sez->setText(QStringLiteral("------"));
        }
    }
    return controlliValori();
}

// Station data, power, declared QSOs and scores, best DX (header lines 12 to 37).
bool PannelloInserimento::controlliValori()
{
    VariabiliPrg& p = prg_;
    const QString ricontrollare = cartellaRicontrollare(p.cartella_trofeo);
    auto mostra = [&](int riga, QLineEdit* e, int rigaMessaggio = 0) {
        const auto v = valore(riga, rigaMessaggio);
        if (v) e->setText(*v);
        return bool(v);
    };

    // Lines 12 to 23.
    const std::pair<int, QLineEdit*> stazione[] = {{12, nomecognome}, {13, callmio}, {14, indirizzo},
                                                   {16, codicepostale}, {17, citta}, {18, nazione},
                                                   {19, telefono}, {20, BBS}, {21, altriop},
                                                   {22, altriop2}, {23, trasmettitore}};
    for (const auto& [riga, e] : stazione)
        if (!mostra(riga, e)) return false;

    // Power.
    const auto pot = valore(24);
    if (!pot) return false;
    potenza->setText(*pot);
    p.righe_log[23].replace(QLatin1Char(','), QLatin1Char('.'));
    p.potenza_dichiarata = potenzaDa(*pot);
    p.colonna_potenza = colonnaPotenzaDa(p.potenza_dichiarata);

    // Lines 25 to 27.
    if (!mostra(25, ricevitore) || !mostra(26, antenna)) return false;
    p.colonna_antenna = colonna(antenna->text(), 20);
    const auto alt = valore(27);
    if (!alt) return false;
    const AltezzeAntenna h = altezzeDa(*alt);
    altezzadaterra->setText(h.daTerra);
    if (h.slm) {
        asl->setText(*h.slm);
        if (Val(*h.slm) == 0) impostaSfondo(asl, kRosso);
    }

    // Declared QSOs.
    const auto q = valore(28);
    if (!q) return false;
    const QsoDichiarati qd = qsoDichiaratiDa(*q);
    qsovalidi->setText(qd.primo);
    p.colonna_qso_dichiarati = qd.colonna;
    if (qd.zero) {
        ctx_.ui.msgBox(messaggioZeroQso());
        const QString nuovo = unisci(QFileInfo(p.percorso_log).absolutePath(),
                                     p.nome_log + QStringLiteral("-_-log con ZERO qso.edi"));
        if (rinominaFile(p.percorso_log, nuovo) != err::nessuno) fallimentoGenerale();
        return false;
    }
    moltdiband->setText(qd.resto);
    p.righe_log[27] = QStringLiteral("CQSOs=") + qd.valore;

    // Declared score.
    const auto punti = valore(29);
    if (!punti) return false;
    puntiqrb->setText(*punti);
    if (punti->isEmpty()) {
        ctx_.ui.msgBox(messaggioMancaPunteggio());
        caricaedi->show();
        Marcafile->hide();
        rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - manca punteggio.edi"));
        return false;
    }
    p.colonna_punteggio_dichiarato = colonna(*punti, 8);

    // Lines 30 to 35.
    struct TreCaselle {
        int riga;
        int rigaMessaggio;
        QLineEdit* a;
        QLineEdit* b;
        QLineEdit* c;
        const char* chiave;  // the key line 30 and 34 keep before what follows the first ";"
    };
    const TreCaselle tre[] = {{30, 30, squares, bonuswwl, moltwwl, "CWWLs="},
                              {32, 32, numscambi, bonuscambi, moltscambi, nullptr},
                              {34, 33, paesiDXCC, BonusDXCC, moltDXCC, "CDXCs="}};
    const std::pair<int, std::pair<QLineEdit*, int>> singole[] = {
        {31, {Puntibonus, 31}}, {33, {pbscambi, 33}}, {35, {PuntiDXCC, 0}}};
    for (int i = 0; i < 3; ++i) {
        const TreCaselle& t = tre[i];
        const auto v = valore(t.riga, t.rigaMessaggio);
        if (!v) return false;
        const TreCampi campi = treCampiDa(*v);
        t.a->setText(campi.primo);
        t.b->setText(campi.secondo);
        t.c->setText(campi.terzo);
        if (t.chiave) p.righe_log[t.riga - 1] = QString::fromLatin1(t.chiave) + campi.resto;
        const auto& [riga, casella] = singole[i];
        if (!mostra(riga, casella.first, casella.second)) return false;
    }

    // Declared total score.
    const auto totale = valore(36);
    if (!totale) return false;
    QRB->setText(*totale);
    if (QRB->text().isEmpty()) {
        ctx_.ui.msgBox(messaggioNoTotalePunti());
        caricaedi->show();
        Marcafile->hide();
        if (!rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - no totale punti.edi"))) return false;
        azzera_pannello_inserimento();
        return false;
    }

    // Best DX.
    const auto dx = valore(37);
    if (!dx) return false;
    const RigaDx d = rigaDxDa(*dx);
    if (!d.valida) {
        ctx_.ui.msgBox(messaggioRigaDxErrata());
        if (!rifiuta(ricontrollare, p.categoria + QLatin1Char(' ') + p.nome_log + QStringLiteral("-noDX no PuntiV.edi")))
            return false;
        caricaedi->show();
        azzera_pannello_inserimento();
        return false;
    }
    calldx->setText(d.calldx);
    p.colonna_call_dx = d.calldx;
    locdx->setText(d.locdx);
    qrbdx->setText(d.qrbdx);
    p.colonna_qrb_dx = d.qrbdx;
    p.call_dx_12 = colonna(calldx->text(), 12);
    p.locatore_dx = locdx->text();
    p.call_stazione_dx = colonna(p.call_stazione, 12);

    // Remarks and power class.
    Rem1->setText(testoRemarks(p.righe_log));
    OPT_HP->setChecked(false);
    OPT_LP->setChecked(false);
    p.marca_potenza = classePotenza(p.potenza_dichiarata);
    if (p.marca_potenza == QLatin1String("H")) {
        OPT_HP->setChecked(true);
        impostaSfondo(OPT_HP, kRosso);
    } else {
        OPT_LP->setChecked(true);
        impostaSfondo(OPT_LP, kVerde);
    }

    // Band against category.
    impostaSfondo(caricaedi, kVerdeChiaro);
    p.categoria = Left(categoria->text(), 3);
    const double banda = numeroBanda(frequenza->text());
    if (banda == 0) frequenza_mancante = 1;
    if (!bandaAdatta(p.categoria, banda)) return categoriaNonAdatta();
    const auto cla = classificaDi(p.categoria);
    p.nome_classifica = cla->nome + LCase(p.mese_contest);
    p.banda_log = cla->banda;
    newcate->setCurrentText(p.categoria);
    return controlliLog();
}

// Whole-log checks, then the end of the reading.
bool PannelloInserimento::controlliLog()
{
    VariabiliPrg& p = prg_;
    const QString ricontrollare = cartellaRicontrollare(p.cartella_trofeo);
    codicecategoria->setText(p.categoria);
    descrizione->setText(p.nome_classifica);

    // Declared valid QSOs against the "[QSORecords" count.
    p.differenza_qso = Val(p.testo_qso_dichiarati) - Val(qsovalidi->text());
    if (p.differenza_qso < 0) {
        ctx_.ui.msgBox(messaggioQsoValidiMaggiori(qsorecords_trovata == 1, p.differenza_qso));
        if (!rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - qso validi magg dei tot.edi"))) return false;
        aggiornaConteggio();
        return false;
    }
    caricaedi->hide();

    // The QSO-record validation and what it found.
    Aggiorna->setEnabled(true);
    controlla_record_qso();
    if (ctx_.ui.ended()) return false;
    if (nessun_qso_nazionale == 1) {
        nessun_qso_nazionale = 0;
        // A log that the validation has already moved is not looked for again.
        if (esisteFile(p.percorso_log)) {
            ctx_.ui.msgBox(messaggioNessunQsoNazionale());
            if (!rifiuta(cartellaLogErrati(p.cartella_trofeo),
                         p.categoria + QLatin1Char(' ') + p.nome_log + QStringLiteral("-no_qso_con HB9.edi")))
                return false;
            ctx_.menu->abilita(Voce::Utility, true);
            Marcafile->hide();
            ctx_.menu->abilita(Voce::Marcatura, false);
            caricaedi->show();
            aggiornaConteggio();
            return false;
        }
    }
    doppi->setText(QString::number(p.qso_doppi_rilevati));
    if (p.log_rifiutato_qso == 1) {
        p.log_rifiutato_qso = 0;
        caricaedi->show();
        return false;
    }
    if (p.log_spostato_qso == 1) {
        p.log_spostato_qso = 0;
        caricaedi->show();
        return false;
    }

    // Recalculation marker.
    QStringList righeLog;
    if (leggiRighe(p.percorso_log, righeLog) != err::nessuno) {
        fallimentoGenerale();
        return false;
    }
    if (!marcatoreRicalcoloPresente(righeLog)) {
        ctx_.ui.msgBox(messaggioNoRicalcolo());
        caricaedi->show();
        Marcafile->hide();
        if (!rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - no ricalcolo.edi"))) return false;
        azzera_pannello_inserimento();
        return false;
    }

    // Call already inserted in the category.
    const QString libreria = unisci(unisci(p.cartella_trofeo, p.categoria), p.categoria + QStringLiteral("libreria.qso"));
    bool giaInserito = false;
    if (libreria_.contiene(libreria, p.call_stazione, giaInserito) != err::nessuno) {
        fallimentoGenerale();
        return false;
    }
    if (giaInserito) {
        ctx_.ui.msgBox(messaggioLogGiaInserito());
        Marcafile->hide();
        ctx_.menu->abilita(Voce::Marcatura, false);
        caricaedi->show();
        Aggiorna->setEnabled(false);
        aggiornaConteggio();
        cancellaFileDaModello(p.file_da_cancellare, QStringLiteral("*.ED3"));
        if (!rifiuta(cartellaLogDoppi(p.cartella_trofeo), p.nome_log)) return false;
        aggiornaConteggio();
        azzera_pannello_inserimento();
        return false;
    }

    // Records against the declared counts: a log that does not add up is moved, and the
    // reading still goes on to its end.
    QStringList copia;
    if (leggiRighe(p.nome_file, copia) != err::nessuno) {
        fallimentoGenerale();
        return false;
    }
    ConteggioQso conteggio;
    conteggio.righe = int(copia.size());
    conteggio.dichiarati = Val(p.colonna_qso_dichiarati);
    conteggio.errori = p.numero_qso_contati;
    conteggio.doppi = Val(doppi_rilevati->text());
    if (!conteggio.quadra()) {
        ctx_.ui.msgBox(messaggioCorreggiQso(conteggio, p.qso_doppi_rilevati, p.colonna_qso_dichiarati,
                                            p.testo_qso_dichiarati, qsovalidi->text(), doppi_rilevati->text(),
                                            p.call_stazione, rigaN(p.righe_log, 28)));
        Marcafile->hide();
        caricaedi->show();
        impostaSfondo(qsovalidi, kRosso);
        if (!rifiuta(ricontrollare, p.nome_log + QStringLiteral(" - correggi qso.edi"))) return false;
        azzera_pannello_inserimento();
    }
    fineLettura();
    return !ctx_.ui.ended();
}

// A band that does not fit the category: the category update, or the log moved.
bool PannelloInserimento::categoriaNonAdatta()
{
    VariabiliPrg& p = prg_;
    if (frequenza_mancante == 1) {
        ctx_.ui.msgBox(QStringLiteral(" Manca la frequenza nel log") + QLatin1Char('\r') +
                       QStringLiteral(" aggiorna categoria scegliendo la freq"));
        Aggiorna->setEnabled(true);
        impostaSfondo(Aggiorna, kVerde);
        impostaSfondo(newcate, kGiallo);
        caricaedi->hide();
        Marcafile->hide();
        ctx_.menu->abilita(Voce::Marcatura, false);
        Picture_categoria->show();
        return false;
    }
    ctx_.menu->abilita(Voce::Utility, false);
    for (QLineEdit* e : {sommaqrb, differenza, finale, percentuale}) e->clear();
    impostaSfondo(categoria, kRosa);
    impostaSfondo(club, colori::kDiSistema);
    impostaSfondo(nome_sez, colori::kDiSistema);
    const Answer a = ctx_.ui.msgBox(QStringLiteral(" LA CATEGORIA NON COINCIDE CON LA FREQUENZA ") + QLatin1Char('\r') +
                                        QStringLiteral("Vuoi proseguire ?    (si) assegno categoria       (no) sposta file"),
                                    Buttons::YesNo, QStringLiteral("Sposto file in: LOG DA RICONTROLLARE"));
    p.risposta_utente = codiceRisposta(a);
    if (a != Answer::Yes) {
        if (!rifiuta(cartellaRicontrollare(p.cartella_trofeo),
                     p.categoria + QLatin1Char(' ') + p.nome_log + QStringLiteral("-err_categ.edi")))
            return false;
        caricaedi->show();
        ctx_.menu->abilita(Voce::Utility, true);
        Picture_categoria->hide();
        azzera_pannello_inserimento();
        return false;
    }
    Picture_categoria->show();
    Picture3->hide();
    impostaSfondo(newcate, kGiallo);
    impostaSfondo(Aggiorna, kVerde);
    p.categoria_da_aggiornare = 1;
    p.rilettura_richiesta = 1;
    for (QLineEdit* e : {sommaqrb, differenza, finale, percentuale}) e->clear();
    ctx_.ui.msgBox(QStringLiteral("Aggiorna la categoria e RICARICA il file"));
    caricaedi->hide();
    Aggiorna->setEnabled(true);
    Marcafile->hide();
    ctx_.menu->abilita(Voce::Marcatura, false);
    return false;
}

// The end of a reading: menu locks, the contest-team file, the automatic insertion.
void PannelloInserimento::fineLettura()
{
    VariabiliPrg& p = prg_;
    ctx_.menu->abilita(Voce::controlla_locatori, false);
    ctx_.menu->abilita(Voce::controlla_locatori_5HB, false);
    ctx_.menu->abilita(Voce::overall, false);
    ctx_.menu->abilita(Voce::statistiche, false);
    ctx_.menu->abilita(Voce::controllo, false);
    ctx_.menu->abilita(Voce::report, false);
    ctx_.menu->abilita(Voce::ass_mese, false);
    if (!Marcafile->isHidden()) Marcafile->setFocus();
    ctx_.menu->abilita(Voce::Utility, false);
    if (p.categoria == QLatin1String("2HB")) {
        const QString squadra = unisci(unisci(p.cartella_trofeo, p.categoria), p.categoria + QStringLiteral("-Contest Team.txt"));
        const QString riga = colonna(p.call_stazione, 12) + QStringLiteral(" altri OP. :") + altriop->text() +
                             QLatin1Char(' ') + altriop2->text();
        if (aggiungiRighe(squadra, {riga}) != err::nessuno) {
            fallimentoGenerale();
            return;
        }
    }
    if (Ins_auto->isChecked() && !Marcafile->isHidden()) Marcafile_Click();
}

// ---- shared steps ---------------------------------------------------------------------------------------------

bool PannelloInserimento::rifiuta(const QString& cartella, const QString& nome, bool fileNonTrovatoAParte)
{
    const int e = rifiutaLog(prg_.percorso_log, cartella, nome);
    if (e == err::nessuno) {
        if (!File1->isHidden()) File1->refresh();
        return true;
    }
    if (fileNonTrovatoAParte && e == err::percorso_non_trovato)
        ctx_.ui.msgBox(messaggioFileNonTrovato());
    else
        fallimentoGenerale();
    return false;
}

void PannelloInserimento::fallimentoGenerale()
{
    ctx_.ui.msgBox(messaggioFallimentoGenerale());
    azzera_pannello_inserimento();
    Marcafile->hide();
    caricaedi->show();
}

std::optional<QString> PannelloInserimento::valore(int riga, int rigaMessaggio)
{
    const auto v = valoreRiga(rigaN(prg_.righe_log, riga));
    if (!v) {
        if (rigaMessaggio) ctx_.ui.msgBox(messaggioRigaAlterata(rigaMessaggio));
        fallimentoGenerale();
    }
    return v;
}

}  // namespace velk
