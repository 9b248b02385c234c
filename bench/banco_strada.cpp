// velk-bench [--log N] [--qso M] [--seme S] [--ripeti R] [--cartella DIR] [--solo-singolo]
//            [--stazioni N] [--sezioni N] [--solo-annuale] [--solo-transalpino]
//            [--ricevuti DIR [--mese M --anno Y]] [--perf-controlli]
// velk-bench [--log N] [--qso M] [--seme S] --scrivi DIR
//
// The time of the road of a month: a generated month (300 logs of 150 QSOs unless told
// otherwise) goes from the received logs to the inserted rankings in the real program,
// offscreen and in this process, driven as a user drives it; then the same month doubled.
// With --ricevuti the month is a folder of EDI logs as received instead (its month and year
// read from the logs unless given), so that the road and the checks can be timed against
// another tool on the very same logs; it is not doubled.
// Each month takes R roads (3 unless told otherwise) on fresh copies, and the best time of
// each step counts.
// Printed: each step's time, the peak memory of each road, the ratio of the doubled month
// to the single one, and the floor (every received log read once and written once through
// the program's own durable rewrite) with the ratio of the road to it. Then the checks of
// every station of the inserted month as plain code, with the checker's default answers:
// the check run (its band's QSOs gathered, the locator doubts found and each weighed), the
// unique calls and the NOT-in-log search; each check's computing time, in all and per QSO,
// the slowest station, and apart the time of the work files that the checks write (as large
// as the band for every station: the floor that the files impose). Then
// the absent stations in the real program: the search, and the rebuilt log of the most
// worked absent call (one click on the list). Then the statistics window on the inserted
// month: the band statistics ("Calcola"), the QSO statistics of 144 MHz ("QSO") and its
// hourly graph; its map pane on Map 7 with every pass of 144 MHz ("Show") and the QSOs of the
// first entrant drawn; the band overview of 144 MHz of the two map windows (the second's on
// Map 1 with its four boxes, then its entrants alone; the first's on Map 1, and on Map 4 with
// "Locator"). Then, every station taken as checked without error, the bonus step and
// the section ranking as plain code, and the month's workbooks timed: the section workbook
// and the general one (saves and PDF included), with the render of the general sheet's PDF
// alone.
// Then the annual rankings of a generated year (banco_annuale.cpp): N stations per category
// and month (400 unless told otherwise), N sections (1000). Last the trans-alpine run of the
// second map window (banco_mappa_qso.cpp): a 432 MHz month of --log entrants of --qso QSOs,
// every entrant clicked in turn on "Map 1".

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <sys/resource.h>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/registro_errori.h"
#include "crosscheck/ricerca_notinlog.h"
#include "crosscheck/unici.h"
#include "insertion/calendario_contest.h"
#include "preparation/categoria_banda.h"
#include "generatore.h"
#include "insertion/tabelle_sezioni.h"
#include "maps/disegno.h"
#include "maps/tela_mappa.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "scoring/bonus.h"
#include "scoring/calcolo_sezioni.h"
#include "scoring/classifica_bonus.h"
#include "scoring/lista_sezioni.h"
#include "workbooks/classifica_generale.h"
#include "workbooks/classifica_sezioni.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "banco_annuale.h"
#include "banco_mappa_qso.h"
#include "ricerca_nomi.h"
#include "shell/applicazione.h"
#include "shell/mese.h"
#include "shell/stato_mese.h"

namespace velk::banco {

using namespace velk::generatore;

QTextStream out(stdout);

[[noreturn]] void fallisci(const QString& perche)
{
    out << "velk-bench: " << perche << Qt::endl;
    std::exit(1);
}

// ---- memory ---------------------------------------------------------------------------------

// The peak resident memory in MB since the last reset (VmHWM), else since the start.
double piccoMemoria()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& riga : f.readAll().split('\n'))
            if (riga.startsWith("VmHWM:")) return riga.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024;
}

// The peak starts again from what the process holds now (Linux: "5" to clear_refs).
void azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// ---- profiling ------------------------------------------------------------------------------

// With VELK_PERF_CTL naming the control fifo of `perf record -D -1 --control fifo:FIFO`, the
// recording runs during the roads only, not while the months are generated and written.
// With --perf-controlli the recording runs during the checks instead.
bool perfControlli = false;

void perf(const char* comando)
{
    const QString fifo = qEnvironmentVariable("VELK_PERF_CTL");
    if (fifo.isEmpty() || !*comando) return;
    QFile f(fifo);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(comando) + '\n');
}

// ---- the program, driven by the names of its windows and controls --------------------------

void assesta()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class T>
T* controllo(const QString& finestra, const QString& nome)
{
    QWidget* w = trovaFinestra(finestra);
    auto* c = w ? qobject_cast<T*>(trovaOggetto(w, nome)) : nullptr;
    if (!c) fallisci(QStringLiteral("no control ") + finestra + QLatin1Char('.') + nome);
    return c;
}

void clicca(const QString& finestra, const QString& nome)
{
    controllo<QAbstractButton>(finestra, nome)->click();
    assesta();
}

void spunta(const QString& finestra, const QString& nome)
{
    auto* c = controllo<QCheckBox>(finestra, nome);
    if (!c->isChecked()) c->click();
    assesta();
}

void scegli(const QString& finestra, const QString& nome, const QString& voce)
{
    auto* c = controllo<QComboBox>(finestra, nome);
    const int i = c->findText(voce);
    if (i < 0) fallisci(QStringLiteral("no choice ") + voce);
    c->setCurrentIndex(i);
    emit c->activated(i);
    assesta();
}

void menu(const QString& nome)
{
    QAction* a = trovaAzioneOvunque(nome);
    if (!a || !a->isEnabled()) fallisci(QStringLiteral("menu item not available: ") + nome);
    a->trigger();
    assesta();
}

// ---- one month --------------------------------------------------------------------------------

// The computing time of one check over every station, and its work files apart.
struct Controllo {
    double calcolo = 0;
    double file = 0;
};

