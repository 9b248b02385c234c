// The section ranking workbook, without its window: the month's two section files turned
// into "Sezioni DUNO", "Mensile" and "Dettagli", read back by another program, and the
// ways the export ends early.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "contest/righe_sezioni.h"
#include "pagine_pdf.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "rilettura.h"
#include "strumenti_esterni.h"
#include "testi_celle.h"
#include "workbooks/classifica_sezioni.h"

using namespace velk;
using namespace velk::test;

namespace {

// Checks the section ranking export without its window, driving it through a recording progress
// sink. BancoSezioni builds a program folder, copies the two expected section files into the
// trophy's section folder and runs the export. The tests then read the workbook back through a
// Python reader and compare cell texts, fonts, fills, borders, merges, row heights, print areas
// and page breaks, and check the PDF's pages. The parameterised suite breaks one precondition per
// case and checks the single dialog, the progress state and the files left behind. Tests that need
// python3 with openpyxl, or pdftotext, skip when those tools are absent.
class AvanzamentoRegistratoSezioni : public AvanzamentoSezioni {
public:
    // Each callback only records: status texts and bar values are appended in call order, the
    // visibility and time text keep their last value, and the hidden flag, once set, stays true.
    void stato(const QString& testo) override { stati << testo; }
    void mostraStato(bool visibile) override { statoVisibile = visibile; }
    void barra(int valore) override { barre.push_back(valore); }
    void tempo(const QString& testo) override { tempoTesto = testo; }
    void nascondiEsportazione() override { pulsanteNascosto = true; }

    QStringList stati;
    // Starts false, so a test that expects false cannot tell "never called" from "last set to
    // false".
    bool statoVisibile = false;
    std::vector<int> barre;
    QString tempoTesto;
    bool pulsanteNascosto = false;
};

// One export's surroundings: the program folder p, default options and the recording sink. The
// constructor leaves the section folder holding the expected monthly and detail files, which a
// test may overwrite before calling esegui().
struct BancoSezioni {
    BancoSezioni()
    {
        // Runs before any path is taken from p, because sezioni() derives the section folder from
        // p's trophy folder.
        meseDelleProve(p);
        // mkpath creates every missing parent, so the copies below have a destination even in a
        // fresh program folder.
        QDir().mkpath(sezioni());
        // EXPECT rather than ASSERT: a failed copy is recorded, but construction goes on and the
        // export then meets the missing file.
        for (const QString& f : {kFileSezioniMensile, kFileSezioniDettaglio})
            EXPECT_EQ(copiaFile(dati(QStringLiteral("sezioni/attesi/") + f), unisci(sezioni(), f)), 0);
    }
    // Each call runs a whole export with the same options and sink, so a second call in one test
    // appends to the recorded stati and barre.
    EsitoClassificaSezioni esegui() { return esportaClassificaSezioni(p.ctx.prg, p.ui, opzioni, avanzamento); }
    QString sezioni() const { return cartellaSezioniDuno(p.ctx.prg.percorsi.cartella_trofeo); }
    // The full path of the workbook the export is expected to write for the test month; the tests
    // read it back, and the failure cases use it as the place where an earlier workbook may stand.
    QString cartella() const { return unisci(sezioni(), QStringLiteral("VELK - Classifica Sezioni marzo 2024.xlsx")); }
    // Keeps a copy of the workbook and its PDF for inspection, under the given name and that name
    // with ".pdf", but only when cartellaDaConservare() returns a folder.
    void conserva(const QString& nome) const
    {
        const QString c = cartellaDaConservare();
        // No keep folder configured: nothing is copied, and the test's outcome never depends on
        // this step.
        if (c.isEmpty()) return;
        // QFile::copy does not overwrite an existing target, so a copy left by an earlier run
        // stays and the new one is not kept.
        QFile::copy(cartella(), c + QLatin1Char('/') + nome);
        // The PDF beside it, to be looked at.
        QFile::copy(unisci(sezioni(), QStringLiteral("VELK - Classifica Sezioni marzo 2024.pdf")),
                    c + QLatin1Char('/') + QFileInfo(nome).completeBaseName() + QStringLiteral(".pdf"));
    }

    CartellaProgramma p;
    OpzioniClassificaSezioni opzioni;
    AvanzamentoRegistratoSezioni avanzamento;
};

}  // namespace

