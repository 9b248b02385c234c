/*
 * Rebuilds the log of one call from the month's QSO sums and places its theoretical score in each
 * band's monthly ranking. ricostruisciLogAssente walks the band table in order. For each band it
 * reads the home sum, copies it to a work file and traces the call's QSOs into the shared line
 * list, then adds the foreign sum where the band has one. It then reads the ranking and asks
 * posizioneTeorica for a place. Every exit sorts the lines in list order, and an error carries the
 * band's base step plus an offset.
 */
#include "statistics/log_assente.h"

#include <cmath>

#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "contest/riga_classifica.h"
#include "contest/righe_assenti.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

const std::vector<BandaAssente>& tabellaBandeAssenti()
{
    // Built once on first call; its order is the order in which bands are traced and pushed into
    // the result.
    static const std::vector<BandaAssente> t = {
        {"144", "2HB", "2EC", " 144 HB   ", " 144 est  ", "144libreria.tmp",
         "la classifica dei 144 Mhz non e stata controllata", 10},
        {"432", "3HB", "3EC", " 432 HB   ", " 432 est  ", "432libreria.tmp",
         "la classifica dei 432 Mhz non e stata controllata", 110},
        {"1k3", "4HB", "4EC", " 1K3 HB   ", " 1k3 est  ", "1296libreria.tmp",
         "la classifica dei 1296 Mhz non e stata controllata", 210},
        {"23H", "23H", {}, " 23H HB   ", {}, "23Hlibreria.tmp", "la classifica dei 2.3 Ghz non e stata controllata", 310},
        {"57H", "57H", {}, " 57H HB   ", {}, "57Hlibreria.tmp", "la classifica dei 5.7 Ghz non e stata controllata",
         3310},
        {"10H", "10H", {}, " 10H HB   ", {}, "10Hlibreria.tmp", "la classifica dei 10 Ghz non e stata controllata", 410},
        {"50M", "1HB", "1EC", " 50M HB   ", " 50M est  ", "1HBlibreria.tmp",
         "la classifica dei 50 mhz non e stata controllata", 4410},
    };
    return t;
}

PosizioneTeorica posizioneTeorica(const QStringList& righe, double punteggio_teorico)
{
    PosizioneTeorica p;
    const int numero_righe = int(righe.size());
    const int stazioni = std::max(0, numero_righe - 1);
    const QString nonEsaminata(cla::non_esaminata.larghezza, QLatin1Char(' '));
    int righe_non_esaminate = 0;
    for (int i = 1; i < numero_righe; ++i)
        if (Mid(righe[i], cla::non_esaminata.inizio, cla::non_esaminata.larghezza) == nonEsaminata)
            ++righe_non_esaminate;
    if (stazioni == righe_non_esaminate) {
        p.nonControllata = punteggio_teorico != 0;
        p.didascalia = QStringLiteral("no applic.");
        return p;
    }

    const QString su = QStringLiteral(" su ") + QString::number(stazioni);
    p.didascalia = QString::number(stazioni) + su;
    int posizione = numero_righe;  // none beaten: after the last station
    for (int i = 1; i < numero_righe; ++i) {
        if (punteggio_teorico > Val(Mid(righe[i], cla::punti_posizione.inizio, cla::punti_posizione.larghezza))) {
            posizione = i;
            p.didascalia = QString::number(i) + su;
            break;
        }
    }
    if (posizione < 4)
        p.colore = ColorePosizione::Verde;
    else if (posizione < 6)
        p.colore = ColorePosizione::Giallo;
    if (punteggio_teorico == 0) p.didascalia.clear();
    return p;
}

namespace {

// How often a long trace tells its progress, in lines.
constexpr int kPassoAvanzamento = 4096;
// The steps after the bands: the end of the click, where the rebuilt log is written.
constexpr int kPassoFine = 450;

// The worked call of a QSO-sum line as the trace compares it: field 3 with nine blanks
// appended, cut to 12, without its trailing blanks. Read in place: the trace runs over every
// QSO of the month at each click.
bool stessoCall(const QString& riga, const QString& call)
{
    const QStringView r(riga);
    qsizetype inizio = r.indexOf(QLatin1Char(';'));
    if (inizio >= 0) inizio = r.indexOf(QLatin1Char(';'), inizio + 1);
    // With fewer than two ';' only an empty call matches. A third field with no closing ';' runs
    // to the end of the line: "1;2;ABC   ;4" gives "ABC".
    if (inizio < 0) return call.isEmpty();
    ++inizio;
    const qsizetype fine = r.indexOf(QLatin1Char(';'), inizio);
    QStringView campo = r.mid(inizio, fine < 0 ? -1 : fine - inizio).left(12);
    while (!campo.isEmpty() && campo.back() == QLatin1Char(' ')) campo.chop(1);
    return campo == call;
}

Traccia traccia(const QStringList& righe, const QString& etichetta, const QString& call, QStringList& log,
                const AvanzamentoTraccia& avanzamento)
{
    Traccia t;
    // The maximum is two more than the lines, and the last report passes the line count, so the
    // reports never reach the maximum.
    const int massimo = int(righe.size()) + 2;
    int lette = 0;
    for (const QString& riga : righe) {
        ++lette;
        if (avanzamento && lette % kPassoAvanzamento == 0) avanzamento(massimo, lette);
        // Every record counts, void or repeated: the trace looks at no mark.
        if (riga.size() < 12 || !stessoCall(riga, call)) continue;
        log << rigaLogAssente(etichetta, riga);
        ++t.qso_trovati;
        // Kilometres come from field 11, with blanks trimmed, through Val.
        t.km_trovati += Val(RTrim(campoGrezzo(riga, 11)));
    }
    if (avanzamento) avanzamento(massimo, lette);
    return t;
}

}  // namespace

