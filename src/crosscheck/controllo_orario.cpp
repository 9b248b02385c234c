/*
 * Compares the times the station under check logged with those its partners logged for the same
 * QSOs, over the QSO sums of the band's categories. leggiSommeBanda gathers the lines, and
 * controllaOrari indexes the partner records by owner and pairs each of the examined station's
 * records with them. A pair is listed as an error when both times are valid and differ by more
 * than the tolerance. A time with a non-digit, or one outside 00:00 to 23:59, stops the check and
 * is returned for the messages of messaggiOraErrata. tempoAttivita works on one category's lines
 * and gives the span between a station's first and last QSO.
 */
#include "crosscheck/controllo_orario.h"

#include <QHash>
#include <algorithm>
#include <cstdlib>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "platform/files.h"

namespace velk {

namespace {

// Lines shorter than this hold no record.
constexpr int kLunghezzaMinimaRecord = 12;

// One record of the band as the check needs it.
struct RecordOrario {
    int riga = 0;  // index in the lines of the band
    QString call;
    QString ora;
};

// The number the partner logged as received, in three digits: "1" gives 001, "1234" gives
// 234, an empty or non-numeric field 000.
QString numeroRicevuto(const QString& campo)
{
    return Right(QStringLiteral("0000") + Trim(Str(Val(campo))), 3);
}

// Only the first four characters are tested, so a shorter time passes here. The position returned
// is one-based: "12a5" gives 3.
std::optional<OraErrata> primaNonCifra(const QString& riga, const QString& ora)
{
    for (int k = 0; k < std::min<qsizetype>(4, ora.size()); ++k)
        if (ora[k] < QLatin1Char('0') || ora[k] > QLatin1Char('9')) return OraErrata{riga, ora, k + 1};
    return std::nullopt;
}

}  // namespace

QStringList categorieControlloOrario(const QString& categoria)
{
    const auto& t = elencoCategorie();
    // The table lists the eleven home categories, then the eleven foreign ones of the same bands.
    const int meta = int(t.size()) / 2;
    for (int i = 0; i < int(t.size()); ++i) {
        if (t[i].codice != categoria) continue;
        // A microwave total is checked alone; an unknown code gives no categories.
        if (t[i].totaleMicroonde) return {categoria};
        const int casa = i < meta ? i : i - meta;
        return {t[casa].codice, t[casa + meta].codice};
    }
    return {};
}

std::optional<int> minutiDelGiorno(const QString& ora)
{
    // E.g. "1230" gives 750; "2400", "1260" and "930" give none.
    if (ora.size() != 4) return std::nullopt;
    for (const QChar c : ora)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int ore = ora.left(2).toInt();
    const int minuti = ora.right(2).toInt();
    if (ore > 23 || minuti > 59) return std::nullopt;
    return ore * 60 + minuti;
}

QString oraConDuePunti(const QString& ora)
{
    // E.g. "0930" gives "09:30".
    return Left(ora, 2) + QLatin1Char(':') + Right(ora, 2);
}

QString VoceErroreOrario::puntiTesto() const
{
    return Trim(Str(punti));
}

QString rigaErroreOrario(const VoceErroreOrario& v)
{
    // The difference is written with a leading '*' in a six-wide column, then the points.
    return colonna(v.numero_ricevuto, 3) + QLatin1Char(' ') + v.call_esaminato + QLatin1Char(' ') + v.ora +
           QLatin1Char(' ') + v.ora_corrispondente + QLatin1Char(' ') + colonna(v.corrispondente, 12) +
           colonna(QLatin1Char('*') + QString::number(v.differenza), 6) + v.puntiTesto();
}

std::optional<QString> intestazioneErroriOrario(int lunghezza_call)
{
    // Only call lengths from 4 to 8 have a header; any other length gives none.
    switch (lunghezza_call) {
    case 4:
        return QStringLiteral("QSO      Log di      TIME     orario nel log di:                  Time error     qrb");
    case 5:
        return QStringLiteral("QSO      Log di        TIME     orario nel log di:                Time error     qrb");
    case 6:
        return QStringLiteral("QSO      Log di           TIME    orario nel log di:                Time error     qrb");
    case 7:
        return QStringLiteral("QSO      Log di            TIME      orario nel log di:                Time error     qrb");
    case 8:
        return QStringLiteral(
            "QSO      Log di                TIME     orario nel log di:               Time error     qrb");
    default:
        return std::nullopt;
    }
}

QStringList messaggiOraErrata(const OraErrata& e)
{
    // The record is the text after the first ';'. With no ';', indexOf gives -1 and the whole line
    // is kept.
    const QString record = e.riga.mid(e.riga.indexOf(QLatin1Char(';')) + 1);
    const QString ora = QLatin1Char('\'') + e.ora + QLatin1Char('\'');
    // Character 0 marks a time made of digits that is not an hour of the day; any other value is
    // the position of a non-digit.
    const QString primo =
        e.carattere == 0
            ? QStringLiteral(" il qso :  ") + record +
                  QStringLiteral(" ha nel campo dell' ora un valore che NON è un orario (ore 00-23, minuti 00-59)  ") + ora
            : QStringLiteral(" il qso :  ") + record +
                  QStringLiteral(" contiene un carattere che NON è un numero nel campo dell' ora  ") + ora;
    const QString soluzione =
        e.carattere == 1
            ? QStringLiteral(" Soluzione : cancella il log, correggilo, rileggi il log e prosegui con i controlli")
            : QStringLiteral(" Soluzione : cancella il log, correggi il log , rileggi il log e prosegui con i controlli");
    // The owner of the log to correct is taken from the last 12 characters of the line.
    return {primo, soluzione,
            QStringLiteral(" spiacente ma il programma NON può proseguire, il log da correggere è di ") + Right(e.riga, 12)};
}

SommeBanda leggiSommeBanda(const QString& cartella_trofeo, const QString& categoria)
{
    SommeBanda s;
    for (const QString& codice : categorieControlloOrario(categoria)) {
        const QString file = fileSommaQso(cartella_trofeo, codice);
        QStringList righe;
        const int e = leggiRighe(file, righe);
        // A category that received no log this month has no sum: it adds nothing.
        if (e == err::file_non_trovato || e == err::percorso_non_trovato) continue;
        if (e != err::nessuno) {
            s.errore = e;
            s.file_errato = file;
            return s;
        }
        // Only the chosen category's lines are kept apart, for tempoAttivita; the others only add
        // to the band's records.
        if (codice == categoria) s.righe_categoria = righe;
        s.righe += righe;
    }
    return s;
}

ControlloOrario controllaOrari(const QStringList& righe_banda, const QString& call_esaminato)
{
    ControlloOrario c;
    std::vector<RecordOrario> esaminati;
    std::vector<double> punti;
    // The partner records: the records that worked the examined call, by owner.
    QHash<QString, std::vector<RecordOrario>> verso_esaminato;
    for (int i = 0; i < righe_banda.size(); ++i) {
        const QString& riga = righe_banda[i];
        // Lines too short to be a record are neither counted nor checked.
        if (riga.size() < kLunghezzaMinimaRecord) continue;
        ++c.righe;
        const QString ora = campoGrezzo(riga, 2);
        // Every record of the band must have a numeric time, not only those compared.
        if (auto e = primaNonCifra(riga, ora)) {
            c.ora_errata = e;
            return c;
        }
        const QString titolare = proprietarioSommaQso(riga);
        const QString call = RTrim(Left(campoGrezzo(riga, 3), 12));
        RecordOrario r{i, call, RTrim(ora)};
        // A record whose owner and worked call are both the examined station falls in both groups.
        if (titolare == call_esaminato) {
            esaminati.push_back(r);
            punti.push_back(Val(campoGrezzo(riga, 11)));
        }
        if (call == call_esaminato) verso_esaminato[titolare].push_back(r);
    }
    c.record_esaminati = int(esaminati.size());

    for (size_t k = 0; k < esaminati.size(); ++k) {
        const RecordOrario& e = esaminati[k];
        // The partner records are those owned by the call the examined station worked. Each one is
        // paired, so two partner records give two comparisons.
        const auto it = verso_esaminato.constFind(e.call);
        if (it == verso_esaminato.constEnd()) continue;
        for (const RecordOrario& p : *it) {
            ++c.record_corrispondenti;
            // Equal texts match without parsing.
            if (p.ora == e.ora) continue;
            const std::optional<int> mio = minutiDelGiorno(e.ora);
            const std::optional<int> suo = minutiDelGiorno(p.ora);
            if (!mio || !suo) {
                // If the examined time is valid, the fault is in the partner's record.
                const RecordOrario& errato = mio ? p : e;
                c.ora_errata = OraErrata{righe_banda[errato.riga], campoGrezzo(righe_banda[errato.riga], 2), 0};
                return c;
            }
            // Minutes of the day compared without regard to order: 1200 and 1215 give 15.
            const int differenza = std::abs(*mio - *suo);
            if (differenza <= kTolleranzaMinuti) continue;
            VoceErroreOrario v;
            // The received number is taken from the partner's record; the points come from the
            // examined station's record.
            v.numero_ricevuto = numeroRicevuto(campoGrezzo(righe_banda[p.riga], 8));
            v.call_esaminato = call_esaminato;
            v.ora = e.ora;
            v.ora_corrispondente = p.ora;
            v.corrispondente = e.call;
            v.differenza = differenza;
            v.punti = punti[k];
            c.voci.push_back(v);
        }
    }
    return c;
}

TempoAttivita tempoAttivita(const QStringList& righe_categoria, const QString& call)
{
    TempoAttivita t;
    // The pointers refer into the const list, which nothing changes while they are used.
    const QString* prima = nullptr;
    const QString* ultima = nullptr;
    for (const QString& riga : righe_categoria) {
        if (proprietarioSommaQso(riga) != call) continue;
        ++t.numero_qso;
        if (!prima) prima = &riga;
        ultima = &riga;
    }
    if (t.numero_qso == 0) return t;
    const QString ora_prima = RTrim(campoGrezzo(*prima, 2));
    const QString ora_ultima = RTrim(campoGrezzo(*ultima, 2));
    t.ora_prima = oraConDuePunti(ora_prima);
    t.ora_seconda = oraConDuePunti(ora_ultima);
    const std::optional<int> inizio = minutiDelGiorno(ora_prima);
    const std::optional<int> fine = minutiDelGiorno(ora_ultima);
    if (!inizio || !fine) {
        const QString& errata = inizio ? *ultima : *prima;
        t.ora_errata = OraErrata{errata, campoGrezzo(errata, 2), 0};
        return t;
    }
    int s = *fine - *inizio;
    // A negative span crosses midnight: from 2300 to 0100 gives 60 - 1380 = -1320, then 1440 -
    // 1320 = 120, so 2 hours 0 minutes.
    if (s < 0) s = 1440 - std::abs(s);
    t.ore = s / 60;
    t.minuti = s - 60 * t.ore;
    // More than 10 QSOs with equal first and last times are taken as a full 24 hours.
    if (t.numero_qso > 10 && t.ore == 0 && t.minuti == 0) t.ore = 24;
    return t;
}

}  // namespace velk
