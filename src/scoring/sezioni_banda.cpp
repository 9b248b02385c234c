/*
 * Builds the section scores of one band from its monthly ranking and the section file 001, and
 * writes the band files 002 to 005. bandeSezioni holds the nine band profiles with their messages.
 * statoClassificaBanda decides whether the ranking can be used, and righeBandaSezioni joins
 * station lines with section lines in memory. punteggi_sezioni_banda reads and writes the files in
 * a fixed order, sends warnings to the list and to dialogs, and returns the scored lines. When the
 * ranking or the section file is missing, the band files already there are deleted, so that a
 * later read does not take them for this month's.
 */
#include "scoring/sezioni_banda.h"

#include <QHash>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_categoria.h"
#include "contest/righe_sezioni.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "scoring/lista_sezioni.h"

namespace velk {

namespace {

// The labels of the steps that an unexpected error names.
namespace passo {
// Each label is passed to messaggioErroreImprevisto along with the error code. Both writes of 004
// and 005 share one label.
constexpr int lettura_classifica = 100;
constexpr int scrittura_002 = 455;
constexpr int lettura_sezioni = 470;
constexpr int scrittura_003 = 490;
constexpr int scrittura_004_005 = 520;
}  // namespace passo

// Columns 90-101 stay blank until the cross-check of the station's log has written its
// error count and its deducted points there.
constexpr int kInizioControlli = 90;
constexpr int kLarghezzaControlli = 12;
// A station line ends before the month total's last places while its bonus is missing.
constexpr int kLunghezzaConBonus = 129;

const QString kClassificaCorrotta = QStringLiteral(" file clssifica corrotto o non valido ");

bool controlliNonTerminati(const QString& riga)
{
    // A line is taken as unchecked when all 12 characters from column 90 are blanks.
    return Mid(riga, kInizioControlli, kLarghezzaControlli) == QString(kLarghezzaControlli, QLatin1Char(' '));
}

}  // namespace

const std::array<ProfiloBandaSezioni, 9>& bandeSezioni()
{
    // Nine profiles, one per band from 1HB to 47H. They are built once, on the first call, and
    // handed out by reference, so callers can keep the reference. The four bands from 23H to 47H
    // carry 5HB texts in their messages.
    static const std::array<ProfiloBandaSezioni, 9> bande = {{
        {"1HB", false, false, 0,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 50 MHz."),
         QStringLiteral("ATTENZIONE: Categoria 1HB - 50  MHz non sono terminati i controlli ai log."),
         QStringLiteral("Alla classifica dei 50 MHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 1HB - 50  MHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 1HB dei 50  MHz del mese di "), QStringLiteral(" non esiste."),
         QStringLiteral("  sezioni   50M Contatta l' autore del software_")},
        {"2HB", false, false, 1,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 144 MHz"),
         QStringLiteral("ATTENZIONE: Categoria 2HB - 144 MHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 144 MHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 2HB - 144 MHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 2HB dei 144 MHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   144 Contatta l' autore del software_")},
        {"3HB", false, true, 2,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 432 MHz."),
         QStringLiteral("ATTENZIONE: Categoria 3HB - 432 MHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 432 MHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 3HB - 432 MHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 3HB dei 432 MHz del mese di "), QStringLiteral(" non esiste."),
         QStringLiteral("  sezioni  432 Contatta l' autore del software_")},
        {"4HB", false, false, 3,
         QStringLiteral(
             "La classifica delle sezioni in 1296 MHz sarà possibile effettuarla dopo aver eseguito i controlli di tutti i log"),
         QStringLiteral("ATTENZIONE: Categoria 4HB - 1K3 MHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 1296 MHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 4HB - 1K3 MHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 4HB dei 1K3 MHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   1K3 Contatta l' autore del software_")},
        {"23H", true, false, -1,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver eseguito i controlli di tutti i log in 2360 MHz"),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 23H MHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 2360 MHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 23H MHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 5HB dei 23H MHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   23H Contatta l' autore del software_")},
        {"57H", true, false, -1,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 5720 MHz."),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 57H MHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 5720 MHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 57H MHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 5HB dei 57H MHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   5720 Contatta l' autore del software_")},
        {"10H", true, false, -1,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 10 GHz"),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 10  GHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 10 GHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 10  GHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 5HB dei 10  GHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   10H Contatta l' autore del software_")},
        {"24H", true, false, -1,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 24 GHz"),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 24  GHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 24 GHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 24  GHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 5HB dei 24  GHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   24H Contatta l' autore del software_")},
        {"47H", true, false, -1,
         QStringLiteral(
             "La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i controlli di tutti i log in 47 GHz"),
         QStringLiteral("ATTENZIONE: Categoria 51HB - 47  GHz non sono terminati i controlli ai log"),
         QStringLiteral("Alla classifica dei 47 GHz NON sono stati calcolati i punti bonus."),
         QStringLiteral("ATTENZIONE: Categoria 5HB - 47  GHz mancano i punti bonus."),
         QStringLiteral("ATTENZIONE: La classifica 5HB dei 47  GHz del mese di "), QStringLiteral(" non esiste. "),
         QStringLiteral("  sezioni   47H Contatta l' autore del software_")},
    }};
    return bande;
}