// A month of many sections and long details, written by the section ranking's own
// writers: three sections of 10, 11 and 21 participants; ten detail blocks of 52 lines
// (title, headings, 49 band lines, the first of them going on in the second, total), the
// seventh of the section "Q.E.M.".
void meseLungo(const BancoSezioni& b)
{
    // Builds the monthly file line by line: heading, one row per section, closing. It is written
    // over the copied file, so the export reads only these sections.
    QStringList mensile = intestazioneSezioniMensile(QStringLiteral("MARZO 2024"));
    const struct {
        const char* nome;
        int partecipanti;
    } sezioni[] = {{"ALFA", 10}, {"BETA", 11}, {"GAMMA", 21}};
    // pos gives each section its rank (pos + 1), the letter of its calls and a total of 999 - pos.
    // Totals 999, 998, 997 therefore fall in the same order as ranks 1, 2, 3.
    int pos = 0;
    for (const auto& s : sezioni) {
        QStringList calls;
        for (int k = 0; k < s.partecipanti; ++k)
            calls << QStringLiteral("HB9%1%2").arg(QChar(u'A' + pos)).arg(k, 2, 10, QLatin1Char('0'));
        const QString nome = QString::fromLatin1(s.nome);
        // The section's own call is HB9 plus the first two letters of its name, e.g. HB9AL for
        // ALFA.
        const QString totale = rigaTotaleSezione(nome, QStringLiteral("ZH"), QStringLiteral("HB9") + nome.left(2), 999 - pos);
        mensile << rigaSezioniMensile(rigaClassificaSezioni(pos + 1, totale), colonna_partecipanti(calls));
        ++pos;
    }
    mensile << chiusuraSezioniMensile();
    scriviRighe(unisci(b.sezioni(), kFileSezioniMensile), mensile);

    QStringList dettaglio;
    // Ten detail blocks. Block k has the call HB9S(k-1), so block 2 shows HB9S1, except block 7,
    // which shows "Q.E.M.".
    for (int k = 1; k <= 10; ++k) {
        dettaglio << titoloDettaglio(QStringLiteral("SEZIONE %1").arg(k),
                                     k == 7 ? QStringLiteral("Q.E.M.") : QStringLiteral("HB9S%1").arg(k - 1));
        dettaglio << intestazioneDettaglio();
        // 49 band lines of 100 points each. The first is written as a line that goes on in the
        // next one, the rest as plain band lines, giving the 4900 total below.
        for (int r = 0; r < 49; ++r) {
            const QString calls = QStringLiteral("144 x1 2HB HB9X%1").arg(r, 2, 10, QLatin1Char('0'));
            dettaglio << (r == 0 ? rigaDettaglioContinua(calls, QStringLiteral("100"))
                                 : rigaDettaglioBanda(calls, QStringLiteral("100"), 100));
        }
        dettaglio << rigaTotaleDettaglio(4900);
    }
    // Overwrites the copied detail file as well, so both inputs of the export come from this
    // function.
    scriviRighe(unisci(b.sezioni(), kFileSezioniDettaglio), dettaglio);
}

// The details' calls and points print whole however long the calls: a band of long calls,
// home and microwave, fills the calls' field to its last column, which a cell of their width
// holds only by shrinking its text.
TEST(ClassificaSezioni, DettagliDiCallLunghiStampatiInteri)
{
    // The bench's monthly file stays the expected one; only the detail file is replaced below.
    BancoSezioni b;
    QStringList calls, punti;
    // Every fifth call (k = 0, 5, 10, 15, 20) is a long portable call such as HB9/DL1A0/P or
    // HB9/DL1A5/P; the others are HB9CRA, HB9CRB, and so on. Points run from 1000 up by 37.
    for (int k = 0; k < 23; ++k) {
        calls << (k % 5 == 0 ? QStringLiteral("HB9/DL1A%1/P").arg(k % 10) : QStringLiteral("HB9CR%1").arg(QChar(u'A' + k)));
        punti << QString::number(1000 + 37 * k);
    }
    QStringList dettaglio{titoloDettaglio(QStringLiteral("SEZIONE LUNGA"), QStringLiteral("HB9SL")),
                          intestazioneDettaglio()};
    // Two bands of the same section: all 23 calls on 144, and the first 17 calls on the second
    // band.
    dettaglio << righeDettaglioBanda(QStringLiteral("144 x1 2HB "), calls, punti, 30000, 7)
              << righeDettaglioBanda(QStringLiteral("23H x1 5HB "), calls.mid(0, 17), punti.mid(0, 17), 20000, 15)
              << rigaTotaleDettaglio(50000);
    // A failed write would leave the copied detail file, and the test would pass without
    // exercising long calls.
    ASSERT_EQ(scriviRighe(unisci(b.sezioni(), kFileSezioniDettaglio), dettaglio), 0);
    // On failure, the dialog texts the export showed are printed, which usually name the cause.
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    b.conserva(QStringLiteral("sezioni-call-lunghi.xlsx"));

    const test::CartellaStampata stampata = test::leggiCartellaStampata(b.cartella());
    // The workbook was already written and kept; only the check of cut texts depends on the Python
    // reader.
    if (!stampata.letta) GTEST_SKIP() << "python3 with openpyxl missing";
    // An empty list means every printed cell showed its whole text.
    EXPECT_EQ(stampata.testiTagliati, QStringList());
}

