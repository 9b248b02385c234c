/*
 * Writes a test year's monthly copies into the annual store, all drawn from one seeded Casuale.
 * For each of eight categories it writes a band ranking per month, plus high- and low-power .cla
 * files for codes starting with 2 or 3. It then writes the 5HB and 5EC overall rankings and the
 * section rankings. Every draw comes from one sequence in a fixed order, so the same ParametriAnno
 * gives the same files, and adding or moving a draw changes everything after it. Months in
 * mesiMancanti are skipped before any draw of theirs.
 */
#include "anno_generato.h"

#include <QDir>
#include <algorithm>

#include "casuale.h"
#include "contest/categorie.h"
#include "contest/mesi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::generatore {

namespace {

struct Iscritto {
    QString call;
    bool alta;  // power class of 144 and 432 MHz
};

// Builds the suffix from n in base 26, lowest letter first: n = 27 gives "BBA". Because numero
// keeps counting across categories, a suffix repeats only after 17576 calls. The prefix is drawn:
// HB9 or HE9 at home, otherwise a foreign prefix and a digit from 1 to 9.
QString call(Casuale& c, bool casa, int n)
{
    static const std::vector<QString> esteri = {"DL", "F", "I", "OE", "OK", "DK", "F4", "IZ", "S5", "9A"};
    const QString suffisso = QString(QChar('A' + n % 26)) + QChar('A' + (n / 26) % 26) + QChar('A' + (n / 676) % 26);
    if (casa) return (c.probabilita(0.5) ? QStringLiteral("HB9") : QStringLiteral("HE9")) + suffisso;
    return c.scegli(esteri) + QString::number(c.intero(1, 9)) + suffisso;
}

// A station line of a monthly band ranking: call in columns 1-12, power class in 122, the
// month result right-aligned in 127-132, 142 characters.
QString rigaCla(const QString& call, bool alta, int punti)
{
    // leftJustified pads but does not truncate, so a call longer than 12 characters would shift
    // every later column to the right.
    QString r = call.leftJustified(12, QLatin1Char(' ')) + QStringLiteral(" JN47AA  ZH   YAGI");
    r = r.leftJustified(121, QLatin1Char(' ')) + (alta ? QLatin1Char('H') : QLatin1Char('L'));
    // Points 4711 become "  4711" in columns 127-132, and the line is then padded to 142
    // characters.
    r = r.leftJustified(126, QLatin1Char(' ')) + QString::number(punti).rightJustified(6, QLatin1Char(' '));
    return r.leftJustified(142, QLatin1Char(' '));
}

QString intestazioneCla()
{
    // 120 characters, then "H/L" over columns 121-123 and 19 blanks, the same 142 width as a
    // station line.
    return QStringLiteral("Call         Locat").leftJustified(120, QLatin1Char(' ')) + QStringLiteral("H/L") +
           QString(19, QLatin1Char(' '));
}

// A station line of the monthly overall text kept in the store: call, eight band fields of
// 8, the total left-aligned in 8.
QString rigaOverall(const QString& call, int totale)
{
    QString r = call.leftJustified(12, QLatin1Char(' '));
    // The first two band fields stay blank and the other six hold totale/6 each: a total of 600
    // gives six fields of 100.
    for (int b = 0; b < 8; ++b) r += (b < 2 ? QString() : QString::number(totale / 6)).leftJustified(8, QLatin1Char(' '));
    return r + QString::number(totale).leftJustified(8, QLatin1Char(' '));
}

}  // namespace

