/*
 * Builds each fixed-width line of the section ranking column by column, from a station's band
 * score up to the monthly and annual rankings and the per-band detail blocks, and cuts the
 * workbook's fields back out of the monthly and detail lines. Later builders take earlier lines as
 * input. The 002 line feeds the 003 line, which is then reordered by section name, and a section
 * total line is numbered into a ranking line that the monthly and annual lines are cut from. Every
 * builder places its fields so that the header's 1-based column constants land on them.
 */
#include "contest/righe_sezioni.h"

#include <algorithm>

#include "contest/vb.h"

namespace velk {

namespace {

// The column of a line, padded when the line stops short of it.
QString campo(const QString& riga, ColonnaCla c)
{
    // Mid returns fewer characters when the line ends inside the column, and colonna restores the
    // full width, so a short line yields blanks instead of a narrower field that would shift what
    // follows.
    return colonna(Mid(riga, c.inizio, c.larghezza), c.larghezza);
}

QString blanchi(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString titoloSezioni(const QString& mese)
{
    return QStringLiteral(" Classifica finale VELK sezioni ") + mese.toLower();
}

// A number right-aligned in `larghezza` places; a longer one keeps all its digits.
QString aDestra(qint64 n, int larghezza)
{
    return QString::number(n).rightJustified(larghezza, QLatin1Char(' '));
}

}  // namespace

QString rigaPunteggioPartecipante(const QString& rigaStazione)
{
    // A month total "1234" gives "   1234 " after the 12-place call, 20 characters in all, so the
    // section line that the 003 builder appends begins at column 21.
    return colonna(rigaStazione, punteggio_sezione::call.larghezza) +
           Trim(campo(rigaStazione, cla::totale_mese)).rightJustified(punteggio_sezione::punti.larghezza - 1) +
           QLatin1Char(' ');
}

QString rigaPunteggioSezione(const QString& rigaPartecipante, const QString& rigaSezione)
{
    const double punti = Val(Mid(rigaPartecipante, punteggio_sezione::punti.inizio));
    return colonna(Left(rigaPartecipante, punteggio_sezione::call.larghezza), punteggio_sezione::call.larghezza) +
           colonna(Str(punti), punteggio_sezione::punti.larghezza) + rigaSezione;
}

QString rigaSezioneOrdinata(const QString& rigaPunteggio)
{
    using namespace punteggio_sezione;
    // The name at columns 28-52 moves to the front and columns 1-27 follow it. The moved part
    // still takes 52 columns, so everything from column 53 keeps its place, e.g. the category
    // stays at 72.
    return campo(rigaPunteggio, nome) + Left(rigaPunteggio, nome.inizio - 1) +
           Mid(rigaPunteggio, nome.inizio + nome.larghezza);
}

QString rigaTotaleSezione(const QString& nome, const QString& sigla, const QString& call, qint64 totale)
{
    return colonna(nome, sezione_totale::nome.larghezza) + QLatin1Char(' ') + colonna(sigla, 2) + blanchi(2) +
           colonna(call, sezione_totale::call.larghezza) + QLatin1Char(' ') + QString::number(totale);
}

QString rigaClassificaSezioni(int posizione, const QString& rigaTotale)
{
    // The five leading characters move the total line to column 6, putting its club call at 31 and
    // its total at 38. For a total line as rigaTotaleSezione writes it, the ten trailing blanks
    // keep the result at least 48 long, so taking its first 47 columns never comes up short.
    return aDestra(posizione, 3) + QStringLiteral(") ") + rigaTotale.toUpper() + blanchi(10);
}

QStringList intestazioneClassificaSezioni(const QString& mese)
{
    return {titoloSezioni(mese), QLatin1Char(' ') + QString(55, QLatin1Char('=')),
            QStringLiteral(" Pos  Sezione di          Kt  call   Points          "),
            QLatin1Char(' ') + QString(55, QLatin1Char('-'))};
}

QString rigaSezioniDueCall(const QString& rigaOrdinata)
{
    using namespace sezione_ordinata;
    // The entry's points: the digits after the blank of their column.
    const QString cifre = Trim(Mid(rigaOrdinata, punti.inizio + 1, punti.larghezza - 1));
    return campo(rigaOrdinata, nome) + campo(rigaOrdinata, codice) + QLatin1Char(' ') + campo(rigaOrdinata, categoria) +
           QLatin1Char(' ') + campo(rigaOrdinata, banda) + QLatin1Char(' ') + campo(rigaOrdinata, call) +
           QLatin1Char(' ') + cifre;
}

QStringList intestazioneSezioniMensile(const QString& mese)
{
    return {titoloSezioni(mese), QLatin1Char(' ') + QString(126, QLatin1Char('=')),
            QStringLiteral(" Pos  Name Sezione        Kt  Call  Punti     part.       Partecipanti   "),
            QLatin1Char(' ') + QString(126, QLatin1Char('-'))};
}

QString chiusuraSezioniMensile()
{
    return QLatin1Char(' ') + QString(126, QLatin1Char('-')) + QLatin1Char(' ');
}

QString colonna_partecipanti(const QStringList& calls)
{
    QStringList primi, altri;
    for (qsizetype i = 0; i < calls.size(); ++i) (i < 25 ? primi : altri) << RTrim(calls[i]);
    // After the 47 ranking columns, "(" falls on 48, the count on 49-50 and the calls from 53.
    // Three calls give "( 3) A B C ".
    return QLatin1Char('(') + aDestra(calls.size(), 2) + QStringLiteral(") ") + Trim(primi.join(QLatin1Char(' '))) +
           QLatin1Char(' ') + Trim(altri.join(QLatin1Char(' ')));
}

QString rigaSezioniMensile(const QString& rigaClassifica, const QString& partecipanti)
{
    return Left(rigaClassifica, sezioni_mensile::larghezzaClassifica) + partecipanti;
}

QStringList intestazioneClassificaAnnualeDuno(const QString& mese)
{
    return {titoloSezioni(mese), QLatin1Char(' ') + QString(126, QLatin1Char('=')),
            QStringLiteral(" Pos  Sektionen           Kt  Call   Punti     part.       Partecipanti   "),
            QLatin1Char(' ') + QString(126, QLatin1Char('-'))};
}

QString rinumeraSezione(const QString& rigaMensile, int n)
{
    QString r = rigaMensile;
    // Columns 2-4 take the first three characters of n followed by ") ". Position 7 turns "  7) "
    // into " 7)  ", 12 gives " 12) ", and 123 gives " 123 ", without its parenthesis.
    r.replace(1, 3, Left(QString::number(n) + QStringLiteral(") "), 3));
    return r;
}

QString rigaSezioniAnnuale(const QString& rigaMensile)
{
    // The 42 characters from column 6 drop the five-character position prefix, so the name starts
    // at 1 and the total that stood at 38 now stands at 33.
    return Mid(rigaMensile, sezioni_mensile::nome.inizio, sezioni_mensile::larghezzaClassifica - 5);
}

QString intestazioneDettaglioSezioni()
{
    return QLatin1Char(' ') + QString(31, QLatin1Char('-')) + QStringLiteral(" Dettaglio dei punteggi di Sezione ") +
           QString(45, QLatin1Char('-'));
}

QString intestazioneDettaglio()
{
    return QStringLiteral("MHz M  CAT Partecipanti") + blanchi(39) + QStringLiteral("Punti (QRB + Bonus)") +
           blanchi(42) + QStringLiteral("Parziale");
}

QString titoloDettaglio(const QString& nome, const QString& call)
{
    return blanchi(dettaglio::larghezzaEtichetta) + colonna(nome, sezione_totale::nome.larghezza) +
           colonna(call, sezione_totale::call.larghezza);
}

QString rigaDettaglioBanda(const QString& etichettaECall, const QString& punti, qint64 parziale)
{
    // 62 + 62 places put the seven-place total at 125-131. Column 124 stays blank because the
    // points list never exceeds 61 places.
    return colonna(etichettaECall, dettaglio::larghezzaCall) + colonna(punti, dettaglio::larghezzaPunti) +
           aDestra(parziale, 7) + blanchi(4);
}

QString rigaDettaglioContinua(const QString& etichettaECall, const QString& punti)
{
    return colonna(etichettaECall, dettaglio::larghezzaCall) + colonna(punti, dettaglio::larghezzaPunti) +
           QStringLiteral(" ------");
}

QStringList righeDettaglioBanda(const QString& etichetta, const QStringList& calls, const QStringList& punti,
                                qint64 parziale, int perRiga)
{
    QStringList righe;
    // Entries beyond the shorter list are ignored, and with no pair at all the band yields no
    // line, not even its total.
    const qsizetype n = std::min(calls.size(), punti.size());
    for (qsizetype da = 0; da < n;) {
        // A line takes its first member even if it were too wide (a call has 12 places and
        // points six in their files, so it never is): every member has a line.
        qsizetype a = da + 1;
        qsizetype colonneCall = calls[da].size(), colonnePunti = punti[da].size();
        // The loop stops after perRiga members or before the first member that would overflow
        // either column, so a ends as the first member of the next line. With 12-character calls
        // the widths run 12, 25, 38, 51: four fit the 51 places, and a fifth (64) starts a new
        // line.
        for (; a < n && a - da < perRiga; ++a) {
            colonneCall += 1 + calls[a].size();
            colonnePunti += 1 + punti[a].size();
            if (colonneCall > dettaglio::larghezzaElencoCall || colonnePunti > dettaglio::larghezzaElencoPunti)
                break;
        }
        const QString c = etichetta + calls.mid(da, a - da).join(QLatin1Char(' '));
        const QString p = punti.mid(da, a - da).join(QLatin1Char(' '));
        righe << (a < n ? rigaDettaglioContinua(c, p) : rigaDettaglioBanda(c, p, parziale));
        da = a;
    }
    return righe;
}

QString rigaTotaleDettaglio(qint64 totale)
{
    // The 115 blanks and the eight-character label end at column 123, so the total fills 124-131
    // as in the band lines.
    return blanchi(115) + QStringLiteral("Totale =") +
           allineaDestra(QString::number(totale), dettaglio::larghezzaParziale);
}

QStringList campiRigaSezioniMensile(const QString& riga)
{
    return {Mid(riga, 6, 21), Mid(riga, 27, 2), Mid(riga, 31, 6), Mid(riga, 38, 6), Mid(riga, 49, 2), Mid(riga, 53)};
}

QStringList campiRigaDettaglio(const QString& riga)
{
    return {Mid(riga, 1, 3), Mid(riga, 4, 3), Mid(riga, 8, 3), Mid(riga, 12, 51), Mid(riga, 63, 61), Mid(riga, 124, 8)};
}

}  // namespace velk
