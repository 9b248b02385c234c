#include "insertion/inserimento_categoria.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "insertion/controlli_intestazione.h"
#include "insertion/controlli_log.h"
#include "insertion/controllo_qso.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "programma/stato.h"

namespace velk {

namespace {

const QString CR = QStringLiteral("\r");

QString messaggioCategoriaNomeFile(const QString& categoria, const QString& categoriaNome)
{
    return QStringLiteral(" Attenzione , la categoria sul nome del file non corrisponde ") + CR +
           QStringLiteral(" alla categoria e frequenza inserita nel log") + CR + QStringLiteral(" ") + CR +
           QStringLiteral(" Categoria nel log: ") + categoria + QStringLiteral("  Categoria sul nome file: ") +
           categoriaNome + CR + QStringLiteral(" ") + CR +
           QStringLiteral(" Correggi il nome del file o la categoria del log. Inserimento annullato");
}

QString messaggioInserimentoFallito(const EsitoInserimento& r, const QString& versione_puntata,
                                    const QStringList& nonRipristinati)
{
    QString m = messaggioErroreImprevistoContatta(r.errore, r.passo, QStringLiteral(" Marca file  03"),
                                                  versione_puntata) +
                CR + rigaFileInErrore(r.file, r.errore) + CR;
    if (nonRipristinati.isEmpty())
        return m + QStringLiteral(" Inserimento annullato: i file della categoria sono rimasti come prima") + CR +
               QStringLiteral(" e il log non è stato spostato. Rimuovi la causa e inserisci di nuovo il log.");
    return m + QStringLiteral(" Inserimento annullato, ma questi file non sono stati riportati come prima:") + CR +
           QStringLiteral(" ") + nonRipristinati.join(CR + QStringLiteral(" "));
}

// Moves the log by a rename; where that is not possible (another file of that name is
// replaced, another file system) by a copy and a deletion.
int spostaLog(const QString& da, const QString& a)
{
    if (rinominaFile(da, a) == err::nessuno) return err::nessuno;
    if (const int e = copiaFile(da, a); e != err::nessuno) return e;
    return cancellaFile(da);
}

// Whether `percorso_log` is the log's own place in its category folder.
bool giaNellaCartella(const QString& percorso_log, const QString& destinazione)
{
    if (percorso_log == destinazione) return true;
    // Where nothing answers to the destination the log cannot be there (and the folders need
    // not be compared).
    if (!esiste(destinazione)) return false;
    const QFileInfo a(percorso_log);
    const QFileInfo b(destinazione);
    return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) == 0 &&
           stessaCartella(a.absolutePath(), b.absolutePath());
}

}  // namespace

void conservaQsoControllati(const EsitoControlloQso& q, LogInLettura& l)
{
    for (QStringList* lista : {&l.call_qso, &l.locatore_qso, &l.punti_qso_log, &l.scambio_qso}) {
        lista->clear();
        lista->reserve(qsizetype(q.qso.size()));
    }
    // A line the check could not take as a record is no QSO: it gets no library line.
    for (const QsoControllato& r : q.qso) {
        if (r.saltato) continue;
        l.call_qso << r.call;
        l.locatore_qso << r.locatore;
        l.punti_qso_log << r.punti_log;
        l.scambio_qso << r.scambio;
    }
    l.qso_ssb = q.qso_ssb;
    l.qso_cw = q.qso_cw;
    l.qso_senza_modo = q.qso_senza_modo;
}

QString rigaClassifica(const LogInLettura& l)
{
    return scriviRigaClassifica(rigaInserimento(l.call_stazione, l.locatore_dichiarato, l.cantone_trasmesso,
                                                l.colonna_antenna, l.colonna_potenza, l.colonna_qso_dichiarati,
                                                l.colonna_punteggio_dichiarato, l.colonna_call_dx, l.colonna_qrb_dx,
                                                l.somma_qrb_finale_testo, l.marca_potenza));
}