TEST(ClassificaSezioni, IlMeseRilettoDaUnAltroProgramma)
{
    // Checked before the bench is built, so no export runs when the read-back cannot happen.
    if (pythonConOpenpyxl().isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    BancoSezioni b;
    const EsitoClassificaSezioni esito = b.esegui();
    ASSERT_TRUE(esito.terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    b.conserva(QStringLiteral("sezioni.xlsx"));
    daConvertireConLibreOffice(b.cartella());
    // The first JSON map names, for each sheet, the cells to dump. The second names the rows whose
    // heights go into each sheet's "heights" line, as the expected lines below show.
    const QStringList righe = rileggiCartella(
        b.cartella(),
        QStringLiteral(R"({"Sezioni DUNO": ["A1", "A2", "A4", "A5", "B5", "D5", "E5", "G5", "A8", "P11", "S11", "P12",
                                            "P13", "P15", "S15", "P16", "U16", "P17", "S17", "U17", "T18", "U18",
                                            "P29", "U32"],
                           "Mensile": ["A1", "A2", "A3", "A4", "B4", "G4", "A5", "B5", "C5", "D5", "E5", "F5", "G5",
                                       "A8", "G8"],
                           "Dettagli": ["P1", "P2", "P3", "P5", "S5", "P6", "S6", "U6", "P7", "R7", "S7", "T7", "U7",
                                        "T8", "U8"]})"),
        QStringLiteral(R"({"Sezioni DUNO": [1, 2, 3, 4, 5, 11, 15, 300], "Mensile": [1, 2, 3, 4, 5, 300],
                           "Dettagli": [1, 2, 3, 4, 5, 9]})"));
    // The bottom margin leaves the footer half a centimetre of its own above its margin.
    const QString pagina = QStringLiteral("margins 0.0000 0.0000 0.5906 0.5118 0.3150 0.3150");
    const QString verticale = QStringLiteral("page portrait zoom None centred True None gridlines False");
    const QString piede = QStringLiteral("footer [VELK 2024 - 1.2.3] [ Ranking sections March 2024] [pag. &P di &N]");
    // Rich text runs of the title: each capital at 28 points and the rest of its word at 14, all
    // bold red.
    const QString nome =
        QStringLiteral("'Co' Arial 28 b FFFF0000 / 'ppa' Arial 14 b FFFF0000 / ' A' Arial 28 b FFFF0000 / "
                       "'ttività' Arial 14 b FFFF0000 / ' M' Arial 28 b FFFF0000 / 'ensile' Arial 14 b FFFF0000");
    // Character 15 keeps the cell's font, which on "Dettagli" has no colour of its own.
    const QString nomeDettagli =
        QStringLiteral("'Co' Arial 28 b FFFF0000 / 'ppa' Arial 14 b FFFF0000 / ' A' Arial 28 b FFFF0000 / "
                       "'ttività' Arial 14 b FFFF0000 / ' ' Arial 28 b None / 'M' Arial 28 b FFFF0000 / "
                       "'ensile' Arial 14 b FFFF0000");
    // Written by hand from the layout of the three sheets and the two files of
    // tests/data/sezioni/attesi: four sections, each of one detail block.
    const QStringList attese = {
        // clang-format off
        "sheets Sezioni DUNO,Mensile,Dettagli",
        "active Sezioni DUNO",
        "[Sezioni DUNO]",
        "A1 str 'Coppa Attività Mensile' | Arial 28 b FFFF0000 | fill FFFFFF99 | border thin,thin,thin,thin | align center,center | General",
        "A2 str 'Monthly Results of  March 2024 - DUNO sections - Sorted by score' | Rockwell 12 theme:1 | fill - | border thin,thin,thin,- | align center,- | General",
        "A4 str 'n°' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,- | General",
        "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "B5 str 'BERNA                ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align left,- shrink | General",
        "D5 str 'HB9BE ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- shrink | @",
        "E5 int 4000 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align right,- | #,##0",
        "G5 str 'HB9CCC HB9DDD ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align left,- | General",
        "A8 int 4 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "P11 str 'Coppa Attività Mensile' | Arial 28 b theme:1 | fill FFFFFF99 | border thin,thin,thin,thin | align center,center | General",
        "S11 NoneType None | Arial 8 theme:1 | fill - | border -,-,thin,thin | align -,- | General",
        "P12 str ' ' | Arial 6 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "P13 str ' Rank sections in detail March 2024' | Arial 10 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "P15 str 'HB9BE ' | Arial 14 FF0000FF | fill - | border -,-,-,- | align left,- | General",
        "S15 str 'BERNA               ' | Arial 14 FF0000FF | fill - | border -,-,-,- | align left,- | General",
        "P16 str 'MHz' | Arial 8 theme:1 | fill FFFFF2CC | border thin,thin,thin,thin | align center,- | General",
        "U16 str 'Parziale' | Arial 8 theme:1 | fill FFFFF2CC | border thin,thin,thin,thin | align right,- | #,##0",
        "P17 int 144 | Arial 8 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "S17 str 'HB9CCC HB9DDD                                      ' | Arial 8 theme:1 | fill - | border -,-,-,- | align left,- shrink | General",
        "U17 int 4000 | Arial 8 theme:1 | fill - | border -,-,-,- | align right,- | #,##0",
        "T18 str '                                                     Totale =' | Arial 8 theme:1 | fill - | border -,-,-,thin | align right,- | General",
        "U18 int 4000 | Arial 8 theme:1 | fill - | border -,-,-,thin | align right,- | #,##0",
        "P29 str 'HB0LI ' | Arial 14 FF0000FF | fill - | border -,-,-,- | align left,- | General",
        "U32 int 1000 | Arial 8 theme:1 | fill - | border -,-,-,thin | align right,- | #,##0",
        QStringLiteral("runs A1 ") + nome,
        QStringLiteral("runs P11 ") + nomeDettagli,
        "merges A1:O1 A2:O2 A3:O3 G4:O4 G5:O5 G6:O6 G7:O7 G8:O8 P11:U11 P12:U12 P13:U13 P15:R15 P19:R19 P25:R25 P29:R29",
        "heights 1=50.0 2=25.0 3=10.0 4=15.0 5=15.0 11=50.0 15=28.0 300=15.0",
        "print area ['$A$1:$O$10', '$P$11:$U$32']",
        "breaks [10]",
        pagina, verticale, piede,
        "[Mensile]",
        "A1 str 'Coppa Attività Mensile' | Arial 28 b FFFF0000 | fill FFFFFF99 | border thin,thin,thin,thin | align center,center | General",
        "A2 str 'Monthly Results of  March 2024 - DUNO sections - Sorted by score' | Rockwell 12 theme:1 | fill - | border thin,thin,thin,- | align center,- | General",
        "A3 NoneType None | Bookman old style 16 b i FF00FF00 | fill - | border thin,thin,-,thin | align center,center | General",
        "A4 str 'n°' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,- | General",
        "B4 str 'Sektionen' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,- | General",
        "G4 str 'Participants' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,- | General",
        "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "B5 str 'BERNA                ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align left,- shrink | General",
        "C5 str 'BE' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "D5 str 'HB9BE ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- shrink | @",
        "E5 int 4000 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align right,- | #,##0",
        "F5 int 2 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "G5 str 'HB9CCC HB9DDD ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align left,- | General",
        "A8 int 4 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "G8 str 'HB0ABC HB0XYZ ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align left,- | General",
        QStringLiteral("runs A1 ") + nome,
        "merges A1:O1 A2:O2 A3:O3 G4:O4 G5:O5 G6:O6 G7:O7 G8:O8",
        "heights 1=50.0 2=25.0 3=10.0 4=15.0 5=15.0 300=15.0",
        "print area ['$A$1:$O$8']", "breaks []", pagina, verticale, piede,
        "[Dettagli]",
        "P1 str 'Coppa Attività Mensile' | Arial 28 b theme:1 | fill FFFFFF99 | border thin,thin,thin,thin | align center,center | General",
        "P2 str ' ' | Arial 6 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "P3 str ' Rank sections in detail March 2024' | Arial 10 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "P5 str 'HB9BE ' | Arial 14 FF0000FF | fill - | border -,-,-,- | align left,- | General",
        "S5 str 'BERNA               ' | Arial 14 FF0000FF | fill - | border -,-,-,- | align left,- | General",
        "P6 str 'MHz' | Arial 8 theme:1 | fill FFFFF2CC | border thin,thin,thin,thin | align center,- | General",
        "S6 str 'Partecipanti                                       ' | Arial 8 theme:1 | fill FFFFF2CC | border thin,thin,thin,thin | align left,- | General",
        "U6 str 'Parziale' | Arial 8 theme:1 | fill FFFFF2CC | border thin,thin,thin,thin | align right,- | #,##0",
        "P7 int 144 | Arial 8 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "R7 str '2HB' | Arial 8 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "S7 str 'HB9CCC HB9DDD                                      ' | Arial 8 theme:1 | fill - | border -,-,-,- | align left,- shrink | General",
        "T7 str '2500 1500                                                    ' | Arial 8 theme:1 | fill - | border -,-,-,- | align left,- shrink | General",
        "U7 int 4000 | Arial 8 theme:1 | fill - | border -,-,-,- | align right,- | #,##0",
        "T8 str '                                                     Totale =' | Arial 8 theme:1 | fill - | border -,-,-,thin | align right,- | General",
        "U8 int 4000 | Arial 8 theme:1 | fill - | border -,-,-,thin | align right,- | #,##0",
        QStringLiteral("runs P1 ") + nomeDettagli,
        "merges P15:R15 P19:R19 P1:U1 P2:U2 P3:U3 P5:R5 P9:R9",
        "heights 1=50.0 2=6.0 3=14.0 4=6.0 5=28.0 9=28.0",
        "print area ['$P$1:$U$22']", "breaks []", pagina, verticale, piede,
        // clang-format on
    };
    // Compares the whole dump with the expected lines, so any extra, lost or changed property on
    // the requested cells fails.
    confrontaRighe(righe, attese);
    EXPECT_EQ(esito.nomeFile, QStringLiteral("VELK - Classifica Sezioni marzo 2024.xlsx"));
    // The PDF is expected both beside the workbook and in the program folder.
    for (const QString& cartella : {b.sezioni(), b.p.path()})
        EXPECT_TRUE(QFile::exists(unisci(cartella, QStringLiteral("VELK - Classifica Sezioni marzo 2024.pdf"))));
    // Exactly one message, its parts joined by carriage returns; the folder is written with a
    // trailing slash before the file name.
    EXPECT_EQ(b.p.ui.texts(), QStringList{QStringLiteral(" Procedura terminata correttamente\r File salvato in : ") +
                                          b.sezioni() + QStringLiteral("/\r il nome del file è : ") + esito.nomeFile});
    // Bar values in call order: 1 to 4 for the general data, then 10 to 13 for the detail sheet.
    EXPECT_EQ(b.avanzamento.barre, (std::vector<int>{1, 2, 3, 4, 10, 11, 12, 13}));
    EXPECT_EQ(b.avanzamento.stati,
              (QStringList{QStringLiteral(" inizio conversione ...... "), QStringLiteral(" Creazione dati generali in corso....."),
                           QStringLiteral(" Creazione dati generali fatto....."), QStringLiteral(" Foglio dettaglio in corso ....."),
                           QStringLiteral(" Fogli dettaglio fatto .....")}));
    EXPECT_TRUE(b.avanzamento.pulsanteNascosto);
    // The status line ends hidden and the export button hidden, as at the end of a completed
    // export.
    EXPECT_FALSE(b.avanzamento.statoVisibile);
    // Only the shape of the time text is checked: a possibly negative number of seconds with three
    // decimals, between double spaces.
    EXPECT_TRUE(b.avanzamento.tempoTesto.contains(QRegularExpression(QStringLiteral("^ Elaborazione Effettuata in  -?\\d+\\.\\d{3}  secondi$"))))
        << b.avanzamento.tempoTesto.toStdString();
}

