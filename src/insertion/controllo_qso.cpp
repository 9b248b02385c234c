/*
 * Checks the records of a log whose header has been accepted, and reports how the check ended in
 * an EsitoControlloQso. controlla_qso_log copies the record block in upper case to a work file. It
 * then walks the records in order, checking each one's time against the contest window, counting
 * home-station QSOs, stopping on a QSO with the own call, counting modes, and checking locators
 * and points. After that walk, confrontaPunteggio sets panel colours from the declared score
 * against the point total, cercaDoppi marks void records and undeclared repetitions, the station
 * error list is appended, and the declared record count is checked last.
 */
#include "insertion/controllo_qso.h"

#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <cmath>

#include "contest/lista_errori.h"
#include "contest/locatore.h"
#include "contest/qso_record.h"
#include "contest/stazione.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace velk {

namespace {

// Every multi-line message below joins its lines with this carriage return.
const QString CR = QStringLiteral("\r");

// A number as the panel and the messages show it: no leading blank, "." as decimal point.
QString testoNumero(double v, int cifre = 15)
{
    // With 'g' and 15 significant digits a whole value has no decimal part, so 25.0 shows as "25"
    // and 1.2345678 stays "1.2345678".
    return QString::number(v, 'g', cifre);
}

// An empty string passes, but esitoOrario reaches this only after checking for exactly four
// characters.
bool soloCifre(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString messaggioNessunQso()
{
    return QStringLiteral("problemi con il file edi (non ci sono qso), controlla !!!");
}

QString messaggioLocatoreProprioErrato()
{
    return QStringLiteral(" LOCATORE ERRATO     programma terminato - controlla log");
}

QString messaggioFallimento()
{
    return QStringLiteral(" ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. ");
}

// Any ending other than the two out-of-window ones gets the bad-format text; within this file it
// is only called with an ending that esitoOrario returned.
QString messaggioOrario(FineControlloQso fine, const QString& call_stazione, const QString& ora, const QString& record)
{
    QString caso;
    if (fine == FineControlloQso::primaDellInizio)
        caso = QStringLiteral(" Il qso risulta fatto prima dell' inizio del contest");
    else if (fine == FineControlloQso::dopoLaFine)
        caso = QStringLiteral(" Il qso risulta fatto dopo la fine del contest VELK") + CR +
               QStringLiteral(" Non possono esscerci qso oltre le ore 22.10 GMT (diff fra qso)");
    else
        caso = QStringLiteral(" l' orario del qso risulta in formato errato ") + CR +
               QStringLiteral(" Formato ora : 4 cifre senza altri segni. ES. ora '17:00' va scritto '1700'");
    return QStringLiteral(" Log di ") + call_stazione + QStringLiteral("  Orario non valido. Ora = ") + ora + CR +
           QStringLiteral("    ") + CR + QLatin1Char(' ') + record + CR + QStringLiteral(" ") + CR + caso + CR +
           QStringLiteral(" Inserimento annullato. ") + CR +
           QStringLiteral(" Il log stato spostato in ....\\Log da ricontrollare");
}

QString messaggioConSeStesso(const QString& lavorato, const QString& proprio, const QString& record, int k)
{
    return QStringLiteral("In questo log il qso con ") + lavorato + QStringLiteral(" è uguale al proprietario del log (") +
           proprio + QStringLiteral(")") + CR + QStringLiteral("    ") + CR + QLatin1Char(' ') + record + CR +
           QStringLiteral("  ") + CR +
           QStringLiteral(" Non è possibile inserire SE STESSI nel log. Se è un qso da considerare errato, ") + CR +
           QStringLiteral(" è nessario segnalarlo con ERROR e non inserire lo stesso call del log.") + CR +
           QStringLiteral(" Sostituisci ") + lavorato + QStringLiteral(" con 'ERROR'     qso numero ") +
           QString::number(k) + CR + QStringLiteral("  ");
}

QString messaggioLocatoreErrato(const QString& locatore, int k, const QString& call)
{
    // An empty locator would otherwise leave a blank in the message, so it is replaced by a
    // phrase.
    const QString mostrato = locatore.isEmpty() ? QStringLiteral(" non c'è il valore ") : locatore;
    return QStringLiteral("  Il locatore ") + mostrato + QStringLiteral(" del QSO n° ") + QString::number(k) +
           QStringLiteral(" di ") + call + QStringLiteral(" è SBAGLIATO.") + CR + QString(21, QLatin1Char(' ')) + CR +
           QStringLiteral(" Controlla numeri e lettere, non ci possono essere numeri oltre ai due centrali, "
                          "verifica la lettera O con lo zero 0 ") +
           CR + QStringLiteral("                                 le lettere valide sono da AA a XX, non validi Y e Z.") +
           CR + QStringLiteral(" Il log verrà inserito ugualmente ma DECURTATO del punteggio con locatore errato.") + CR +
           QStringLiteral(" Prendi nota del qso per verifiche sucessive, se il qso non ha altri errori non verrà "
                          "visualizzato e il punteggio finale è corretto.") +
           CR + QStringLiteral("    ") + CR +
           QStringLiteral(" Con questo locatore errato non si potranno fare delle ricerche di altri call su questo "
                          "locatore inesistente.") +
           CR + QStringLiteral(" Controlla che non sia un qso doppio nel quale non risulta il locatore. ");
}

QString messaggioNumeroQso(double dichiarati, int letti)
{
    // The declared count goes through testoNumero, so a declared 40.0 prints as "40".
    return QStringLiteral(" Il numero di qso dichiarato NON coincide con i qso nel log.  CONTROLLA ") + CR +
           QStringLiteral(" qso dichiarati= ") + testoNumero(dichiarati) + QStringLiteral("   qso letti =") +
           QString::number(letti) + CR + QStringLiteral(" Inserimento log annullato.") + CR +
           QStringLiteral(" Il log è stato spostato in ...\\Log da ricontrollare");
}

// The time of a record against the contest window, compared as text as the logs write it:
// "930" sorts after "2210". A time of four characters must also be four digits.
FineControlloQso esitoOrario(const QString& ora)
{
    // The order of the tests matters. "" and "0930" sort before "1700" and count as early, and
    // "930" sorts after "2210" and counts as late. Only times between the bounds reach the format
    // test: "17:5" fails it on the colon, and "17005" fails it on its length.
    if (ora < QLatin1String("1700")) return FineControlloQso::primaDellInizio;
    if (ora > QLatin1String("2210")) return FineControlloQso::dopoLaFine;
    if (ora.size() != 4 || !soloCifre(ora)) return FineControlloQso::oraNonValida;
    return FineControlloQso::superato;
}

}  // namespace

// Only the endings that send the log to "Log da ricontrollare" have a suffix. Every other ending,
// including superato, gets an empty string.
QString suffissoRevisione(FineControlloQso fine)
{
    switch (fine) {
    case FineControlloQso::primaDellInizio: return QStringLiteral(" - fuori orario prima.edi");
    case FineControlloQso::dopoLaFine: return QStringLiteral(" - fuori orario dopo.edi");
    case FineControlloQso::oraNonValida: return QStringLiteral(" - ora non valido.edi");
    case FineControlloQso::numeroQsoErrato: return QStringLiteral(" - n qso errati.edi");
    default: return {};
    }
}

bool EsitoControlloQso::fuoriOrario() const
{
    return fine == FineControlloQso::primaDellInizio || fine == FineControlloQso::dopoLaFine ||
           fine == FineControlloQso::oraNonValida;
}

bool EsitoControlloQso::inserimentoAnnullato() const
{
    // This is true for every ending other than superato and the three time endings, so nessunQso,
    // qsoConSeStesso, numeroQsoErrato and fallimentoGenerale all count as annulled.
    return fine != FineControlloQso::superato && !fuoriOrario();
}

std::optional<ConfrontoPunteggio> confrontaPunteggio(const QString& valore_cqsop, long long somma_qrb,
                                                     ColoriPannello& colori)
{
    // The pattern accepts "12", "-3.", ".5" and "+1.25". It rejects "1e3" and "1,5", which makes
    // the function return none and the caller report a general failure.
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)$"));
    ConfrontoPunteggio c;
    const QString valore = Trim(valore_cqsop);
    // A blank declared score is not refused; it is compared as 0.
    if (!valore.isEmpty()) {
        if (!numero.match(valore).hasMatch()) return std::nullopt;
        c.punteggio_dichiarato = valore.toDouble();
    }
    c.punteggio_dichiarato_testo = colonnaNumero(c.punteggio_dichiarato, 7);

