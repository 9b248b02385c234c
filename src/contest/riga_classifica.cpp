/*
 * Writes and reads the monthly ranking's station line by the 1-based columns of `cla`, and checks
 * lines before a ranking is loaded. `scriviRigaClassifica` lays the fields out with fixed blanks
 * between them, and `leggiRigaClassifica` takes them back by position only, so both must change
 * together with the `cla` columns. `rigaInserimento` and `bloccoPercentuale` give a newly inserted
 * station its line. `colonneBonus` gives the text that the bonus step appends from column 123.
 */
#include "contest/riga_classifica.h"

#include "contest/nomi_file.h"
#include "contest/vb.h"

namespace velk {

namespace {

QString campo(const QString& riga, ColonnaCla c)
{
    // The `cla` starts are 1-based and go to `Mid` unchanged.
    return Mid(riga, c.inizio, c.larghezza);
}

}  // namespace

QString intestazioneCla()
{
    return QStringLiteral("  Call       Locator Cant  Antenna             Pwr  Qso Declared ODX        DX    Ricalc.  Err  "
                          "ErrQRB  P.QRB       %   H/L   finale  Nb  Pbon   Mese");
}

bool intestazioneClaValida(const QString& riga1)
{
    // indexOf counts from 0 and gives -1 when the text is missing, so the 1-based start 47 is
    // compared as 46. A header without the text fails, and so does one that holds it first at any
    // other place.
    return riga1.indexOf(QLatin1String(" Pwr  Qso Declared")) == cla::potenza.inizio - 1;
}

QString scriviRigaClassifica(const RigaClassifica& r)
{
    QString s;
    // The 122 fixed characters plus the bonus text: the whole line fits without regrowing.
    s.reserve(cla::lunghezzaInserimento + r.bonus.size());
    // The separators put each field at its `cla` start only when every field is padded to exactly
    // its width: call 1-12, a blank at 13, locator 14-19, two blanks, canton 22-26, antenna 27-46.
    s += colonna(r.call, cla::call.larghezza) + QLatin1Char(' ') + colonna(r.locatore, cla::locatore.larghezza) +
         QStringLiteral("  ") + colonna(r.cantone, cla::cantone.larghezza) + colonna(r.antenna, cla::antenna.larghezza);
    // Power 47-51, a blank, declared QSOs 53-57, declared score 58-65, ODX call 66-75, a blank, km
    // 77-81: 81 characters so far.
    s += colonna(r.potenza, cla::potenza.larghezza) + QLatin1Char(' ') +
         colonna(r.qso_dichiarati, cla::qso_dichiarati.larghezza) +
         colonna(r.punteggio_dichiarato, cla::punteggio_dichiarato.larghezza) +
         colonna(r.call_odx, cla::call_odx.larghezza) + QLatin1Char(' ') + colonna(r.km_odx, cla::km_odx.larghezza);
    // Recalculated score to power class fill columns 82 to 122. An empty field becomes blanks, so
    // a new line's errors and points taken off leave columns 92-104 blank.
    s += colonna(r.ricalcolato, cla::ricalcolato.larghezza) + colonna(r.errori, cla::errori.larghezza) +
         colonna(r.punti_tolti, cla::punti_tolti.larghezza) + colonna(r.punti_validi, cla::punti_validi.larghezza) +
         colonna(r.percentuale, cla::percentuale.larghezza) + colonna(r.classe_potenza, cla::classe_potenza.larghezza);
    s += r.bonus;
    return s;
}

RigaClassifica leggiRigaClassifica(const QString& riga)
{
    RigaClassifica r;
    r.call = campo(riga, cla::call);
    r.locatore = campo(riga, cla::locatore);
    r.cantone = campo(riga, cla::cantone);
    r.antenna = campo(riga, cla::antenna);
    r.potenza = campo(riga, cla::potenza);
    r.qso_dichiarati = campo(riga, cla::qso_dichiarati);
    r.punteggio_dichiarato = campo(riga, cla::punteggio_dichiarato);
    r.call_odx = campo(riga, cla::call_odx);
    r.km_odx = campo(riga, cla::km_odx);
    r.ricalcolato = campo(riga, cla::ricalcolato);
    r.errori = campo(riga, cla::errori);
    r.punti_tolti = campo(riga, cla::punti_tolti);
    r.punti_validi = campo(riga, cla::punti_validi);
    r.percentuale = campo(riga, cla::percentuale);
    r.classe_potenza = campo(riga, cla::classe_potenza);
    // Everything from column 123 to the end, empty for a 122-character line.
    r.bonus = Mid(riga, cla::inizioBonus);
    return r;
}

QString difettoRigaClassifica(const QString& riga)
{
    // Any other length means the fields no longer sit at their columns, so the numeric columns are
    // not tested.
    if (riga.size() != cla::lunghezzaInserimento && riga.size() != kLunghezzaRigaClaCompleta)
        return QStringLiteral("la riga è lunga %1 caratteri invece di %2 (%3 con i bonus)")
            .arg(riga.size())
            .arg(cla::lunghezzaInserimento)
            .arg(kLunghezzaRigaClaCompleta);
    struct Numerica {
        ColonnaCla colonna;
        const char* nome;
    };
    // Kept in order of start column, so the loop can stop at the first column that the line does
    // not reach.
    static const Numerica kNumeriche[] = {
        {cla::ricalcolato, "punteggio ricalcolato"}, {cla::errori, "errori"},
        {cla::punti_tolti, "punti tolti"},           {cla::punti_validi, "punti validi"},
        {cla::totale_mese, "totale del mese"},       {cla::numero_bonus, "numero dei bonus"},
        {cla::punti_bonus, "punti bonus"},
    };
    for (const Numerica& n : kNumeriche) {
        // A 122-character line stops here at the month total (column 123), so its bonus columns
        // are not tested.
        if (n.colonna.inizio > riga.size()) break;
        // Blanks around a number are allowed, and an all-blank column passes.
        const QString testo = Mid(riga, n.colonna.inizio, n.colonna.larghezza).trimmed();
        bool numero = !testo.isEmpty();
        // Only ASCII digits count, and a minus only as the first of at least two characters: "-12"
        // passes, while "-", "1-2" and "1 2" fail.
        for (qsizetype i = 0; i < testo.size() && numero; ++i)
            numero = testo[i].isDigit() ? testo[i].unicode() < 128 : i == 0 && testo[i] == QLatin1Char('-') && testo.size() > 1;
        if (!testo.isEmpty() && !numero)
            return QStringLiteral("la colonna %1 (%2) non contiene un numero: \"%3\"")
                .arg(n.colonna.inizio)
                .arg(QLatin1String(n.nome), testo);
    }
    return {};
}

std::optional<RigaClassificaNonValida> primaRigaClassificaNonValida(const QStringList& righe)
{
    for (qsizetype i = 1; i < righe.size(); ++i) {
        if (righe[i].isEmpty()) continue;
        QString difetto = difettoRigaClassifica(righe[i]);
        if (!difetto.isEmpty()) return RigaClassificaNonValida{int(i) + 1, std::move(difetto)};
    }
    return std::nullopt;
}

QString messaggioRigaClassificaNonValida(const QString& percorso, int riga, const QString& difetto)
{
    // The message's lines are separated by carriage returns, each after a leading blank.
    return QStringLiteral(" La classifica non è stata caricata: il file") + QLatin1Char('\r') + QStringLiteral(" ") +
           percorso + QLatin1Char('\r') + QStringLiteral(" ha un errore alla riga %1: ").arg(riga) + difetto +
           QLatin1Char('\r') + QStringLiteral(" Correggi la riga e carica di nuovo la classifica.");
}

QString colonneBonus(long long totale_mese, int numero_bonus, long long punti_bonus)
{
    // Widths 10, 3, a blank and 6 make 20 characters, so a 122-character line grows to 142.
    return allineaDestra(QString::number(totale_mese), cla::totale_mese.larghezza) +
           allineaDestra(QString::number(numero_bonus), cla::numero_bonus.larghezza) + QLatin1Char(' ') +
           allineaDestra(QString::number(punti_bonus), cla::punti_bonus.larghezza);
}

QString bloccoPercentuale(float percentuale, const QString& classe)
{
    // The percentage is a single-precision number: its text has at most seven significant
    // digits (0.1 is ".1", not the ".100000001..." of its double).
    QString t = Str(QString::number(percentuale, 'g', 7).toDouble());
    // A whole value gets one decimal, so 0 becomes "0.0".
    if (!t.contains(QLatin1Char('.'))) t += QStringLiteral(".0");
    t = Trim(t);
    // Indexes 0-3 take the number, 4-5 take "% ", 6 stays blank and 7 takes the class.
    QString b(8, QLatin1Char(' '));
    // 100 or more: three characters from index 1, e.g. " 100%  H". From 10 to below 100: four
    // characters from index 0, e.g. "12.5%  H". Below 10: the text goes from index 1, then "% " at
    // index 4 takes its fourth place, so 0 gives " 0.0%  L".
    if (percentuale >= 99.999999f)
        b.replace(1, 3, colonna(Left(t, 3), 3));
    else if (percentuale > 9.999999f)
        b.replace(0, 4, colonna(Left(t, 4), 4));
    else
        b.replace(1, 4, colonna(Left(t, 4), 4));
    b.replace(4, 2, QStringLiteral("% "));
    // An empty class leaves index 7 blank.
    b[7] = Left(classe, 1).isEmpty() ? QLatin1Char(' ') : classe[0];
    return b;
}

RigaClassifica rigaInserimento(const QString& call_stazione, const QString& locatore, const QString& cantone,
                               const QString& antenna, const QString& potenza, const QString& qso_dichiarati,
                               const QString& punteggio_dichiarato, const QString& call_odx, const QString& km_odx,
                               const QString& somma_qrb_finale_testo, const QString& marca_potenza)
{
    RigaClassifica r;
    r.call = call_stazione;
    r.locatore = locatore;
    r.cantone = cantone;
    r.antenna = antenna;
    r.potenza = potenza;
    r.qso_dichiarati = qso_dichiarati;
    r.punteggio_dichiarato = punteggio_dichiarato;
    r.call_odx = call_odx;
    r.km_odx = km_odx;
    r.ricalcolato = somma_qrb_finale_testo;
    r.punti_validi = somma_qrb_finale_testo;
    // No error has been found yet: 0 errors over the declared QSOs.
    const QString blocco = bloccoPercentuale(0.0f, marca_potenza);
    // The block's first seven characters fill columns 115-121, and its eighth is the class letter
    // at 122.
    r.percentuale = blocco.left(7);
    r.classe_potenza = blocco.mid(7, 1);
    return r;
}

}  // namespace velk