TEST(ClassificaSezioni, SezioniDiMoltiPartecipantiEDettagliLunghi)
{
    if (pythonConOpenpyxl().isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // The bench's copied files are overwritten by meseLungo before the export runs.
    BancoSezioni b;
    meseLungo(b);
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    b.conserva(QStringLiteral("sezioni-lunghe.xlsx"));
    daConvertireConLibreOffice(b.cartella());
    // Cells are dumped only where the checks below look. Row heights are asked for rows 5 to 7 of
    // "Mensile" and 57, 60 and 61 of "Dettagli".
    const QStringList righe = rileggiCartella(
        b.cartella(), QStringLiteral(R"({"Mensile": ["F5", "G5", "F6", "G6", "F7", "G7"],
                                         "Dettagli": ["S7", "T7", "U7", "S8", "U8", "P56", "U56", "P57", "P58",
                                                      "P59", "P60", "P61", "P561", "P565"],
                                         "Sezioni DUNO": ["P350"]})"),
        QStringLiteral(R"({"Mensile": [5, 6, 7], "Dettagli": [57, 60, 61]})"));
    ASSERT_FALSE(righe.isEmpty());
    // The first dump line that starts with the given text, or an empty string when none does.
    const auto riga = [&](const QString& inizio) {
        for (const QString& r : righe)
            if (r.startsWith(inizio)) return r;
        return QString();
    };
    // The lines of one sheet: those after its "[name]" header up to the next header; a sheet with
    // no header gives an empty list.
    const auto sezione = [&](const QString& foglio) {
        QStringList out;
        bool dentro = false;
        for (const QString& r : righe) {
            if (r.startsWith(QLatin1Char('['))) dentro = r == QLatin1Char('[') + foglio + QLatin1Char(']');
            else if (dentro) out << r;
        }
        return out;
    };
    // Ten, eleven and twenty-one participants: 25 and 36 points with the calls wrapped from
    // eleven on; ten calls, 342 points long in the 309 of G:O, wrap onto a second line too, in
    // a row grown to hold it.
    const QStringList mensile = sezione(QStringLiteral("Mensile"));
    // Rows 5 to 7 hold ALFA, BETA and GAMMA, with 10, 11 and 21 participants; only rows whose
    // calls wrap grow past the others.
    EXPECT_TRUE(mensile.contains(QStringLiteral("heights 5=21.25 6=25.0 7=36.0"))) << mensile.join('\n').toStdString();
    EXPECT_TRUE(mensile.filter(QStringLiteral("G5 str")).value(0).contains(QStringLiteral("align left,center wrap |")));
    EXPECT_TRUE(mensile.filter(QStringLiteral("G6 str")).value(0).contains(QStringLiteral("align -,center wrap |")));
    // GAMMA's participant count lands in F7 as a whole number.
    EXPECT_TRUE(mensile.filter(QStringLiteral("F7 int 21")).size() == 1);

    // A break after each total row that closes a page of more than 50 rows, the title rows
    // copied right after it: ten blocks of 52 lines, every fourth row of a page being one
    // of the copies. The last one lies past the bound of a scan that forgot the rows its
    // breaks insert.
    const QStringList dettagli = sezione(QStringLiteral("Dettagli"));
    // A band that goes on in a second line is a row more: its dashes, then the band total.
    EXPECT_TRUE(dettagli.filter(QStringLiteral("S7 str 'HB9X00 ")).size() == 1) << dettagli.join('\n').toStdString();
    // The continued band keeps its points in T7 and shows dashes in U7, while the band total
    // appears one row lower, in U8.
    EXPECT_TRUE(dettagli.filter(QStringLiteral("T7 int 100 |")).size() == 1);
    EXPECT_TRUE(dettagli.filter(QStringLiteral("U7 str '  ------' |")).size() == 1);
    EXPECT_TRUE(dettagli.filter(QStringLiteral("S8 str 'HB9X01 ")).size() == 1);
    EXPECT_TRUE(dettagli.filter(QStringLiteral("U8 int 100 |")).size() == 1);
    // One break every 56 rows, ten in all, the last at 560, below the tenth block.
    EXPECT_TRUE(dettagli.contains(QStringLiteral("breaks [56, 112, 168, 224, 280, 336, 392, 448, 504, 560]")))
        << dettagli.join('\n').toStdString();
    // The first block's total, 4900, is the last row before the first break.
    EXPECT_TRUE(dettagli.filter(QStringLiteral("U56 int 4900")).size() == 1);
    EXPECT_TRUE(dettagli.filter(QStringLiteral("P57 str 'Coppa Attività Mensile' | Arial 28 b")).size() == 1);
    EXPECT_TRUE(dettagli.filter(QStringLiteral("P59 str ' Rank sections in detail March 2024'")).size() == 1);
    // The row between the repeated titles and the next block's call is empty; its height is the
    // 11.25 checked below.
    EXPECT_TRUE(dettagli.filter(QStringLiteral("P60 NoneType None")).size() == 1);
    // Row 61 opens the second block, whose call is HB9S1.
    EXPECT_TRUE(dettagli.filter(QStringLiteral("P61 str 'HB9S1 '")).size() == 1);
    EXPECT_TRUE(dettagli.filter(QStringLiteral("P561 str 'Coppa Attività Mensile'")).size() == 1);
    EXPECT_TRUE(dettagli.contains(QStringLiteral("heights 57=50.0 60=11.25 61=28.0")));

    // On "Sezioni DUNO" the section "Q.E.M." opens a page. The monthly block of three
    // sections ends at row 7 and its break stands above row 10, where the details begin:
    // the seventh block's title, row 5 + 6 * 56 of the details, lands on row 350. The
    // details' breaks come with their rows, 9 rows lower; the one above the title rows
    // repeated over "Q.E.M." (row 346) starts its page: no break of its own under the titles.
    const QStringList duno = sezione(QStringLiteral("Sezioni DUNO"));
    // 5 + 6 * 56 = 341 on "Dettagli", plus the 9-row shift of the details on this sheet, gives row
    // 350 for the seventh block.
    EXPECT_TRUE(duno.filter(QStringLiteral("P350 str 'Q.E.M.'")).size() == 1) << duno.join('\n').toStdString();
    // The monthly break at 9, then each detail break shifted by 9 (56 becomes 65, up to 560
    // becoming 569).
    EXPECT_TRUE(duno.contains(QStringLiteral("breaks [9, 65, 121, 177, 233, 289, 345, 401, 457, 513, 569]")))
        << duno.join('\n').toStdString();
    // Only the presence of a print area is checked here; its ranges are covered by the test of the
    // expected month.
    EXPECT_FALSE(riga(QStringLiteral("print area")).isEmpty());

    // The PDF: the monthly block, then a page for each section's details, every one opening
    // with the title rows; none of them alone on a page.
    const QString pdf = unisci(b.sezioni(), QStringLiteral("VELK - Classifica Sezioni marzo 2024.pdf"));
    QString errore;
    // Read from the PDF in the section folder; an empty result with an error text means pdftotext
    // is unavailable, and the test skips.
    const std::vector<PaginaPdf> pagine = leggiPaginePdf(pdf, &errore);
    if (pagine.empty()) GTEST_SKIP() << "pdftotext: " << errore.toStdString();
    // Eleven pages: one for the monthly block and one for each of the ten detail blocks.
    EXPECT_EQ(pagine.size(), 11u);
    // The shared ranking rules are applied page by page; each breach becomes one line of the
    // failure message.
    const QStringList difetti = difettiPagine(pagine, regoleClassifiche());
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
}