struct Misura {
    int log = 0;
    int qso = 0;
    double ricalcolo = 0;
    double rinomina = 0;
    double inserimento = 0;
    double statistica = 0;
    double qsoCategoria = 0;
    double grafico = 0;
    double mappa = 0;
    double partecipante = 0;
    // The second map window: "cattura" and "salva" of its client area.
    double catturaMappa = 0;
    double strada = 0;
    double pavimento = 0;
    double picco = 0;
    int inseriti = 0;  // logs in the rankings after the road
    // The checks of every station.
    Controllo dubbiTempo, uniciTempo, notInLogTempo;
    double calcolo = 0;          // all three, without their work files
    double fileDiLavoro = 0;     // the work files of all three
    qint64 fileScritti = 0, fileLasciati = 0, byteScritti = 0;
    // The slowest station's computing; the slowest of the first stations of the categories,
    // which read and index what their band and category share; any with its work files.
    double stazionePiuLenta = 0, primaPiuLenta = 0, stazionePiuLentaConFile = 0;
    // The bands read, cut and indexed once for all their stations (within the computing).
    double bande = 0;
    qint64 bandeCostruite = 0;
    int qsoControllati = 0;
    int dubbi = 0;
    int unici = 0;
    int notInLog = 0;
    // The absent stations: the search, one rebuilt log.
    double assentiRicerca = 0;
    double assentiLog = 0;
    int assenti = 0;
    int righeLogAssente = 0;
    // The band overview of the map windows: the second window's on Map 1 with its four boxes
    // and its "Partecip.", the first window's on Map 1 and on Map 4 with "Locator"; the items
    // each drew.
    double panoramicaDx2 = 0, partecipantiDx2 = 0, panoramicaDx1 = 0, panoramicaDx1Mappa4 = 0;
    size_t elementiDx2 = 0, elementiPartecipanti = 0, elementiDx1 = 0, elementiDx1Mappa4 = 0;
    // The month's workbooks.
    double sezioniCartella = 0, generaleCartella = 0, generalePdf = 0;
    int righeDettaglio = 0;
};

template <class F>
double cronometra(F&& passo)
{
    QElapsedTimer t;
    t.start();
    passo();
    return double(t.nsecsElapsed()) / 1e9;
}

// What a road needs to know of its month.
struct Mese {
    QString cartellaRicevuti;  // the received logs, copied afresh for each road
    QString voceMese;
    QString meseContest;
    QStringList date;  // each category's contest date ("2HB 211005"), in the order the reader asks
    int anno = 0;
    int log = 0;
    // Logs as received from elsewhere: the reader may refuse some, and the dates are set
    // beforehand in the categories' date files rather than answered.
    bool ricevuti = false;
};

// The checks of every station of the month inserted in `prog`, as the cross-check window
// runs them when it moves to a station, with the default answer to each question: the
// window's tables (the band's index without the station), the unique calls filtered by the
// archive and by the calls that sent a log, the NOT-in-log search on the unique calls' tables.
void controllaOgniStazione(const QString& prog, const Mese& mese, Misura& m)
{
    VariabiliPrg prg;
    prg.percorsi.cartella_programma = prog;
    prg.percorsi.cartella_trofeo = unisci(prog, kCartellaTrofeo);
    controlla_partecipanti(prg);
    const QString& trofeo = prg.percorsi.cartella_trofeo;
    const auto secondiDa = [](const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; };
    const auto lavoro = [] { return double(contoFileDiLavoro().nanosecondi) / 1e9; };
    const ContoFileDiLavoro primaDiTutto = contoFileDiLavoro();
    const ContoBande bandePrima = contoBande();
    // One step of one station: its time, its work files apart.
    double calcoloStazione = 0, fileStazione = 0;
    const auto passo = [&](Controllo& c, auto&& corpo) {
        QElapsedTimer t;
        t.start();
        const double file = lavoro();
        corpo();
        const double f = lavoro() - file;
        const double tutto = secondiDa(t);
        c.calcolo += tutto - f;
        c.file += f;
        calcoloStazione += tutto - f;
        fileStazione += f;
    };
    perf(perfControlli ? "enable" : "");
    for (const QString& data : mese.date) {
        const QString categoria = data.left(3);
        QStringList classifica;
        if (leggiRighe(fileClassificaMensile(trofeo, categoria, mese.meseContest), classifica) != err::nessuno) {
            if (mese.ricevuti) continue;  // every log of the category refused
            fallisci(QStringLiteral("no ranking of ") + categoria);
        }
        for (qsizetype k = 1; k < classifica.size(); ++k) {  // line 0 holds the headings
            const QString& riga = classifica.at(k);
            calcoloStazione = fileStazione = 0;
            const StazioneDaControllare s = leggiStazione(riga);
            QsoBanda esaminati;
            QsoAltri altri;
            EsitoDubbi d;
            passo(m.dubbiTempo, [&] {
                if (!preparaLibreriaBanda(prog, trofeo, categoria, s.call, esaminati, altri).riuscito())
                    fallisci(QStringLiteral("check run: the band of ") + s.call);
                qsoConLocatoreErrato(esaminati);
                d = cercaDubbi(esaminati, altri, prg.liste.partecipanti, categoria, s.call,
                               filePartecipanti(trofeo, categoria));
                for (const QString& voce : d.voci)
                    valutaDubbio(voce, altri, prg.liste.partecipanti, categoria, d.locatore_partecipante_diverso);
            });

            QsoBanda esaminatiUnici;
            QsoAltri altriUnici;
            EsitoUnici u;
            passo(m.uniciTempo, [&] {
                if (!preparaLibreriaUnici(prog, trofeo, categoria, s.call, esaminatiUnici, altriUnici).riuscito())
                    fallisci(QStringLiteral("unique calls: the band of ") + s.call);
                u = cercaUnici(esaminatiUnici, altriUnici, {true, true, false}, prg.liste.partecipanti,
                               prg.liste.archivio_call, std::nullopt);
            });

            EsitoNotInLog e;
            passo(m.notInLogTempo, [&] {
                const LibreriaTotale totale = leggiLibreriaTotale(trofeo, categoria);
                if (totale.errore != err::nessuno) fallisci(QStringLiteral("NOT in log: ") + totale.fileNonLetto);
                DatiNotInLog n;
                n.categoria = categoria;
                n.call_esaminato = n.call_in_esame = QString(s.call).replace(QLatin1Char('_'), QLatin1Char('/'));
                n.locatore_call_esaminato = s.locatore;
                e = cercaNotInLog(esaminatiUnici.righe, altriUnici, totale.righe, prg.liste.partecipanti, n);
            });

            m.qsoControllati += esaminati.numero();
            m.dubbi += int(d.voci.size());
            m.unici += int(u.voci.size());
            m.notInLog += e.trovati;
            double& piuLenta = k == 1 ? m.primaPiuLenta : m.stazionePiuLenta;
            piuLenta = std::max(piuLenta, calcoloStazione);
            m.stazionePiuLentaConFile = std::max(m.stazionePiuLentaConFile, calcoloStazione + fileStazione);
        }
    }
    perf(perfControlli ? "disable" : "");
    m.calcolo = m.dubbiTempo.calcolo + m.uniciTempo.calcolo + m.notInLogTempo.calcolo;
    m.fileDiLavoro = m.dubbiTempo.file + m.uniciTempo.file + m.notInLogTempo.file;
    const ContoBande bandeDopo = contoBande();
    m.bande = double(bandeDopo.nanosecondi - bandePrima.nanosecondi) / 1e9;
    m.bandeCostruite = bandeDopo.costruite - bandePrima.costruite;
    const ContoFileDiLavoro dopo = contoFileDiLavoro();
    m.fileScritti = dopo.scritti - primaDiTutto.scritti;
    m.fileLasciati = dopo.lasciati - primaDiTutto.lasciati;
    m.byteScritti = dopo.byte - primaDiTutto.byte;
}