AmbienteInserimento ambienteInserimento(const VariabiliPrg& prg, IndiceLibreria& libreria)
{
    AmbienteInserimento amb;
    amb.cartella_programma = prg.percorsi.cartella_programma;
    amb.cartella_trofeo = prg.percorsi.cartella_trofeo;
    amb.mese_contest = prg.mese.mese_contest;
    amb.versione_puntata = prg.versione.versione_puntata;
    amb.libreria = &libreria;
    return amb;
}

std::vector<Previsione> previsteInserimento(const QString& trofeo, const QString& cat, const QString& mese_contest,
                                            const QString& percorso_log, const QString& nome_log)
{
    const auto aggiunta = [](const QString& f) { return Previsione{Previsione::Tipo::aggiunta, f, {}}; };
    std::vector<Previsione> v = {aggiunta(fileSommaSlx(trofeo, cat)),
                                 aggiunta(fileSommaQso(trofeo, cat)),
                                 aggiunta(fileLibreria(trofeo, cat)),
                                 aggiunta(fileLibreriaTotale(trofeo, cat)),
                                 aggiunta(fileClassificaMensile(trofeo, cat, mese_contest)),
                                 aggiunta(fileModo(trofeo, cat)),
                                 aggiunta(fileStatisticaDx(trofeo, cat)),
                                 aggiunta(filePartecipanti(trofeo, cat)),
                                 aggiunta(fileTempi(trofeo, cat))};
    if (const QString file001 = fileSezioniSeElencata(trofeo, cat); !file001.isEmpty()) {
        v.push_back(aggiunta(fileSezioniPartecipanti(trofeo, cat)));
        // A list kept in order takes the new line among the others: rewritten. (A list that
        // only grows is rewritten all the same when its last line lacks its end: that rare
        // case records its copy when it comes.)
        v.push_back({elencoSezioniOrdinato(cat) ? Previsione::Tipo::riscrittura : Previsione::Tipo::aggiunta, file001,
                     {}});
    }
    const QString destinazione = fileLogInserito(trofeo, cat, nome_log);
    if (!giaNellaCartella(percorso_log, destinazione))
        v.push_back({Previsione::Tipo::spostamento, percorso_log, destinazione});
    return v;
}

QString daFareLogInterrotto()
{
    return QStringLiteral("il log è di nuovo in 03_Log_da_inserire: premi di nuovo \"Leggi file .EDI\"");
}

