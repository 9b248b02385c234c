/*
 * Judges the worked locators of the examined station's QSOs. qsoConLocatoreErrato and the message
 * builders only check form and compose text. cercaDubbi walks the examined QSOs in three passes:
 * first against the other logs (altri), then against the station's own call, and last against the
 * category's entrants file. Each listing marks the QSO's line and adds an entry of fixed columns
 * to the result. valutaDubbio reads one such entry back by those columns, counts the other logs'
 * QSOs of the worked call by agreeing and differing locator, picks a verdict and looks the call up
 * among the entrants, so the entry layout ties cercaDubbi, leggiVoceDubbio and valutaDubbio
 * together.
 */
#include "crosscheck/dubbi_locatore.h"

#include <QHash>
#include <QSet>

#include "contest/locatore.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/indice_liste.h"
#include "crosscheck/indice_partecipanti.h"
#include "platform/files.h"

namespace velk {

namespace {

// The separator between message lines: every message here joins its lines with a lone carriage
// return.
const QChar CR = QLatin1Char('\r');

// The tail shared by both wrong-locator messages; it starts with a blank so that it reads on from
// "il locatore XXXXXX".
QString avvertenzaLocatore()
{
    return QStringLiteral(" è SBAGLIATO  controlla numeri e lettere") + CR +
           QStringLiteral(" non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero ") + CR +
           QStringLiteral(" le lettere valide sono da AA a XX, non validi Y e Z");
}

// With a contradicted locator, 3 agreeing QSOs elsewhere still list the QSO; 4 or more leave it
// out.
constexpr int kConfermeSufficienti = 4;

}  // namespace

// ---- the form of the worked locators ---------------------------------------------------------------

std::vector<int> qsoConLocatoreErrato(const QsoBanda& esaminati)
{
    std::vector<int> errati;
    // n runs over the QSO numbers the messages show, from 1, so each library array is read at n -
    // 1.
    for (int n = 1; n <= esaminati.numero(); ++n)
        if (!locatoreValido(esaminati.locatori[n - 1].toUpper())) errati.push_back(n);
    return errati;
}

QString messaggioLocatoreErrato(const QString& locatore, int n, const QString& call)
{
    return QStringLiteral(" il locatore ") + locatore + QStringLiteral(" del QSO n° ") + QString::number(n) +
           QStringLiteral(" di ") + call + avvertenzaLocatore() + CR +
           QStringLiteral(" IL PUNTEGGIO E' STATO DECURTATO IN INSERIMENTO LOG, se il qso non viene visualizzato è perchè,") +
           CR + QStringLiteral(" nessuno ha collegato questo call in questo locatore ERRATO") + CR +
           QStringLiteral(" verifica se nei prossimi controlli il medesimo qso è presente nelle finestre degli errori,") +
           CR + QStringLiteral(" in questo caso consideralo qso valido per non togliere 2 volte il punteggio");
}

// ---- the doubts --------------------------------------------------------------------------------------

VoceDubbio leggiVoceDubbio(const QString& voce)
{
    // The columns registra writes: 35 characters copied from the QSO line, then the QSO number,
    // which starts at column 37 after a blank; Trim drops any padding around it.
    return {Mid(voce, 13, 12), Mid(voce, 25, 6), Mid(voce, 32, 4), Trim(Mid(voce, 37))};
}

EsitoDubbi cercaDubbi(QsoBanda& esaminati, const QsoAltri& altri, const QStringList& partecipanti,
                      const QString& categoria, const QString& call_esaminato, const QString& filePartecipanti)
{
    EsitoDubbi e;
    // Lists QSO i: appends five blanks to its line in esaminati.righe, then builds the entry from
    // that lengthened line, so a line of 30 characters still yields 35. A QSO that two passes list
    // gets two entries and ten blanks.
    const auto registra = [&](int i) {
        QString& riga = esaminati.righe[i - 1];
        riga += QStringLiteral("     ");
        e.qso_dubbi.push_back(i);
        e.voci << Left(riga, 35) + Str(i);
    };

    // First pass: what the other logs say of each call the station worked.
    const std::shared_ptr<const IndicePartecipanti> indice = indicePartecipanti(partecipanti);
    // The entrants of the category with the locator each declared.
    const QSet<QString>& iscritti = indice->categoria(categoria).conLocatore;
    for (int i = 1; i <= esaminati.numero(); ++i) {
        const QString& call = esaminati.call[i - 1];
        const QString& locatore = esaminati.locatori[i - 1];
        // How many other logs give this call with this locator; conCall counts those giving the
        // call at all. A call no other log has gives 0 and 0, equal, so this pass never lists it.
        const int conferme = altri.conLocatore(call, locatore);
        // Nobody gives the call with another locator: nothing to doubt.
        if (altri.conCall(call) == conferme) continue;
        // The key is the entrant's trimmed call, a newline, then the locator: a hit means the
        // worked station itself declared the examined locator.
        if (iscritti.contains(Trim(call) + QLatin1Char('\n') + locatore)) continue;
        // Example: the call stands in 6 other QSOs, 2 of them at this locator; 6 differs from 2
        // and 2 is under 4, so the QSO is listed unless the entrant key matched.
        if (conferme < kConfermeSufficienti) registra(i);
    }

    // Second pass: the station's own call.
    for (int i = 1; i <= esaminati.numero(); ++i)
        if (Trim(esaminati.call[i - 1]) == call_esaminato) registra(i);

    // Third pass: the worked stations' own locators, when nothing else was found.
    if (!e.voci.isEmpty()) return e;
    QStringList righe;
    // A failed read ends the search with the error number and no entries from this pass.
    if (const int r = leggiRigheRicordate(filePartecipanti, righe); r != err::nessuno) {
        e.errore = r;
        return e;
    }
    // The file's calls with the locators they stand with, made again only when it changed.
    static IndiceDiLista<QHash<QString, QSet<QString>>> memoria;
    // Lines under 18 characters are skipped; a call on several lines collects every locator they
    // give.
    const auto indiceFile = memoria.per(righe, [](const QStringList& righe) {
        QHash<QString, QSet<QString>> dichiarati;
        for (const QString& riga : righe) {
            if (riga.size() < 18) continue;
            const CampiPartecipante c = leggiRigaPartecipanti(riga);
            dichiarati[c.call].insert(c.locatore);
        }
        return dichiarati;
    });
    const QHash<QString, QSet<QString>>& dichiarati = *indiceFile;
    for (int i = 1; i <= esaminati.numero(); ++i) {
        // A worked call that the file lacks raises nothing here.
        const auto d = dichiarati.constFind(esaminati.call[i - 1]);
        if (d == dichiarati.cend()) continue;
        const QString& locatore = esaminati.locatori[i - 1];
        // Listed when the file gives the call two or more locators, even if one of them is the
        // worked one, or a single different one. Example: {JN45AB} with JN45AB worked passes;
        // {JN45AB, JN45AC} lists it.
        if (d->size() > 1 || !d->contains(locatore)) {
            registra(i);
            // Set on any listing of this pass; valutaDubbio then takes it as the worked station's
            // own contradiction.
            e.locatore_partecipante_diverso = 1;
        }
    }
    return e;
}

// ---- the evaluation of one doubt ------------------------------------------------------------------------

ValutazioneDubbio valutaDubbio(const QString& voce, const QsoAltri& altri, const QStringList& partecipanti,
                               const QString& categoria, int locatore_partecipante_diverso)
{
    ValutazioneDubbio v;
    // Columns 31-35: the blank before the points field and its four characters, read as a number.
    v.punti_penalita = Val(Mid(voce, 31, 5));
    // Trimmed for the substring and exact searches among the entrants below; the untrimmed 12
    // columns serve the library lookup.
    v.call_cercato = RTrim(Mid(voce, 13, 12));
    v.locatore = Mid(voce, 25, 6);
    v.locatoreValido = locatoreValido(v.locatore.toUpper());

    int u = 0;
    int d = 0;
    // Both calls stand in their 12 library columns: equal with their blanks, equal without.
    const QString call = Mid(voce, 13, 12);
    const IndiceBanda& banda = altri.banda();
    for (const int j : banda.righeConCall(call)) {
        // Rows that altri.tiene rejects count neither way and are not shown.
        if (!altri.tiene(j)) continue;
        const bool uguale = banda.locatore(j) == v.locatore;
        (uguale ? u : d) += 1;
        // The row's first 30 characters (owner, call, locator), marked " <---" for an agreeing
        // locator and " *" for a different one.
        v.righeLocatori << banda.riga(j).left(30).toString() + (uguale ? QStringLiteral(" <---") : QStringLiteral(" *"));
    }
    // A doubt raised by the worked station's own entry counts as one contradiction; otherwise
    // the examined QSO itself is one confirmation.
    if (locatore_partecipante_diverso == 1)
        d = 1;
    else
        ++u;
    v.uguali = u;
    v.diversi = d;
    // Tried in this order: u=2, d=2 gives DoppioDubbio; u=0, d=1 gives Dubbio; u=1, d=3 gives
    // Errato; u=3, d=1 gives LocatoreOk.
    if (d == u)
        v.verdetto = Verdetto::DoppioDubbio;
    else if (d == 1 && u == 0)
        v.verdetto = Verdetto::Dubbio;
    else if (u < d)
        v.verdetto = Verdetto::Errato;
    else if (u > 0)
        v.verdetto = Verdetto::LocatoreOk;

    // The worked station among the category's entrants: first a portable form of its call,
    // then the call itself, which wins.
    const auto dichiarato = [&](const QString& riga, const QString& didascalia) {
        // Each call overwrites the caption and locator, so the last match stands; the locator is
        // columns 13-18 of the entrant's line.
        v.dichiarato = didascalia + Left(riga, 18);
        v.dichiaratoTrovato = true;
        v.locatore_dichiarato = Mid(riga, 13, 6);
    };
    const std::shared_ptr<const IndicePartecipanti> indice = indicePartecipanti(partecipanti);
    const IndicePartecipanti::Categoria& iscritti = indice->categoria(categoria);
    // A substring match: every portable-form line containing the call matches, and the last of
    // them stands.
    for (const int n : iscritti.conBarra)
        if (partecipanti[n].contains(v.call_cercato)) dichiarato(partecipanti[n], QStringLiteral("Locator dichiarato da : "));
    // An exact match here overrides any portable match found above; this u shadows the
    // confirmation counter.
    if (const auto u = iscritti.ultimaPerCall.constFind(v.call_cercato); u != iscritti.ultimaPerCall.cend())
        dichiarato(partecipanti[*u], QStringLiteral("Locator in log arrivato : "));
    return v;
}

// The wrong-locator message of a doubt: the locator, the shared warning, then what to do with the
// QSO.
QString messaggioLocatoreErratoDubbio(const QString& locatore)
{
    return QStringLiteral(" il locatore ") + locatore + avvertenzaLocatore() + CR +
           QStringLiteral(" Verifica se il qso è stato decurtato in inserimento log , in questo caso consideralo qso "
                          "valido perchè già tolti i punti del qso") +
           CR +
           QStringLiteral(" con questo locatore errato non si potranno fare delle ricerche di altri call su questo "
                          "locatore inesistente");
}

// The own-call message; its second line is four blanks, which shows as an empty line.
QString messaggioCallUgualeDichiarante(const QString& call)
{
    return QStringLiteral(" Il call ") + call + QStringLiteral(" è uguale al dichiarante. ") + CR + QStringLiteral("    ") +
           CR + QStringLiteral(" Non è possibile inserire SE STESSI nel log. ") + CR +
           QStringLiteral(" Il qso sarà considerato ERROR CALL. ");
}

}  // namespace velk