Traccia rintracciaProgressivo(const QStringList& righe, const QString& etichettaBanda, const QString& call,
                              QStringList& log)
{
    return traccia(righe, etichettaBanda, call, log, {});
}

double RisultatoBandaAssente::media_teorica() const
{
    // Floor of the score per QSO, or 0 without QSOs: 1234 over 10 gives 123.
    return tot_qso() == 0 ? 0 : std::floor(punteggio_teorico() / tot_qso());
}

QString testoNumeroAssenti(double valore)
{
    // Up to 15 significant digits with no trailing zeros: 2000 gives "2000" and 1234.5 gives
    // "1234.5".
    return QString::number(valore, 'g', 15);
}

LogAssente ricostruisciLogAssente(const QString& cartellaTrofeo, const QString& mese, const QString& call, Dialogs& ui,
                                  const AvanzamentoTraccia& avanzamento)
{
    LogAssente r;
    r.call = call;
    // The rebuilt lines stand in list order whatever way the click ends.
    const auto fine = [&](int errore, int passo, const QString& file) -> LogAssente {
        ordinaComeLista(r.righe);
        r.errore = errore;
        r.passo = passo;
        r.fileErrore = file;
        return r;
    };

    for (const BandaAssente& b : tabellaBandeAssenti()) {
        RisultatoBandaAssente rb;
        rb.estera = !b.estera.isEmpty();
        QStringList righe;
        const QString sommaCasa = fileSommaQso(cartellaTrofeo, b.casa);
        int e = leggiRighe(sommaCasa, righe);
        // A band without its home sum is pushed empty and skipped, and its foreign sum is not
        // read.
        if (e == err::file_non_trovato) {
            r.bande.push_back(rb);
            continue;
        }
        // A home read error returns without pushing this band, so bande holds fewer results than
        // the table. The step is the band's base step; the work file adds 10, the foreign sum 15
        // and the ranking 25.
        if (e != err::nessuno) return fine(e, b.passo, sommaCasa);
        rb.letta = true;
        const QString lavoro = unisci(cartellaTrofeo, b.fileLavoro);
        e = scriviFileDiLavoro(lavoro, righe);
        if (e != err::nessuno) return fine(e, b.passo + 10, lavoro);
        const Traccia casa = traccia(righe, b.etichettaCasa, call, r.righe, avanzamento);
        rb.qso_hb = casa.qso_trovati;
        rb.km_hb = casa.km_trovati;
        // Set from the home QSOs first, so a return on a foreign error carries the home figure.
        rb.progressivo_maggiore = rb.qso_hb > 0 ? 1 : 0;

        // From here on an error keeps what the band has done so far, as the window shows it.
        if (rb.estera) {
            const QString sommaEstera = fileSommaQso(cartellaTrofeo, b.estera);
            e = leggiRighe(sommaEstera, righe);
            if (e == err::nessuno) {
                const Traccia estera = traccia(righe, b.etichettaEstera, call, r.righe, avanzamento);
                rb.qso_est = estera.qso_trovati;
                rb.km_est = estera.km_trovati;
            } else if (e != err::file_non_trovato) {
                r.bande.push_back(rb);
                return fine(e, b.passo + 15, sommaEstera);
            }
        }
        rb.progressivo_maggiore = rb.tot_qso() > 0 ? 1 : 0;
        rb.totali = true;

        // A band without its ranking gets no place; the click goes on.
        QStringList classifica;
        const QString fileClassifica = fileClassificaMensile(cartellaTrofeo, b.casa, mese);
        e = leggiRighe(fileClassifica, classifica);
        if (e == err::nessuno) {
            rb.posizione = posizioneTeorica(classifica, rb.punteggio_teorico());
            // The message comes at once, while later bands are still to be read.
            if (rb.posizione->nonControllata) ui.msgBox(b.messaggioNonControllata);
        } else if (e != err::file_non_trovato) {
            r.bande.push_back(rb);
            return fine(e, b.passo + 25, fileClassifica);
        }
        r.bande.push_back(rb);
    }

    // Sorted before writing, so the file holds the lines in list order.
    ordinaComeLista(r.righe);
    r.file = fileLogAssente(cartellaTrofeo, call, mese);
    const int e = scriviRighe(r.file, r.righe);
    if (e != err::nessuno) return fine(e, kPassoFine, r.file);
    return r;
}

}  // namespace velk