// ---- the month's workbooks -------------------------------------------------------------------------

class ListaInMemoria : public ListaSezioni {
public:
    void aggiungi(const QString& riga) override { righe_ << riga; }
    void pulisci() override { righe_.clear(); }
    QStringList righe() const override { return righe_; }
    void adattaScorrimento() override {}

private:
    QStringList righe_;
};

class SenzaAvanzamentoSezioni : public AvanzamentoSezioni {
    void stato(const QString&) override {}
    void mostraStato(bool) override {}
    void barra(int) override {}
    void tempo(const QString&) override {}
    void nascondiEsportazione() override {}
};

// The general build tells when its combined sheets are done (progress 30, the last time) and
// when its PDF is written (35): between them, the PDF of "Velk Generale" is rendered.
class TempiGenerale : public AvanzamentoGenerale {
public:
    TempiGenerale() { orologio_.start(); }
    void stato(const QString&) override {}
    void barra(int valore) override
    {
        if (valore == 30) unito_ = orologio_.nsecsElapsed();
        if (valore == 35) pdf_ = orologio_.nsecsElapsed();
    }
    void tempo(const QString&) override {}
    void copiata(const QString&) override {}
    void pronta(const QString&, const QString&) override {}
    void banda(const QString&, bool, const QString&) override {}
    double secondiPdf() const { return double(pdf_ - unito_) / 1e9; }

private:
    QElapsedTimer orologio_;
    qint64 unito_ = 0, pdf_ = 0;
};

// Every station of the inserted month taken as checked without error, then its bonus as the
// bonus step computes it from its QSOs, each ranking sorted and saved on its month total.
void bonusDelMese(const QString& trofeo, const Mese& mese)
{
    for (const QString& data : mese.date) {
        const QString categoria = data.left(3);
        const QString percorso = fileClassificaMensile(trofeo, categoria, mese.meseContest);
        QStringList righe, somma;
        if (leggiRighe(percorso, righe) != err::nessuno || leggiRighe(fileSommaQso(trofeo, categoria), somma) != err::nessuno)
            fallisci(QStringLiteral("bonus: the files of ") + categoria);
        QHash<QString, std::vector<QsoBonus>> qso;
        for (const QString& r : somma)
            if (const std::optional<QsoBonus> q = qsoDaSommaQso(r)) qso[proprietarioSommaQso(r)].push_back(*q);
        QStringList voci{righe.value(0)};
        for (const QString& riga : righe.mid(1)) {
            RigaClassifica c = leggiRigaClassifica(riga);
            c.errori = Str(0);
            c.punti_tolti = Str(0);
            c.punti_validi = c.ricalcolato;
            const QString blocco = bloccoPercentuale(0, c.classe_potenza);
            c.percentuale = blocco.left(7);
            const QString controllata = scriviRigaClassifica(c);
            voci << calcolaBonus(controllata, qso.value(c.call.trimmed()), {}, OpzioniBonus{}).riga;
        }
        if (ordinaSalvaClassificaBonus(voci, categoria, percorso).errore != err::nessuno)
            fallisci(QStringLiteral("bonus: cannot save ") + percorso);
    }
}

void cartelleDelMese(const QString& prog, const Mese& mese, Misura& m)
{
    VariabiliPrg prg;
    prg.percorsi.cartella_programma = prog;
    prg.percorsi.cartella_trofeo = unisci(prog, kCartellaTrofeo);
    prg.mese.mese_contest = mese.meseContest;
    prg.mese.anno_contest = QString::number(mese.anno);
    prg.mese.mese_inglese = QStringLiteral("Month ") + prg.mese.anno_contest;
    prg.mese.titolo_contest = titoloContest();
    prg.versione.numero_versione_excel = xl::Application::majorVersion();
    prg.versione.versione_puntata = QStringLiteral("1.0.1");
    carica_tabella_sezioni(prg.liste);
    const QString& trofeo = prg.percorsi.cartella_trofeo;
    bonusDelMese(trofeo, mese);

    ScriptedDialogs ui;
    ListaInMemoria lista;
    // A later road finds the month's sections in the annual store: they stay.
    ui.queue(QStringLiteral("no"));
    if (calcolaSezioni(prg, ui, lista).fine != FineCalcoloSezioni::Completato)
        fallisci(QStringLiteral("the section ranking did not complete: ") + ui.texts().join(QLatin1Char(' ')));
    QStringList dettaglio;
    leggiRighe(unisci(cartellaSezioniDuno(trofeo), kFileSezioniDettaglio), dettaglio);
    m.righeDettaglio = int(dettaglio.size());

    SenzaAvanzamentoSezioni avSezioni;
    EsitoClassificaSezioni sezioni;
    m.sezioniCartella = cronometra([&] { sezioni = esportaClassificaSezioni(prg, ui, {}, avSezioni); });
    if (!sezioni.terminata) fallisci(QStringLiteral("section workbook: ") + ui.texts().join(QLatin1Char(' ')));

    TempiGenerale avGenerale;
    EsitoClassificaGenerale generale;
    m.generaleCartella = cronometra([&] { generale = creaClassificaGenerale(prg, ui, {}, avGenerale); });
    if (!generale.terminata) fallisci(QStringLiteral("general workbook: ") + ui.texts().join(QLatin1Char(' ')));
    m.generalePdf = avGenerale.secondiPdf();
}

// The band overview of 144 MHz in an open map window, as a user runs it: "Show" with the
// four boxes ticked on the map `opzione`, with "Locator" when asked; each time takes in the
// canvas's one repaint. Returns the items drawn.
size_t panoramica(const QString& finestra, const QString& opzione, bool locator, ScriptedDialogs& ui, double& tempo)
{
    const qsizetype messaggi = ui.texts().size();
    scegli(finestra, QStringLiteral("frequenza"), QStringLiteral("144"));
    controllo<QAbstractButton>(finestra, opzione)->click();
    for (const char* c : {"Check_tutti", "Check_part", "check_squares", "check_Field"})
        spunta(finestra, QString::fromLatin1(c));
    if (locator) spunta(finestra, QStringLiteral("Locator_all"));
    tempo = cronometra([&] { clicca(finestra, QStringLiteral("illustra")); });
    if (ui.texts().size() != messaggi || !controllo<QAbstractButton>(finestra, QStringLiteral("Esteri_call"))->isEnabled())
        fallisci(QStringLiteral("the band overview of ") + finestra + QLatin1Char(' ') + ui.texts().mid(messaggi).join(' '));
    return controllo<TelaMappa>(finestra, QStringLiteral("Picture1"))->disegno().elementi().size();
}

