#pragma once
// The QSO check of a log whose header the reader has accepted: every record's time against
// the contest window, the home-station QSOs, a QSO with the own call, the locators and the
// points, the declared score against the computed one, the undeclared duplicates and the
// station error list, and the declared record count.
//
// Plain code: it shows its messages through `Dialogs` and tells the caller how it ended.
// Moving a refused log and painting the panel are the caller's.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velk {

class Dialogs;

// What the reader hands over for the log it has read.
struct DatiControlloQso {
    QString percorso_log;
    // The log's lines when the reading has them already; else they are read from percorso_log.
    const QStringList* righe_log = nullptr;
    QString nome_log;
    QString percorso_log_derivato;   // the ".ED3" work copy of the records
    QString call_stazione;           // 12 characters, upper case
    QString locatore_proprio;        // as read from the header
    QString categoria;
    QString numero_qso_dichiarati_testo;  // count of the "[QSORecords" line, as text
    double numero_qso_dichiarati = 0;
    int intervallo_righe_qso = 0;         // lines between "[QSORecords" and "[END", less one
    double qso_annullati_dichiarati = 0;  // declared records less declared valid QSOs
    QString valore_cqsop;                 // the declared score
    QString cartella_trofeo;
    QString mese_contest;
    QString titolo_contest;
};

enum class FineControlloQso {
    superato,               // the log may be inserted
    nessunQso,              // no record in the log: it stays in the inbox
    locatoreProprioErrato,  // the reading of this log ends; nothing more to show
    qsoConSeStesso,         // a QSO with the own call: it stays in the inbox
    primaDellInizio,        // a QSO before 17:00
    dopoLaFine,             // a QSO after 22:10
    oraNonValida,           // a time that is not four digits
    numeroQsoErrato,        // record lines other than declared
    fallimentoGenerale,     // the log cannot be checked: it stays in the inbox
};

// The name suffix of a log that goes to "Log da ricontrollare"; empty for an ending that
// moves nothing.
QString suffissoRevisione(FineControlloQso fine);

// One record of the work copy. A record left unchecked (beyond the declared count, or too
// short) keeps only its duplicate mark.
struct QsoControllato {
    QString riga;           // the record as read from the work copy
    QString call;           // worked call without trailing blanks
    QString locatore;       // worked locator without trailing blanks
    QString punti_log;      // points as the log wrote them, 4 characters
    QString scambio;        // 2 characters
    QString modo;           // 3 characters
    std::optional<int> distanza;  // computed points; none for an "ERROR" call or a skipped record
    QString marca_doppio;   // ";D" for a declared duplicate
    int marca_annullato = 0;  // running number above 0 for a void record
    bool saltato = false;
};

enum class ColoreCasella { invariato, bianco, rosso, verde, giallo };

// How the boxes of the insertion panel are to be painted.
struct ColoriPannello {
    ColoreCasella QRB = ColoreCasella::invariato;
    ColoreCasella sommaqrb = ColoreCasella::invariato;
    ColoreCasella percentuale = ColoreCasella::invariato;
    ColoreCasella differenza = ColoreCasella::invariato;
    ColoreCasella doppi_rilevati = ColoreCasella::bianco;
    ColoreCasella qsoerr = ColoreCasella::bianco;
    ColoreCasella finale = ColoreCasella::invariato;
    bool finale_testo_bianco = false;
    std::optional<QString> Label64;  // new caption, none to keep it
};

// The declared score against the computed total.
struct ConfrontoPunteggio {
    double punteggio_dichiarato = 0;
    QString punteggio_dichiarato_testo;  // 7 characters
    // No ratio when the computed total is 0: the texts below stay empty.
    bool rapporto_calcolato = false;
    double rapporto_punteggi = 0;
    QString rapporto_punteggi_testo;
    double rapporto_punteggi_valore = 0;
    float percentuale_scarto = 0;
    QString percentuale_testo;
    double differenza_punteggi = 0;
    QString segno_differenza;  // "+", "-" or empty
    QString differenza_testo;  // what the difference box shows
};
// None when the declared score is not a number. The colours of QRB, sommaqrb, percentuale,
// differenza and the caption of Label64 are set in `colori`.
std::optional<ConfrontoPunteggio> confrontaPunteggio(const QString& valore_cqsop, long long somma_qrb,
                                                     ColoriPannello& colori);

// Void records and undeclared repetitions of the records, by (call, mode).
struct DoppiTrovati {
    int numero_qso_annullati = 0;
    std::vector<int> marche;    // per record (0-based), its running number when void, else 0
    std::vector<int> ripetuti;  // 0-based indexes of the repetitions to list, in listing order
};
DoppiTrovati cercaDoppi(const std::vector<QsoControllato>& qso);

struct EsitoControlloQso {
    FineControlloQso fine = FineControlloQso::fallimentoGenerale;
    QString suffisso_revisione;
    int errore_file = 0;  // the file error behind a general failure, 0 when none

    QString nome_contest;           // the "TName" value, for NomeContest
    int righe_copia = 0;            // lines written to the work copy
    std::vector<QsoControllato> qso;  // qso[k - 1] is record k of the work copy

    int numero_qso_contati = 0;     // records holding "ERROR"
    int numero_qso_cancellati = 0;  // records holding "DELETED"
    int qso_ssb = 0;
    int qso_cw = 0;
    int qso_modo_7 = 0;
    int qso_senza_modo = 0;
    int qso_nazionali = 0;
    bool nessun_qso_nazionale = false;

    long long somma_qrb = 0;
    ConfrontoPunteggio punteggio;
    long long somma_qrb_finale = 0;
    QString somma_qrb_finale_testo;  // 10 characters
    int numero_qso_annullati = 0;
    ColoriPannello colori;

    // The records that the recalculation leaves out of the valid count of "CQSOs=": those
    // holding "ERROR", those holding "DELETED" (a record with both counts twice, as there), and
    // the void ones found here. A log that the recalculation wrote has exactly as many record
    // lines as its declared valid QSOs and these together.
    int qsoNonValidi() const { return numero_qso_contati + numero_qso_cancellati + numero_qso_annullati; }

    // The reader's flags.
    bool fuoriOrario() const;           // log_fuori_orario
    bool inserimentoAnnullato() const;  // inserimento_annullato
};

EsitoControlloQso controlla_qso_log(const DatiControlloQso& d, Dialogs& ui);

}  // namespace velk