    const double dichiarato = c.punteggio_dichiarato;
    const double calcolato = double(somma_qrb);
    // The QRB box turns red when the declared score is more than 10.3 % off the computed total.
    // For a total of 1000, 1104 and 896 are red. With a total of 0, any positive declared score is
    // red.
    if (dichiarato > calcolato + 0.103 * calcolato || dichiarato < calcolato - 0.103 * calcolato)
        colori.QRB = ColoreCasella::rosso;

    // A log whose QSOs are all worth nothing has no ratio to show; the check goes on.
    if (somma_qrb != 0) {
        c.rapporto_calcolato = true;
        c.rapporto_punteggi = dichiarato / calcolato;
        // The ratio keeps the first six characters of its text, not a rounded value.
        c.rapporto_punteggi_valore = Val(Left(testoNumero(c.rapporto_punteggi), 6));
        c.rapporto_punteggi_testo = testoNumero(c.rapporto_punteggi_valore);
        c.percentuale_scarto = float(100 * c.rapporto_punteggi_valore - 100);
        c.percentuale_testo = Left(testoNumero(double(c.percentuale_scarto), 7), 5) + QStringLiteral(" %");
        // A negative deviation is below 3 and so is painted green here, but the differenza box
        // further down leaves it unchanged.
        if (c.percentuale_scarto < 3)
            colori.percentuale = ColoreCasella::verde;
        else if (c.percentuale_scarto > 5)
            colori.percentuale = ColoreCasella::rosso;
    } else {
        colori.sommaqrb = ColoreCasella::rosso;
    }