namespace {

// One broken precondition per case: an input file removed, the engine version lowered, no contest
// loaded, the target path made a folder, or the target file made read-only.
enum class Guasto { MensileMancante, DettaglioMancante, VersioneVecchia, NessunContest, SalvataggioRifiutato, CartellaProtetta };

// One row of the failure table: the expected message prefix, dialog icon and final progress state.
struct CasoSezioni {
    const char* nome;
    Guasto guasto;
    const char* messaggio;  // the beginning of the one message shown
    Icon icona;
    bool statoVisibile;
    bool pulsanteNascosto;
};

// %1 takes the name of the file that was removed; the check below compares only this prefix of the
// shown text.
const QString kMancante = QStringLiteral(
    " Un file generato dal programma è assente.\r il file potrebbe essere stato cancellato oppure \r non hai eseguito il "
    "calcolo delle sezioni. \r da menu [controllo] ---> [classifica Sezioni] \r                                               "
    "\r il file si chiama [%1]\r                                                     \r I M P O S S I B I L E      P R O S E G U "
    "I R E");

// The two missing-file cases have no message of their own, as theirs is built from kMancante. They
// show a Critical icon and leave the status hidden and the button shown. All other cases show no
// icon and leave the status visible and the button hidden.
const CasoSezioni kCasiSezioni[] = {
    {"MensileMancante", Guasto::MensileMancante, nullptr, Icon::Critical, false, false},
    {"DettaglioMancante", Guasto::DettaglioMancante, nullptr, Icon::Critical, false, false},
    {"VersioneVecchia", Guasto::VersioneVecchia,
     " Spiacente ma è necessario versione excel dal 2010 in poi,\r per esportare la classiifca in excel", Icon::None, true,
     true},
    {"NessunContest", Guasto::NessunContest,
     " Devi caricare o offettuare i controlli di un contest,\r prima di eseguire questa procedura", Icon::None, true, true},
    {"SalvataggioRifiutato", Guasto::SalvataggioRifiutato,
     " FILE NON SALVATO. \r Possibili cause : \r 1) il file è aperto da un alto programma.\r 2) c'è un' altra istanza di "
     "excel aperta. Controlla nel \r    'task manager', chiudi eventuali istanze aperte. Esci e ripeti.\r 3) controlla che sia "
     "installata una stampante.",
     Icon::None, true, true},
    {"CartellaProtetta", Guasto::CartellaProtetta, "Accesso negato al file. (forse è aperto da altro prog.)", Icon::None,
     true, true},
};

class FallimentiSezioni : public ::testing::TestWithParam<CasoSezioni> {};

}  // namespace

