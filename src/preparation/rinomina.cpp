#include "preparation/rinomina.h"

#include <QSet>

#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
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

RisultatoRinomina rinominaLog(const QString& cartellaSorgente, const QStringList& nomi, VariabiliPrg& prg,
                              Dialogs& ui, const std::function<void(int)>& avanzamento)
{
    RisultatoRinomina r;
    const int quanti = int(nomi.size());
    r.nomi_originali = QStringList(quanti, QString());
    r.nomi_nuovi = QStringList(quanti, QString());
    r.categorie_dichiarate = QStringList(quanti, QString());

    auto errore = [&](int numero, int riga) {
        ui.msgBox(messaggioErroreImprevisto(numero, riga, QStringLiteral("     Contatta l' autore del software_"),
                                            prg.versione.versione_puntata));
        r.esito = EsitoRinomina::interrotto;
        return r;
    };

    // Phase 1: a name for every log.
    QSet<QString> nomiDelGiro;
    for (int i = 0; i < quanti; ++i) {
        if (avanzamento) avanzamento(i);
        const QString& nome = nomi[i];
        QStringList righe;
        const int e = leggiRighe(unisci(cartellaSorgente, nome), righe);
        if (e != err::nessuno) return errore(e, linea::lettura);

        enum class Passo { nessuno, finire, costruire } passo = Passo::nessuno;
        QString call = nome;
        QString prefisso;
        QString categoriaDichiarata;
        int conta = 0;
        for (QString riga : std::as_const(righe)) {
            if (riga.isEmpty()) continue;
            ++conta;
            if (conta == 1) {
                if (riga.contains(QLatin1Char('\n'))) riga = QStringLiteral("[REG1TEST;1]");
                if (riga.contains(QLatin1String("<br")) || riga.size() != 12) {
                    call = QStringLiteral("Log non valido") + n(i);
                    prefisso = QStringLiteral("00");
                    prg.log.banda_log = QStringLiteral("0");
                    passo = Passo::costruire;
                    break;
                }
            }
            if (riga.contains(QLatin1String("PCall"))) {
                if (riga.size() < 6) return errore(kErroreArgomento, linea::lettura);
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
                    passo = Passo::finire;
                    break;
                }
                if (riga.size() < 6) return errore(kErroreArgomento, linea::valore_psect);
                categoriaDichiarata = Mid(riga, 7);
                r.categorie_dichiarate[i] = categoriaDichiarata;
            }
            if (conta == 10) {
                if (Left(riga, 5).toUpper() != QLatin1String("PBAND")) {
                    ui.msgBox(QStringLiteral(" Manca 'PBand' - Log errato  ") + nome);
                    call += QStringLiteral(" manca PBand - ") + n(i);
                    prefisso = QStringLiteral("00");
                    passo = Passo::finire;
                    break;
                }
                if (riga.size() < 6) return errore(kErroreArgomento, linea::numero_banda);
                QString rigaPband = riga;
                rigaPband.replace(QLatin1String("145"), QLatin1String("144"));
                rigaPband.replace(QLatin1String("435"), QLatin1String("432"));
                const double banda = numeroDaRigaPband(riga);
                const QString bandaDichiarata = Mid(rigaPband, 7);
                bool confrontata = false;
                const double attesa = bandaAttesa(categoriaDichiarata, confrontata);
                if (confrontata && banda != attesa) {
                    prefisso = QStringLiteral("00_");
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
                    prg.mese.banda_testo = cat.banda_testo;
                    passo = Passo::finire;
                } else {
                    call += QStringLiteral(" no frequenza");
                    prefisso = QStringLiteral("00");
                    passo = Passo::costruire;
                }
                break;
            }
        }
        if (passo == Passo::finire) call = finisciCall(call);
        prg.log.call_stazione = call;
        if (passo == Passo::nessuno) continue;

        QString nuovo = prefisso + QLatin1Char('_') + call + QStringLiteral(".edi");
        r.nomi_originali[i] = nome;
        if (nuovo.contains(QLatin1String("00"))) {
            r.problemi << nuovo;
            ++r.numero_problemi;
        }
        while (nomiDelGiro.contains(nuovo)) {
            ++r.numero_doppi;
            nuovo = QStringLiteral("00-") + prefisso + QLatin1Char('_') + call + QLatin1Char('_') + n(r.numero_doppi);
            r.problemi << nuovo;
            ++r.numero_problemi;
        }
        nomiDelGiro.insert(nuovo);
        r.nomi_nuovi[i] = nuovo;
    }

    // Phase 2: the copies. The received logs stay where they are.
    const QString inbox = unisci(prg.percorsi.cartella_programma, kCartellaDaInserire);
    for (int m = 0; m < quanti; ++m) {
        if (r.nomi_nuovi[m].isEmpty() || r.nomi_originali[m].isEmpty()) {
            ++r.numero_non_validi;
            continue;
        }
        QString nuovo = nomeSicuro(r.nomi_nuovi[m]);
        const QString sorgente = unisci(cartellaSorgente, r.nomi_originali[m]);
        if (esiste(unisci(inbox, nuovo))) {
            ++r.numero_doppi;
            nuovo = QStringLiteral("00_") + r.nomi_originali[m] + QStringLiteral(" Call doppio") + n(r.numero_doppi);
            // A log already in the inbox is never overwritten.
            const QString base = nuovo;
            for (int k = 2; esiste(unisci(inbox, nuovo)); ++k) nuovo = base + QLatin1Char('_') + n(k);
            ++r.numero_problemi;
            r.problemi << nuovo;
        }
        r.nomi_nuovi[m] = nuovo;
        const int e = copiaFile(sorgente, unisci(inbox, nuovo));
        if (e != err::nessuno) {
            ui.msgBox(QStringLiteral(" errore imprevisto riga 35  il programma verrà terminato. prendi nota del numero :") +
                      n(e));
            r.esito = EsitoRinomina::fineProgramma;
            return r;
        }
        r.nomi_dati << nuovo;
        r.copiati << r.nomi_originali[m];
        ++r.numero_rinominati;
    }
    r.letti = quanti;
    return r;
}

}  // namespace velk