    c.differenza_punteggi = std::fabs(dichiarato - calcolato);
    // When the two scores are equal the sign stays empty, so Label64 stays none and the caption is
    // kept.
    if (dichiarato > calcolato)
        c.segno_differenza = QStringLiteral("+");
    else if (dichiarato < calcolato)
        c.segno_differenza = QStringLiteral("-");
    c.differenza_testo = c.segno_differenza + testoNumero(c.differenza_punteggi);
    if (!c.segno_differenza.isEmpty()) colori.Label64 = QStringLiteral("Diff ") + c.segno_differenza;
    if (c.rapporto_calcolato) {
        if (c.percentuale_scarto >= 0 && c.percentuale_scarto <= 3)
            colori.differenza = ColoreCasella::verde;
        else if (c.percentuale_scarto > 3)
            colori.differenza = ColoreCasella::giallo;
    }
    return c;
}

DoppiTrovati cercaDoppi(const std::vector<QsoControllato>& qso)
{
    const int n = int(qso.size());
    DoppiTrovati t;
    // Each record starts with mark 0; only void records receive a running number further down.
    t.marche.assign(n, 0);

    // Records that may repeat one another: same call and mode, a call that is not void, not
    // declared a duplicate. Every record of a group but the last is repeated later, so void;
    // every one but the first is an undeclared repetition. Groups are listed in the order of
    // their first record, each in record order, as a search of every pair would meet them.
    QHash<QPair<QString, QString>, int> indiceGruppo;
    std::vector<std::vector<int>> gruppi;
    for (int i = 0; i < n; ++i) {
        const QsoControllato& q = qso[i];
        // A record with an empty call is left out of the groups. Skipped records are among these,
        // because their call is never filled in.
        if (q.call.isEmpty() || qsoDoppioDichiarato(q.riga) || callCancellato(q.call)) continue;
        const auto chiave = qMakePair(q.call, q.modo);
        auto it = indiceGruppo.constFind(chiave);
        if (it == indiceGruppo.constEnd()) {
            // A new key gets the next group index, so the groups stay in the order of their first
            // record.
            it = indiceGruppo.insert(chiave, int(gruppi.size()));
            gruppi.emplace_back();
        }
        gruppi[it.value()].push_back(i);
    }
    std::vector<bool> ripetutoDopo(n, false);
    for (const std::vector<int>& g : gruppi) {
        // Example: if records 0, 2 and 3 share call and mode, records 0 and 2 are marked as
        // repeated later, and 2 and 3 are listed as repetitions.
        for (size_t a = 0; a + 1 < g.size(); ++a) ripetutoDopo[g[a]] = true;
        t.ripetuti.insert(t.ripetuti.end(), g.begin() + 1, g.end());
    }
    // Void marks are numbered in record order. In the example above, record 0 gets 1 and record 2
    // gets 2, as long as no earlier record has an empty call or is a declared duplicate.
    for (int i = 0; i < n; ++i) {
        if (qso[i].call.isEmpty() || qsoDoppioDichiarato(qso[i].riga) || ripetutoDopo[i])
            t.marche[i] = ++t.numero_qso_annullati;
    }
    return t;
}