StatoClassificaBanda statoClassificaBanda(const QStringList& righe)
{
    // An empty file means no stations and nothing to check, so it counts as complete.
    if (righe.isEmpty()) return StatoClassificaBanda::Completa;
    if (!intestazioneClaValida(righe.first())) return StatoClassificaBanda::Corrotta;
    // The first line that fails decides the result. Blank check columns are looked for on every
    // line, the header included, while the length check starts at the first station line. So a
    // line with blank checks reports ControlliNonTerminati even when a later line is also short.
    // Empty lines are skipped.
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QString& r = righe[i];
        if (r.isEmpty()) continue;
        if (controlliNonTerminati(r)) return StatoClassificaBanda::ControlliNonTerminati;
        // A station line shorter than 129 characters means its bonus has not been added yet.
        if (i > 0 && r.size() < kLunghezzaConBonus) return StatoClassificaBanda::BonusMancanti;
    }
    return StatoClassificaBanda::Completa;
}

RigheBandaSezioni righeBandaSezioni(const ProfiloBandaSezioni& p, const QStringList& stazioni,
                                    const QStringList& sezioni)
{
    RigheBandaSezioni b;
    // The 002 line of each call: the first or the last station line of a call ranked twice.
    QHash<QString, qsizetype> perCall;
    for (const QString& s : stazioni) {
        const QString riga = rigaPunteggioPartecipante(s);
        // The call is read from the start of the joined line, with the width of the call field of
        // the score line.
        const QString call = Left(riga, punteggio_sezione::call.larghezza);
        if (!p.primaCorrispondenza || !perCall.contains(call)) perCall.insert(call, b.partecipanti.size());
        b.partecipanti << riga;
    }

    // `s` is a copy, so changing the category does not change the caller's section lines.
    for (QString s : sezioni) {
        // For the microwave bands the category field is overwritten with "5HB", so that all these
        // bands share one category in the output. The length check makes sure the line reaches the
        // end of that field (1-based start plus width minus 1).
        if (p.microonde && s.size() >= sez001::inizioCategoria + sez001::larghezzaCategoria - 1)
            s.replace(sez001::inizioCategoria - 1, sez001::larghezzaCategoria, QStringLiteral("5HB"));
        const auto it = perCall.constFind(Mid(s, sez001::inizioCall, sez001::larghezzaCall));
        // Without primaCorrispondenza, a section line with no station still gets an empty line, so
        // that 003 stays line-for-line with 001. With primaCorrispondenza, unmatched lines are
        // skipped here, and the padding below makes up the count.
        if (it != perCall.constEnd())
            b.callConSezione << rigaPunteggioSezione(b.partecipanti[*it], s);
        else if (!p.primaCorrispondenza)
            b.callConSezione << QString();
    }
    // 3HB keeps its joined lines together and fills up with empty ones.
    while (b.callConSezione.size() < sezioni.size()) b.callConSezione << QString();

    // Only lines holding "sconosciuto" are dropped, so the empty placeholder lines are kept in 004
    // and 005.
    for (const QString& r : b.callConSezione)
        if (!r.contains(QLatin1String("sconosciuto"))) b.soloCodice << r;
    return b;
}

