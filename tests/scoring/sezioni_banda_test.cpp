/*
 * Tests section scoring per band: the band profiles and their order, the state check of a band
 * ranking file, the join of section lines with ranked stations, the 5HB recoding of microwave
 * bands, and the whole band procedure. The procedure runs on a MeseSezioni folder with a corrupt
 * ranking, a missing ranking and an unwritable file. Station lines come from rigaConBonus and
 * section lines from rigaSezioni001 with a fixed locator and club, so only the code, name, call,
 * category and band vary between cases.
 */
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_categoria.h"
#include "contest/vb.h"
#include "mese_microonde.h"
#include "mese_sezioni.h"
#include "platform/files.h"
#include "scoring/sezioni_banda.h"

namespace velk {
namespace {

using test::ListaDiProva;
using test::MeseSezioni;

// An unknown code throws, so a mistyped code fails the test instead of returning a reference to
// nothing.
const ProfiloBandaSezioni& profilo(const char* codice)
{
    for (const ProfiloBandaSezioni& p : bandeSezioni())
        if (p.codice == QLatin1String(codice)) return p;
    throw std::logic_error("no band");
}

QString stazione(const char* call, int totale)
{
    return test::rigaConBonus(QLatin1String(call), totale);
}

// The defaults give a 50 MHz line in category 1HB.
QString sezione(const char* codice, const char* nome, const char* call, const char* categoria = "1HB",
                const char* banda = " 50M")
{
    return rigaSezioni001(QLatin1String(codice), QLatin1String(nome), QLatin1String(call), QStringLiteral("JN47AB"),
                          QLatin1String(categoria), QLatin1String(banda), QStringLiteral("Club"));
}

TEST(SezioniBanda, OrdineDelleBande)
{
    QStringList codici;
    for (const ProfiloBandaSezioni& p : bandeSezioni()) codici << p.codice;
    EXPECT_EQ(codici.join(QLatin1Char(' ')), QStringLiteral("1HB 2HB 3HB 4HB 23H 57H 10H 24H 47H"));
    EXPECT_EQ(profilo("4HB").mancante, 3);
    EXPECT_EQ(profilo("47H").mancante, -1);
    // 47H is flagged as a microwave band and has -1 where 4HB has 3.
    EXPECT_TRUE(profilo("47H").microonde);
    EXPECT_EQ(profilo("47H").avvisoControlli,
              QStringLiteral("ATTENZIONE: Categoria 51HB - 47  GHz non sono terminati i controlli ai log"));
}

// The header test, and the first offending line in file order deciding between unfinished
// checks and missing bonus.
TEST(SezioniBanda, StatoDellaClassifica)
{
    const QString testa = intestazioneCla();
    const QString completa = stazione("HB9AAA", 1200);
    // Twelve blanks laid over the twelve characters after the first 89 make the unchecked line,
    // and cutting to cla::lunghezzaInserimento makes the line without bonus.
    const QString nonControllata = completa.left(89) + QString(12, QLatin1Char(' ')) + completa.mid(101);
    const QString senzaBonus = completa.left(cla::lunghezzaInserimento);
    struct Caso {
        const char* nome;
        QStringList righe;
        StatoClassificaBanda stato;
    };
    // A 129-character line still counts as complete while 128 does not, so the bonus test rests on
    // line length. The header must be the first line and start at its exact column.
    const Caso casi[] = {
        {"header only", {testa}, StatoClassificaBanda::Completa},
        {"empty lines anywhere", {testa, QString(), completa, QString()}, StatoClassificaBanda::Completa},
        {"129 characters", {testa, completa.left(129)}, StatoClassificaBanda::Completa},
        {"128 characters", {testa, completa.left(128)}, StatoClassificaBanda::BonusMancanti},
        {"header one column early", {testa.mid(1)}, StatoClassificaBanda::Corrotta},
        {"header one column late", {QLatin1Char(' ') + testa}, StatoClassificaBanda::Corrotta},
        {"empty first line", {QString(), testa, completa}, StatoClassificaBanda::Corrotta},
        {"bonus missing first", {testa, senzaBonus, nonControllata}, StatoClassificaBanda::BonusMancanti},
        {"checks unfinished first", {testa, nonControllata, senzaBonus}, StatoClassificaBanda::ControlliNonTerminati},
    };
    for (const Caso& c : casi) EXPECT_EQ(statoClassificaBanda(c.righe), c.stato) << c.nome;
}

// The join of the section lines with the ranked stations.
TEST(SezioniBanda, UnioneConLeSezioni)
{
    // HB9AAA is ranked twice, first with 1200 and later with 12345.
    const QStringList stazioni = {stazione("HB9AAA", 1200), stazione("HB9BBB", 800), stazione("HB9AAA", 12345),
                                  stazione("HB9XXX", 0)};
    const QStringList sezioni = {sezione("HB9ZH", "ZURIGO", "HB9AAA"),
                                 sezione("HB9ZH", "ZURIGO", "hb9bbb"),
                                 sezione("HB9ZH", "ZURIGO", "HB9ZZZ"),
                                 sezione("HB9ZH", "ZURIGO", "HB9AAA"),
                                 sezione("------", "Codice sconosciuto", "HB9BBB"),
                                 sezione("HB9BE", "Sconosciuto", "HB9XXX")};
    // An expected joined line is 12 characters taken by Mid from position 33 of the section line,
    // then the points field, then the whole section line.
    auto atteso = [&](const char* punti, int riga) {
        return Mid(sezioni[riga], 33, 12) + QLatin1String(punti) + sezioni[riga];
    };

    // Every member but 3HB takes a call's last station line and keeps each section line's place.
    const RigheBandaSezioni b = righeBandaSezioni(profilo("1HB"), stazioni, sezioni);
    // There is one entry per station line, with the call and total in fixed widths and duplicates
    // kept.
    EXPECT_EQ(b.partecipanti,
              QStringList({QStringLiteral("HB9AAA         1200 "), QStringLiteral("HB9BBB          800 "),
                           QStringLiteral("HB9AAA        12345 "), QStringLiteral("HB9XXX            0 ")}));
    // Lowercase hb9bbb and the unranked HB9ZZZ get empty entries in their places. The line with
    // the unknown code still joins, with HB9BBB's 800.
    EXPECT_EQ(b.callConSezione, QStringList({atteso(" 12345  ", 0), QString(), QString(), atteso(" 12345  ", 3),
                                             atteso(" 800    ", 4), atteso(" 0      ", 5)}));
    // soloCodice is the same list without the line whose code is dashes, so it has five entries.
    EXPECT_EQ(b.soloCodice,
              QStringList({atteso(" 12345  ", 0), QString(), QString(), atteso(" 12345  ", 3), atteso(" 0      ", 5)}));

    // 3HB takes the first and keeps its joined lines together.
    const RigheBandaSezioni t = righeBandaSezioni(profilo("3HB"), stazioni, sezioni);
    // With 3HB the first total of HB9AAA, 1200, is used, and the empty entries move to the end.
    EXPECT_EQ(t.callConSezione, QStringList({atteso(" 1200   ", 0), atteso(" 1200   ", 3), atteso(" 800    ", 4),
                                             atteso(" 0      ", 5), QString(), QString()}));
}

// A microwave band's section lines count as 5HB, the rest of the line unchanged.
TEST(SezioniBanda, MicroondeComeCategoria5HB)
{
    const QString s = sezione("HB9ZH", "ZURIGO", "HB9AAA", "23H", "2320");
    // The category field is replaced at offset 51, and the locator still read at position 65 shows
    // that the rest of the line keeps its columns.
    const RigheBandaSezioni b = righeBandaSezioni(profilo("23H"), {stazione("HB9AAA", 1000)}, {s});
    ASSERT_EQ(b.soloCodice.size(), 1);
    QString attesa = s;
    attesa.replace(51, 3, QStringLiteral("5HB"));
    // The prefix is the call and the total padded to twenty characters.
    EXPECT_EQ(b.soloCodice[0], QStringLiteral("HB9AAA       1000   ") + attesa);
    EXPECT_EQ(Mid(b.soloCodice[0], 65, 6), QStringLiteral("JN47AB"));
}

// The band procedure on the month's files: a corrupt header, a missing ranking, a failing
// write.
TEST(SezioniBanda, ProceduraSuiFile)
{
    MeseSezioni m;
    const QString& trofeo = m.ctx.prg.percorsi.cartella_trofeo;
    const QString mese = QStringLiteral("MARZO 2024");
    {
        // A blank put before the header shifts it one column, which makes the 1HB ranking corrupt.
        m.cambiaRiga(QStringLiteral("1HB"), 0, QLatin1Char(' ') + intestazioneCla());
        ListaDiProva lista;
        const EsitoBanda e = punteggi_sezioni_banda(profilo("1HB"), trofeo, mese, QStringLiteral("1.2.3"), m.ui, lista);
        // The band still ends Pronta: it shows the corruption message and writes empty score
        // files, five blank lines in the band file.
        EXPECT_EQ(e.stato, StatoBanda::Pronta);
        EXPECT_TRUE(e.punteggi.join(QString()).isEmpty());
        EXPECT_EQ(m.ui.texts(), QStringList{QStringLiteral(" file clssifica corrotto o non valido ")});
        EXPECT_TRUE(m.leggiFile(fileSezioniPunteggiPartecipanti(trofeo, QStringLiteral("1HB"))).isEmpty());
        EXPECT_EQ(m.leggiFile(fileSezioniPunteggiBanda(trofeo, QStringLiteral("1HB"))), QStringList(5, QString()));
    }
    {
        m.ui.clear();
        const QString f005 = fileSezioniPunteggiBanda(trofeo, QStringLiteral("47H"));
        // A leftover band file from another month must be removed when that month's ranking is
        // missing.
        ASSERT_EQ(scriviRighe(f005, {QStringLiteral("di un altro mese")}), 0);
        ASSERT_EQ(cancellaFile(fileClassificaMensile(trofeo, QStringLiteral("47H"), mese)), 0);
        ListaDiProva lista;
        const EsitoBanda e = punteggi_sezioni_banda(profilo("47H"), trofeo, mese, QStringLiteral("1.2.3"), m.ui, lista);
        EXPECT_EQ(e.stato, StatoBanda::ClassificaMancante);
        // A missing ranking is reported only in the list, not in a message box.
        EXPECT_EQ(lista.righe(), QStringList{QStringLiteral(
                                     "ATTENZIONE: La classifica 5HB dei 47  GHz del mese di marzo 2024 non esiste. ")});
        EXPECT_TRUE(m.ui.shown().empty());
        EXPECT_FALSE(esisteFile(f005));
    }
    {
        const QString f002 = fileSezioniPunteggiPartecipanti(trofeo, QStringLiteral("2HB"));
        ASSERT_EQ(scriviRighe(f002, {}), 0);
        // A read-only participants file makes the 2HB write fail.
        ASSERT_EQ(impostaSolaLettura(f002, true), 0);
        ListaDiProva lista;
        const EsitoBanda e = punteggi_sezioni_banda(profilo("2HB"), trofeo, mese, QStringLiteral("1.2.3"), m.ui, lista);
        EXPECT_EQ(e.stato, StatoBanda::Errore);
        // The last message carries the program version passed in, the file path and the reason for
        // the failure.
        EXPECT_EQ(m.ui.texts().last(), QStringLiteral(" errore imprevisto numero: 70 nella linea : 455  sezioni   144 "
                                                      "Contatta l' autore del software_1.2.3\r File: ") +
                                           f002 + " (permesso negato o file di sola lettura)");
    }
}

}  // namespace
}  // namespace velk
