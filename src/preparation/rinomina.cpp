#include "preparation/rinomina.h"

#include <QHash>

#include <algorithm>
#include <vector>

#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "contest/nomi_file.h"
#include "preparation/categoria_banda.h"
#include "preparation/ricalcolo.h"

namespace velk {

namespace {

QString n(qsizetype v)
{
    return QString::number(v);
}

// Error number of a header line too short to hold its value.
constexpr int kErroreArgomento = 5;

// Step numbers named by the unexpected-error message of the run.
namespace linea {
constexpr int lettura = 70;      // opening and reading a log, its call
constexpr int valore_psect = 76; // the value of the PSect line
constexpr int numero_banda = 80; // the band number and its control
}  // namespace linea

// The band that a declared category must have; categories not listed are not compared.
double bandaAttesa(const QString& categoria, bool& confrontata)
{
    static const struct {
        const char* categoria;
        int banda;
    } kAttese[] = {{"1HB", 50},  {"2HB", 144}, {"3HB", 432}, {"4HB", 13}, {"51HB", 23},
                   {"52HB", 57}, {"53HB", 10}, {"54HB", 24}, {"55HB", 47}};
    for (const auto& a : kAttese) {
        if (categoria == QLatin1String(a.categoria)) {
            confrontata = true;
            return a.banda;
        }
    }
    confrontata = false;
    return 0;
}

}  // namespace

QString pulisciCall(const QString& call, int* tolti)
{
    // Blanks that a logger left after the call are no part of it: they would make a good
    // home call "Log non valido", and so a foreign log that nobody is told about.
    QString c = RTrim(call);
    if (c.size() > 12) return QStringLiteral("Log non valido");
    int separatori = 0;
    for (QChar& ch : c) {
        if (QStringView(u"(|@_\\/-").contains(ch)) {
            ch = QLatin1Char('_');
            if (++separatori > 1) return QStringLiteral("call non valido");
        }
    }
    if (separatori != 1) return c;
    // Portable marks of the usual kinds; each match starts again from the whole call, so
    // the last pattern that occurs gives the result.
    static const char* const kSegni[] = {"IV3_", "IN3_", "IS0_", "IM0_", "IX1_", "IA5_", "I_", "_QRP", "_0",
                                         "_1",   "_2",   "_3",   "_4",   "_5",   "_6",   "_7", "_8"};
    const QString t = c.toUpper();
    QString risultato = c;
    for (const char* segno : kSegni) {
        if (!t.contains(QLatin1String(segno))) continue;
        QString s = Trim(t);
        s.remove(QLatin1String(segno));
        risultato = Trim(s);
        if (tolti) ++*tolti;
    }
    return risultato;
}

QString finisciCall(const QString& call)
{
    QString c = RTrim(call);
    const qsizetype u = c.lastIndexOf(QLatin1Char('_'));
    if (u >= 0) c = u < 4 ? c.mid(u + 1) : c.left(u);
    const qsizetype tab = c.indexOf(QLatin1Char('\t'));
    if (tab >= 0) c = c.left(tab);
    return c;
}

QString nomeSicuro(const QString& nome)
{
    QString s = nome;
    for (QChar& ch : s) {
        const char16_t u = ch.unicode();
        // Below '-' lie the blank and the punctuation the names never kept; the others
        // would make a path of the name or are refused by file systems.
        if (u < 45 || u == 127 || QStringView(u"/\\:<>?|\"*").contains(ch)) ch = QLatin1Char('_');
    }
    for (qsizetype i = s.indexOf(QLatin1String("..")); i >= 0; i = s.indexOf(QLatin1String(".."))) s[i] = QLatin1Char('_');
    return Left(s, 50);
}

QString messaggioLogMessiDaParte(const std::vector<LogMessoDaParte>& logs)
{
    QStringList righe = {QStringLiteral(" Attenzione, questi log non sono stati copiati in 03_Log_da_inserire:")};
    for (const LogMessoDaParte& l : logs)
        righe << QStringLiteral("   ") + l.ricevuto + QStringLiteral("  --> ") + l.cartella + QLatin1Char('/') + l.nome;
    righe << QStringLiteral("  ")
          << QStringLiteral(" Un log in '") + kCartellaLogDoppi +
                 QStringLiteral("' ha gli stessi byte di un altro log: basta una copia.")
          << QStringLiteral(" Un log in '") + kCartellaRicontrollare +
                 QStringLiteral("' va corretto (o scelto fra due log diversi dello stesso call)")
          << QStringLiteral(" e rimesso in 01_Log_da_RICALCOLARE, oppure eliminato.");
    return righe.join(QLatin1Char('\r'));
}

RisultatoRinomina rinominaLog(const QString& cartellaSorgente, const QStringList& nomi, VariabiliPrg& prg,
                              Dialogs& ui, const std::function<void(int)>& avanzamento)
{
    RisultatoRinomina r;
    const int quanti = int(nomi.size());
    r.nomi_originali = QStringList(quanti, QString());
    r.nomi_nuovi = QStringList(quanti, QString());
    r.categorie_dichiarate = QStringList(quanti, QString());

    auto errore = [&](int numero, int riga, const QString& file) {
        ui.msgBox(conFileFallito(messaggioErroreImprevisto(numero, riga, QStringLiteral("     Contatta l' autore del software_"),
                                                           prg.versione.versione_puntata),
                                 file, numero));
        r.esito = EsitoRinomina::interrotto;
        return r;
    };

    // Why a log cannot go into the inbox, by position: empty for a log that goes.
    std::vector<QString> motivi(static_cast<size_t>(quanti));
    // The positions that got the same name, in order, by that name.
    QHash<QString, std::vector<int>> gruppi;
    std::vector<QString> ordineGruppi;

    // Phase 1: a name for every log.
    for (int i = 0; i < quanti; ++i) {
        if (avanzamento) avanzamento(i);
        const QString& nome = nomi[i];
        QStringList righe;
        const QString ricevuto = unisci(cartellaSorgente, nome);
        const int e = leggiRigheLogRicevuto(ricevuto, righe);
        if (e != err::nessuno) return errore(e, linea::lettura, ricevuto);

        enum class Passo { nessuno, finire, costruire } passo = Passo::nessuno;
        QString call = nome;
        QString prefisso;
        QString categoriaDichiarata;
        QString motivo = kMotivoLogIncompleto;
        int conta = 0;
        for (QString riga : std::as_const(righe)) {
            if (riga.isEmpty()) continue;
            ++conta;
            if (conta == 1) {
                if (riga.contains(QLatin1Char('\n'))) riga = QStringLiteral("[REG1TEST;1]");
                if (riga.contains(QLatin1String("<br")) || riga.size() != 12) {
                    call = QStringLiteral("Log non valido") + n(i);
                    prefisso = QStringLiteral("00");
                    motivo = kMotivoPrimaRiga;
                    prg.log.banda_log = QStringLiteral("0");
                    passo = Passo::costruire;
                    break;
                }
            }
            if (riga.contains(QLatin1String("PCall"))) {
                if (riga.size() < 6) return errore(kErroreArgomento, linea::lettura, ricevuto);
                call = Mid(riga, 7);
            }
            if (conta == 4) call = pulisciCall(call, &r.call_cambiati);
            call = RTrim(call);

            if (conta == 9) {
                if (Left(riga, 5).toUpper() != QLatin1String("PSECT")) {
                    ui.msgBox(QStringLiteral(" Manca 'PSect' - Log errato  ") + nome);
                    r.problemi << nome;
                    call += QStringLiteral(" manca PSect - ") + n(i);
                    prefisso = QStringLiteral("00");
                    motivo = kMotivoMancaPSect;
                    passo = Passo::finire;
                    break;
                }
                if (riga.size() < 6) return errore(kErroreArgomento, linea::valore_psect, ricevuto);
                categoriaDichiarata = Mid(riga, 7);
                r.categorie_dichiarate[i] = categoriaDichiarata;
            }
            if (conta == 10) {
                motivo = kMotivoMancaPBand;
                if (Left(riga, 5).toUpper() != QLatin1String("PBAND")) {
                    ui.msgBox(QStringLiteral(" Manca 'PBand' - Log errato  ") + nome);
                    call += QStringLiteral(" manca PBand - ") + n(i);
                    prefisso = QStringLiteral("00");
                    passo = Passo::finire;
                    break;
                }
                if (riga.size() < 6) return errore(kErroreArgomento, linea::numero_banda, ricevuto);
                QString rigaPband = riga;
                rigaPband.replace(QLatin1String("145"), QLatin1String("144"));
                rigaPband.replace(QLatin1String("435"), QLatin1String("432"));
                const double banda = numeroDaRigaPband(riga);
                const QString bandaDichiarata = Mid(rigaPband, 7);
                bool confrontata = false;
                const double attesa = bandaAttesa(categoriaDichiarata, confrontata);
                if (confrontata && banda != attesa) {
                    prefisso = QStringLiteral("00_");
                    motivo = kMotivoCategoriaBanda;
                    call += QStringLiteral(" Problem  Cat=") + categoriaDichiarata + QStringLiteral(" Freq=") +
                            bandaDichiarata + QLatin1Char(' ') + n(i);
                    passo = Passo::finire;
                    break;
                }
                // Without the key as the format writes it the log gets no name.
                if (!rigaPband.contains(QLatin1String("PBand"))) break;
                prg.log.banda_log = Str(banda).trimmed();
                const CategoriaDaBanda cat = categoriaDaPband(banda, call);
                if (cat.trovata) {
                    prefisso = cat.codice;
                    motivo.clear();
                    prg.mese.banda_testo = cat.banda_testo;
                    passo = Passo::finire;
                } else {
                    call += QStringLiteral(" no frequenza");
                    prefisso = QStringLiteral("00");
                    motivo = kMotivoNoFrequenza;
                    passo = Passo::costruire;
                }
                break;
            }
        }
        if (passo == Passo::finire) call = finisciCall(call);
        prg.log.call_stazione = call;
        r.nomi_originali[i] = nome;
        if (!motivo.isEmpty()) {
            // A log that the renaming cannot name: no "00" name in the inbox, where the insertion
            // would refuse it at every reading and hold up the logs behind it.
            if (passo == Passo::nessuno) ++r.numero_non_validi;
            else ++r.numero_problemi;
            motivi[size_t(i)] = motivo;
            continue;
        }

        const QString nuovo = prefisso + QLatin1Char('_') + call + QStringLiteral(".edi");
        if (nuovo.contains(QLatin1String("00"))) {
            r.problemi << nuovo;
            ++r.numero_problemi;
        }
        r.nomi_nuovi[i] = nuovo;
        auto& gruppo = gruppi[nuovo];
        if (gruppo.empty()) ordineGruppi.push_back(nuovo);
        gruppo.push_back(i);
    }

    // Two logs of one station and category in one run. The same log sent twice goes on once,
    // its copies to the duplicates' folder; two different logs (a corrected one sent again)
    // both wait in the review folder for the manager to choose.
    for (const QString& nome : ordineGruppi) {
        const std::vector<int>& gruppo = gruppi.value(nome);
        if (gruppo.size() < 2) continue;
        std::vector<QByteArray> contenuti;
        std::vector<int> primoDelContenuto;
        for (int i : gruppo) {
            QByteArray b;
            if (const int e = leggiByte(unisci(cartellaSorgente, nomi[i]), b); e != err::nessuno)
                return errore(e, linea::lettura, unisci(cartellaSorgente, nomi[i]));
            const auto uguale = std::find(contenuti.begin(), contenuti.end(), b);
            if (uguale == contenuti.end()) {
                contenuti.push_back(std::move(b));
                primoDelContenuto.push_back(i);
            } else {
                motivi[size_t(i)] = kMotivoDoppio;
            }
        }
        // Each copy after the first is a duplicate name met; the different logs are not valid
        // as they stand.
        r.numero_doppi += int(gruppo.size()) - 1;
        r.numero_problemi += int(gruppo.size()) - 1;
        if (contenuti.size() > 1) {
            for (int i : primoDelContenuto) motivi[size_t(i)] = kMotivoDoppioDiverso;
            r.numero_problemi += int(contenuti.size());
        }
    }

    // Phase 2: the copies. The received logs stay where they are.
    const QString inbox = unisci(prg.percorsi.cartella_programma, kCartellaDaInserire);
    const QString trofeo = unisci(prg.percorsi.cartella_programma, kCartellaTrofeo);
    // The copies are one change: stopped or failed half-way, none of them stays, so that the
    // inbox is not left with part of the month while the rest waits to be renamed.
    Modifica modifica(prg.percorsi.cartella_programma, QStringLiteral("rinomina dei log ricalcolati"),
                      QStringLiteral("i log ricalcolati sono ancora in 02_Log_ricalcolati: esegui di nuovo il passo 2"));
    const auto fallita = [&](int e, const QString& file) {
        modifica.annulla();
        ui.msgBox(conFile(QStringLiteral(" errore imprevisto riga 35  il programma verrà terminato. prendi nota del numero :") +
                              n(e),
                          file));
        r.esito = EsitoRinomina::fineProgramma;
        return r;
    };
    {
        std::vector<Previsione> previste;
        for (int m = 0; m < quanti; ++m)
            if (motivi[size_t(m)].isEmpty())
                previste.push_back({Previsione::Tipo::riscrittura, unisci(inbox, nomeSicuro(r.nomi_nuovi[m])), {}});
        if (const int e = modifica.prevedi(previste); e != err::nessuno)
            return fallita(e, prg.percorsi.cartella_programma);
    }
    for (int m = 0; m < quanti; ++m) {
        const QString sorgente = unisci(cartellaSorgente, r.nomi_originali[m]);
        QString motivo = motivi[size_t(m)];
        QString nuovo;
        if (motivo.isEmpty()) {
            nuovo = nomeSicuro(r.nomi_nuovi[m]);
            if (const QString gia = unisci(inbox, nuovo); esiste(gia)) {
                // A log of that name already waits in the inbox, which is never overwritten.
                ++r.numero_doppi;
                ++r.numero_problemi;
                QByteArray questo, quello;
                const bool uguali = leggiByte(sorgente, questo) == err::nessuno &&
                                    leggiByte(gia, quello) == err::nessuno && questo == quello;
                motivo = uguali ? kMotivoDoppio : kMotivoDoppioDiverso;
                if (!uguali) ++r.numero_problemi;
            }
        }
        if (!motivo.isEmpty()) {
            const QString cartella = motivo == kMotivoDoppio ? kCartellaLogDoppi : kCartellaRicontrollare;
            const QString dove = unisci(trofeo, cartella);
            const QString nome = nomeLibero(dove, nomeConMotivo(r.nomi_originali[m], motivo));
            if (const int e = copiaFile(sorgente, unisci(dove, nome)); e != err::nessuno)
                return fallita(e, fileDellaCopia(sorgente, unisci(dove, nome)));
            r.nomi_nuovi[m] = nome;
            r.problemi << nome;
            r.da_parte.push_back({r.nomi_originali[m], cartella, nome});
            r.copiati << r.nomi_originali[m];
            continue;
        }
        r.nomi_nuovi[m] = nuovo;
        if (const int e = copiaFile(sorgente, unisci(inbox, nuovo)); e != err::nessuno)
            return fallita(e, fileDellaCopia(sorgente, unisci(inbox, nuovo)));
        r.nomi_dati << nuovo;
        r.copiati << r.nomi_originali[m];
        ++r.numero_rinominati;
    }
    r.letti = quanti;
    if (!r.da_parte.empty()) ui.msgBox(messaggioLogMessiDaParte(r.da_parte));
    return r;
}

}  // namespace velk