EsitoInserimento inserisciLog(const LogInLettura& l, const SezioneLog& sezione, const AmbienteInserimento& amb,
                              Dialogs& ui)
{
    EsitoInserimento r;
    const QString& cat = l.categoria;
    const QString& trofeo = amb.cartella_trofeo;
    const QString call = colonna(l.call_stazione, 12);
    const QString& loc = l.locatore_stazione;
    // Within the reading's change when the reading inserts the log itself: a failure then
    // takes back the reading's writes too, and the log is read again from the start.
    Modifica modifica(amb.cartella_programma, QStringLiteral("inserimento del log ") + l.nome_log,
                      daFareLogInterrotto());
    const auto fallito = [&](int errore, int passo, const QString& file) {
        r.fine = FineInserimento::Fallito;
        r.errore = errore;
        r.passo = passo;
        r.file = file;
        ui.msgBox(messaggioInserimentoFallito(r, amb.versione_puntata, modifica.annulla()));
        return r;
    };

    // The category of the file name against the log's.
    const QString categoriaNome = Left(l.nome_log, 3);
    if (categoriaNome != cat) {
        ui.msgBox(messaggioCategoriaNomeFile(cat, categoriaNome));
        r.fine = FineInserimento::CategoriaNomeDiversa;
        return r;
    }

    // The section list of a home category, as its file holds it.
    const QString file001 = fileSezioniSeElencata(trofeo, cat);
    QByteArray sezioniPrima;
    if (!file001.isEmpty()) {
        const int e = leggiByte(file001, sezioniPrima);
        if (e != err::nessuno && e != err::file_non_trovato) return fallito(e, 4, file001);
    }

    // The activity-time file exists from the first log of the category on.
    const QString tempi = fileTempi(trofeo, cat);
    if (const int e = aggiungiRighe(tempi, {}); e != err::nessuno) return fallito(e, 5, tempi);

    if (l.categoria_da_aggiornare == 1) {
        ui.msgBox(QStringLiteral(" devi aggiornare la categoria prima di inserire il file"));
        r.fine = FineInserimento::CategoriaDaAggiornare;
        return r;
    }
    // Only a category with a band of its own has a ranking; the reading lets no other through.
    if (!classificaDi(cat)) {
        ui.msgBox(messaggioCategoriaSenzaBanda(cat));
        r.fine = FineInserimento::CategoriaDaAggiornare;
        return r;
    }

    // A station already in the category.
    const QString libreria = fileLibreria(trofeo, cat);
    bool giaInserito = false;
    if (const int e = amb.libreria->contiene(libreria, call, giaInserito); e != err::nessuno)
        return fallito(e, 7, libreria);
    if (giaInserito) {
        ui.msgBox(messaggioLogGiaInserito());
        // The work copies of the reading go; one that cannot be deleted stays for the next.
        cancellaFileDaModello(l.file_da_cancellare, QStringLiteral("*.ED3"));
        r.fine = FineInserimento::GiaInserito;
        return r;
    }

    // Every line first. The records of the contest day, as the log wrote them (the reading
    // has refused a log with a record of another day, so its contest date is the date of its
    // records).
    QStringList slx;
    QStringList somma;
    const int ultima = std::min(int(l.ultima_riga_qso), int(l.righe_log.size()));
    for (int n = std::max(l.prima_riga_qso, 1); n <= ultima; ++n) {
        const QString& record = l.righe_log[n - 1];
        if (Left(record, 6) != l.data_contest) continue;
        slx << rigaSommaSlx(call, record);
        if (recordInSommaQso(record)) somma << rigaSommaQso(record, cat, loc, call);
    }

    QStringList qsoLibreria;
    QStringList qsoTotale;
    for (qsizetype i = 0; i < l.call_qso.size(); ++i) {
        const QString punti = l.punti_qso_log.value(i);
        if (const auto riga = rigaLibreria(call, l.call_qso[i], l.locatore_qso.value(i), punti, l.scambio_qso.value(i)))
            qsoLibreria << *riga;
        if (const auto riga = rigaLibreriaTotale(call, l.call_qso[i], l.locatore_qso.value(i), cat, punti))
            qsoTotale << *riga;
    }

    const QString cla = fileClassificaMensile(trofeo, cat, amb.mese_contest);
    QStringList righeCla;
    if (!esisteFile(cla)) righeCla << intestazioneCla();
    righeCla << rigaClassifica(l);

    QString rigaPartecipantiSezioni;
    QStringList elencoSezioni;
    bool sezioniInCoda = false;
    if (!file001.isEmpty()) {
        r.codice_sezione = codiceSezione(sezione.cod_sez);
        const QString riga001 =
            rigaSezioni001(r.codice_sezione, sezione.nome_sez, call, loc, cat, l.banda_log, sezione.club);
        rigaPartecipantiSezioni = rigaSezioniPartecipanti(call, loc, cat, l.banda_log, sezione.club,
                                                          r.codice_sezione, sezione.nome_sez);
        const QStringList primaRighe = dividiInRighe(decodificaCp1252(sezioniPrima));
        elencoSezioni = elencoSezioniConRiga(primaRighe, riga001, cat);
        // A list that only grows at its end is appended to; the file is rewritten only when
        // the new line goes between the others (or the file's last line has no line end).
        sezioniInCoda = elencoSezioni == QStringList(primaRighe) << riga001 &&
                        (sezioniPrima.isEmpty() || sezioniPrima.endsWith('\n') || sezioniPrima.endsWith('\r'));
        if (sezioniInCoda) elencoSezioni = QStringList{riga001};
    }

    // Then the files, in the order of the steps; the first failure takes everything back.
    struct Scrittura {
        int passo;
        QString file;
        QStringList righe;
        bool riscrivi = false;
    };
    std::vector<Scrittura> tutte = {
        {10, fileSommaSlx(trofeo, cat), slx},
        {10, fileSommaQso(trofeo, cat), somma},
        {12, libreria, qsoLibreria},
        {12, fileLibreriaTotale(trofeo, cat), qsoTotale},
        {13, cla, righeCla},
    };
    if (!file001.isEmpty()) {
        tutte.push_back({17, fileSezioniPartecipanti(trofeo, cat), {rigaPartecipantiSezioni}});
        tutte.push_back({17, file001, elencoSezioni, !sezioniInCoda});
    }
    tutte.push_back({18, fileModo(trofeo, cat),
                     {rigaModo(call, loc, cat, l.banda_log, l.qso_ssb, l.qso_cw, l.qso_senza_modo)}});
    tutte.push_back({25, fileStatisticaDx(trofeo, cat),
                     {rigaStatisticaDx(cat, call, loc, l.locatore_dx, l.call_dx_12, l.colonna_qrb_dx)}});
    tutte.push_back({25, filePartecipanti(trofeo, cat), {rigaPartecipanti(call, loc, cat, l.banda_log)}});
    // The log moves into its category folder, last: until then it waits in the inbox.
    const QString destinazione = fileLogInserito(trofeo, cat, l.nome_log);
    const bool sposta = !giaNellaCartella(l.percorso_log, destinazione);
    // Never over an entry that holds the name in any letter case: that is another log (two
    // received names that differ only after the 35 characters of the stored name, or only in
    // case, reach the same one), and taking its place would lose it.
    if (sposta && esiste(destinazione)) return fallito(err::accesso_percorso, 19, destinazione);

    // Every file of the change recorded at once (the reading has done so already when it inserts
    // the log itself), then written.
    if (const int e = modifica.prevedi(previsteInserimento(trofeo, cat, amb.mese_contest, l.percorso_log, l.nome_log));
        e != err::nessuno)
        return fallito(e, 8, tutte.front().file);
    for (const Scrittura& s : tutte) {
        const int e = s.riscrivi ? scriviRighe(s.file, s.righe) : aggiungiRighe(s.file, s.righe);
        if (e != err::nessuno) return fallito(e, s.passo, s.file);
    }
    if (!sposta) {
        ui.msgBox(QStringLiteral(" Hai manipolato un file che era nella directory di destinazione. Azione annullata.(4)"));
    } else {
        if (const int e = spostaLog(l.percorso_log, destinazione); e != err::nessuno)
            return fallito(e, 19, destinazione);
        r.spostato = true;
    }

    // The work copy of the reading is done with; one already gone is no matter, and one that
    // cannot be deleted goes with the next reading of the inbox.
    cancellaFileDiLavoro(l.percorso_log_derivato);
    r.fine = FineInserimento::Inserito;
    return r;
}

