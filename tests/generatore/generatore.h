#pragma once
// Test months: the logs of a month as the loggers send them to the program's inbox
// "01_Log_da_RICALCOLARE", with QSOs that both sides logged and the faults that real logs
// carry, deterministic from a seed, and a manifest of every fault put in.
//
// The faults of the cross-check (busted calls, wrong locators, times more than ten
// minutes off, QSOs missing from the partner's log, unique calls, undeclared duplicates)
// go in by default: the road lets them through. Faults that make the reader refuse a log
// (of the header, or of a QSO) come only when asked for, each in its own log, and the
// month says where each such log will end up.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "stazioni.h"

namespace velk::generatore {

enum class Guasto {
    nessuno,
    // In a QSO record: found by the cross-check, let through by the road.
    callErrato,           // the partner's call logged wrong
    locatoreErrato,       // the partner's locator logged wrong (still a valid locator)
    oraSpostata,          // logged more than 10 minutes away from the partner's record
    mancanteNelPartner,   // the partner's log lacks this QSO
    doppioNonDichiarato,  // the same call and mode logged again, without the "D" mark
    // Of a whole log: the reader refuses it (only when asked for).
    cantoneNonValido,       // "PExch=" holds no canton (home station)
    cantoneMancante,        // "PExch=" empty (home station)
    punteggioMancante,      // "CQSOP=" empty
    totaleMancante,         // "CToSc=" empty
    rigaDxErrata,           // "CODXC=" without its two ";"
    rigaIntestazioneMancante,  // "RHBBS=" left out: the later keys stand one line early
    dataQsoErrata,          // a QSO dated the day before the contest
    oraDopoLaFine,          // a QSO at 22:15
    oraPrimaDellInizio,     // a QSO at 16:55
    nessunQsoNazionale,     // a foreign log that worked no home station
};
// The manifest's name of a fault ("call_errato", ...).
QString nomeGuasto(Guasto g);
bool guastoDiIntestazione(Guasto g);

struct Parametri {
    quint32 seme = 1;
    int mese = 10;  // 1 to 12
    int anno = 2021;
    int log = 30;
    int qsoPerLog = 30;           // mean records per log
    double variazioneQso = 0.5;   // records per log vary this share around the mean; 0: all equal
    double quotaEsteri = 0.3;     // share of foreign logs
    double quotaMutui = 0.55;     // share of a log's QSOs that it may make with other logs
    double quotaUnici = 0.04;     // share of the QSOs made with stations that nobody else worked
    // Shares of the QSOs between two logs that carry each cross-check fault.
    double callErrati = 0.02;
    double locatoriErrati = 0.02;
    double oreSpostate = 0.02;
    double mancanti = 0.03;
    // Share of the records that a log repeats without marking them.
    double doppi = 0.01;
    // Opt-in: logs with a header fault, and logs with a QSO that the reader refuses.
    int logConGuastoIntestazione = 0;
    int logConQsoRifiutato = 0;
};

struct QsoGenerato {
    int minuto = 0;       // minutes after 17:00 as logged
    QString data;         // YYMMDD as logged
    QString call;         // as logged
    QString locatore;     // as logged
    int modo = 1;         // 1 SSB, 2 CW
    QString scambio;      // the canton received from a home station, else empty
    int numeroInviato = 0;
    int numeroRicevuto = 0;
    int puntiLogger = 0;
    bool nuovoQuadrato = false;
    // What really happened.
    int stazione = -1;    // the worked station (index into MeseGenerato::stazioni)
    int logPartner = -1;  // the partner's log when it sent one
    int coppia = -1;      // the QSO between two logs this record belongs to
    Guasto guasto = Guasto::nessuno;
    int ripete = -1;      // an undeclared duplicate: the record (index) it repeats
};

struct Rifiuto {
    QString cartella;  // in the contest folder
    QString nome;
};

struct LogGenerato {
    int stazione = -1;
    QString categoria;  // "2HB", "3EC", ...
    int banda = 0;      // MHz: 50, 144, 432 or 1296
    QString pband;      // the "PBand=" text
    QString data;       // contest date YYMMDD
    QString nomeRicevuto;  // file name in 01_Log_da_RICALCOLARE
    QString potenza;       // "SPowe="
    QString antenna;       // "SAnte="
    QString altezze;       // "SAntH="
    QString apparato;      // "STXEq=" and "SRXEq="
    QString fineLogger;    // the logger's end line
    QString operatori;     // "MOpe1="
    std::vector<QsoGenerato> qso;  // in time order
    Guasto guasto = Guasto::nessuno;  // the fault of the whole log
    // Header totals as the logger computed them.
    int qsoDichiarati = 0;
    int punteggioDichiarato = 0;
    QString callOdx;
    QString locatoreOdx;
    int kmOdx = 0;

    // The name the renaming gives it in the inbox: category, "_", call without "/P".
    QString nomeInbox(const Stazione& s) const;
    // Where the reader moves it, none when it is inserted.
    std::optional<Rifiuto> rifiutoPrevisto(const Stazione& s) const;
};

struct MeseGenerato {
    Parametri parametri;
    QString meseContest;  // "OTTOBRE 2021"
    QString voceMese;     // the month dialog's entry ("Ottobre")
    std::vector<Stazione> stazioni;
    std::vector<LogGenerato> log;

    const Stazione& stazioneDi(const LogGenerato& l) const { return stazioni[size_t(l.stazione)]; }
    // The categories in the month and their contest dates ("2HB 211005"), as the reader's
    // date question wants them answered.
    QStringList dateContest() const;
};

MeseGenerato generaMese(const Parametri& p);

// The lines of a log as its logger sends it.
QStringList righeLog(const MeseGenerato& m, const LogGenerato& l);
// The manifest: the logs with their fate, and every fault and unique call put in.
QJsonObject manifesto(const MeseGenerato& m);
// Writes every log into `cartella` (created when missing) and, when `percorsoManifesto` is
// given, the manifest there. Returns 0 or the first error number.
int scriviMese(const MeseGenerato& m, const QString& cartella, const QString& percorsoManifesto = {});

// "HHMM" of a minute after 17:00.
QString ora(int minuto);

}  // namespace velk::generatore
