#include "insertion/lettura_log.h"

#include <QFileInfo>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "contest/stazione.h"
#include "contest/vb.h"
#include "insertion/calendario_contest.h"
#include "insertion/controlli_intestazione.h"
#include "insertion/controlli_log.h"
#include "insertion/inserimento_categoria.h"
#include "insertion/lettura_edi.h"
#include "insertion/tabelle_sezioni.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "programma/stato.h"

namespace velk {

namespace {

const QChar CR = QLatin1Char('\r');

// The answer codes of the original message boxes, which the reading keeps.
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

// One reading: the steps share the log, the boxes and the outcome.
class Lettura {
public:
    Lettura(const AmbienteLettura& amb, LogInLettura& log, Dialogs& ui) : amb_(amb), l_(log), ui_(ui) {}

    EsitoLettura esegui(const QString& percorso);

private:
    bool caricamento();
    bool intestazione();
    bool stazione();
    bool valori();
    bool categoriaNonAdatta();
    bool controlliLog();
    void fine();

    // The log goes to `cartella` under `nome`.
    bool rifiuta(PassoLettura passo, const QString& cartella, const QString& nome, bool fileNonTrovatoAParte = false)
    {
        r_.fine = FineLettura::Rifiutato;
        r_.passo = passo;
        r_.rifiuto = Rifiuto{cartella, nome, fileNonTrovatoAParte};
        return false;
    }
    bool ferma(PassoLettura passo)
    {
        r_.fine = FineLettura::Fermato;
        r_.passo = passo;
        return false;
    }
    bool fallimento()
    {
        r_.fine = FineLettura::FallimentoGenerale;
        return false;
    }
    // The general failure of a file operation: the message names the file and the action.
    bool fallimentoFile(const QString& azione, const QString& percorso, int errore)
    {
        r_.causa = messaggioOperazioneFile(azione, percorso, errore);
        return fallimento();
    }
    // A value of a header line; on a line too short to have one, the general failure (and
    // before it the message of `rigaMessaggio` when not 0).
    std::optional<QString> valore(int riga, int rigaMessaggio = 0)
    {
        const auto v = valoreRiga(rigaN(l_.righe_log, riga));
        if (!v) {
            if (rigaMessaggio) ui_.msgBox(messaggioRigaAlterata(rigaMessaggio));
            fallimento();
        }
        return v;
    }
    QString ricontrollare() const { return cartellaRicontrollare(amb_.cartella_trofeo); }