// The second window's overview on Map 1, then its entrants alone on a clear canvas.
void panoramicaDx2(ScriptedDialogs& ui, Misura& m)
{
    const QString dx2 = QStringLiteral("VELK_12_mappa_dx2");
    m.elementiDx2 = panoramica(dx2, QStringLiteral("Option1"), false, ui, m.panoramicaDx2);
    auto* tela = controllo<TelaMappa>(dx2, QStringLiteral("Picture1"));
    tela->Cls();
    m.partecipantiDx2 = cronometra([&] { clicca(dx2, QStringLiteral("Partecipanti")); });
    m.elementiPartecipanti = tela->disegno().elementi().size();
    if (m.elementiPartecipanti == 0) fallisci(QStringLiteral("\"Partecip.\" drew no entrant"));
}

// The first window's overview on Map 1, then on Map 4 with "Locator".
void panoramicaDx1(ScriptedDialogs& ui, Misura& m)
{
    const QString dx1 = QStringLiteral("VELK_11_mappa_dx1");
    m.elementiDx1 = panoramica(dx1, QStringLiteral("Option1"), false, ui, m.panoramicaDx1);
    m.elementiDx1Mappa4 = panoramica(dx1, QStringLiteral("Option4"), true, ui, m.panoramicaDx1Mappa4);
}

// The absent stations of the month just inserted, in the program's window: the search, then
// a click on the first call of its list, the most worked, whose log is rebuilt.
void assentiDelMese(Misura& m)
{
    const QString finestra = QStringLiteral("VELK_10_assenti");
    menu(QStringLiteral("assenti"));
    m.assentiRicerca = cronometra([&] { clicca(finestra, QStringLiteral("Verifica_assenti")); });
    auto* lista = controllo<QListView>(finestra, QStringLiteral("Lista"));
    m.assenti = lista->model()->rowCount();
    if (m.assenti == 0) fallisci(QStringLiteral("no absent station in the month"));
    const QModelIndex prima = lista->model()->index(0, 0);
    m.assentiLog = cronometra([&] {
        lista->setCurrentIndex(prima);
        emit lista->clicked(prima);
        assesta();
    });
    m.righeLogAssente = controllo<QListView>(finestra, QStringLiteral("Log_assente"))->model()->rowCount();
    clicca(finestra, QStringLiteral("usci"));
}

