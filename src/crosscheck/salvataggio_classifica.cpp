/*
 * Saves a checked band ranking, sorted on the final score, and closes a station's check by writing
 * a spare copy and then, as one journalled change, the station's closing error lines and the saved
 * ranking. chiudiStazione must write the spare copy before opening the change, and it calls
 * salvaClassifica only after the error lines are appended. On failure, ChiusuraStazione records
 * the phase, the error and the file, and messaggioChiusuraFallita turns them into the text shown
 * to the user. The file also names the ranking whose bonus follows a save and where the spare copy
 * lies.
 */
#include "crosscheck/salvataggio_classifica.h"

#include "contest/ordina_classifica.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "crosscheck/classifica_banda.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"

namespace velk {

// On a failed write only errore is set: voci stays empty and tuttiControllati stays false.
ClassificaSalvata salvaClassifica(const QStringList& voci, const QString& percorso)
{
    // The list as it would stand in the file before the sort, with its empty last line: that
    // line takes part in the exchange sort as a key of 0, so it is kept for the same order.
    QStringList righe = voci;
    // This empty line is sorted with the rest and comes back as an entry of voci too.
    righe << QString();
    const QStringList ordinate =
        ordinaRighe(righe, cla::chiave_ordinamento.inizio, cla::chiave_ordinamento.larghezza, cla::lunghezzaInserimento);
    ClassificaSalvata s;
    s.errore = scriviRighe(percorso, ordinate);
    if (s.errore != err::nessuno) return s;
    s.tuttiControllati = true;
    for (qsizetype i = 0; i < ordinate.size(); ++i) {
        // Item 0 stays whole. Each other item is cut and numbered by its new place: the entry at
        // place 3 becomes its first lunghezzaInserimento characters, ten blanks, "(" and "3".
        s.voci << (i == 0 ? ordinate[i] : ordinate[i].left(cla::lunghezzaInserimento) +
                                              QStringLiteral("          (") + QString::number(i));
        // A station whose check columns are all blanks has no result yet. A line too short to
        // reach those columns yields a shorter text, which does not match the blanks.
        if (i > 0 && Mid(ordinate[i], cla::non_controllata.inizio, cla::non_controllata.larghezza) ==
                         QString(cla::non_controllata.larghezza, QLatin1Char(' ')))
            s.tuttiControllati = false;
    }
    return s;
}

ChiusuraStazione chiudiStazione(const DatiChiusuraStazione& d)
{
    using Fase = ChiusuraStazione::Fase;
    // Until a phase fails, fase keeps its default copiaScorta, errore stays 0 and c.file stays
    // empty.
    ChiusuraStazione c;
    // The spare copy is no file of the month: it stays as written whatever follows.
    if (const int e = scriviCopiaScorta(d.classifica, d.voci); e != err::nessuno) {
        c.errore = e;
        c.file = percorsoCopiaScorta(d.classifica);
        return c;
    }
    // The third argument is the text given for an update that stops partway.
    Modifica modifica(d.cartellaProgramma,
                      QStringLiteral("aggiornamento del punteggio di ") + d.call + QStringLiteral(" (") + d.categoria +
                          QStringLiteral(")"),
                      daFareAggiornamentoInterrotto());
    // Each failure before the conclusion rolls back whatever the change has written so far. The
    // files that annulla could not restore are kept for the message.
    const auto fallita = [&](Fase fase, int errore, const QString& file) {
        c.fase = fase;
        c.errore = errore;
        c.file = file;
        c.nonRipristinati = modifica.annulla();
        return c;
    };
    // Both files recorded in one durable write.
    if (const int e = modifica.prevedi({{Previsione::Tipo::aggiunta, d.fileErrori, {}},
                                        {Previsione::Tipo::riscrittura, d.classifica, {}}});
        e != err::nessuno)
        return fallita(Fase::giornale, e, d.cartellaProgramma);
    // The error lines are appended before the ranking is rewritten, so that a failed save can
    // still undo the append.
    if (const int e = aggiungiRighe(d.fileErrori, d.righeErrori); e != err::nessuno)
        return fallita(Fase::listaErrori, e, d.fileErrori);
    c.classifica = salvaClassifica(d.voci, d.classifica);
    if (c.classifica.errore != err::nessuno) return fallita(Fase::classifica, c.classifica.errore, d.classifica);
    // When the conclusion fails, the change is not undone, because both files are already written.
    if (const int e = modifica.concludi(); e != err::nessuno) {
        c.fase = Fase::conclusione;
        c.errore = e;
        c.file = d.classifica;
    }
    return c;
}

QString messaggioChiusuraFallita(const ChiusuraStazione& c, const QString& versionePuntata)
{
    using Fase = ChiusuraStazione::Fase;
    const QChar CR = QLatin1Char('\r');
    if (c.fase == Fase::conclusione)
        return messaggioOperazioneFile(QStringLiteral("rendere durevole l'aggiornamento del punteggio"), c.file, c.errore);
    // The save of the ranking speaks with its own command's words, the rest with the update's.
    const bool salvataggio = c.fase == Fase::classifica;
    // The journal and the error-list phases report step 130. The ranking save and the spare copy
    // report step 100.
    const int passo = c.fase == Fase::giornale || c.fase == Fase::listaErrori ? 130 : 100;
    QString m = messaggioErroreImprevisto(c.errore, passo,
                                          salvataggio ? QStringLiteral("  14 Contatta l' autore del software_")
                                                      : QStringLiteral("  23 Contatta l' autore del software_"),
                                          versionePuntata) +
                CR + rigaFileFallito(c.file, c.errore) + CR;
    // When any file could not be restored, the message lists those files, one per line, each
    // behind a blank. It then does not say that the files are unchanged.
    if (!c.nonRipristinati.isEmpty())
        return m + QStringLiteral(" Aggiornamento annullato, ma questi file non sono stati riportati come prima:") + CR +
               QStringLiteral(" ") + c.nonRipristinati.join(CR + QStringLiteral(" "));
    return m + QStringLiteral(" Aggiornamento annullato: la classifica e la lista errori della stazione sono rimaste come "
                              "prima.") +
           CR + QStringLiteral(" Rimuovi la causa e premi di nuovo \"Aggiorna classifica\".");
}

QString daFareAggiornamentoInterrotto()
{
    return QStringLiteral("la stazione non risulta controllata: nel controllo incrociato controllala di nuovo e premi "
                          "\"Aggiorna classifica\"");
}

QString bonusDaEseguireDopo(const QString& nomeFile, const QString& mese_contest)
{
    static const std::pair<const char*, const char*> t[] = {
        {"1HB Classifica Mensile 50M ", "1HB"}, {"1EC Classifica Mensile 50M ", "1EC"},
        {"2HB Classifica Mensile 144 ", "2HB"}, {"3HB Classifica Mensile 432 ", "3HB"},
        {"4HB Classifica Mensile 1K3 ", "4HB"}, {"23H Classifica Mensile 23H ", "5HB"},
        {"57H Classifica Mensile 57H ", "5HB"}, {"10H Classifica Mensile 10H ", "5HB"},
        {"24H Classifica Mensile 24H ", "5HB"}, {"47H Classifica Mensile 47H ", "5HB"},
    };
    for (const auto& [nome, flag] : t)
        if (nomeFile == nomeClassificaDelMese(QLatin1String(nome), mese_contest)) return QLatin1String(flag);
    return {};
}

QString percorsoCopiaScorta(const QString& classifica)
{
    return classifica + QStringLiteral("_scorta");
}

int scriviCopiaScorta(const QString& classifica, const QStringList& voci)
{
    QStringList righe;
    righe.reserve(voci.size() + 1);
    // The copy is written in the order given, not sorted, and the header is cut like every other
    // item.
    for (const QString& v : voci) righe << v.left(cla::lunghezzaInserimento);
    righe << QString();
    return scriviRighe(percorsoCopiaScorta(classifica), righe);
}

}  // namespace velk
