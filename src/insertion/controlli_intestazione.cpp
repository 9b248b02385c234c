/*
 * Reads and judges the header values of a log, one value or line at a time, and builds the texts
 * the reader shows when one of them stops the insertion. Each function takes a raw header value
 * (most of them the value of one numbered header line) and returns a verdict, a column normalised
 * for the ranking line, or a small struct of fields. None keeps state between calls, so they can
 * be called in any order. The messages join their lines with a carriage return.
 */
#include "insertion/controlli_intestazione.h"

#include <algorithm>

#include "contest/categorie.h"
#include "contest/locatore.h"
#include "contest/vb.h"

namespace velk {

namespace {

// Line separator of every message built here.
const QString CR = QStringLiteral("\r");

}  // namespace

// ---- own locator ------------------------------------------------------------------------------

EsitoLocatore esaminaLocatoreProprio(const QString& locatore)
{
    // With six characters or more the verdict is the locator check's alone.
    if (locatore.size() >= 6) return locatoreValido(locatore, true) ? EsitoLocatore::Valido : EsitoLocatore::Errato;
    // A short value: its characters are judged by completing it with valid ones.
    const QString completo = locatore + QStringLiteral("AA00AA").mid(locatore.size());
    return locatoreValido(completo, true) ? EsitoLocatore::Corto : EsitoLocatore::Errato;
}

QString messaggioLocatoreMancante()
{
    return QStringLiteral(" in questo log NON c'è dichiarato il locatore");
}

QString messaggioLocatoreErrato()
{
    return QStringLiteral(" LOCATORE ERRATO     programma terminato - controlla log ");
}

QString messaggioLocatoreNonSvizzero(const QString& locatore_proprio)
{
    return QStringLiteral(" A T T E N Z I O N E !!!!") + CR +
           QStringLiteral(" Il nominativo del log è Svizzero ma il locatore dichiarato NON è in Svizzera.") + CR +
           QStringLiteral(" Il locatore dichiarato è : ") + locatore_proprio +
           QStringLiteral("   Lo squares Svizzero è solo JN.") + CR + QStringLiteral("  ") + CR +
           QStringLiteral(" Vuoi confermare questo locatore ?") + CR + QStringLiteral("    ") + CR +
           QStringLiteral(" SI= avanti         NO= salta log         ANNULLA= interrompi e esci");
}

QString titoloLocatoreNonSvizzero()
{
    return QStringLiteral(" Conferma Locatore ");
}

// ---- canton ------------------------------------------------------------------------------------

QString cantoneTrasmessoDa(const QString& codscambiato)
{
    // An empty exchange also counts as empty, since all_of holds over no characters; four or more
    // blanks do not, and give two blanks followed by three.
    const bool vuoto = codscambiato.size() <= 3 &&
                       std::all_of(codscambiato.begin(), codscambiato.end(), [](QChar c) { return c == QLatin1Char(' '); });
    if (vuoto) return kCantoneMancante;
    return Left(codscambiato, 2) + QStringLiteral("   ");
}

// Shared body of the two canton messages; `seconda` is the line that says what is wrong.
static QString messaggioCantone(const QString& seconda)
{
    return QStringLiteral(" ATTENZIONE ") + CR + seconda + CR +
           QStringLiteral(" Questo dato NON è optional, è parte del regolamento, utilizzato dal programma") + CR +
           QStringLiteral(" e non deve essere mancante.") + CR + QStringLiteral(" Questo log non può essere inserito.") +
           CR + QStringLiteral(" ") + CR + QStringLiteral(" Inserisci in quella riga la sigla del cantone ") + CR +
           QStringLiteral(" ");
}

QString messaggioCantoneMancante()
{
    return messaggioCantone(QStringLiteral(" In questo log  manca il Cantone dichiarato in contest."));
}

QString messaggioCantoneNonValido()
{
    return messaggioCantone(QStringLiteral(" In questo log  il Cantone dichiarato NON è un cantone valido."));
}

// ---- club and section ---------------------------------------------------------------------------

QString clubDichiaratoDa(const QString& riga11)
{
    // Upper case comes first, so a key written "pclub=" is found too; without the key the line
    // comes back untrimmed.
    QString c = UCase(riga11);
    if (c.contains(QLatin1String("PCLUB="))) c = Trim(c.remove(QStringLiteral("PCLUB=")));
    return c;
}

ClubLog clubDa(const QString& valore11)
{
    QString c = Trim(UCase(valore11));
    ClubLog r;
    // The section keeps the text before the tokens are taken out, and it alone decides the HB test
    // below.
    r.sez_a_log = colonna(c, 6);
    // Every occurrence of each token goes, in this order, with a trim after each; "DUNO " comes
    // before "DUNO" so that its blank goes with it. "HB9XX SEZ." loses the point, then "SEZ", and
    // ends as "HB9XX"; "HB9-XX" becomes "HB9XX".
    for (const char* token : {".", "SEKTION", "-", "SEZ", "DUNO ", "DUNO"}) {
        const QString t = QString::fromLatin1(token);
        if (c.contains(t)) c = Trim(c.remove(t));
    }
    // A club written "SEZ HB9XX" fails here because its section text begins with "SEZ", and the
    // club becomes "------".
    if (!r.sez_a_log.startsWith(QLatin1String("HB"))) c = QStringLiteral("------");
    r.club = colonna(c, 6);
    return r;
}

bool sezioneDaCercare(const QString& call_stazione)
{
    return call_stazione.startsWith(QLatin1String("HB")) && !call_stazione.startsWith(QLatin1String("HB0"));
}

// ---- power and declared values -------------------------------------------------------------------

double potenzaDa(const QString& valore24)
{
    QString v = valore24;
    // "12,5" reads as 12.5; the cap only lowers, so zero or negative values pass unchanged.
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::min(Val(v), 1000.0);
}

QString colonnaPotenzaDa(double potenza)
{
    // The ranking line keeps the sign place before the number, as every reader of the line
    // expects: the sheets take the watts from its second column on.
    return colonnaNumero(potenza, 5);
}

QsoDichiarati qsoDichiaratiDa(const QString& valore28)
{
    QsoDichiarati q;
    q.valore = valore28;
    // "57" becomes "57;1", giving primo "57" and resto "1"; an empty value becomes ";1" with an
    // empty primo.
    if (!q.valore.contains(QLatin1Char(';'))) q.valore += QStringLiteral(";1");
    const qsizetype p = q.valore.indexOf(QLatin1Char(';'));
    q.primo = q.valore.left(p);
    q.resto = q.valore.mid(p + 1);
    q.colonna = LTrim(colonna(q.primo, 5));
    // A count that is not a number, or an empty one, also reads as zero.
    q.zero = Val(q.primo) == 0;
    return q;
}

AltezzeAntenna altezzeDa(const QString& valore27)
{
    QString v = valore27;
    qsizetype p = v.indexOf(QLatin1Char(';'));
    // Without ";" the value is replaced by " ; ": daTerra is one blank and, since the blank after
    // it is no digit, slm stays unset.
    if (p < 0) {
        v = QStringLiteral(" ; ");
        p = 1;
    }
    AltezzeAntenna a;
    a.daTerra = v.left(p);
    const QString h = v.mid(p + 1);
    // "10;450" sets slm to "450"; "10;" and "10;450m" leave it unset.
    if (!h.isEmpty() && std::all_of(h.begin(), h.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        a.slm = h;
    return a;
}

TreCampi treCampiDa(const QString& valore)
{
    QString v = valore;
    // The appended ";" only shape `resto`: "abc" gives "abc;;" and resto ";"; ";x;y" gives ";x;y;"
    // and resto "x;y;"; "a;b" is kept as it is, with resto "b".
    if (!v.contains(QLatin1Char(';')))
        v += QStringLiteral(";;");
    else if (v.startsWith(QLatin1Char(';')))
        v += QLatin1Char(';');
    TreCampi t;
    t.resto = v.mid(v.indexOf(QLatin1Char(';')) + 1);
    // The fields themselves come from the value as written: a value of two fields, or with
    // a long second field, is shown field by field.
    const QStringList campi = valore.split(QLatin1Char(';'));
    // value() gives an empty field where there is none, so a value without ";" fills only `primo`.
    t.primo = campi.value(0);
    t.secondo = campi.value(1);
    // Further ";" stay inside the third field: "a;b;c;d" gives terzo "c;d".
    t.terzo = campi.size() > 2 ? campi.mid(2).join(QLatin1Char(';')) : QString();
    return t;
}

RigaDx rigaDxDa(const QString& valore37)
{
    RigaDx d;
    // Any other count of ";" leaves every field empty and `valida` false; empty fields between the
    // two ";" are accepted.
    if (valore37.count(QLatin1Char(';')) != 2) return d;
    d.valida = true;
    const QStringList campi = valore37.split(QLatin1Char(';'));
    // Padding before the cut makes the call exactly ten characters, blanks included.
    d.calldx = Left(campi[0] + QString(12, QLatin1Char(' ')), 10);
    d.locdx = colonna(campi[1], 6);
    d.qrbdx = colonna(Trim(campi[2]), 5);
    return d;
}

QString messaggioZeroQso()
{
    return QStringLiteral(" sono stati dichiarati ZERO qso ") + CR +
           QStringLiteral(" se non ci sono qso, il log non può essere inserito. Controlla");
}

QString messaggioMancaPunteggio()
{
    return QStringLiteral(" ATTENZIONE ") + CR +
           QStringLiteral(" alla riga 29 (CQSOP=) manca il numero del punteggio dichiarato.") + CR +
           QStringLiteral(" Questo dato NON è optional, è calcolato dal programma utilizzato ") + CR +
           QStringLiteral(" per generare il file edi e non deve essere mancante") + CR +
           QStringLiteral(" Questo log non può essere inserito.") + CR + QStringLiteral(" ") + CR +
           QStringLiteral(" Inserisci in quella riga il valore che c'è alla riga 'CToSc=' ") + CR +
           QStringLiteral(" sulla stessa intestazione del log");
}

QString messaggioNoTotalePunti()
{
    return QStringLiteral(" ATTENZIONE ") + CR +
           QStringLiteral(" alla riga 36 (CToSc=) manca il valore del punteggio totale ottenuto.") + CR +
           QStringLiteral(" Questo dato NON è optional, è calcolato dal programma utilizzato ") + CR +
           QStringLiteral(" per generare il file edi e non deve essere mancante o manomesso.") + CR +
           QStringLiteral(" Questo log non può essere inserito.") + CR + QStringLiteral(" ") + CR +
           QStringLiteral(" Inserisci in quella riga il valore del totale dei punti di tutti i qso") + CR +
           QStringLiteral(" File spostato in ......\\Log da ricontrollare");
}

QString messaggioRigaDxErrata()
{
    return QStringLiteral(" ATTENZIONE nel log alla riga CODXC i dati non sono corretti") + CR +
           QStringLiteral(" nella riga relativa la qso DX. CODXC=        ") + CR +
           QStringLiteral(" I dati possono essere omessi ma i 2 ;; devono esserci. ") + CR +
           QStringLiteral(" Correggi il log manualmente. Inserimento annullato") + CR + QStringLiteral(" ") + CR +
           QStringLiteral(" File è stato spostato in ...\\Log da ricontrollare");
}

QString messaggioRigaAlterata(int riga)
{
    return QStringLiteral(" errore inaspettato . probabili dati alterati riga ") + QString::number(riga) +
           QStringLiteral(" nell'intestazione. Log manipolato");
}

// ---- remarks, power class, band --------------------------------------------------------------------

QString testoRemarks(const QStringList& righe)
{
    // Header line n is index n-1; a line past the end of the log reads as empty.
    auto riga = [&](int n) { return n <= righe.size() ? righe[n - 1] : QString(); };
    QString testo = riga(38);
    if (testo.size() == 9) testo = QStringLiteral("[Remarks]:");
    for (int n = 39; n <= 41; ++n) {
        const QString r = riga(n);
        // The first line holding "[QSORec" ends the remarks, so the QSO block is never added; the
        // lines are joined with nothing between them.
        if (r.contains(QLatin1String("[QSORec"))) break;
        testo += r;
    }
    return LCase(testo);
}

QString classePotenza(double potenza)
{
    return potenza > 50 ? QStringLiteral("H") : QStringLiteral("L");
}

double numeroBanda(const QString& frequenza)
{
    const double b = Val(frequenza);
    // The folding comes before bandaAdatta, so "435" fits 3HB and 3EC as 432.
    if (b == 435 || b == 430) return 432;
    if (b == 145) return 144;
    return b;
}

bool bandaAdatta(const QString& categoria, double banda)
{
    static const QStringList microonde = {QStringLiteral("23H"), QStringLiteral("57H"), QStringLiteral("10H"),
                                          QStringLiteral("24H"), QStringLiteral("47H"), QStringLiteral("76H"),
                                          QStringLiteral("23E"), QStringLiteral("57E"), QStringLiteral("10E"),
                                          QStringLiteral("24E"), QStringLiteral("47E"), QStringLiteral("76E")};
    if (categoria == QLatin1String("1HB") || categoria == QLatin1String("1EC")) return banda == 50;
    if (categoria == QLatin1String("2HB") || categoria == QLatin1String("2EC")) return banda == 144;
    if (categoria == QLatin1String("3HB") || categoria == QLatin1String("3EC")) return banda == 432;
    if (categoria == QLatin1String("4HB") || categoria == QLatin1String("4EC"))
        return banda == 1296 || banda == 1.3 || banda == 1;
    // Every microwave code accepts every number of the list, not only those of its own band: "23H"
    // with 10 passes.
    if (microonde.contains(categoria)) {
        for (double b : {2320.0, 2.3, 2.0, 3420.0, 3.4, 3.0, 5760.0, 5.7, 5.0, 10.0, 24.0, 47.0, 76.0})
            if (banda == b) return true;
    }
    return false;
}

std::optional<ClassificaCategoria> classificaDi(const QString& categoria)
{
    // The overall microwave categories receive no log of their own.
    const Categoria* c = trovaCategoria(categoria);
    // An unknown code gets no ranking either; the name is " Classifica Mensile ", the category's
    // band word and a blank.
    if (!c || c->totaleMicroonde) return std::nullopt;
    return ClassificaCategoria{QStringLiteral(" Classifica Mensile ") + c->parolaBanda + QLatin1Char(' '),
                               c->etichettaBanda};
}

}  // namespace velk