EsitoBanda punteggi_sezioni_banda(const ProfiloBandaSezioni& p, const QString& cartellaTrofeo, const QString& mese,
                                  const QString& versionePuntata, Dialogs& ui, ListaSezioni& lista)
{
    EsitoBanda esito;
    // Shows the unexpected-error message with the step label and the file, marks the band as
    // Errore, and returns a copy of the result.
    auto fallito = [&](int errore, int etichetta, const QString& file) {
        ui.msgBox(conFileFallito(messaggioErroreImprevisto(errore, etichetta, p.luogoErrore, versionePuntata), file, errore));
        esito.stato = StatoBanda::Errore;
        return esito;
    };
    // The band files of an earlier month would read as this month's.
    auto togliFile = [&](bool ancheIl002) {
        if (ancheIl002) cancellaFile(fileSezioniPunteggiPartecipanti(cartellaTrofeo, p.codice));
        cancellaFile(fileSezioniPunteggiCall(cartellaTrofeo, p.codice));
        cancellaFile(fileSezioniSoloCodice(cartellaTrofeo, p.codice));
        cancellaFile(fileSezioniPunteggiBanda(cartellaTrofeo, p.codice));
    };

    QStringList righe;
    const QString classifica = fileClassificaMensile(cartellaTrofeo, p.codice, mese);
    // A missing ranking is not treated as an error. It becomes a warning line naming the month in
    // lower case, and the stale band files are removed.
    if (const int e = leggiRighe(classifica, righe)) {
        if (e != err::file_non_trovato) return fallito(e, passo::lettura_classifica, classifica);
        lista.aggiungi(p.mancantePrima + mese.toLower() + p.mancanteDopo);
        togliFile(true);
        esito.stato = StatoBanda::ClassificaMancante;
        return esito;
    }

    QStringList stazioni;
    switch (statoClassificaBanda(righe)) {
    // An unchecked or bonus-less ranking stops the band after a dialog and a list line, and no
    // band file is touched.
    case StatoClassificaBanda::ControlliNonTerminati:
        ui.msgBox(p.testoControlli);
        lista.aggiungi(p.avvisoControlli);
        esito.stato = StatoBanda::ControlliNonTerminati;
        return esito;
    case StatoClassificaBanda::BonusMancanti:
        ui.msgBox(p.testoBonus + QLatin1Char('\r') +
                  QStringLiteral("Esegui prima il calcolo dei punti bonus, prima di continuare."));
        lista.aggiungi(p.avvisoBonus);
        esito.stato = StatoBanda::BonusMancanti;
        return esito;
    // A corrupt ranking leaves `stazioni` empty, so 002 is written with no lines and 003 holds
    // only empty placeholders.
    case StatoClassificaBanda::Corrotta:
        // Reported, and the band goes on without stations.
        ui.msgBox(kClassificaCorrotta);
        break;
    case StatoClassificaBanda::Completa:
        // Starting at 1 skips the header line, and empty lines are left out of the stations.
        for (qsizetype i = 1; i < righe.size(); ++i)
            if (!righe[i].isEmpty()) stazioni << righe[i];
        break;
    }

    QStringList sezioni;
    const QString file001 = fileSezioni001(cartellaTrofeo, p.codice);
    // The read error is kept rather than acted on at once, so 002 is written from the ranking even
    // when 001 is missing or cannot be read.
    const int eSezioni = leggiRighe(file001, sezioni);
    const RigheBandaSezioni b = righeBandaSezioni(p, stazioni, sezioni);
    const QString file002 = fileSezioniPunteggiPartecipanti(cartellaTrofeo, p.codice);
    if (const int e = scriviRighe(file002, b.partecipanti)) return fallito(e, passo::scrittura_002, file002);
    // A missing 001 shows its own dialog and removes 003 to 005. The 002 file just written is
    // kept.
    if (eSezioni == err::file_non_trovato) {
        ui.msgBox(QStringLiteral(" Manca il file '") + p.codice +
                  QStringLiteral(" 001 Sezioni dei partecipanti.sez' creato durante l' introduzione dei log"));
        togliFile(false);
        esito.stato = StatoBanda::SezioniMancanti;
        return esito;
    }
    // Any other read error of 001 is reported only after 002 has been written.
    if (eSezioni) return fallito(eSezioni, passo::lettura_sezioni, file001);
    const QString file003 = fileSezioniPunteggiCall(cartellaTrofeo, p.codice);
    if (const int e = scriviRighe(file003, b.callConSezione)) return fallito(e, passo::scrittura_003, file003);
    const QString file004 = fileSezioniSoloCodice(cartellaTrofeo, p.codice);
    // 004 and 005 get the same lines.
    if (const int e = scriviRighe(file004, b.soloCodice)) return fallito(e, passo::scrittura_004_005, file004);
    const QString file005 = fileSezioniPunteggiBanda(cartellaTrofeo, p.codice);
    if (const int e = scriviRighe(file005, b.soloCodice)) return fallito(e, passo::scrittura_004_005, file005);
    // The returned scores are the 004/005 lines, empty placeholders included.
    esito.punteggi = b.soloCodice;
    return esito;
}

}  // namespace velk