    const AmbienteLettura& amb_;
    LogInLettura& l_;
    Dialogs& ui_;
    EsitoLettura r_;
    CaselleLog& c_ = r_.caselle;
    EvidenzeLettura& e_ = r_.evidenze;
    QStringList grezze_;  // the log's lines as in its file
    int qsorecords_trovata_ = 0;
};

EsitoLettura Lettura::esegui(const QString& percorso)
{
    l_ = LogInLettura{};
    l_.testo_qso_dichiarati = QStringLiteral("0");
    l_.percorso_log = percorso;
    l_.file_da_cancellare = QFileInfo(percorso).absolutePath();
    l_.nome_log = nomeLogDa(percorso);
    if (caricamento() && intestazione() && stazione() && valori() && controlliLog()) fine();
    return std::move(r_);
}

// Name, contest date and the lines with the checks made on each.
bool Lettura::caricamento()
{
    if (!prefissoCategoriaValido(l_.nome_log)) {
        // Left in the inbox, such a log would be refused at every reading, first in the list,
        // and hold up every log behind it: it waits for its new name in the review folder.
        const QString nome = nomeConMotivo(QFileInfo(l_.percorso_log).fileName(), kMotivoNomeNonCorretto);
        ui_.msgBox(messaggioNomeNonCorretto(l_.nome_log) + CR + messaggioLogDaRicontrollare(nome));
        return rifiuta(PassoLettura::NomeLog, ricontrollare(), nome);
    }
    const QString C = Left(l_.nome_log, 3);

    if (!esisteCartella(cartellaCategoria(amb_.cartella_trofeo, C)))
        return fallimentoFile(QStringLiteral("trovare la cartella della categoria"),
                              cartellaCategoria(amb_.cartella_trofeo, C), err::percorso_non_trovato);
    const QString fileData = percorsoDataContest(amb_.cartella_trofeo, C);
    int e = leggiDataContest(fileData, l_.data_contest);
    if (e == err::file_non_trovato) {
        const auto risposta = ui_.inputBox(promptDataContest(C), titoloDataContest(),
                                           dataPropostaCalendario(amb_.mese_contest, amb_.anno_contest, C));
        if (!risposta || risposta->isEmpty()) return ferma(PassoLettura::DataContest);
        const int w = scriviDataContest(fileData, *risposta);
        if (w != err::nessuno) {
            ui_.msgBox(messaggioDataContestNonScritta(fileData, w));
            return ferma(PassoLettura::DataContest);
        }
        e = leggiDataContest(fileData, l_.data_contest);
    }
    if (e != err::nessuno) return fallimentoFile(QStringLiteral("leggere la data del contest"), fileData, e);

    l_.percorso_log_base = conEstensione(l_.percorso_log, QStringLiteral(".ED2"));
    l_.percorso_log_derivato = conEstensione(l_.percorso_log, QStringLiteral(".ED3"));
    l_.nome_file = l_.percorso_log;
    if (const int l = leggiRigheLogRicevuto(l_.percorso_log, grezze_); l != err::nessuno)
        return fallimentoFile(QStringLiteral("leggere il log"), l_.percorso_log, l);
    const CaricamentoEdi car = caricaRigheEdi(grezze_, l_.data_contest);
    for (int i = 0; i < car.righeConTab.size(); ++i) ui_.msgBox(messaggioTab());
    l_.righe_log = car.righe;
    l_.prima_riga_qso = car.prima_riga_qso;
    l_.ultima_riga_qso = car.ultima_riga_qso;
    l_.fine_log_trovata = car.fine_log_trovata;
    l_.righe_qso = car.righe_qso;
    l_.testo_qso_dichiarati = car.testo_qso_dichiarati;
    if (car.numero_qso_dichiarati) l_.numero_qso_dichiarati = *car.numero_qso_dichiarati;
    l_.riga_corrente = car.riga_corrente;
    l_.data_qso = car.data_qso;
    qsorecords_trovata_ = car.qsorecords_trovata;

    switch (car.esito) {
    case CaricamentoEdi::Esito::DataQsoErrata:
        ui_.msgBox(messaggioDataQso(l_.nome_log, l_.data_contest, car.data_qso_mostrata), Buttons::Ok, {},
                   Icon::Critical);
        return rifiuta(PassoLettura::DataQso, ricontrollare(), l_.nome_log + QStringLiteral(" - bad_data_qso.edi"),
                       true);
    case CaricamentoEdi::Esito::QsoZero:
        ui_.msgBox(messaggioQsoZero(car.riga_corrente, l_.nome_log));
        return rifiuta(PassoLettura::QsoZero, ricontrollare(), l_.nome_log + QStringLiteral(" - qso a zero.edi"));
    case CaricamentoEdi::Esito::RecordTroppoLungo:
        ui_.msgBox(messaggioRecordTroppoLungo(l_.nome_log, car.qso_troppo_lungo, car.riga_corrente));
        return rifiuta(PassoLettura::RecordTroppoLungo, ricontrollare(),
                       l_.nome_log + QStringLiteral(" - qso troppo lungo.edi"));
    case CaricamentoEdi::Esito::RigaQsoRecordsCorta:
        return fallimento();
    case CaricamentoEdi::Esito::PrimaRigaErrata:
        ui_.msgBox(messaggioPrimaRiga(l_.nome_log, car.righe.value(0)));
        l_.errore_intestazione = 1;
        break;
    case CaricamentoEdi::Esito::Completo:
        break;
    }
    c_.Nomedelfile = l_.percorso_log;
    c_.ultimo_call = l_.nome_log;

    if (!numeroNelNomeLog(l_.nome_log)) {
        e_.nomeSenzaNumero = true;
        ui_.msgBox(messaggioNomeSenzaNumero());
        return rifiuta(PassoLettura::NomeSenzaNumero, ricontrollare(),
                       l_.nome_log + QStringLiteral(" - call no numero.edi"));
    }
    return true;
}

// Header keys, header values, own call.
bool Lettura::intestazione()
{
    const ControlloIntestazione ci = controllaIntestazione(l_.righe_log);
    for (const QString& m : ci.messaggi) ui_.msgBox(m);
    if (ci.errore) l_.errore_intestazione = 1;
    if (l_.errore_intestazione == 1) {
        l_.risposta_utente = codiceRisposta(ui_.msgBox(messaggioLetturaInterrotta(), Buttons::Ok, {}, Icon::Critical));
        return rifiuta(PassoLettura::PrimaRiga, ricontrollare(), l_.nome_log + QStringLiteral("-bad_Title_.edi"));
    }

    l_.riga_edi_1 = kPrimaRigaEdi;
    l_.riga_edi_2 = rigaN(l_.righe_log, 2);
    c_.NomeContest = Mid(l_.riga_edi_2, 7);
    l_.riga_edi_3 = rigaN(l_.righe_log, 3);
    const DateContestLog date = dateDaRiga3(l_.riga_edi_3);
    c_.datainizio = date.datainizio;
    c_.Datafine = date.Datafine;
    l_.posizione_separatore = date.posizione_separatore;
    l_.riga_edi_4 = rigaN(l_.righe_log, 4);
    c_.Callusato = Mid(l_.riga_edi_4, 7);

    l_.call_stazione = callDaRiga4(l_.riga_edi_4);
    if (!numeroNelCall(l_.call_stazione)) {
        e_.callSenzaNumero = true;
        ui_.msgBox(messaggioCallSenzaNumero());
        return rifiuta(PassoLettura::CallSenzaNumero, ricontrollare(),
                       l_.nome_log + QStringLiteral(" - call no numero.edi"));
    }
    l_.call_stazione = callNormalizzato(l_.call_stazione);
    return true;
}

// Own locator, canton and club section (header lines 5 to 11).
bool Lettura::stazione()
{
    // The station lines 5 to 11 are taken from their 7th character: a line too short for a
    // value gives an empty one (unlike the later lines, whose split needs the value).
    const auto valoreStazione = [&](int n) { return Mid(rigaN(l_.righe_log, n), 7); };
    const QString loc = valoreStazione(5);
    if (loc.isEmpty()) {
        e_.locatoreErrato = true;
        ui_.msgBox(messaggioLocatoreMancante());
    }
    c_.locusato = loc;
    l_.locatore_proprio = UCase(loc);
    l_.locatore_stazione = Left(l_.locatore_proprio, 6);
    l_.locatore_proprio_copia = l_.locatore_da_controllare = l_.locatore_esaminato = l_.locatore_proprio;
    switch (esaminaLocatoreProprio(l_.locatore_proprio)) {
    case EsitoLocatore::Errato:
        // The reading ends and the log waits in the inbox for its correction; the program
        // goes on with the other logs.
        l_.locatore_esaminato = QStringLiteral("*");
        e_.locatoreErrato = true;
        ui_.msgBox(messaggioLocatoreErrato());
        return ferma(PassoLettura::LocatoreErrato);
    case EsitoLocatore::Corto:
        return fallimento();
    case EsitoLocatore::Valido:
        break;
    }
    l_.stazione_nazionale = stazioneSvizzera(l_.call_stazione) ? 1 : 0;
    if (l_.stazione_nazionale == 1 && Left(l_.locatore_proprio, 2) != QLatin1String("JN")) {
        const Answer a = ui_.msgBox(messaggioLocatoreNonSvizzero(l_.locatore_proprio), Buttons::YesNoCancel,
                                    titoloLocatoreNonSvizzero(), Icon::Critical, Answer::No);
        if (a == Answer::No)
            return rifiuta(PassoLettura::LocatoreNonSvizzero, ricontrollare(),
                           l_.nome_log + QStringLiteral(" - locator no ita.edi"));
        if (a != Answer::Yes) return ferma(PassoLettura::LocatoreNonSvizzero);
    }
    l_.locatore_dichiarato = UCase(loc);

    // Canton.
    c_.codscambiato = valoreStazione(6);
    l_.cantone_trasmesso = cantoneTrasmessoDa(c_.codscambiato);
    c_.Nome_cantone = nomeCantone(*amb_.liste, Trim(l_.cantone_trasmesso));
    if (l_.stazione_nazionale == 1 && c_.Nome_cantone.isEmpty()) {
        const bool manca = l_.cantone_trasmesso == kCantoneMancante;
        e_.cantoneNonValido = true;
        ui_.msgBox(manca ? messaggioCantoneMancante() : messaggioCantoneNonValido());
        return rifiuta(PassoLettura::Cantone, ricontrollare(),
                       l_.nome_log + (manca ? QStringLiteral(" - manca Cantone trasmesso.edi")
                                            : QStringLiteral(" - Cantone non valido.edi")));
    }

    // Lines 7 to 10.
    c_.qthcontest = valoreStazione(7);
    c_.categoria = valoreStazione(9);
    l_.categoria = Left(c_.categoria, 3);
    c_.frequenza = valoreStazione(10);

    // Club and section.
    l_.club_dichiarato = clubDichiaratoDa(rigaN(l_.righe_log, 11));
    const ClubLog cl = clubDa(valoreStazione(11));
    c_.sez_a_log = cl.sez_a_log;
    c_.club = cl.club;
    if (sezioneDaCercare(l_.call_stazione)) {
        const int rigaS = rigaSezioneDaCall(*amb_.liste, c_.club);
        if (rigaS > 0) {
            c_.cod_sez = amb_.liste->call_sezione[rigaS - 1];
            e_.sezioneTrovata = true;
            c_.nome_sez = UCase(amb_.liste->nome_sezione.value(rigaS - 1));
        } else {
            c_.nome_sez = QStringLiteral("Codice sconosciuto");
            e_.sezioneSconosciuta = true;
            c_.cod_sez = QStringLiteral("------");
        }
    }
    return true;
}

// Station data, power, declared QSOs and scores, best DX (header lines 12 to 37).
bool Lettura::valori()
{
    auto mostra = [&](int riga, QString& casella, int rigaMessaggio = 0) {
        const auto v = valore(riga, rigaMessaggio);
        if (v) casella = *v;
        return bool(v);
    };

    // Lines 12 to 23.
    const std::pair<int, QString*> stazione[] = {{12, &c_.nomecognome}, {13, &c_.callmio}, {14, &c_.indirizzo},
                                                 {16, &c_.codicepostale}, {17, &c_.citta}, {18, &c_.nazione},
                                                 {19, &c_.telefono}, {20, &c_.BBS}, {21, &c_.altriop},
                                                 {22, &c_.altriop2}, {23, &c_.trasmettitore}};
    for (const auto& [riga, casella] : stazione)
        if (!mostra(riga, *casella)) return false;

    // Power.
    if (!mostra(24, c_.potenza)) return false;
    l_.righe_log[23].replace(QLatin1Char(','), QLatin1Char('.'));
    l_.potenza_dichiarata = potenzaDa(c_.potenza);
    l_.colonna_potenza = colonnaPotenzaDa(l_.potenza_dichiarata);

    // Lines 25 to 27.
    if (!mostra(25, c_.ricevitore) || !mostra(26, c_.antenna)) return false;
    l_.colonna_antenna = colonna(c_.antenna, 20);
    const auto alt = valore(27);
    if (!alt) return false;
    const AltezzeAntenna h = altezzeDa(*alt);
    c_.altezzadaterra = h.daTerra;
    if (h.slm) {
        c_.asl = *h.slm;
        if (Val(*h.slm) == 0) e_.altezzaZero = true;
    }

    // Declared QSOs.
    const auto q = valore(28);
    if (!q) return false;
    const QsoDichiarati qd = qsoDichiaratiDa(*q);
    c_.qsovalidi = qd.primo;
    l_.colonna_qso_dichiarati = qd.colonna;
    if (qd.zero) {
        ui_.msgBox(messaggioZeroQso());
        // The log is marked in the inbox for the user to look at, beside any log marked so
        // before under the same name.
        const QString inbox = QFileInfo(l_.percorso_log).absolutePath();
        const QString nuovo = unisci(inbox, nomeLibero(inbox, l_.nome_log + QStringLiteral("-_-log con ZERO qso.edi")));
        if (const int e = rinominaFile(l_.percorso_log, nuovo); e != err::nessuno)
            return fallimentoFile(QStringLiteral("rinominare il log ") + l_.nome_log + QStringLiteral(" in"), nuovo, e);
        return ferma(PassoLettura::ZeroQsoDichiarati);
    }
    c_.moltdiband = qd.resto;
    l_.righe_log[27] = QStringLiteral("CQSOs=") + qd.valore;

    // Declared score.
    if (!mostra(29, c_.puntiqrb)) return false;
    if (c_.puntiqrb.isEmpty()) {
        ui_.msgBox(messaggioMancaPunteggio());
        return rifiuta(PassoLettura::MancaPunteggio, ricontrollare(), l_.nome_log + QStringLiteral(" - manca punteggio.edi"));
    }
    l_.colonna_punteggio_dichiarato = colonna(c_.puntiqrb, 8);

    // Lines 30 to 35.
    struct TreCaselle {
        int riga;
        int rigaMessaggio;
        QString* a;
        QString* b;
        QString* c;
        const char* chiave;  // the key line 30 and 34 keep before what follows the first ";"
    };
    const TreCaselle tre[] = {{30, 30, &c_.squares, &c_.bonuswwl, &c_.moltwwl, "CWWLs="},
                              {32, 32, &c_.numscambi, &c_.bonuscambi, &c_.moltscambi, nullptr},
                              {34, 33, &c_.paesiDXCC, &c_.BonusDXCC, &c_.moltDXCC, "CDXCs="}};
    const std::pair<int, std::pair<QString*, int>> singole[] = {
        {31, {&c_.Puntibonus, 31}}, {33, {&c_.pbscambi, 33}}, {35, {&c_.PuntiDXCC, 0}}};
    for (int i = 0; i < 3; ++i) {
        const TreCaselle& t = tre[i];
        const auto v = valore(t.riga, t.rigaMessaggio);
        if (!v) return false;
        const TreCampi campi = treCampiDa(*v);
        *t.a = campi.primo;
        *t.b = campi.secondo;
        *t.c = campi.terzo;
        if (t.chiave) l_.righe_log[t.riga - 1] = QString::fromLatin1(t.chiave) + campi.resto;
        const auto& [riga, casella] = singole[i];
        if (!mostra(riga, *casella.first, casella.second)) return false;
    }

    // Declared total score.
    if (!mostra(36, c_.QRB)) return false;
    if (c_.QRB.isEmpty()) {
        ui_.msgBox(messaggioNoTotalePunti());
        return rifiuta(PassoLettura::NoTotalePunti, ricontrollare(), l_.nome_log + QStringLiteral(" - no totale punti.edi"));
    }

    // Best DX.
    const auto dx = valore(37);
    if (!dx) return false;
    const RigaDx d = rigaDxDa(*dx);
    if (!d.valida) {
        ui_.msgBox(messaggioRigaDxErrata());
        return rifiuta(PassoLettura::RigaDx, ricontrollare(),
                       categoriaNelNome(l_.categoria) + QLatin1Char(' ') + l_.nome_log + QStringLiteral("-noDX no PuntiV.edi"));
    }
    c_.calldx = d.calldx;
    l_.colonna_call_dx = d.calldx;
    c_.locdx = d.locdx;
    c_.qrbdx = d.qrbdx;
    l_.colonna_qrb_dx = d.qrbdx;
    l_.call_dx_12 = colonna(c_.calldx, 12);
    l_.locatore_dx = c_.locdx;
    l_.call_stazione_dx = colonna(l_.call_stazione, 12);

    // Remarks and power class.
    c_.Rem1 = testoRemarks(l_.righe_log);
    l_.marca_potenza = classePotenza(l_.potenza_dichiarata);
    e_.valoriLetti = true;

    // Band against category.
    l_.categoria = Left(c_.categoria, 3);
    const double banda = numeroBanda(c_.frequenza);
    if (banda == 0) {
        if (!bandaAdatta(l_.categoria, banda)) {
            ui_.msgBox(QStringLiteral(" Manca la frequenza nel log") + CR +
                       QStringLiteral(" aggiorna categoria scegliendo la freq"));
            r_.fine = FineLettura::FrequenzaMancante;
            r_.passo = PassoLettura::Categoria;
            return false;
        }
    } else if (!bandaAdatta(l_.categoria, banda)) {
        return categoriaNonAdatta();
    }
    const auto cla = classificaDi(l_.categoria);
    l_.nome_classifica = cla->nome + LCase(amb_.mese_contest);
    l_.banda_log = cla->banda;
    c_.newcate = l_.categoria;
    return true;
}

// A band that does not fit the category: the category update, or the log moved.
bool Lettura::categoriaNonAdatta()
{
    e_.categoriaNonAdatta = true;
    r_.passo = PassoLettura::Categoria;
    const Answer a = ui_.msgBox(QStringLiteral(" LA CATEGORIA NON COINCIDE CON LA FREQUENZA ") + CR +
                                    QStringLiteral("Vuoi proseguire ?    (si) assegno categoria       (no) sposta file"),
                                Buttons::YesNo, QStringLiteral("Sposto file in: LOG DA RICONTROLLARE"));
    l_.risposta_utente = codiceRisposta(a);
    if (a != Answer::Yes)
        return rifiuta(PassoLettura::Categoria, ricontrollare(),
                       categoriaNelNome(l_.categoria) + QLatin1Char(' ') + l_.nome_log + QStringLiteral("-err_categ.edi"));
    l_.categoria_da_aggiornare = 1;
    l_.rilettura_richiesta = 1;
    ui_.msgBox(QStringLiteral("Aggiorna la categoria e RICARICA il file"));
    r_.fine = FineLettura::CategoriaDaAggiornare;
    return false;
}

// Whole-log checks.
bool Lettura::controlliLog()
{
    c_.codicecategoria = l_.categoria;
    c_.descrizione = l_.nome_classifica;

    // Declared valid QSOs against the "[QSORecords" count.
    l_.differenza_qso = Val(l_.testo_qso_dichiarati) - Val(c_.qsovalidi);
    if (l_.differenza_qso < 0) {
        ui_.msgBox(messaggioQsoValidiMaggiori(qsorecords_trovata_ == 1, l_.differenza_qso));
        return rifiuta(PassoLettura::QsoValidiMaggiori, ricontrollare(),
                       l_.nome_log + QStringLiteral(" - qso validi magg dei tot.edi"));
    }

    // The QSO check.
    DatiControlloQso d;
    d.percorso_log = l_.percorso_log;
    d.righe_log = &grezze_;
    d.nome_log = l_.nome_log;
    d.percorso_log_derivato = l_.percorso_log_derivato;
    d.call_stazione = l_.call_stazione;
    d.locatore_proprio = l_.locatore_proprio;
    d.categoria = l_.categoria;
    d.numero_qso_dichiarati_testo = l_.testo_qso_dichiarati;
    d.numero_qso_dichiarati = l_.numero_qso_dichiarati;
    d.intervallo_righe_qso = l_.righe_qso;
    d.qso_annullati_dichiarati = l_.differenza_qso;
    d.valore_cqsop = c_.puntiqrb;
    d.cartella_trofeo = amb_.cartella_trofeo;
    d.mese_contest = amb_.mese_contest;
    d.titolo_contest = amb_.titolo_contest;
    // From the error list of the QSO check on, the reading writes the month's files; the ones it
    // and the insertion may change are recorded in one go.
    std::vector<Previsione> previste =
        previsteInserimento(amb_.cartella_trofeo, l_.categoria, amb_.mese_contest, l_.percorso_log, l_.nome_log);
    previste.push_back({Previsione::Tipo::aggiunta,
                        fileErrori(amb_.cartella_trofeo, l_.categoria, l_.call_stazione, amb_.mese_contest), {}});
    previste.push_back({Previsione::Tipo::aggiunta, fileContestTeam(amb_.cartella_trofeo, l_.categoria), {}});
    if (const int e = registro_modifiche::prevedi(previste); e != err::nessuno)
        return fallimentoFile(QStringLiteral("registrare le modifiche del log ") + l_.nome_log + QStringLiteral(" in"),
                              amb_.cartella_trofeo, e);
    r_.esitoQso = controlla_qso_log(d, ui_);
    const EsitoControlloQso& q = *r_.esitoQso;
    conservaQsoControllati(q, l_);
    l_.nome_file = l_.percorso_log_derivato;
    l_.numero_qso_contati = q.numero_qso_contati;
    l_.qso_doppi_rilevati = q.numero_qso_annullati;
    l_.somma_qrb_finale_testo = q.somma_qrb_finale_testo;
    switch (q.fine) {
    case FineControlloQso::superato:
        break;
    case FineControlloQso::primaDellInizio:
    case FineControlloQso::dopoLaFine:
    case FineControlloQso::oraNonValida:
    case FineControlloQso::numeroQsoErrato:
        return rifiuta(PassoLettura::ControlloQso, ricontrollare(), l_.nome_log + q.suffisso_revisione);
    case FineControlloQso::nessunQso:
    case FineControlloQso::locatoreProprioErrato:
    case FineControlloQso::qsoConSeStesso:
    case FineControlloQso::fallimentoGenerale:
        // The check has said why; the log stays in the inbox.
        return ferma(PassoLettura::ControlloQso);
    }
    if (q.nessun_qso_nazionale) {
        ui_.msgBox(messaggioNessunQsoNazionale());
        return rifiuta(PassoLettura::NessunQsoNazionale, cartellaLogErrati(amb_.cartella_trofeo),
                       categoriaNelNome(l_.categoria) + QLatin1Char(' ') + l_.nome_log + QStringLiteral("-no_qso_con HB9.edi"));
    }

    // Recalculation marker: the last line of the log as received.
    if (!marcatoreRicalcoloPresente(grezze_)) {
        ui_.msgBox(messaggioNoRicalcolo());
        return rifiuta(PassoLettura::NoRicalcolo, ricontrollare(), l_.nome_log + QStringLiteral(" - no ricalcolo.edi"));
    }

    // Station already inserted in the category.
    bool giaInserito = false;
    const QString libreria = fileLibreria(amb_.cartella_trofeo, l_.categoria);
    if (const int e = amb_.libreria->contiene(libreria, l_.call_stazione, giaInserito); e != err::nessuno)
        return fallimentoFile(QStringLiteral("leggere la libreria dei qso"), libreria, e);
    if (giaInserito) {
        ui_.msgBox(messaggioLogGiaInserito());
        cancellaFileDaModello(l_.file_da_cancellare, QStringLiteral("*.ED3"));
        return rifiuta(PassoLettura::GiaInserito, cartellaLogDoppi(amb_.cartella_trofeo), l_.nome_log);
    }

    // A log that its category folder could not keep under its name waits in the review folder
    // under its whole name, with the reason. A category written in other letters than the
    // log's ("2hb_…") is refused by the insertion whatever category the log is given, and the
    // log, left in the inbox, would be read first again at every press and hold up the logs
    // behind it. A name taken by another log there would have this log put in its place.
    // (Any other category than the name's is refused by the insertion, and can be updated.)
    const QString categoriaNome = Left(l_.nome_log, 3);
    const QString ricevuto = QFileInfo(l_.percorso_log).fileName();
    if (categoriaNome != l_.categoria && UCase(categoriaNome) == l_.categoria) {
        const QString nome = nomeConMotivo(ricevuto, kMotivoCategoriaNelNome);
        ui_.msgBox(messaggioCategoriaNelNome(ricevuto, categoriaNome, l_.categoria, nome));
        return rifiuta(PassoLettura::NomeNonConservabile, ricontrollare(), nome);
    }
    if (categoriaNome == l_.categoria) {
        const QString conservato = fileLogInserito(amb_.cartella_trofeo, l_.categoria, l_.nome_log);
        if (const QString occupante = occupanteDelNome(l_.percorso_log, conservato); !occupante.isEmpty()) {
            const QString nome = nomeConMotivo(ricevuto, kMotivoNomeOccupato);
            ui_.msgBox(messaggioNomeOccupato(ricevuto, l_.categoria, occupante, nome));
            return rifiuta(PassoLettura::NomeNonConservabile, ricontrollare(), nome);
        }
    }

    // Records against the declared counts: a log that does not add up is moved, and the
    // reading still goes on to its end. A record the recalculation left out of the declared
    // count (an "ERROR" or "DELETED" record, a repetition) counts once, whatever marks it
    // holds, as the recalculation counts it.
    ConteggioQso conteggio;
    conteggio.righe = q.righe_copia;
    conteggio.dichiarati = Val(l_.colonna_qso_dichiarati);
    for (const QsoControllato& r : q.qso) {
        if (r.marca_annullato > 0)
            ++conteggio.doppi;
        else if (qsoConErrore(r.riga) || qsoCancellato(r.riga))
            ++conteggio.errori;
    }
    if (!conteggio.quadra()) {
        ui_.msgBox(messaggioCorreggiQso(conteggio, l_.qso_doppi_rilevati, l_.colonna_qso_dichiarati,
                                        l_.testo_qso_dichiarati, c_.qsovalidi, QString::number(q.numero_qso_annullati),
                                        l_.call_stazione, rigaN(l_.righe_log, 28)));
        e_.conteggioErrato = true;
        rifiuta(PassoLettura::ConteggioQso, ricontrollare(), l_.nome_log + QStringLiteral(" - correggi qso.edi"));
    }
    return true;
}

// The end of a reading: the contest-team line of a 2HB log.
void Lettura::fine()
{
    if (!r_.rifiuto) r_.fine = FineLettura::Letto;
    if (l_.categoria == QLatin1String("2HB"))
        r_.rigaContestTeam = colonna(l_.call_stazione, 12) + QStringLiteral(" altri OP. :") + c_.altriop +
                             QLatin1Char(' ') + c_.altriop2;
}

}  // namespace

AmbienteLettura ambienteLettura(const VariabiliPrg& prg, IndiceLibreria& libreria)
{
    AmbienteLettura amb;
    amb.cartella_trofeo = prg.percorsi.cartella_trofeo;
    amb.mese_contest = prg.mese.mese_contest;
    amb.anno_contest = prg.mese.anno_contest;
    amb.titolo_contest = prg.mese.titolo_contest;
    amb.liste = &prg.liste;
    amb.libreria = &libreria;
    return amb;
}

EsitoLettura leggiLog(const QString& percorso, const AmbienteLettura& amb, LogInLettura& log, Dialogs& ui)
{
    return Lettura(amb, log, ui).esegui(percorso);
}

QStringList cancellaCopieDiLavoro(const QString& cartella)
{
    const QString dir = risolvi(cartella);
    QStringList restano;
    for (const QString& nome : elencaFile(dir)) {
        const bool copia = nome.endsWith(QLatin1String(".ED2"), Qt::CaseInsensitive) ||
                           nome.endsWith(QLatin1String(".ED3"), Qt::CaseInsensitive);
        if (!copia || cancellaFileDiLavoro(unisci(dir, nome)) != err::nessuno) restano << nome;
    }
    return restano;
}

}  // namespace velk