QStringList scriviAnnoGenerato(const QString& deposito, const ParametriAnno& p)
{
    Casuale c(p.seme);
    QDir().mkpath(deposito);
    QStringList scritte;
    const auto scrivi = [&](const QString& nome, const QStringList& righe) {
        // A name is listed in the result only when its write returns 0.
        if (scriviRighe(unisci(deposito, nome), righe) == 0) scritte << nome;
    };
    const auto mancante = [&](int m) {
        return std::find(p.mesiMancanti.begin(), p.mesiMancanti.end(), m) != p.mesiMancanti.end();
    };

    struct Categoria {
        QString codice;
        QString banda;
        bool casa;
        bool potenza;
    };
    std::vector<Categoria> categorie;
    for (const char* codice : {"1HB", "2HB", "3HB", "4HB", "1EC", "2EC", "3EC", "4EC"}) {
        const velk::Categoria* cat = trovaCategoria(QString::fromLatin1(codice));
        const QString k = QString::fromLatin1(codice);
        // casa is true for the HB codes, which take home calls. potenza is true for codes starting
        // with 2 or 3, which also get power-class files.
        categorie.push_back({k, cat->parolaBanda, k.endsWith(QLatin1String("HB")), k[0] == '2' || k[0] == '3'});
    }
    int numero = 0;
    for (const Categoria& cat : categorie) {
        std::vector<Iscritto> iscritti;
        // A pool half again as large as stazioni, with each member entering a month at chance 2/3,
        // gives about stazioni lines: 300 gives 450 members and about 300 lines.
        const int pool = p.stazioni * 3 / 2;
        for (int i = 0; i < pool; ++i) iscritti.push_back({call(c, cat.casa, numero++), c.probabilita(0.5)});
        for (int m = 1; m <= p.mesi; ++m) {
            if (mancante(m)) continue;
            QStringList righe;
            QStringList alte, basse;
            for (Iscritto& s : iscritti) {
                if (!c.probabilita(2.0 / 3)) continue;
                // s is a reference, so a flipped power class carries over to the following months.
                if (c.probabilita(0.1)) s.alta = !s.alta;
                const QString scritto = c.probabilita(p.quotaPortatili) ? s.call + QStringLiteral("/P") : s.call;
                const QString r = rigaCla(scritto, s.alta, c.intero(1, 99999));
                righe << r;
                (s.alta ? alte : basse) << r;
                // The doubled line uses the plain call and a smaller score. It goes only into the
                // band ranking, not into the power-class lists.
                if (c.probabilita(p.quotaDoppie)) righe << rigaCla(s.call, s.alta, c.intero(1, 9999));
            }
            const QString mese = parolaMese(m) + QLatin1Char(' ') + p.anno;
            scrivi(cat.codice + QStringLiteral(" Classifica Mensile ") + cat.banda + QLatin1Char(' ') + mese +
                       QStringLiteral(" x annuale.txt"),
                   QStringList{intestazioneCla()} + righe);
            if (cat.potenza) {
                scrivi(cat.codice + QStringLiteral(" HI-Power ") + mese + QStringLiteral(".cla"), alte);
                scrivi(cat.codice + QStringLiteral(" LO-Power ") + mese + QStringLiteral(".cla"), basse);
            }
        }
    }

    // The overall microwave rankings, as the overall window deposits them.
    for (const auto& [codice, banda, casa] : {std::tuple{"5HB", "23H", true}, std::tuple{"5EC", "23E", false}}) {
        std::vector<QString> calls;
        // p.stazioni / 3 + 1 stations: 300 gives 101.
        for (int i = 0; i < p.stazioni / 3 + 1; ++i) calls.push_back(call(c, casa, numero++));
        for (int m = 1; m <= p.mesi; ++m) {
            if (mancante(m)) continue;
            QStringList righe;
            for (const QString& s : calls) {
                if (!c.probabilita(0.6)) continue;
                // One line in twenty draws its total up to 9999999 instead of 99999.
                righe << rigaOverall(c.probabilita(p.quotaPortatili) ? s + QStringLiteral("/P") : s,
                                     c.intero(1, c.probabilita(0.05) ? 9999999 : 99999));
            }
            scrivi(QString::fromLatin1(codice) + QStringLiteral(" Classifica mensile ") + QString::fromLatin1(banda) +
                       QLatin1Char(' ') + parolaMese(m) + QLatin1Char(' ') + p.anno + QStringLiteral(" x annuale.txt"),
                   righe);
        }
    }

    // The section rankings: name (20), canton, club call, the month's points left-aligned.
    std::vector<QString> sezioni;
    for (int i = 0; i < p.sezioni; ++i)
        sezioni.push_back(QStringLiteral("Sezione %1 %2").arg(QChar('A' + i % 26)).arg(i).leftJustified(20, QLatin1Char(' ')));
    for (int m = 1; m <= p.mesi; ++m) {
        if (mancante(m)) continue;
        QStringList righe;
        for (const QString& s : sezioni) {
            if (!c.probabilita(0.7)) continue;
            // One section in twenty scores 0 to 2; the rest score 3 to 400000.
            const int punti = c.probabilita(0.05) ? c.intero(0, 2) : c.intero(3, 400000);
            // The club letter follows the line's position within the month, so a section's club
            // call can change from month to month.
            const QString club = (QStringLiteral("HB9") + QChar(char16_t('A' + righe.size() % 26)) + QLatin1Char('A'))
                                     .leftJustified(6, QLatin1Char(' '));
            righe << (s + QStringLiteral(" ZH  ") + club + QLatin1Char(' ') + QString::number(punti))
                         .leftJustified(42, QLatin1Char(' '));
        }
        scrivi(QStringLiteral("Classifica DUNO ") + parolaMese(m) + QLatin1Char(' ') + p.anno +
                   QStringLiteral(" x annuale.txt"),
               righe);
    }
    return scritte;
}

}  // namespace velk::generatore