// ---- header update of a read log ---------------------------------------------------------------

std::optional<BandaCategoria> bandaDellaCategoria(const QString& categoria, const QString& mese_contest)
{
    const auto c = classificaDi(categoria);
    if (!c) return std::nullopt;
    return BandaCategoria{c->nome + LCase(mese_contest), c->banda};
}

QString messaggioCategoriaSenzaBanda(const QString& categoria)
{
    return QStringLiteral(" La categoria ") + categoria +
           QStringLiteral(" non ha una banda propria e non può essere scritta nel log.") + CR +
           QStringLiteral(" Scegli la categoria della banda del log.");
}

QStringList intestazioneAggiornata(const QStringList& righe, const QString& categoria, const QString& banda_log,
                                   const QString& club_log, const std::optional<QString>& clubScelto)
{
    QStringList nuove;
    nuove.reserve(righe.size());
    bool sceltoDaScrivere = clubScelto.has_value();
    for (QString riga : righe) {
        if (UCase(riga).contains(QLatin1String("PSECT="))) riga = QStringLiteral("PSect=") + categoria;
        if (UCase(riga).contains(QLatin1String("PBAND="))) riga = QStringLiteral("PBand=") + banda_log;
        if (UCase(riga).contains(QLatin1String("PCLUB="))) {
            riga = QStringLiteral("PClub=") + (sceltoDaScrivere ? *clubScelto : club_log);
            sceltoDaScrivere = false;
        }
        if (!riga.isEmpty()) nuove << riga;
    }
    return nuove;
}

}  // namespace velk
