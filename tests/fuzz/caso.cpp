#include "caso.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <optional>

#include "comandi.h"
#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "dialoghi_seminati.h"
#include "generatore.h"
#include "insertion/lettura_edi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "preparation/ricalcolo.h"
#include "shell/applicazione.h"
#include "shell/mese.h"

namespace velk::fuzz {

namespace {

using generatore::Casuale;

// ---- the case's files -------------------------------------------------------------------------

QString cartellaDi(const Caso& c, Ingresso i)
{
    switch (i) {
    case Ingresso::ricevuti: return unisci(c.programma(), kCartellaDaRicalcolare);
    case Ingresso::ricalcolati: return unisci(c.programma(), kCartellaRicalcolati);
    case Ingresso::inbox: return unisci(c.programma(), kCartellaDaInserire);
    }
    return {};
}

// The token goes among the remarks, which every step copies as they are.
void inserisciGettone(QStringList& righe, const QByteArray& gettone)
{
    qsizetype dove = righe.indexOf(QStringLiteral("[Remarks]"));
    dove = dove >= 0 ? dove + 1 : std::max<qsizetype>(1, righe.size() - 1);
    righe.insert(dove, QString::fromLatin1(gettone));
}

// The log as the recalculation writes it, for a log that enters after that step; as it was
// when the recalculation refuses it.
QStringList ricalcolato(const QString& nome, const QStringList& righe, quint32 seme)
{
    DialoghiSeminati ui(seme);
    QString locatore;
    QStringList uscita;
    const LogDaRicalcolare log{nome, nome, righe};
    const AmbienteRicalcolo amb{QStringLiteral("/nonexistent-velk-fuzz"), QStringLiteral("/nonexistent-velk-fuzz"), {}};
    return ricalcolaUnLog(log, locatore, ui, amb, uscita) == EsitoLog::scritto ? uscita : righe;
}

QByteArray comeFile(const QStringList& righe)
{
    QByteArray b;
    for (const QString& r : righe) b += codificaCp1252(r) + "\r\n";
    return b;
}

std::vector<Mutazione> sceltaMutazioni(Casuale& caso)
{
    std::vector<Mutazione> tutte;
    for (int k = 0; k < kNumeroMutazioniPrime; ++k) tutte.push_back(Mutazione(k));
    caso.mescola(tutte);
    tutte.resize(size_t(caso.intero(1, 3)));
    // Line ends change last, so that the others still find the lines.
    std::stable_partition(tutte.begin(), tutte.end(),
                          [](Mutazione m) { return m != Mutazione::soloCr && m != Mutazione::soloLf; });
    return tutte;
}

// The reader deletes "*.ED2" and "*.ED3" in the inbox as its own work copies, and the exit
// "*.ed3": a log given such a name there is not one the program could keep.
bool nomeDaCopiaDiLavoro(const QString& nome)
{
    return nome.endsWith(QLatin1String(".ed2"), Qt::CaseInsensitive) ||
           nome.endsWith(QLatin1String(".ed3"), Qt::CaseInsensitive);
}

}  // namespace

QString Caso::programma() const
{
    return unisci(cartella, QStringLiteral("prog"));
}

QString Caso::archivioAnnuale() const
{
    return unisci(cartella, QStringLiteral("annuale"));
}

quint32 semeDelCaso(quint32 semeCorsa, quint64 numero)
{
    // splitmix64: neighbouring cases get unrelated seeds.
    quint64 z = (quint64(semeCorsa) << 32 ^ numero) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return quint32(z ^ (z >> 31));
}

Caso preparaCaso(quint64 numero, quint32 semeCorsa, const QString& cartella, double quotaDopo, double quotaUccisi)
{
    Caso c;
    c.numero = numero;
    c.seme = semeDelCaso(semeCorsa, numero);
    c.cartella = cartella;
    Casuale caso(c.seme);

    generatore::Parametri p;
    p.seme = c.seme;
    p.log = caso.intero(1, 4);
    p.qsoPerLog = caso.intero(2, 12);
    p.mese = caso.intero(1, 12);
    p.anno = caso.intero(2021, 2025);
    // A case that goes on after the road wants a category of a few stations: more logs, fewer
    // of them damaged. Its own draw, so that the other cases stay as they were.
    Casuale sceltaDopo(c.seme ^ 0xAF7Eu);
    c.dopo = sceltaDopo.probabilita(quotaDopo);
    if (c.dopo) p.log = sceltaDopo.intero(3, 8);
    // The kill mode, drawn apart as well.
    Casuale sceltaUccisione(c.seme ^ 0xC011u);
    c.uccisione = sceltaUccisione.probabilita(quotaUccisi);
    c.puntoUccisione = sceltaUccisione.reale();
    const double quotaMutati = c.dopo ? 0.15 : 0.6;
    if (caso.probabilita(0.2)) p.logConGuastoIntestazione = 1;
    if (p.log > p.logConGuastoIntestazione && caso.probabilita(0.2)) p.logConQsoRifiutato = 1;
    const generatore::MeseGenerato m = generatore::generaMese(p);
    c.oggi = QStringLiteral("15/%1/%2").arg(p.mese, 2, 10, QLatin1Char('0')).arg(p.anno);
    c.voceMese = m.voceMese;
    c.anno = QString::number(p.anno);
    c.uscita = Uscita(caso.intero(0, 2));
    c.pittura = caso.probabilita(0.1);
    c.giri = caso.probabilita(0.2) ? 2 : 1;
    // Now and then the user picks another month than the logs'.
    if (caso.probabilita(0.05)) c.voceMese = nomiMesi()[size_t(caso.intero(0, 11))].voce;

    // Mostly every log at one step of the road, now and then spread over all three.
    const double r = caso.reale();
    const Ingresso tutti = r < 0.55 ? Ingresso::ricevuti : r < 0.7 ? Ingresso::ricalcolati : Ingresso::inbox;
    const bool sparsi = r >= 0.95;

    QDir().mkpath(unisci(c.programma(), kCartellaTrofeo));
    QDir().mkpath(c.archivioAnnuale());
    for (Ingresso i : {Ingresso::ricevuti, Ingresso::ricalcolati, Ingresso::inbox}) QDir().mkpath(cartellaDi(c, i));
    scriviRighe(unisci(c.programma(), QStringLiteral("OrvanVELK.ini")),
                {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});

    QSet<QString> nomiUsati;  // folder and name, exactly
    const int mutatoDiSicuro = caso.intero(0, int(m.log.size()) - 1);
    for (int i = 0; i < int(m.log.size()); ++i) {
        const generatore::LogGenerato& l = m.log[size_t(i)];
        LogDelCaso d;
        d.ingresso = sparsi ? Ingresso(caso.intero(0, 2)) : tutti;
        d.gettone =
            QStringLiteral("VELKFUZZ-%1-%2-%3").arg(numero).arg(c.seme, 8, 16, QLatin1Char('0')).arg(i).toLatin1();

        QStringList righe = generatore::righeLog(m, l);
        inserisciGettone(righe, d.gettone);
        d.nome = d.ingresso == Ingresso::inbox ? l.nomeInbox(m.stazioneDi(l)) : l.nomeRicevuto;
        if (d.ingresso != Ingresso::ricevuti) righe = ricalcolato(d.nome, righe, c.seme);
        QByteArray byte = comeFile(righe);

        std::vector<Mutazione> altre;
        if (i == mutatoDiSicuro || caso.probabilita(quotaMutati)) altre = sceltaMutazioni(caso);
        // The encodings of a received log take their own draw, so that the cases of earlier
        // runs, and the lines that repeat them, stay as they were. They come first, while the
        // header lines are still where the others look for them.
        Casuale sceltaCodifica(c.seme ^ 0xC0DEu ^ (quint32(i) << 16));
        if (sceltaCodifica.probabilita(altre.empty() ? 0.05 : 0.25)) {
            const Mutazione codifica = sceltaCodifica.probabilita(0.5) ? Mutazione::bom : Mutazione::testoUtf8;
            byte = muta(byte, codifica, d.gettone, sceltaCodifica);
            d.mutazioni.push_back(codifica);
        }
        for (Mutazione mu : altre) byte = muta(byte, mu, d.gettone, caso);
        d.mutazioni.insert(d.mutazioni.end(), altre.begin(), altre.end());

        if (caso.probabilita(0.15)) {
            for (int t = 0; t < 5; ++t) {
                const QString n = nomeOstile(d.nome, caso);
                if (d.ingresso == Ingresso::inbox && nomeDaCopiaDiLavoro(n)) continue;
                d.nome = n;
                d.nomeOstile = true;
                break;
            }
        }
        // Now and then the name of the log before, in other letter case.
        if (i > 0 && caso.probabilita(0.08) && c.log.back().ingresso == d.ingresso) {
            const QString& prima = c.log.back().nome;
            const QString altro = prima.toLower() != prima ? prima.toLower() : prima.toUpper();
            if (altro != prima) {
                d.nome = altro;
                d.nomeOstile = true;
            }
        }
        const QString dir = cartellaDi(c, d.ingresso);
        // A name taken gets "_2", within the 255 bytes a name may have.
        while (nomiUsati.contains(dir + QLatin1Char('/') + d.nome)) {
            while (QFile::encodeName(d.nome).size() > 253) d.nome.chop(1);
            d.nome += QStringLiteral("_2");
        }
        nomiUsati.insert(dir + QLatin1Char('/') + d.nome);

        QFile f(unisci(dir, d.nome));
        if (f.open(QIODevice::WriteOnly)) f.write(byte);
        c.log.push_back(std::move(d));
    }
    return c;
}

QStringList descrizione(const Caso& caso)
{
    QStringList out;
    for (const LogDelCaso& l : caso.log) {
        QStringList m;
        for (Mutazione mu : l.mutazioni) m << nomeMutazione(mu);
        const QString dove = l.ingresso == Ingresso::ricevuti      ? kCartellaDaRicalcolare
                             : l.ingresso == Ingresso::ricalcolati ? kCartellaRicalcolati
                                                                   : kCartellaDaInserire;
        const QString mutazioni = m.isEmpty() ? QStringLiteral("nessuna") : m.join(QLatin1Char(' '));
        out << QStringLiteral("[log] %1/\"%2\" %3 mutazioni: %4").arg(dove, l.nome, QString::fromLatin1(l.gettone), mutazioni);
    }
    return out;
}

QStringList fuoriDallaLettura(const QStringList& inbox, const QStringList& aMano, bool bloccato)
{
    QStringList fuori;
    bool primo = true;  // the log that the next reading takes
    for (const QString& nome : inbox) {
        if (nomeDaCopiaDiLavoro(nome)) continue;
        if (!corrispondeModello(nome, QStringLiteral("*.edi"))) {
            if (!aMano.contains(nome)) fuori << nome;
            continue;
        }
        if (primo && bloccato && !prefissoCategoriaValido(nomeLogDa(nome))) fuori << nome;
        primo = false;
    }
    return fuori;
}

namespace {

// One start of the program on the case's folder, down the road as far as it goes.
void giro(const Caso& caso, int numero, const ModoStrada& modo, EsitoCaso& esito)
{
    DialoghiSeminati ui(caso.seme ^ (0x5EEDu + quint32(modo.dialoghiPerTesto ? 0 : numero)));
    if (modo.dialoghiPerTesto) ui.rispondiPerTesto({caso.programma(), caso.archivioAnnuale(), caso.cartella});
    ui.onShown = [&](const DialogRecord& r) { esito.traccia << formatDialogRecord(r); };
    esito.traccia << QStringLiteral("[giro] %1").arg(numero + 1);
    const auto finito = [&] { return ui.ended(); };
    const auto passo = [&](const QString& p) {
        esito.passi << p;
        esito.traccia << QStringLiteral("[passo] ") + p;
    };
    // Named with the start and a press's number ("lettura-0-3"), so that a kill tells where the
    // road started again goes on.
    const auto segna = [&](const QString& segno, int pressa = -1) {
        if (modo.segna)
            modo.segna(QStringLiteral("%1-%2").arg(segno).arg(numero) +
                       (pressa >= 0 ? QStringLiteral("-%1").arg(pressa) : QString()));
    };
    const FaseStrada da = numero == 0 ? modo.daFase : FaseStrada::avvio;
    {
        Applicazione app(ui, {caso.programma()});
        app.avvia();
        assesta();
        if (modo.dopoLAvvio) modo.dopoLAvvio(numero);

        // The month dialog and the options come at the first start only.
        if (!finito()) {
            scegli("VELK_00_Mese", "Combo_mese", caso.voceMese);
            scegli("VELK_00_Mese", "Combo_anno", caso.anno);
            premi("VELK_00_Mese", "OK_mese");
        }
        if (!finito()) premi("VELK_00_Config", "Command2");

        if (da <= FaseStrada::ricalcolo && !finito()) {
            segna(QStringLiteral("ricalcolo"));
            if (voce("restore_1KM")) {
                passo(QStringLiteral("ricalcolo"));
                if (!finito()) premi("VELK_14_restore_1km", "rinomina");
                segna(QStringLiteral("ricalcolo_esci"));
                if (!finito()) premi("VELK_14_restore_1km", "torna_menu");
            }
        }
        if (da <= FaseStrada::rinomina && !finito()) {
            segna(QStringLiteral("rinomina"));
            if (voce("Rinomina_ita")) {
                passo(QStringLiteral("rinomina"));
                if (!finito()) premi("VELK_05_rinomin_ITA", "rinomina");
                segna(QStringLiteral("rinomina_esci"));
                if (!finito()) premi("VELK_05_rinomin_ITA", "torna_menu");
            }
        }

        const QString inbox = unisci(caso.programma(), kCartellaDaInserire);
        QStringList prima = elencaFile(inbox);
        const int presseDate = numero < int(modo.presse.size()) ? modo.presse[size_t(numero)] : -1;
        if (da <= FaseStrada::inserimento && !finito() && !prima.isEmpty() && presseDate != 0) {
            segna(QStringLiteral("inserimento"));
            passo(QStringLiteral("inserimento"));
            const auto spunte = [] {
                spunta("VELK_01_input_log", "Check_AUT_entry");
                spunta("VELK_01_input_log", "turbo");
            };
            spunte();
            // A press reads the inbox until a log is refused; a press that moves nothing may
            // have been a question answered "no", so the run is stuck only at the second (in the
            // kill mode at the first: its dialogs answer the same question alike).
            int fermi = 0;
            const int fermiBloccato = modo.presseSpuntate ? 1 : 2;
            esito.bloccato = false;
            // Enough presses for every log of the inbox as it was, whatever each press moves.
            const int presse = presseDate >= 0 ? presseDate : int(prima.size()) + 4;
            for (int k = 0; k < presse && !finito(); ++k) {
                if (modo.presseSpuntate) {
                    segna(QStringLiteral("lettura"), k);
                    spunte();
                }
                if (!premi("VELK_01_input_log", "caricaedi")) break;
                ++esito.letture;
                const QStringList dopo = elencaFile(inbox);
                if (dopo.isEmpty()) break;
                fermi = dopo == prima ? fermi + 1 : 0;
                if (fermi == fermiBloccato && presseDate < 0) {
                    esito.bloccato = true;
                    if (!ui.shown().empty()) {
                        const DialogRecord& d = ui.shown().back();
                        esito.ultimoDialogo = d.kind == QLatin1String("msgbox")
                                                  ? d.text.section(QLatin1Char('\r'), 0, 1)
                                                  : QStringLiteral("[%1] ").arg(d.kind) + d.title;
                    }
                    break;
                }
                prima = dopo;
            }
            // Where the program ended by its own decision, what waited stays as it was.
            if (!finito()) {
                QStringList aMano;
                for (const LogDelCaso& l : caso.log)
                    if (l.ingresso == Ingresso::inbox) aMano << l.nome;
                for (const QString& n : fuoriDallaLettura(elencaFile(inbox), aMano, esito.bloccato))
                    esito.lasciatiNellInbox << kCartellaDaInserire + QLatin1Char('/') + n;
            }
        }

        esito.terminato = esito.terminato || finito();
        if (!finito() && caso.uscita != Uscita::nessuna) {
            segna(QStringLiteral("uscita"));
            passo(QStringLiteral("uscita"));
            if (caso.uscita == Uscita::pulsante) premi("VELK_01_input_log", "esci");
            else voce("Exit");
        }
    }
    assesta();
    esito.dialoghi += int(ui.shown().size());
    if (esito.erroreCopione.isEmpty()) esito.erroreCopione = ui.failure();
}

}  // namespace

EsitoCaso percorriStrada(const Caso& caso, const ModoStrada& modo)
{
    qputenv("VELK_TODAY", caso.oggi.toLatin1());
    qputenv("VELK_ANNUAL_ROOT", QFile::encodeName(caso.archivioAnnuale()));
    qunsetenv("VELK_UPDATE_URL");
    std::optional<SenzaPittura> senzaPittura;
    if (!caso.pittura) senzaPittura.emplace();

    EsitoCaso esito;
    for (int g = 0; g < (modo.giri > 0 ? modo.giri : caso.giri); ++g) {
        if (modo.primaDelGiro) modo.primaDelGiro(g);
        giro(caso, g, modo, esito);
    }

    qunsetenv("VELK_TODAY");
    qunsetenv("VELK_ANNUAL_ROOT");
    return esito;
}

Ritrovamento cercaGettoni(const Caso& caso)
{
    // Where each log went furthest: 4 into its category, 3 into review, 2 on the road,
    // 1 anywhere else, 0 nowhere.
    std::vector<int> livelli(caso.log.size(), 0);
    std::vector<QString> dove(caso.log.size());
    const QDir radice(caso.programma());
    const auto uguale = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QDirIterator it(caso.programma(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        const QString relativo = radice.relativeFilePath(percorso);
        const QStringList parti = relativo.split(QLatin1Char('/'));
        if (parti.size() == 2 && parti[0] == kCartellaDaInserire && nomeDaCopiaDiLavoro(parti[1])) continue;
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray contenuto = f.readAll();
        int livello = 1;
        if (parti.size() == 3 && uguale(parti[0], kCartellaTrofeo)) {
            if (trovaCategoria(parti[1].toUpper())) livello = 4;
            else if (uguale(parti[1], kCartellaRicontrollare) || uguale(parti[1], kCartellaLogErrati) ||
                     uguale(parti[1], kCartellaLogDoppi))
                livello = 3;
        } else if (parti.size() == 2 && (parti[0] == kCartellaDaRicalcolare || parti[0] == kCartellaRicalcolati ||
                                         parti[0] == kCartellaDaInserire)) {
            livello = 2;
        }
        for (size_t i = 0; i < caso.log.size(); ++i) {
            if (livelli[i] < livello && contenuto.contains(caso.log[i].gettone)) {
                livelli[i] = livello;
                dove[i] = relativo;
            }
        }
    }
    Ritrovamento r;
    for (size_t i = 0; i < caso.log.size(); ++i) {
        switch (livelli[i]) {
        case 0: r.persi << QString::fromLatin1(caso.log[i].gettone); break;
        case 1: r.fuoriPosto << dove[i]; break;
        case 2: ++r.perStrada; break;
        case 3: ++r.inRevisione; break;
        default: ++r.inseriti; break;
        }
    }
    return r;
}

}  // namespace velk::fuzz