// One road on a fresh program folder in `cartella`: the floor first, then the three steps.
Misura strada(const Mese& mese, const QString& cartella)
{
    Misura m;
    const QString prog = unisci(cartella, QStringLiteral("prog"));
    const QString ricevuti = unisci(prog, kCartellaDaRicalcolare);
    QDir().mkpath(ricevuti);
    for (const QString& nome : elencaFile(mese.cartellaRicevuti, QStringLiteral("*.edi")))
        if (!QFile::copy(unisci(mese.cartellaRicevuti, nome), unisci(ricevuti, nome)))
            fallisci(QStringLiteral("cannot copy ") + nome);
    const QString trofeo = unisci(prog, kCartellaTrofeo);
    QDir().mkpath(trofeo);
    scriviRighe(unisci(prog, QStringLiteral("OrvanVELK.ini")), {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    if (mese.ricevuti)
        for (const QString& data : mese.date) {
            QDir().mkpath(unisci(trofeo, data.left(3)));
            if (scriviDataContest(percorsoDataContest(trofeo, data.left(3)), data) != err::nessuno)
                fallisci(QStringLiteral("cannot write the contest date of ") + data.left(3));
        }

    // The floor: every received log read once and written once, as the program rewrites.
    const QString pavimento = unisci(cartella, QStringLiteral("pavimento"));
    QDir().mkpath(pavimento);
    m.pavimento = cronometra([&] {
        for (const QString& nome : elencaFile(ricevuti, QStringLiteral("*.edi"))) {
            QStringList righe;
            if (leggiRighe(unisci(ricevuti, nome), righe) != err::nessuno ||
                scriviRighe(unisci(pavimento, nome), righe) != err::nessuno)
                fallisci(QStringLiteral("floor: cannot copy ") + nome);
        }
    });

    ScriptedDialogs ui;
    Applicazione app(ui, {prog});
    azzeraPicco();
    app.avvia();
    assesta();
    scegli(QStringLiteral("VELK_00_Mese"), QStringLiteral("Combo_mese"), mese.voceMese);
    scegli(QStringLiteral("VELK_00_Mese"), QStringLiteral("Combo_anno"), QString::number(mese.anno));
    clicca(QStringLiteral("VELK_00_Mese"), QStringLiteral("OK_mese"));
    clicca(QStringLiteral("VELK_00_Config"), QStringLiteral("Command2"));

    perf(perfControlli ? "" : "enable");
    m.ricalcolo = cronometra([&] {
        menu(QStringLiteral("restore_1KM"));
        clicca(QStringLiteral("VELK_14_restore_1km"), QStringLiteral("rinomina"));
        clicca(QStringLiteral("VELK_14_restore_1km"), QStringLiteral("torna_menu"));
    });
    m.rinomina = cronometra([&] {
        menu(QStringLiteral("Rinomina_ita"));
        clicca(QStringLiteral("VELK_05_rinomin_ITA"), QStringLiteral("rinomina"));
        clicca(QStringLiteral("VELK_05_rinomin_ITA"), QStringLiteral("torna_menu"));
    });
    spunta(QStringLiteral("VELK_01_input_log"), QStringLiteral("Check_AUT_entry"));
    spunta(QStringLiteral("VELK_01_input_log"), QStringLiteral("turbo"));
    if (!mese.ricevuti) ui.queueAll(mese.date);
    const QString inbox = unisci(prog, kCartellaDaInserire);
    m.inserimento = cronometra([&] {
        // The automatic run stops at a log it refuses: the user starts it again while it
        // gets on.
        for (qsizetype prima = -1;;) {
            const qsizetype ora = elencaFile(inbox, QStringLiteral("*.edi")).size();
            if (ora == 0 || ora == prima) break;
            prima = ora;
            clicca(QStringLiteral("VELK_01_input_log"), QStringLiteral("caricaedi"));
        }
    });
    perf(perfControlli ? "" : "disable");
    m.strada = m.ricalcolo + m.rinomina + m.inserimento;
    m.picco = piccoMemoria();
    if (ui.ended()) fallisci(QStringLiteral("the program ended on the road"));
    if (!ui.failure().isEmpty() && !mese.ricevuti) fallisci(QStringLiteral("dialog: ") + ui.failure());

    for (const QString& data : mese.date) {
        QStringList righe;
        leggiRighe(fileClassificaMensile(trofeo, data.left(3), mese.meseContest), righe);
        m.inseriti += std::max(0, int(righe.size()) - 1);
    }
    // A generated month goes in whole, or the times say nothing; logs as received may not.
    if (!mese.ricevuti) {
        for (const QString& c : {kCartellaDaRicalcolare, kCartellaRicalcolati, kCartellaDaInserire})
            if (contieneFile(unisci(prog, c), QStringLiteral("*.edi"))) fallisci(QStringLiteral("logs left in ") + c);
        if (m.inseriti != mese.log)
            fallisci(QStringLiteral("%1 of %2 logs in the rankings").arg(m.inseriti).arg(mese.log));
    } else if (!ui.failure().isEmpty()) {
        out << "velk-bench: a question of the road had no answer and was cancelled: " << ui.failure() << Qt::endl;
    }
    // The statistics and the absent stations of a generated month (received logs may have no
    // 144 MHz band for them to show).
    if (!mese.ricevuti) {
        const QString stat = QStringLiteral("VELK_09_statistica");
        menu(QStringLiteral("statistiche"));
        perf(perfControlli ? "" : "enable");
        m.statistica = cronometra([&] { clicca(stat, QStringLiteral("calcola_qso")); });
        perf(perfControlli ? "" : "disable");
        if (!ui.failure().isEmpty() || !controllo<QAbstractButton>(stat, QStringLiteral("mappa"))->isVisible())
            fallisci(QStringLiteral("the band statistics did not complete ") + ui.failure());
        scegli(stat, QStringLiteral("banda_qso"), QStringLiteral("2HB"));
        m.qsoCategoria = cronometra([&] { clicca(stat, QStringLiteral("trova")); });
        ui.queue(QString());
        menu(QStringLiteral("Grafici"));
        controllo<QAbstractButton>(stat, QStringLiteral("Option144"))->click();
        m.grafico = cronometra([&] { clicca(stat, QStringLiteral("elabora")); });
        if (!ui.failure().isEmpty()) fallisci(QStringLiteral("dialog: ") + ui.failure());
        clicca(stat, QStringLiteral("mappa"));
        controllo<QAbstractButton>(stat, QStringLiteral("Option7"))->click();
        for (const char* c : {"Check_tutti", "Check_part", "check_squares", "check_Field"}) spunta(stat, QString::fromLatin1(c));
        m.mappa = cronometra([&] { clicca(stat, QStringLiteral("illustra")); });
        auto* partecipanti = controllo<QListWidget>(stat, QStringLiteral("Lista_partecipanti"));
        if (partecipanti->count() == 0) fallisci(QStringLiteral("no entrant listed by the map pane"));
        partecipanti->setCurrentRow(0);
        m.partecipante = cronometra([&] {
            emit partecipanti->itemClicked(partecipanti->item(0));
            assesta();
        });
        // Every pass ran to its end and the entrant was drawn: no message on the way.
        const QString quadrati = controllo<QLabel>(stat, QStringLiteral("squares_collegati"))->text();
        if (!ui.failure().isEmpty() || ui.anyContains(QStringLiteral("Manca il file")) ||
            ui.anyContains(QStringLiteral("non è nel file")) || quadrati == QLatin1String("Squares collegati = 0"))
            fallisci(QStringLiteral("the map pane: ") + quadrati + QLatin1Char(' ') + ui.failure());
        const QString dx2 = QStringLiteral("VELK_12_mappa_dx2");
        clicca(stat, QStringLiteral("vai_al_dx2"));
        panoramicaDx2(ui, m);
        m.catturaMappa = cronometra([&] {
            clicca(dx2, QStringLiteral("cattura"));
            ui.queue(QStringLiteral("cattura_dx2"));
            clicca(dx2, QStringLiteral("salva_cattura"));
        });
        if (!ui.failure().isEmpty() || !QFileInfo::exists(unisci(prog, QStringLiteral("Trofeo_VELK/cattura_dx2.bmp"))))
            fallisci(QStringLiteral("the map window's capture was not saved ") + ui.failure());
        clicca(dx2, QStringLiteral("usci"));
        clicca(stat, QStringLiteral("vai_al_dx"));
        panoramicaDx1(ui, m);
        clicca(QStringLiteral("VELK_11_mappa_dx1"), QStringLiteral("usci"));
    }
    controllaOgniStazione(prog, mese, m);
    if (!mese.ricevuti) {
        assentiDelMese(m);
        if (!ui.failure().isEmpty()) fallisci(QStringLiteral("dialog: ") + ui.failure());
        cartelleDelMese(prog, mese, m);
    }
    return m;
}

// `ripetizioni` roads of `mese`: the best time of each step and of the floor (what a busy
// machine adds is noise), the largest peak of memory.
Misura migliorDelleStrade(const Mese& mese, const QString& cartella, int ripetizioni, Misura migliore)
{
    for (int r = 0; r < ripetizioni; ++r) {
        const QString giro = unisci(cartella, QStringLiteral("giro%1").arg(r + 1));
        const Misura m = strada(mese, giro);
        QDir(giro).removeRecursively();
        const auto meglio = [&](double& a, double b) { a = r == 0 ? b : std::min(a, b); };
        meglio(migliore.ricalcolo, m.ricalcolo);
        meglio(migliore.rinomina, m.rinomina);
        meglio(migliore.inserimento, m.inserimento);
        meglio(migliore.statistica, m.statistica);
        meglio(migliore.qsoCategoria, m.qsoCategoria);
        meglio(migliore.grafico, m.grafico);
        meglio(migliore.mappa, m.mappa);
        meglio(migliore.catturaMappa, m.catturaMappa);
        meglio(migliore.partecipante, m.partecipante);
        meglio(migliore.strada, m.strada);
        meglio(migliore.pavimento, m.pavimento);
        meglio(migliore.calcolo, m.calcolo);
        meglio(migliore.fileDiLavoro, m.fileDiLavoro);
        for (auto [a, b] : {std::pair{&migliore.dubbiTempo, &m.dubbiTempo}, std::pair{&migliore.uniciTempo, &m.uniciTempo},
                            std::pair{&migliore.notInLogTempo, &m.notInLogTempo}}) {
            meglio(a->calcolo, b->calcolo);
            meglio(a->file, b->file);
        }
        meglio(migliore.stazionePiuLenta, m.stazionePiuLenta);
        meglio(migliore.stazionePiuLentaConFile, m.stazionePiuLentaConFile);
        meglio(migliore.primaPiuLenta, m.primaPiuLenta);
        meglio(migliore.bande, m.bande);
        migliore.bandeCostruite = m.bandeCostruite;
        migliore.inseriti = m.inseriti;
        migliore.fileScritti = m.fileScritti;
        migliore.fileLasciati = m.fileLasciati;
        migliore.byteScritti = m.byteScritti;
        meglio(migliore.assentiRicerca, m.assentiRicerca);
        meglio(migliore.assentiLog, m.assentiLog);
        migliore.assenti = m.assenti;
        migliore.righeLogAssente = m.righeLogAssente;
        meglio(migliore.panoramicaDx2, m.panoramicaDx2);
        meglio(migliore.partecipantiDx2, m.partecipantiDx2);
        meglio(migliore.panoramicaDx1, m.panoramicaDx1);
        meglio(migliore.panoramicaDx1Mappa4, m.panoramicaDx1Mappa4);
        migliore.elementiDx2 = m.elementiDx2;
        migliore.elementiPartecipanti = m.elementiPartecipanti;
        migliore.elementiDx1 = m.elementiDx1;
        migliore.elementiDx1Mappa4 = m.elementiDx1Mappa4;
        meglio(migliore.sezioniCartella, m.sezioniCartella);
        meglio(migliore.generaleCartella, m.generaleCartella);
        meglio(migliore.generalePdf, m.generalePdf);
        migliore.righeDettaglio = m.righeDettaglio;
        migliore.qsoControllati = m.qsoControllati;
        migliore.dubbi = m.dubbi;
        migliore.unici = m.unici;
        migliore.notInLog = m.notInLog;
        migliore.picco = std::max(migliore.picco, m.picco);
    }
    QDir(cartella).removeRecursively();
    return migliore;
}

void oggiNelMese(int mese, int anno)
{
    qputenv("VELK_TODAY", QStringLiteral("15/%1/%2").arg(mese, 2, 10, QLatin1Char('0')).arg(anno).toLatin1());
}

QString etichettaMese(int mese, int anno)
{
    return nomiMesi()[size_t(mese - 1)].maiuscolo + QString::number(anno);
}

// The month generated once, then its roads.
Misura misuraMese(const Parametri& p, const QString& cartella, int ripetizioni)
{
    Misura m;
    Mese mese;
    mese.cartellaRicevuti = unisci(cartella, QStringLiteral("ricevuti"));
    mese.anno = p.anno;
    {
        // Let go before the roads, so that their memory is their own.
        const MeseGenerato g = generaMese(p);
        m.log = mese.log = int(g.log.size());
        for (const LogGenerato& l : g.log) m.qso += int(l.qso.size());
        if (scriviMese(g, mese.cartellaRicevuti, unisci(cartella, QStringLiteral("manifesto.json"))) != err::nessuno)
            fallisci(QStringLiteral("cannot write the month into ") + mese.cartellaRicevuti);
        mese.voceMese = g.voceMese;
        mese.meseContest = g.meseContest;
        mese.date = g.dateContest();
    }
    oggiNelMese(p.mese, p.anno);
    return migliorDelleStrade(mese, cartella, ripetizioni, m);
}

// A folder of logs as received: each log's category from its band and call, its contest
// date from "TDate="; the month and year are those most logs carry, unless given.
Misura misuraRicevuti(const QString& cartellaRicevuti, int meseDato, int annoDato, const QString& cartella,
                      int ripetizioni)
{
    Misura m;
    Mese mese;
    mese.cartellaRicevuti = cartellaRicevuti;
    mese.ricevuti = true;
    QHash<QString, QHash<QString, int>> datePerCategoria;  // category: its dates (YYMMDD) and how many logs carry each
    QHash<QString, int> mesi;                              // "YYYYMM": how many logs carry it
    for (const QString& nome : elencaFile(cartellaRicevuti, QStringLiteral("*.edi"))) {
        QStringList righe;
        if (leggiRighe(unisci(cartellaRicevuti, nome), righe) != err::nessuno) fallisci(QStringLiteral("cannot read ") + nome);
        ++mese.log;
        QString call, data;
        double banda = 0;
        bool record = false;
        for (const QString& r : std::as_const(righe)) {
            if (r.startsWith(QLatin1String("PCall="), Qt::CaseInsensitive)) call = r.mid(6).trimmed();
            if (r.startsWith(QLatin1String("TDate="), Qt::CaseInsensitive)) data = r.mid(6, 8);
            if (r.startsWith(QLatin1String("PBand="), Qt::CaseInsensitive)) banda = numeroDaRigaPband(r);
            if (r.startsWith(QLatin1String("[QSORecords"), Qt::CaseInsensitive)) record = true;
            else if (r.startsWith(QLatin1String("[END;"), Qt::CaseInsensitive)) record = false;
            else if (record && r.contains(QLatin1Char(';'))) ++m.qso;
        }
        const CategoriaDaBanda c = categoriaDaPband(banda, call);
        if (data.size() != 8 || !c.trovata) continue;  // the road will say what is wrong with it
        ++datePerCategoria[c.codice][data.mid(2)];
        ++mesi[data.left(6)];
    }
    m.log = mese.log;
    if (mese.log == 0) fallisci(QStringLiteral("no EDI log (*.edi) in ") + cartellaRicevuti);
    QString piuComune;
    for (auto it = mesi.cbegin(); it != mesi.cend(); ++it)
        if (piuComune.isEmpty() || it.value() > mesi.value(piuComune)) piuComune = it.key();
    mese.anno = annoDato > 0 ? annoDato : piuComune.left(4).toInt();
    const int numeroMese = meseDato > 0 ? meseDato : piuComune.mid(4, 2).toInt();
    if (numeroMese < 1 || numeroMese > 12 || mese.anno < 2020)
        fallisci(QStringLiteral("no contest month in the logs: give --mese and --anno (a year from 2020)"));
    mese.voceMese = nomiMesi()[size_t(numeroMese - 1)].voce;
    mese.meseContest = etichettaMese(numeroMese, mese.anno);
    // Each category's date is the one most of its logs carry, moved into the month given.
    QStringList categorie = datePerCategoria.keys();
    categorie.sort();
    for (const QString& c : std::as_const(categorie)) {
        const QHash<QString, int>& date = datePerCategoria[c];
        QString data;
        for (auto it = date.cbegin(); it != date.cend(); ++it)
            if (data.isEmpty() || it.value() > date.value(data)) data = it.key();
        mese.date << c + QLatin1Char(' ') +
                         QStringLiteral("%1%2").arg(mese.anno % 100, 2, 10, QLatin1Char('0')).arg(numeroMese, 2, 10, QLatin1Char('0')) +
                         data.right(2);
    }
    oggiNelMese(numeroMese, mese.anno);
    return migliorDelleStrade(mese, cartella, ripetizioni, m);
}

QString secondi(double s)
{
    return QStringLiteral("%1 s").arg(s, 7, 'f', 3);
}

QString millisecondi(double s)
{
    return QStringLiteral("%1 ms").arg(s * 1000, 0, 'f', 2);
}

QString microPerQso(double s, int qso)
{
    return QStringLiteral("%1 us/QSO").arg(s * 1e6 / std::max(1, qso), 0, 'f', 2);
}

void stampa(const QString& nome, const Misura& m)
{
    out << QStringLiteral("%1 %2 logs %3 QSOs | recalculation %4 | renaming %5 | insertion %6 | road %7 | floor %8 | "
                          "road/floor %9 | peak memory %10 MB")
               .arg(nome, -8)
               .arg(m.log, 4)
               .arg(m.qso, 6)
               .arg(secondi(m.ricalcolo), secondi(m.rinomina), secondi(m.inserimento), secondi(m.strada),
                    secondi(m.pavimento))
               .arg(m.strada / m.pavimento, 6, 'f', 1)
               .arg(m.picco, 6, 'f', 1)
        << Qt::endl;
    if (m.inseriti != m.log)
        out << QStringLiteral("%1 %2 of %3 logs in the rankings, the others refused by the road")
                   .arg(QString(), -8)
                   .arg(m.inseriti)
                   .arg(m.log)
            << Qt::endl;
    if (m.statistica > 0)
        out << QStringLiteral("%1 statistics: band statistics %2 | QSO statistics of 2HB %3 | hourly graph of 144 MHz %4 | "
                              "map 7 of 144 MHz, every pass %5 | an entrant's QSOs %6")
                   .arg(QString(), -8)
                   .arg(secondi(m.statistica), secondi(m.qsoCategoria), secondi(m.grafico), secondi(m.mappa),
                        secondi(m.partecipante))
            << Qt::endl;
    if (m.catturaMappa > 0)
        out << QStringLiteral("%1 map window: \"cattura\" and \"salva\" of the 1018 x 554 client area %2 (target 0.2 at most)")
                   .arg(QString(), -8)
                   .arg(secondi(m.catturaMappa))
            << Qt::endl;
    const int q = m.qsoControllati;
    out << QStringLiteral("%1 checks of every station (%2 QSOs): computing %3, %4 (target 10 at most) | slowest station "
                          "%5 ms (target under 20); the first of a category, which also reads and indexes what its "
                          "band and category share, %6 ms; any station with its work files %7 ms")
               .arg(QString(), -8)
               .arg(q)
               .arg(secondi(m.calcolo), microPerQso(m.calcolo, q))
               .arg(m.stazionePiuLenta * 1000, 0, 'f', 2)
               .arg(m.primaPiuLenta * 1000, 0, 'f', 2)
               .arg(m.stazionePiuLentaConFile * 1000, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("%1   of which the bands, read, cut and indexed once for all their stations: %2 (%3 bands)")
               .arg(QString(), -8)
               .arg(secondi(m.bande))
               .arg(m.bandeCostruite)
        << Qt::endl;
    out << QStringLiteral("%1   check run %2, %3 (%4 doubts) | unique calls %5, %6 (%7 entries) | NOT in log %8, %9 "
                          "(%10 findings)")
               .arg(QString(), -8)
               .arg(secondi(m.dubbiTempo.calcolo), microPerQso(m.dubbiTempo.calcolo, q))
               .arg(m.dubbi)
               .arg(secondi(m.uniciTempo.calcolo), microPerQso(m.uniciTempo.calcolo, q))
               .arg(m.unici)
               .arg(secondi(m.notInLogTempo.calcolo), microPerQso(m.notInLogTempo.calcolo, q))
               .arg(m.notInLog)
        << Qt::endl;
    out << QStringLiteral("%1   work files %2 (check run %3, unique calls %4): %5 written, %6 MB, %7 left as they "
                          "were on disk")
               .arg(QString(), -8)
               .arg(secondi(m.fileDiLavoro), secondi(m.dubbiTempo.file), secondi(m.uniciTempo.file))
               .arg(m.fileScritti)
               .arg(double(m.byteScritti) / 1e6, 0, 'f', 1)
               .arg(m.fileLasciati)
        << Qt::endl;
    if (m.statistica > 0)
        out << QStringLiteral("%1 band overview of 144 MHz (target under 500 ms each): second window, Map 1, four boxes %2 "
                              "(%3 items) | \"Partecip.\" %4 (%5 items) | first window, Map 1 %6 (%7 items) | Map 4 with "
                              "\"Locator\" %8 (%9 items)")
                   .arg(QString(), -8)
                   .arg(millisecondi(m.panoramicaDx2))
                   .arg(m.elementiDx2)
                   .arg(millisecondi(m.partecipantiDx2))
                   .arg(m.elementiPartecipanti)
                   .arg(millisecondi(m.panoramicaDx1))
                   .arg(m.elementiDx1)
                   .arg(millisecondi(m.panoramicaDx1Mappa4))
                   .arg(m.elementiDx1Mappa4)
            << Qt::endl;
    if (m.statistica > 0)
        out << QStringLiteral("%1 absent stations: search %2 (%3 absent calls) | rebuilt log of the most worked %4 (%5 QSOs)")
                   .arg(QString(), -8)
                   .arg(secondi(m.assentiRicerca))
                   .arg(m.assenti)
                   .arg(secondi(m.assentiLog))
                   .arg(m.righeLogAssente)
            << Qt::endl;
    if (m.statistica > 0)
        out << QStringLiteral("%1 workbooks: sections %2 (%3 detail lines) | general %4 (its PDF %5)")
                   .arg(QString(), -8)
                   .arg(secondi(m.sezioniCartella))
                   .arg(m.righeDettaglio)
                   .arg(secondi(m.generaleCartella), secondi(m.generalePdf))
            << Qt::endl;
}

int principale(const QStringList& args)
{
    Parametri p;
    p.log = 300;
    p.qsoPerLog = 150;
    p.variazioneQso = 0;
    QString cartella, ricevuti, scrivi;
    bool soloSingolo = false;
    bool soloAnnuale = false;
    bool soloTransalpino = false;
    int stazioniAnno = 400;
    int sezioniAnno = 1000;
    int ripetizioni = 3, mese = 0, anno = 0;
    const QString uso = QStringLiteral(
        "usage: velk-bench [--log N] [--qso M] [--seme S] [--ripeti R] [--cartella DIR] [--solo-singolo]\n"
        "                  [--stazioni N] [--sezioni N] [--solo-annuale] [--solo-transalpino]\n"
        "                  [--ricevuti DIR [--mese M --anno Y]] [--perf-controlli]\n"
        "       velk-bench [--log N] [--qso M] [--seme S] --scrivi DIR");
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString valore = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--log")) p.log = valore.toInt(), ++i;
        else if (a == QLatin1String("--qso")) p.qsoPerLog = valore.toInt(), ++i;
        else if (a == QLatin1String("--seme")) p.seme = valore.toUInt(), ++i;
        else if (a == QLatin1String("--cartella")) cartella = valore, ++i;
        else if (a == QLatin1String("--ripeti")) ripetizioni = valore.toInt(), ++i;
        else if (a == QLatin1String("--ricevuti")) ricevuti = valore, ++i;
        else if (a == QLatin1String("--scrivi")) scrivi = valore, ++i;
        else if (a == QLatin1String("--mese")) mese = valore.toInt(), ++i;
        else if (a == QLatin1String("--anno")) anno = valore.toInt(), ++i;
        else if (a == QLatin1String("--solo-singolo")) soloSingolo = true;
        else if (a == QLatin1String("--perf-controlli")) perfControlli = true;
        else if (a == QLatin1String("--stazioni")) stazioniAnno = valore.toInt(), ++i;
        else if (a == QLatin1String("--sezioni")) sezioniAnno = valore.toInt(), ++i;
        else if (a == QLatin1String("--solo-annuale")) soloAnnuale = true;
        else if (a == QLatin1String("--solo-transalpino")) soloTransalpino = true;
        else {
            out << uso << Qt::endl;
            return 2;
        }
    }
    if (p.log < 1 || p.qsoPerLog < 3 || ripetizioni < 1)
        fallisci(QStringLiteral("--log 1 or more, --qso 3 or more, --ripeti 1 or more"));
    if ((mese != 0) != (anno != 0) || mese < 0 || mese > 12)
        fallisci(QStringLiteral("--mese (1 to 12) and --anno go together"));
    if (!ricevuti.isEmpty() && !esisteCartella(ricevuti)) fallisci(QStringLiteral("no folder ") + ricevuti);
    if (!scrivi.isEmpty()) {
        const MeseGenerato g = generaMese(p);
        if (scriviMese(g, scrivi, unisci(scrivi, QStringLiteral("manifesto.json"))) != err::nessuno)
            fallisci(QStringLiteral("cannot write the month into ") + scrivi);
        out << g.log.size() << " logs of " << g.meseContest << " written into " << scrivi << Qt::endl;
        return 0;
    }

    QTemporaryDir tmp(cartella.isEmpty() ? QDir::tempPath() + QStringLiteral("/velk-bench-XXXXXX")
                                         : unisci(cartella, QStringLiteral("velk-bench-XXXXXX")));
    if (!tmp.isValid()) fallisci(QStringLiteral("no temporary folder"));
    qputenv("VELK_ANNUAL_ROOT", unisci(tmp.path(), QStringLiteral("annual")).toUtf8());
    QDir().mkpath(unisci(tmp.path(), QStringLiteral("annual")));
    qunsetenv("VELK_UPDATE_URL");

    if (soloAnnuale) {
        misuraAnnuale(tmp.path(), stazioniAnno, sezioniAnno, ripetizioni);
        return 0;
    }
    if (soloTransalpino) {
        misuraTransalpino(tmp.path(), p.log, p.qsoPerLog, ripetizioni);
        return 0;
    }
    if (!ricevuti.isEmpty()) {
        out << "VELK road benchmark: the logs of " << QDir(ricevuti).absolutePath() << "; best of " << ripetizioni
            << " roads; folders under " << tmp.path() << Qt::endl;
        stampa(QStringLiteral("received"),
               misuraRicevuti(QDir(ricevuti).absolutePath(), mese, anno, unisci(tmp.path(), QStringLiteral("ricevuti")),
                              ripetizioni));
        return 0;
    }

    out << "VELK road benchmark: seed " << p.seme << ", " << p.log << " logs of " << p.qsoPerLog << " QSOs"
        << (soloSingolo ? "" : ", then the month doubled") << "; best of " << ripetizioni << " roads each; folders under "
        << tmp.path() << Qt::endl;
    const Misura singolo = misuraMese(p, unisci(tmp.path(), QStringLiteral("singolo")), ripetizioni);
    stampa(QStringLiteral("single"), singolo);
    if (soloSingolo) {
        misuraAnnuale(tmp.path(), stazioniAnno, sezioniAnno, ripetizioni);
        return 0;
    }
    Parametri d = p;
    d.log = 2 * p.log;
    const Misura doppio = misuraMese(d, unisci(tmp.path(), QStringLiteral("doppio")), ripetizioni);
    stampa(QStringLiteral("doubled"), doppio);

    const auto volte = [](double a, double b) { return QString::number(a / b, 'f', 2); };
    out << QStringLiteral("doubled/single: recalculation %1, renaming %2, insertion %3, road %4 (target 2.2 at most)")
               .arg(volte(doppio.ricalcolo, singolo.ricalcolo), volte(doppio.rinomina, singolo.rinomina),
                    volte(doppio.inserimento, singolo.inserimento), volte(doppio.strada, singolo.strada))
        << Qt::endl;
    out << QStringLiteral("doubled/single: checks' computing %1 (target 2.2 at most): check run %2, unique calls %3, "
                          "NOT in log %4; per QSO %5, %6, %7; work files %8")
               .arg(volte(doppio.calcolo, singolo.calcolo), volte(doppio.dubbiTempo.calcolo, singolo.dubbiTempo.calcolo),
                    volte(doppio.uniciTempo.calcolo, singolo.uniciTempo.calcolo),
                    volte(doppio.notInLogTempo.calcolo, singolo.notInLogTempo.calcolo),
                    volte(doppio.dubbiTempo.calcolo / doppio.qsoControllati, singolo.dubbiTempo.calcolo / singolo.qsoControllati),
                    volte(doppio.uniciTempo.calcolo / doppio.qsoControllati, singolo.uniciTempo.calcolo / singolo.qsoControllati),
                    volte(doppio.notInLogTempo.calcolo / doppio.qsoControllati,
                          singolo.notInLogTempo.calcolo / singolo.qsoControllati),
                    volte(doppio.fileDiLavoro, singolo.fileDiLavoro))
        << Qt::endl;
    out << QStringLiteral("doubled/single: band statistics %1 (target 2.2 at most)")
               .arg(doppio.statistica / singolo.statistica, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("doubled/single: general workbook %1 (target 2.2 at most)")
               .arg(doppio.generaleCartella / singolo.generaleCartella, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("road/floor: single %1, doubled %2 (target 5 at most)")
               .arg(singolo.strada / singolo.pavimento, 0, 'f', 1)
               .arg(doppio.strada / doppio.pavimento, 0, 'f', 1)
        << Qt::endl;
    misuraAnnuale(tmp.path(), stazioniAnno, sezioniAnno, ripetizioni);
    misuraTransalpino(tmp.path(), p.log, p.qsoPerLog, ripetizioni);
    return 0;
}

}  // namespace velk::banco

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the offscreen platform cannot do for the windows is no news here.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
        if (tipo == QtWarningMsg && (testo.startsWith(QLatin1String("This plugin does not support")) ||
                                     testo.startsWith(QLatin1String("QStandardPaths:"))))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(testo));
    });
    QApplication app(argc, argv);
    return velk::banco::principale(QApplication::arguments());
}