TEST_P(FallimentiSezioni, FinisconoConIlLoroMessaggioESenzaCartellaNuova)
{
    const CasoSezioni& c = GetParam();
    BancoSezioni b;
    // Taken before the export, so the failure cases can check that nothing appeared at, or changed
    // at, the target path.
    const QString vecchia = b.cartella();
    switch (c.guasto) {
    case Guasto::MensileMancante: QFile::remove(unisci(b.sezioni(), kFileSezioniMensile)); break;
    case Guasto::DettaglioMancante: QFile::remove(unisci(b.sezioni(), kFileSezioniDettaglio)); break;
    // Below the version the export accepts; it ends with the "excel dal 2010" message and
    // pdfNonPossibile set.
    case Guasto::VersioneVecchia: b.p.ctx.prg.versione.numero_versione_excel = 12; break;
    // A contest title equal to this placeholder counts as no contest loaded.
    case Guasto::NessunContest: b.p.ctx.prg.mese.titolo_contest = QStringLiteral("scegli nome contest"); break;
    // A folder where the workbook should go: the spreadsheet cannot write it.
    case Guasto::SalvataggioRifiutato: QDir().mkpath(vecchia); break;
    case Guasto::CartellaProtetta:
        // An earlier workbook, made read-only so the export cannot replace it.
        scriviRighe(vecchia, {QStringLiteral("the workbook of an earlier export")});
        impostaSolaLettura(vecchia, true);
        break;
    }
    const EsitoClassificaSezioni esito = b.esegui();
    EXPECT_FALSE(esito.terminata);
    // Exactly one dialog is shown in every case; on failure all shown texts are printed.
    ASSERT_EQ(b.p.ui.shown().size(), 1u) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    const DialogRecord& d = b.p.ui.shown().front();
    QString atteso = c.messaggio ? QString::fromUtf8(c.messaggio) : QString();
    if (c.guasto == Guasto::MensileMancante) atteso = kMancante.arg(kFileSezioniMensile);
    if (c.guasto == Guasto::DettaglioMancante) atteso = kMancante.arg(kFileSezioniDettaglio);
    // A prefix comparison, so text after the expected message, such as the path in the read-only
    // case, does not fail the check.
    EXPECT_EQ(d.text.left(atteso.size()), atteso);
    EXPECT_EQ(d.icon, c.icona);
    EXPECT_EQ(b.avanzamento.statoVisibile, c.statoVisibile);
    EXPECT_EQ(b.avanzamento.pulsanteNascosto, c.pulsanteNascosto);
    // pdfNonPossibile is set only when the export stops for the old version.
    EXPECT_EQ(esito.pdfNonPossibile, c.guasto == Guasto::VersioneVecchia);

    // No workbook where there was none; an earlier one stays as it was; the refused save
    // keeps what was built under its failure name in the program folder.
    if (c.guasto == Guasto::CartellaProtetta) {
        QStringList righe;
        EXPECT_EQ(leggiRighe(vecchia, righe), 0);
        EXPECT_EQ(righe, QStringList{QStringLiteral("the workbook of an earlier export")});
        EXPECT_TRUE(d.text.contains(vecchia));
    } else if (c.guasto != Guasto::SalvataggioRifiutato) {
        EXPECT_FALSE(QFile::exists(vecchia));
    }
    // Files whose names begin with "Non_salvato_" in the program folder: the name the built
    // workbook is saved under when the real save is refused.
    const QStringList salvati = fileCheIniziano(b.p.path(), QStringLiteral("Non_salvato_"));
    if (c.guasto == Guasto::SalvataggioRifiutato) {
        // Exactly one such file, with an .xlsx extension, named in esito.nomeFile.
        ASSERT_EQ(salvati.size(), 1);
        EXPECT_EQ(esito.nomeFile, salvati.front());
        EXPECT_TRUE(salvati.front().endsWith(QStringLiteral(".xlsx")));
    } else {
        EXPECT_TRUE(salvati.isEmpty());
    }
}

// Each case runs as its own test, named after its nome field.
INSTANTIATE_TEST_SUITE_P(Casi, FallimentiSezioni, ::testing::ValuesIn(kCasiSezioni),
                         [](const auto& info) { return std::string(info.param.nome); });