EsitoControlloQso controlla_qso_log(const DatiControlloQso& d, Dialogs& ui)
{
    EsitoControlloQso e;
    // A file that cannot be read or written is named, with what was being done.
    auto fallimento = [&](int errore, const QString& azione = {}, const QString& percorso = {}) {
        ui.msgBox(azione.isEmpty() ? messaggioFallimento()
                                   : messaggioFallimento() + QLatin1Char('\r') +
                                         messaggioOperazioneFile(azione, percorso, errore));
        e.fine = FineControlloQso::fallimentoGenerale;
        e.errore_file = errore;
        return e;
    };
    // These are refusals that the caller moves to review; the suffix says why.
    auto rifiuto = [&](FineControlloQso fine) {
        e.fine = fine;
        e.suffisso_revisione = suffissoRevisione(fine);
        return e;
    };

    // The record block, copied in upper case to the work file.
    QStringList lette;
    // The reader's own lines are used when given, so the log is read from disk only when none are
    // passed.
    int errore = d.righe_log ? err::nessuno : leggiRigheLogRicevuto(d.percorso_log, lette);
    if (errore != err::nessuno) return fallimento(errore, QStringLiteral("leggere il log"), d.percorso_log);
    const QStringList& righe = d.righe_log ? *d.righe_log : lette;
    const BloccoQso blocco = trovaBloccoQso(righe);
    // Without a record block the whole file counts as header. The scan for the contest name also
    // stops at the first "[END;" line.
    const int fineIntestazione = blocco.rigaApertura >= 0 ? blocco.rigaApertura : int(righe.size());
    for (int i = 0; i < fineIntestazione; ++i) {
        if (righe[i].contains(QLatin1String("[END;"))) break;
        // The contest name is the line from its 7th character onward.
        if (righe[i].contains(QLatin1String("TName"))) e.nome_contest = Mid(righe[i], 7);
    }
    QStringList copia;
    copia.reserve(blocco.righe.size());
    for (int i : blocco.righe) copia << UCase(righe[i]);
    e.righe_copia = int(copia.size());
    // The work file is written before the empty test, so a log with no records still leaves an
    // empty work copy.
    errore = scriviFileDiLavoro(d.percorso_log_derivato, copia);
    if (errore != err::nessuno)
        return fallimento(errore, QStringLiteral("scrivere la copia di lavoro dei qso"), d.percorso_log_derivato);
    if (copia.isEmpty()) {
        ui.msgBox(messaggioNessunQso());
        e.fine = FineControlloQso::nessunQso;
        return e;
    }

    // Own station.
    const QString locatoreProprio = UCase(d.locatore_proprio);
    // A locator shorter than six characters ends the check as a general failure with no file error
    // and only the generic message.
    if (locatoreProprio.size() < 6) return fallimento(err::nessuno);
    if (!locatoreValido(locatoreProprio, true)) {
        ui.msgBox(messaggioLocatoreProprioErrato());
        e.fine = FineControlloQso::locatoreProprioErrato;
        return e;
    }
    const Riferimento riferimento = riferimentoDa(locatoreProprio);
    const QString callProprio = Trim(d.call_stazione);
    // For an HB call other than HB0, the count is set to 1 at the first checked record, so such a
    // log is flagged as lacking home QSOs only if no record reaches that point.
    const bool nessunQsoNazionaleRichiesto = d.call_stazione.startsWith(QLatin1String("HB")) &&
                                             !d.call_stazione.startsWith(QLatin1String("HB0"));
    const double limiteRecord = Val(d.numero_qso_dichiarati_testo);

    // Each record. Its fields are taken in order, since a record may end the check between them.
    bool conSeStesso = false;
    e.qso.reserve(copia.size());
    for (int i = 0; i < copia.size(); ++i) {
        const int k = i + 1;
        const QString& riga = copia[i];
        e.qso.emplace_back();
        QsoControllato& q = e.qso.back();
        // The ERROR and DELETED counts are taken before the skip test, so records beyond the
        // declared count are counted as well.
        if (qsoConErrore(riga)) ++e.numero_qso_contati;
        if (qsoCancellato(riga)) ++e.numero_qso_cancellati;
        const bool doppio = qsoDoppioDichiarato(riga);
        if (doppio) q.marca_doppio = QStringLiteral(";D");
        // A record is skipped when its number is above the declared count (with 50 declared,
        // record 51) or when it is shorter than 6 characters. A skipped record keeps only its
        // duplicate mark, and its empty call makes cercaDoppi count it as void.
        if (k > limiteRecord || riga.size() < 6) {
            q.saltato = true;
            continue;
        }
        q.riga = riga;
        const qsizetype separatori = riga.count(QLatin1Char(';'));
        // The time is field 2, so it needs two separators; the call in field 3 needs a third,
        // which is checked next.
        if (separatori < 2) return fallimento(err::nessuno);
        const QString ora = campoGrezzo(riga, 2);
        const FineControlloQso orario = esitoOrario(ora);
        if (orario != FineControlloQso::superato) {
            ui.msgBox(messaggioOrario(orario, d.call_stazione, ora, riga));
            return rifiuto(orario);
        }
        if (separatori < 3) return fallimento(err::nessuno);
        // Padding with nine blanks then cutting to 12 gives "HB9XYZ" six trailing blanks. A call
        // of two characters stays 11 long, and one longer than 12 is cut.
        const QString call12 = Left(campoGrezzo(riga, 3) + QString(9, QLatin1Char(' ')), 12);
        if (nessunQsoNazionaleRichiesto)
            e.qso_nazionali = 1;
        else if (stazioneSvizzera(call12))
            ++e.qso_nazionali;
        const QString lavorato = Trim(call12);
        if (lavorato == callProprio) {
            ui.msgBox(messaggioConSeStesso(lavorato, callProprio, riga, k));
            conSeStesso = true;
            // The loop stops here rather than returning, so the counts so far are kept and the
            // failure is reported after the loop. Later records never enter e.qso.
            break;
        }
        QsoRecord r;
        if (!scomponiRecordQso(riga, r)) return fallimento(err::nessuno);
        const QString modo = campoGrezzo(riga, 4);
        // Only the codes 1, 2 and 7 and an empty field are counted; any other mode is counted
        // nowhere.
        if (modo == QLatin1String("1"))
            ++e.qso_ssb;
        else if (modo == QLatin1String("2"))
            ++e.qso_cw;
        else if (modo == QLatin1String("7"))
            ++e.qso_modo_7;
        else if (modo.isEmpty())
            ++e.qso_senza_modo;
        q.call = r.qso_call_pulito;
        q.locatore = r.qso_locatore_pulito;
        q.punti_log = r.qso_punti;
        q.scambio = r.qso_scambio;
        q.modo = r.qso_modo;
        // An "ERROR" call keeps its fields but gets no distance and adds nothing to the total.
        if (r.qso_call_pulito == QLatin1String("ERROR")) continue;

        const QString locatoreLavorato = UCase(r.qso_locatore_pulito);
        // The own locator is accepted without validation, and a declared duplicate gets no
        // warning. The warning does not stop the check, and points are still computed from the bad
        // locator.
        if (locatoreLavorato != riferimento.locatore_proprio && !locatoreValido(locatoreLavorato) && !doppio)
            ui.msgBox(messaggioLocatoreErrato(locatoreLavorato, k, r.qso_call_pulito), Buttons::Ok,
                      QStringLiteral(" LOCATORE ERRATO"), Icon::Critical);
        const int punti = calcolaQrb(riferimento, locatoreLavorato);
        q.distanza = punti;
        // A declared duplicate's points are kept for the record but not in the total.
        if (!doppio) e.somma_qrb += punti;
    }

    if (e.qso_nazionali == 0) e.nessun_qso_nazionale = true;
    if (conSeStesso) {
        ui.msgBox(messaggioFallimento());
        e.fine = FineControlloQso::qsoConSeStesso;
        return e;
    }

    // Declared score, error list, undeclared duplicates.
    const auto confronto = confrontaPunteggio(d.valore_cqsop, e.somma_qrb, e.colori);
    if (!confronto) return fallimento(err::nessuno);
    e.punteggio = *confronto;
    e.somma_qrb_finale = e.somma_qrb;

    DatiIntestazioneErrori intestazione;
    intestazione.titolo_contest = d.titolo_contest;
    intestazione.mese_contest = d.mese_contest;
    intestazione.call_stazione = d.call_stazione;
    intestazione.locatore_proprio = locatoreProprio;
    intestazione.punteggio_dichiarato_testo = e.punteggio.punteggio_dichiarato_testo;
    intestazione.banda_testo = bandaTestoErrori(d.categoria);
    intestazione.categoria = d.categoria;
    // The header is built for every log, so it is appended even when no repetition is listed.
    QStringList listaErrori = intestazioneErrori(intestazione);

    const DoppiTrovati doppi = cercaDoppi(e.qso);
    for (size_t i = 0; i < e.qso.size(); ++i) e.qso[i].marca_annullato = doppi.marche[i];
    e.numero_qso_annullati = doppi.numero_qso_annullati;
    // Only the count of void records is compared with the declared one. If they match, nothing is
    // listed or subtracted, whichever records were found void.
    if (e.numero_qso_annullati != d.qso_annullati_dichiarati) {
        for (int j : doppi.ripetuti) {
            // A repetition without computed points, such as an "ERROR" call, subtracts nothing.
            const long long punti = e.qso[j].distanza.value_or(0);
            e.somma_qrb_finale -= punti;
            listaErrori << rigaDoppioNonDichiarato(e.qso[j].call, punti);
        }
        listaErrori << QString();
        if (e.numero_qso_contati > 0) e.colori.qsoerr = ColoreCasella::rosso;
        e.colori.doppi_rilevati = ColoreCasella::rosso;
        // The final box turns red only when there are repetitions. A mismatch caused only by void
        // records with empty calls or declared duplicates paints just the counter boxes.
        if (!doppi.ripetuti.empty()) {
            e.colori.finale = ColoreCasella::rosso;
            e.colori.finale_testo_bianco = true;
        }
    }
    e.somma_qrb_finale_testo = colonnaNumero(double(e.somma_qrb_finale), 10);
    // The error list is written before the record-count test, so a log refused for its count still
    // has its list appended.
    const QString percorsoErrori = fileErrori(d.cartella_trofeo, d.categoria, d.call_stazione, d.mese_contest);
    errore = aggiungiRighe(percorsoErrori, listaErrori);
    if (errore != err::nessuno)
        return fallimento(errore, QStringLiteral("scrivere la lista errori della stazione"), percorsoErrori);

    // Declared record count.
    if (d.intervallo_righe_qso + 1 != d.numero_qso_dichiarati) {
        ui.msgBox(messaggioNumeroQso(d.numero_qso_dichiarati, d.intervallo_righe_qso + 1));
        return rifiuto(FineControlloQso::numeroQsoErrato);
    }
    // This is the only place the check ends as passed; every earlier exit sets another ending.
    e.fine = FineControlloQso::superato;
    return e;
}

}  // namespace velk
