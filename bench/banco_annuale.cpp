/*
 * Times the annual rankings of a generated year. preparaAnno comes first: it points
 * VELK_ANNUAL_ROOT at the folder under `cartella`, writes the year there, and makes the contest
 * folders. Each measured step is timed with migliore, which keeps the best of the repetitions. The
 * steps are one category built and sorted, all eighteen runs, and the sections. The year's
 * workbooks are then exported through scripted dialogs and a progress sink that shows nothing.
 */
#include "banco_annuale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>

#include "anno_generato.h"
#include "platform/paths.h"
#include "platform/dialogs.h"
#include "programma/stato.h"
#include "scoring/classifica_annuale.h"
#include "workbooks/classifica_annuale_xls.h"

namespace velk::banco {

namespace {

// The one stream every report of this file goes through; Qt::endl flushes each line as it is
// printed.
QTextStream uscita(stdout);

// The best time of `n` repetitions of `f`, in seconds.
double migliore(int n, const std::function<void()>& f)
{
    // Any real timing is below this, so the first repetition always replaces it; with n of zero or
    // less the function returns 1e9.
    double best = 1e9;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        // Nanoseconds to seconds: 250000000 ns gives 0.25.
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

// Four national, four foreign, four codes in both power classes (8) and the microwaves in both: 18
// runs.
std::vector<CorsaAnnuale> tutteLeCorse()
{
    std::vector<CorsaAnnuale> c;
    for (const char* k : {"1HB", "2HB", "3HB", "4HB"}) c.push_back(corsaNazionale(QString::fromLatin1(k)));
    for (const char* k : {"1EC", "2EC", "3EC", "4EC"}) c.push_back(corsaEstera(QString::fromLatin1(k)));
    for (const char* k : {"2HB", "2EC", "3HB", "3EC"})
        for (bool alta : {false, true}) c.push_back(corsaPotenza(QString::fromLatin1(k), alta));
    c.push_back(corsaMicroonde(false));
    c.push_back(corsaMicroonde(true));
    return c;
}

// A year written into the annual store under `cartella`; its contest folder beside it.
QString preparaAnno(const QString& cartella, int stazioni, int sezioni)
{
    qputenv("VELK_ANNUAL_ROOT", unisci(cartella, QStringLiteral("annual")).toUtf8());
    generatore::ParametriAnno p;
    p.stazioni = stazioni;
    p.sezioni = sezioni;
    generatore::scriviAnnoGenerato(cartellaAnnuale(p.anno), p);
    const QString trofeo = unisci(cartella, QStringLiteral("Trofeo_VELK"));
    // The folders include 5HB and 5EC, which tutteLeCorse never runs.
    for (const char* k : {"1HB", "2HB", "3HB", "4HB", "5HB", "1EC", "2EC", "3EC", "4EC", "5EC", "Sezioni_DUNO"})
        QDir().mkpath(unisci(trofeo, QString::fromLatin1(k)));
    return trofeo;
}

// What a build shows, not shown.
class Silenzioso : public AvanzamentoAnnuale {
public:
    void stato(const QString&) override {}
    void sfondoStato(const QColor&) override {}
    void massimo(int) override {}
    void barra(int) override {}
    void tempo(const QString&) override {}
};

// A failed run is only reported; its time still counts in the best of the repetitions.
void corsa(const CorsaAnnuale& c, const QString& trofeo)
{
    const EsitoAnnuale e = classificaAnnuale(c, trofeo, QStringLiteral("2024"));
    if (!e.completata) uscita << "velk-bench: the annual run of " << c.categoria << " failed" << Qt::endl;
}

}  // namespace

void misuraAnnuale(const QString& cartella, int stazioni, int sezioni, int ripetizioni)
{
    uscita << "Annual rankings: a generated year, " << stazioni << " stations per category and month, " << sezioni
           << " sections; best of " << ripetizioni << Qt::endl;
    const QString trofeo = preparaAnno(unisci(cartella, QStringLiteral("anno")), stazioni, sezioni);

    const CorsaAnnuale c2hb = corsaNazionale(QStringLiteral("2HB"));
    const QString file2hb = fileAnnuale(c2hb, trofeo);
    const double corsa2hb = migliore(ripetizioni, [&] { corsa(c2hb, trofeo); });
    // The sort alone is run plus sort, less the run timed on its own; each is a separate
    // best-of-n, so noise can make the difference negative.
    const double ordina2hb = migliore(ripetizioni, [&] {
        corsa(c2hb, trofeo);
        ordinaClassificaAnnuale(file2hb, annuale::kSingoli);
    }) - corsa2hb;
    // Negative differences print as zero: run 0.120 s, run plus sort 0.115 s gives 0.000.
    uscita << QStringLiteral("  one category (2HB, 12 copies): merge, totals and write %1 s, sort %2 s (target 0.2 s together)")
                  .arg(corsa2hb, 0, 'f', 3)
                  .arg(std::max(0.0, ordina2hb), 0, 'f', 3)
           << Qt::endl;

    const std::vector<CorsaAnnuale> corse = tutteLeCorse();
    const double tutte = migliore(ripetizioni, [&] {
        // Each file is sorted right after its run, inside the same timing.
        for (const CorsaAnnuale& c : corse) {
            corsa(c, trofeo);
            ordinaClassificaAnnuale(fileAnnuale(c, trofeo), annuale::kSingoli);
        }
    });
    uscita << QStringLiteral("  all %1 annual files of the categories, power classes and microwaves, built and sorted: %2 s "
                             "(target 1 s)")
                  .arg(corse.size())
                  .arg(tutte, 0, 'f', 3)
           << Qt::endl;

    const CorsaAnnuale s = corsaSezioni();
    const double sezioniTempo = migliore(ripetizioni, [&] {
        corsa(s, trofeo);
        // The section file sorts with kSezioni, the others with kSingoli.
        ordinaClassificaAnnuale(fileAnnuale(s, trofeo), annuale::kSezioni);
    });
    uscita << QStringLiteral("  the sections: merge, totals, write and sort %1 s").arg(sezioniTempo, 0, 'f', 3) << Qt::endl;

    // The workbooks of the sorted files: 144 MHz with its combined sheet and two PDF copies,
    // and the sections.
    VariabiliPrg prg;
    // The program folder is the one whose trophy folder preparaAnno made, so the exports read the
    // files just built and sorted.
    prg.percorsi.cartella_programma = unisci(cartella, QStringLiteral("anno"));
    prg.percorsi.cartella_trofeo = trofeo;
    prg.mese.mese_contest = QStringLiteral("DICEMBRE 2024");
    prg.mese.anno_contest = QStringLiteral("2024");
    prg.mese.mese_inglese = QStringLiteral("December 2024");
    prg.versione.versione_puntata = QStringLiteral("1.0.0");
    prg.versione.numero_versione_excel = 16;
    // No answer is queued; on failure the texts it was shown are printed joined by '|'.
    ScriptedDialogs ui;
    Silenzioso silenzioso;
    // The best time of `ripetizioni` exports of one kind; each repetition makes a fresh request.
    const auto cartellaDi = [&](EsportazioneAnnuale cosa, bool pdf) {
        return migliore(ripetizioni, [&] {
            RichiestaEsportazioneAnnuale r;
            r.cosa = cosa;
            r.pdf = pdf;
            if (!esportaClassificaAnnuale(prg, ui, r, silenzioso))
                uscita << "velk-bench: the annual workbook failed: " << ui.texts().join(QLatin1Char('|')) << Qt::endl;
        });
    };
    uscita << QStringLiteral("  the 144 MHz workbook (6 sheets and the combined one): %1 s without PDF (target 2 s), %2 s "
                             "with its two PDF copies (target 3 s)")
                  .arg(cartellaDi(EsportazioneAnnuale::Banda144, false), 0, 'f', 3)
                  .arg(cartellaDi(EsportazioneAnnuale::Banda144, true), 0, 'f', 3)
           << Qt::endl;
    // The sections' workbook is exported anew for the sum, so it is built twice `ripetizioni`
    // times in all.
    uscita << QStringLiteral("  the sections' workbook: %1 s, the whole section ranking with it %2 s (target 1 s)")
                  .arg(cartellaDi(EsportazioneAnnuale::Sezioni, false), 0, 'f', 3)
                  .arg(sezioniTempo + cartellaDi(EsportazioneAnnuale::Sezioni, false), 0, 'f', 3)
           << Qt::endl;
}

}  // namespace velk::banco
