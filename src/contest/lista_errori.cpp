/*
 * Builds and reads the fixed-column lines of a station's error list. intestazioneErrori writes the
 * six-line header. Every error builder fills a CampiErrore and formats it through the single
 * function tracciatoErrore. callErrore, erroreConCorrezione, callGiaInLista and
 * listaPerNuovoControllo read back the same columns: the call in 8-19, the type from 27 and the
 * corrected value from 57. The two type texts defined here are both written and matched, so
 * changing one changes what the readers find.
 */
#include "contest/lista_errori.h"

#include "contest/vb.h"
#include "platform/paths.h"

namespace velk {

namespace {

// This text is 12 characters long, which is exactly the width callGiaInLista compares at column
// 27.
const QString kTipoCallUnico = QStringLiteral("call   unico");
// This text is 14 characters long, which is the width listaPerNuovoControllo compares at column
// 27. The exact spelling must match the lines already written.
const QString kTipoDoppioNonDichiarato = QStringLiteral("douple no decl");

}  // namespace

QString callInNomeFile(const QString& call)
{
    // Outer blanks are removed before "/" is replaced, so a call "CALL/P " becomes "CALL_P".
    QString c = Trim(call);
    c.replace(QLatin1Char('/'), QLatin1Char('_'));
    return c;
}

QString fileErrori(const QString& cartella_trofeo, const QString& categoria, const QString& call,
                   const QString& mese_contest)
{
    // For example, 1HB, "CALL/P" and "MARZO 2024" give <trofeo>/1HB/1HB-CALL_P Lista errori MARZO
    // 2024.err.
    return unisci(unisci(cartella_trofeo, categoria), categoria + QLatin1Char('-') + callInNomeFile(call) +
                                                          QStringLiteral(" Lista errori ") + mese_contest +
                                                          QStringLiteral(".err"));
}

QString bandaTestoErrori(const QString& categoria)
{
    // The comparison is exact, so a lower-case code gets no band text.
    if (categoria == QLatin1String("2HB")) return QStringLiteral(" 144 Mhz");
    if (categoria == QLatin1String("3HB")) return QStringLiteral(" 432 Mhz");
    if (categoria == QLatin1String("4HB")) return QStringLiteral(" 1296 Mhz");
    return {};
}

QStringList intestazioneErrori(const DatiIntestazioneErrori& d)
{
    // Unlike callInNomeFile, the call is padded or cut to 12 characters first and not trimmed, so
    // "Loc. " always starts at the same column.
    QString call = colonna(d.call_stazione, 12);
    call.replace(QLatin1Char('/'), QLatin1Char('_'));
    return {
        QString(77, QLatin1Char('=')),
        QStringLiteral("         Lista errori  ") + d.titolo_contest + QStringLiteral("   ") + d.mese_contest,
        d.riga_tre,
        QStringLiteral(" Call: ") + call + QStringLiteral("Loc. ") + d.locatore_proprio + QStringLiteral("     Declared:") +
            d.punteggio_dichiarato_testo + QStringLiteral("  Banda") + d.banda_testo + QStringLiteral("  Cat.") +
            d.categoria,
        QString(77, QLatin1Char('-')),
        QStringLiteral("  n     Call     n° qso   Tipo errore       errore     corretto   err qrb"),
    };
}

QString tracciatoErrore(const CampiErrore& c)
{
    // The widths 7 + 12 + 7 + 18 + 12 + 11 = 67 put the dash or blank in column 68 and the points
    // from column 69, matching the columns read by callErrore and erroreConCorrezione.
    return colonna(c.numero, 7) + colonna(c.call, 12) + colonna(c.numero_qso, 7) + colonna(c.tipo, 18) +
           colonna(c.errato, 12) + colonna(c.corretto, 11) + (c.trattino ? QLatin1Char('-') : QLatin1Char(' ')) +
           c.punti;
}

QString rigaErroreTempo(int numero, const QString& call, const QString& numero_qso, const QString& ora,
                        const QString& ora_corretta, int differenza, const QString& punti)
{
    CampiErrore c;
    // Left keeps the first four digits, so error 12345 would be written as " 1234".
    c.numero = QLatin1Char(' ') + Left(QString::number(numero), 4);
    c.call = call;
    c.numero_qso = numero_qso;
    c.tipo = QStringLiteral("errore time");
    c.errato = ora;
    // The corrected value is 4 + 2 + 5 = 11 characters, which fills the corrected column exactly.
    // For example, "1432" with 7 minutes gives "1432  *7   ".
    c.corretto = colonna(ora_corretta, 4) + QStringLiteral("  ") + colonna(QLatin1Char('*') + QString::number(differenza), 5);
    c.punti = punti;
    return tracciatoErrore(c);
}

QString rigaErroreNumeroRicevuto(int numero, const QString& call, const QString& numero_qso,
                                 const QString& errato, const QString& corretto, const QString& punti)
{
    CampiErrore c;
    c.numero = QLatin1Char(' ') + Left(QString::number(numero), 3);
    c.call = Left(call, 10);
    c.numero_qso = numero_qso;
    c.tipo = QStringLiteral("errore num ric.");
    // Only the last three characters are kept on each side, so "0123" is written as "123".
    c.errato = Right(errato, 3);
    c.corretto = Right(corretto, 3);
    c.punti = punti;
    return tracciatoErrore(c);
}

QString callErrore(const QString& riga)
{
    return RTrim(Mid(riga, 8, 12));
}

bool erroreConCorrezione(const QString& riga)
{
    // Builders that leave the corrected value empty still get six blanks here, because
    // tracciatoErrore pads the column.
    return Mid(riga, 57, 6) != QString(6, QLatin1Char(' '));
}

QString rigaDoppioNonDichiarato(const QString& call, long long punti)
{
    CampiErrore c;
    // The call goes into the wrong-value columns 45-56 and not into 8-19, so callErrore and
    // callGiaInLista see blanks for this line.
    c.tipo = kTipoDoppioNonDichiarato;
    c.errato = call;
    c.punti = Str(punti);
    return tracciatoErrore(c);
}

QString numeroErrore(int numero)
{
    return colonna(QLatin1Char(' ') + Str(numero), 7);
}

QString numeroQsoErrore(const QString& numero_qso)
{
    const QString n = QString(numero_qso).remove(QLatin1Char(' '));
    // All blanks are removed first, then the result is zero-padded to three digits. So " 7"
    // becomes "007", an empty text becomes "000", and "1234" is kept whole.
    return n.size() < 3 ? n.rightJustified(3, QLatin1Char('0')) : n;
}

namespace {

// The first columns of a confirmed error: its number, the worked call, the QSO number and
// the type; the points lost at the end.
CampiErrore campiConferma(int numero, const QString& call, const QString& numero_qso, const QString& tipo,
                          const QString& punti)
{
    // These are the shared first columns of rigaErroreCall, rigaErroreLocatore, rigaNotInLog and
    // rigaCallUnico.
    CampiErrore c;
    c.numero = numeroErrore(numero);
    c.call = call;
    c.numero_qso = numeroQsoErrore(numero_qso);
    c.tipo = tipo;
    c.punti = punti;
    return c;
}

}  // namespace

QString rigaErroreCall(int numero, const QString& call, const QString& numero_qso, const QString& call_corretto,
                       const QString& punti)
{
    CampiErrore c = campiConferma(numero, call, numero_qso, QStringLiteral("errore call"), punti);
    c.errato = call;
    // The call is cut to 11 characters, which is the corrected column's width, so the dash of
    // column 68 follows straight after it.
    c.corretto = Left(call_corretto, 11);
    return tracciatoErrore(c);
}

QString rigaErroreLocatore(int numero, const QString& call, const QString& numero_qso, const QString& locatore,
                           const QString& locatore_corretto, const QString& punti)
{
    CampiErrore c = campiConferma(numero, call, numero_qso, QStringLiteral("errore locator"), punti);
    c.errato = colonna(locatore, 6);
    c.corretto = colonna(locatore_corretto, 6);
    return tracciatoErrore(c);
}

QString rigaMancanteNelLogCorrispondente(int numero, const QString& call, const QString& punti)
{
    // The QSO-number column stays blank. The type text differs from rigaNotInLog only in case, so
    // anything matching type texts must compare case-sensitively.
    CampiErrore c;
    c.numero = numeroErrore(numero);
    c.call = call;
    c.tipo = QStringLiteral("NOT in LOG");
    c.punti = punti;
    return tracciatoErrore(c);
}

QString rigaNotInLog(int numero, const QString& call, const QString& numero_qso, const QString& punti)
{
    return tracciatoErrore(campiConferma(numero, call, numero_qso, QStringLiteral("NOT IN LOG"), punti));
}

QString rigaCallUnico(int numero, const QString& call, const QString& numero_qso)
{
    CampiErrore c = campiConferma(numero, call, numero_qso, kTipoCallUnico, QStringLiteral("0"));
    c.errato = call;
    // This line has no dash and shows "0" points, so it takes nothing off the score.
    c.trattino = false;
    return tracciatoErrore(c);
}

QString rigaTreListaRigenerata()
{
    // This is the same text as kAvvisoListaRigenerata.
    return QStringLiteral("  ---->   il report degli errori originale è stato cancellato   <----- ");
}

bool callGiaInLista(const QStringList& righe, const QString& call, bool ignoraUnico)
{
    const QString cercato = colonna(call, 12);
    for (qsizetype i = kRigheIntestazioneErrori; i < righe.size(); ++i) {
        const QString& r = righe[i];
        if (Mid(r, 8, 12) != cercato) continue;
        if (ignoraUnico && Mid(r, 27, 12) == kTipoCallUnico) continue;
        return true;
    }
    return false;
}

QStringList listaPerNuovoControllo(const QStringList& righe)
{
    QStringList tenute = righe.mid(0, kRigheIntestazioneErrori);
    // The reading of the log writes its undeclared duplicates right after the header,
    // closed by an empty line.
    for (qsizetype i = kRigheIntestazioneErrori; i < righe.size(); ++i) {
        const QString& r = righe[i];
        // Lines are kept only while they are undeclared duplicates or blank, and the loop stops at
        // the first other line. So any error added by an earlier check, and everything after it,
        // is dropped.
        if (Mid(r, 27, 14) == kTipoDoppioNonDichiarato || r.trimmed().isEmpty())
            tenute << r;
        else
            break;
    }
    return tenute;
}

QStringList riepilogoPunteggio(double punti_qrb, double punteggio_finale)
{
    // A number from column 68 as a text file prints it: its sign place, its digits, a blank.
    const auto numero = [](double v) { return Str(v) + QLatin1Char(' '); };
    const QString spazi(44, QLatin1Char(' '));
    const QString riga = spazi + QString(33, QLatin1Char('-'));
    // The deduction's "-" lands in column 67. Both labels fill 23 characters after 44 blanks, so
    // all three numbers start in column 68. For example, QRB points 1000 and a final score of 950
    // give a deduction of 50.
    return {riga, QString(66, QLatin1Char(' ')) + QLatin1Char('-') + numero(punti_qrb - punteggio_finale),
            spazi + QStringLiteral("Punti qrb validi") + QString(7, QLatin1Char(' ')) + numero(punti_qrb), riga,
            spazi + QStringLiteral("FINAL SCORE") + QString(12, QLatin1Char(' ')) + numero(punteggio_finale)};
}

}  // namespace velk
