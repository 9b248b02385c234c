// The printed rankings as the contest publishes them: a busy month (184, 134, 120 and 79
// stations in 2HB, 2EC, 3HB and 4HB, power classes of 92 and 67 stations, 78 on 2,3 GHz and
// all the microwave bands, an overall table of 70 stations with six-digit 76 GHz scores, a
// call of twelve characters, forty sections, one of them of sixty members and with a name of
// twenty characters) and a generated year through every workbook with its PDF copies.
//
// Every page of every PDF, and of LibreOffice's print of every saved workbook, must read well:
// the footer below the table, no "##", no page without rows, no block title alone at a
// page's head or foot (issue 70's checks); every station row at least 6.2 points of type; the
// column headings on every page with station rows; no page holding no more than three station
// rows of a block begun on the page before. The long call and the sixty members print whole
// inside their cells' borders on the rendered pages; every text of the saved workbooks fits
// its cell by the metrics of its font, and every sheet has its page setup. The "con
// statistica" PDFs print their ranking pages as the plain PDFs do, and the statistics on a
// portrait page, figures of at least 6.2 points, other words of at least 5.5; LibreOffice
// prints the exported sheets' ranking pages with the very station rows of the program's PDF
// pages, and the general workbook's overall table under its own headings.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "contest/riga_annuale.h"
#include "contest/righe_sezioni.h"
#include "pagine_pdf.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "scoring/classifica_annuale.h"
#include "strumenti_esterni.h"
#include "testi_celle.h"
#include "workbooks/classifica_annuale_xls.h"
#include "workbooks/classifica_generale.h"
#include "workbooks/classifica_sezioni.h"

namespace velk {
namespace {

using namespace test;

const QString kSezioneLunga = QStringLiteral("ZÜRICH-OBERLAND WWWW");
const QString kCallLunga = QStringLiteral("HB9/DL1ABC/P");

// A sheet of a saved workbook and the program's PDF of it, whose first `pagineClassifica` pages
// (all when 0) LibreOffice prints with the same station rows.
struct Confronto {
    QString pdf;
    QString cartella;
    QString foglio;
    int pagineClassifica = 0;
};

class SenzaAvanzamentoGenerale : public AvanzamentoGenerale {
    void stato(const QString&) override {}
    void barra(int) override {}
    void tempo(const QString&) override {}
    void copiata(const QString&) override {}
    void pronta(const QString&, const QString&) override {}
    void banda(const QString&, bool, const QString&) override {}
};

class SenzaAvanzamentoSezioni : public AvanzamentoSezioni {
    void stato(const QString&) override {}
    void mostraStato(bool) override {}
    void barra(int) override {}
    void tempo(const QString&) override {}
    void nascondiEsportazione() override {}
};

class SenzaAvanzamentoAnnuale : public AvanzamentoAnnuale {
    void stato(const QString&) override {}
    void sfondoStato(const QColor&) override {}
    void massimo(int) override {}
    void barra(int) override {}
    void tempo(const QString&) override {}
};

// The members of a section: "HB9" and the section's letter, two digits.
QStringList membri(int sezione, int quanti)
{
    QStringList calls;
    for (int k = 0; k < quanti; ++k)
        calls << QStringLiteral("HB9%1%2").arg(QChar(u'A' + sezione % 26)).arg(k, 2, 10, QLatin1Char('0'));
    return calls;
}

// Forty sections of one to four participants but the first, of sixty and with a name of
// twenty characters, and the details of each: its title, headings, a line per participant and
// band, its total.
void quarantaSezioni(const QString& cartellaSezioni)
{
    QDir().mkpath(cartellaSezioni);
    QStringList mensile = intestazioneSezioniMensile(kMeseProva);
    QStringList dettaglio;
    for (int s = 0; s < 40; ++s) {
        const QString nome = s == 0 ? kSezioneLunga : QStringLiteral("SEZIONE %1").arg(s + 1);
        const QString call = QStringLiteral("HB9S%1").arg(QChar(u'A' + s % 26));
        const QStringList calls = membri(s, s == 0 ? 60 : s % 4 + 1);
        const QString totale = rigaTotaleSezione(nome, QStringLiteral("ZH"), call, 99999 - s * 1000);
        mensile << rigaSezioniMensile(rigaClassificaSezioni(s + 1, totale), colonna_partecipanti(calls));
        dettaglio << titoloDettaglio(nome, call) << intestazioneDettaglio();
        for (const QString& c : calls)
            for (const char* banda : {"144 x1 2HB ", "432 x1 3HB "})
                dettaglio << rigaDettaglioBanda(QString::fromLatin1(banda) + c, QStringLiteral("1000"), 1000);
        dettaglio << rigaTotaleDettaglio(2000 * int(calls.size()));
    }
    mensile << chiusuraSezioniMensile();
    scriviRighe(unisci(cartellaSezioni, kFileSezioniMensile), mensile);
    scriviRighe(unisci(cartellaSezioni, kFileSezioniDettaglio), dettaglio);
}

// The station rows of each page, as their texts.
std::vector<QStringList> stazioniPerPagina(const std::vector<PaginaPdf>& pagine, const RegolePagine& regole)
{
    std::vector<QStringList> out;
    for (const PaginaPdf& p : pagine) {
        QStringList s;
        for (const RigaPdf& r : p.righe)
            if (rigaDiStazione(r, regole)) s << r.parole[0].testo + QLatin1Char(' ') + r.parole[1].testo;
        out.push_back(s);
    }
    return out;
}

// The rows of the overall microwave table (its calls end in "MW") printed under the band
// rankings' headings: a line with "Kanton" or "Antenna" above them on their page, and none of
// the table's own headings ("Pos Call ...") in between. One text a row, naming its page.
QStringList overallSottoLeIntestazioniDelleBande(const std::vector<PaginaPdf>& pagine, const RegolePagine& regole)
{
    QStringList difetti;
    for (size_t i = 0; i < pagine.size(); ++i) {
        bool delleBande = false;
        for (const RigaPdf& r : pagine[i].righe) {
            const QStringList parole = r.testo().split(QLatin1Char(' '));
            if (parole.contains(QLatin1String("Kanton")) || parole.contains(QLatin1String("Antenna"))) delleBande = true;
            if (r.testo().startsWith(QLatin1String("Pos Call"))) delleBande = false;
            const bool overall = rigaDiStazione(r, regole) && std::any_of(parole.begin(), parole.end(), [&](const QString& w) {
                return w.endsWith(QLatin1String("MW")) && regole.call.match(w).hasMatch();
            });
            if (overall && delleBande) difetti << QStringLiteral("page %1: %2").arg(i + 1).arg(r.testo());
        }
    }
    return difetti;
}

// The first page of `pagine` that holds the word, and the word; -1 when none does.
std::pair<int, ParolaPdf> trova(const std::vector<PaginaPdf>& pagine, const QString& parola)
{
    for (size_t i = 0; i < pagine.size(); ++i)
        for (const RigaPdf& r : pagine[i].righe)
            for (const ParolaPdf& w : r.parole)
                if (w.testo == parola) return {int(i), w};
    return {-1, {}};
}

// The call prints whole inside its cell: no border of the rendered page runs through it.
void callIntera(const QString& pdf, const std::vector<PaginaPdf>& pagine)
{
    SCOPED_TRACE(pdf.toStdString());
    const auto [i, w] = trova(pagine, kCallLunga);
    ASSERT_GE(i, 0) << "no " << kCallLunga.toStdString();
    constexpr int kDpi = 150;
    const QImage img = paginaPdf(pdf, i + 1, kDpi);
    ASSERT_FALSE(img.isNull());
    const BordiCella b = bordiCella(img, kDpi, w);
    EXPECT_TRUE(b.sinistra >= 0 && b.sinistra <= w.x0 + 0.3 && b.destra >= w.x1 - 0.3)
        << "the call from " << w.x0 << " to " << w.x1 << " pt, its cell from " << b.sinistra << " to " << b.destra;
}

// The sixty members of the first section, and its name, print inside the borders of its row,
// no word over another.
void membriInteri(const QString& pdf, const std::vector<PaginaPdf>& pagine)
{
    SCOPED_TRACE(pdf.toStdString());
    const auto [i, call] = trova(pagine, QStringLiteral("HB9SA"));
    ASSERT_GE(i, 0);
    constexpr int kDpi = 150;
    const QImage img = paginaPdf(pdf, i + 1, kDpi);
    ASSERT_FALSE(img.isNull());
    const BordiCella riga = bordiCella(img, kDpi, call);
    ASSERT_TRUE(riga.sopra >= 0 && riga.sotto > riga.sopra);
    std::vector<ParolaPdf> parole;
    for (const RigaPdf& r : pagine[size_t(i)].righe) parole.insert(parole.end(), r.parole.begin(), r.parole.end());
    for (const QString& m : membri(0, 60)) {
        const auto it = std::find_if(parole.begin(), parole.end(), [&](const ParolaPdf& w) { return w.testo == m; });
        ASSERT_NE(it, parole.end()) << m.toStdString();
        EXPECT_TRUE(it->y0 >= riga.sopra - 0.3 && it->y1 <= riga.sotto + 0.3)
            << m.toStdString() << " from " << it->y0 << " to " << it->y1 << " pt, its row from " << riga.sopra << " to "
            << riga.sotto;
        // Words of one line side by side, never one over the next.
        for (const ParolaPdf& altra : parole)
            if (&altra != &*it && std::abs((altra.y0 + altra.y1) - (it->y0 + it->y1)) < 2 && altra.x0 < it->x1 - 0.2 &&
                it->x0 < altra.x1 - 0.2)
                ADD_FAILURE() << m.toStdString() << " runs into " << altra.testo.toStdString();
    }
    const auto [j, nome] = trova({pagine[size_t(i)]}, QStringLiteral("WWWW"));
    ASSERT_EQ(j, 0);
    const BordiCella cella = bordiCella(img, kDpi, nome);
    EXPECT_TRUE(cella.destra >= nome.x1 - 0.3) << "the section's name ends at " << nome.x1 << " pt, its cell at " << cella.destra;
}

class PagineStampate : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!programmaPresente(QStringLiteral("pdftotext")) || !programmaPresente(QStringLiteral("pdfinfo")))
            GTEST_SKIP() << "poppler-utils missing";
        meseDelleProve(p);
    }

    QString trofeo(const QString& rel = {}) const { return unisci(p.ctx.prg.percorsi.cartella_trofeo, rel); }

    // The pages of a PDF as a reader meets them, kept for a person to look at when asked.
    // LibreOffice writes into the text of a page the words of a chart that it draws on the
    // next page, clipped out of sight: where the footer seems to stand over the table, the
    // page is read as it shows.
    std::vector<PaginaPdf> controllaPdf(const QString& pdf, double arial8 = kArial8)
    {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_TRUE(esisteFile(pdf));
        QString errore;
        std::vector<PaginaPdf> pagine = leggiPaginePdf(pdf, &errore);
        EXPECT_FALSE(pagine.empty()) << errore.toStdString();
        QStringList difetti = difettiPagine(pagine, regole);
        for (const QString& d : difetti) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^page (\\d+) of \\d+: the footer")).match(d);
            if (m.hasMatch()) soloParoleVisibili(pdf, pagine, size_t(m.captured(1).toInt() - 1));
        }
        difetti = difettiPagine(pagine, regole) + difettiLettura(pagine, regole, 6.2, arial8);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
        const QString conserva = cartellaDaConservare();
        if (!conserva.isEmpty()) QFile::copy(pdf, unisci(conserva, QFileInfo(pdf).fileName()));
        return pagine;
    }

    // Every text of a saved workbook prints whole, every sheet has its page setup.
    void controllaCartella(const QString& xlsx)
    {
        SCOPED_TRACE(xlsx.toStdString());
        const CartellaStampata c = leggiCartellaStampata(xlsx);
        if (!c.letta) return;
        EXPECT_TRUE(c.testiTagliati.isEmpty()) << c.testiTagliati.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.impaginazione.isEmpty()) << c.impaginazione.join(QLatin1Char('\n')).toStdString();
    }

    // LibreOffice prints every workbook whole in pages that read well, and the exported sheets
    // as the program's PDFs: in the run of pages of the sheet, each with the station rows of
    // the PDF's page (of its first `pagineClassifica` pages, all when 0; the pages after them
    // hold no station row). The pages of each workbook, by its name.
    std::map<QString, std::vector<PaginaPdf>> libreOffice(const QStringList& cartelle, const std::vector<Confronto>& confronti)
    {
        QStringList copie;
        for (const QString& x : cartelle) {
            const QString copia = p(QStringLiteral("libreoffice/") + QFileInfo(x).fileName());
            QDir().mkpath(QFileInfo(copia).absolutePath());
            QFile::copy(x, copia);
            copie << copia;
        }
        QString errore;
        const QString uscita = p(QStringLiteral("libreoffice/pdf"));
        switch (convertiConLibreOffice(copie, uscita, &errore)) {
        case Conversione::SofficeAssente:
            std::cout << "soffice missing: LibreOffice's pages are not checked\n";
            return {};
        case Conversione::Fallita: ADD_FAILURE() << errore.toStdString(); return {};
        case Conversione::Fatta: break;
        }
        std::map<QString, std::vector<PaginaPdf>> pagine;
        for (const QString& x : copie)
            pagine[QFileInfo(x).fileName()] =
                controllaPdf(unisci(uscita, QFileInfo(x).completeBaseName() + QStringLiteral(".pdf")), kArial8LibreOffice);
        for (const Confronto& c : confronti) {
            SCOPED_TRACE(c.foglio.toStdString() + " of " + c.cartella.toStdString() + " in LibreOffice");
            const std::vector<QStringList> sue = stazioniPerPagina(pagine[QFileInfo(c.cartella).fileName()], regole);
            const std::vector<QStringList> nostre = stazioniPerPagina(leggiPaginePdf(c.pdf), regole);
            const size_t n = c.pagineClassifica > 0 ? size_t(c.pagineClassifica) : nostre.size();
            if (n > nostre.size()) {
                ADD_FAILURE() << n << " pages of ranking in " << nostre.size() << " pages";
                continue;
            }
            // The sheet's run of pages in the whole workbook.
            size_t inizio = 0;
            while (inizio + n <= sue.size() && !std::equal(nostre.begin(), nostre.begin() + long(n), sue.begin() + long(inizio)))
                ++inizio;
            if (inizio + n > sue.size()) ADD_FAILURE() << "no run of pages with the station rows of " << c.pdf.toStdString();
        }
        return pagine;
    }

    CartellaProgramma p;
    const RegolePagine regole = regoleClassifiche();
};

TEST_F(PagineStampate, IlMeseAffollato)
{
    const QString& m = kMeseProva;
    const std::pair<const char*, int> classifiche[] = {{"1HB", 12}, {"1EC", 5},  {"2HB", 184}, {"2EC", 134},
                                                       {"3HB", 120}, {"3EC", 30}, {"4HB", 79},  {"4EC", 33},
                                                       {"23H", 78},  {"57H", 12}, {"10H", 3},   {"24H", 4},
                                                       {"47H", 2},   {"76H", 2}};
    for (const auto& [codice, n] : classifiche) {
        QStringList righe = stazioni(QString::fromLatin1(codice), n);
        // A call of twelve characters, the longest the ranking line holds.
        if (qstrcmp(codice, "2HB") == 0) righe[6].replace(0, kCallLunga.size(), kCallLunga);
        scriviClassifica(trofeo(), QString::fromLatin1(codice), m, righe);
    }
    QDir().mkpath(cartellaCategoria(trofeo(), QStringLiteral("5HB")));
    scriviRighe(unisci(cartellaCategoria(trofeo(), QStringLiteral("5HB")), QStringLiteral("5HB Classifica mensile 23H marzo 2024.txt")),
                testoOverall(70, 250000));
    for (const char* codice : {"1HB", "2HB", "3HB", "4HB"})
        scriviRighe(fileDataContest(trofeo(), QString::fromLatin1(codice)), {QString::fromLatin1(codice) + QStringLiteral(" 240305")});
    scriviStatistiche(trofeo());
    quarantaSezioni(cartellaSezioniDuno(trofeo()));

    OpzioniClassificaMensile banda;
    banda.statistiche = true;
    banda.grafico = true;  // the logs chart under the squares map: the tallest statistics block
    AvanzamentoRegistrato av;
    const EsitoClassificaMensile mensile = creaClassificaMensile(p.ctx.prg, p.ui, banda, av);
    ASSERT_TRUE(mensile.terminata) << p.ui.texts().join(QLatin1Char('\n')).toStdString();
    SenzaAvanzamentoGenerale avGenerale;
    const EsitoClassificaGenerale generale = creaClassificaGenerale(p.ctx.prg, p.ui, {}, avGenerale);
    ASSERT_TRUE(generale.terminata) << p.ui.texts().join(QLatin1Char('\n')).toStdString();
    SenzaAvanzamentoSezioni avSezioni;
    ASSERT_TRUE(esportaClassificaSezioni(p.ctx.prg, p.ui, {}, avSezioni).terminata)
        << p.ui.texts().join(QLatin1Char('\n')).toStdString();

    const QString bande = p(mensile.nomeFile);
    const QString sezioni = unisci(cartellaSezioniDuno(trofeo()), QStringLiteral("VELK - Classifica Sezioni marzo 2024.xlsx"));
    const auto mese = [&](const char* c, const char* dopo = "") {
        return p(QString::fromLatin1(c) + QStringLiteral(" Classifica Mese di marzo 2024") + QString::fromLatin1(dopo) +
                 QStringLiteral(".pdf"));
    };
    std::map<QString, std::vector<PaginaPdf>> pdf;
    for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB"}) pdf[QString::fromLatin1(c)] = controllaPdf(mese(c));
    const QString pdfSezioni = unisci(cartellaSezioniDuno(trofeo()), QStringLiteral("VELK - Classifica Sezioni marzo 2024.pdf"));
    const std::vector<PaginaPdf> pagineGenerale = controllaPdf(p(generale.pdf));
    const std::vector<PaginaPdf> pagineSezioni = controllaPdf(pdfSezioni);

    // The "con statistica" PDF prints the pages of the plain one, then the statistics block
    // whole on a portrait page of its own, in type as readable as the rankings'.
    for (const char* c : {"1HB", "2HB", "3HB", "4HB"}) {
        SCOPED_TRACE(c);
        const std::vector<PaginaPdf> con = controllaPdf(mese(c, " con statistica"));
        const std::vector<PaginaPdf>& senza = pdf[QString::fromLatin1(c)];
        ASSERT_EQ(con.size(), senza.size() + 1);
        const auto senzaNumero = [](const PaginaPdf& pagina) {
            QStringList righe;
            for (const RigaPdf& r : pagina.righe) righe << r.testo().remove(QRegularExpression(QStringLiteral("pag\\. \\d+ di \\d+$")));
            return righe;
        };
        for (size_t i = 0; i < senza.size(); ++i) EXPECT_EQ(senzaNumero(con[i]), senzaNumero(senza[i])) << "page " << i + 1;
        QStringList ultima;
        for (const RigaPdf& r : con.back().righe) ultima << r.testo();
        EXPECT_TRUE(ultima.join(QLatin1Char('\n')).contains(QLatin1String("Partecipazione per call area")));
        EXPECT_TRUE(ultima.join(QLatin1Char('\n')).contains(QLatin1String("Log non pervenuti")));
        EXPECT_LT(con.back().larghezza, con.back().altezza);
        const QStringList corpo = difettiCorpoParole(con.back(), 6.2, 5.5);
        EXPECT_TRUE(corpo.isEmpty()) << corpo.join(QLatin1Char('\n')).toStdString();
    }
    // The overall scores of six digits on 76 GHz print whole, smaller where they must: on the
    // band workbook's overall table and on the general one, whose 76 GHz column is five
    // characters wide.
    for (const QString& f : {mese("5HB"), p(generale.pdf)}) {
        const QString testo = testoPdf(f);
        for (const char* v : {"249.000", "248.000", "247.000", "283.500"})
            EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QLatin1String(v)))))
                << v << " in " << f.toStdString();
    }
    callIntera(mese("2HB"), pdf[QStringLiteral("2HB")]);
    callIntera(p(generale.pdf), pagineGenerale);
    membriInteri(pdfSezioni, pagineSezioni);

    for (const QString& x : {bande, p(generale.nomeFile), sezioni}) controllaCartella(x);

    // LibreOffice: the three workbooks whole, their exported sheets printed as the program's
    // PDFs (the combined sheet of 144 MHz with its ranking pages: its statistics block prints
    // at the ranking's scale).
    const std::map<QString, std::vector<PaginaPdf>> libre =
        libreOffice({bande, p(generale.nomeFile), sezioni},
                    {{mese("2HB"), bande, QStringLiteral("2HB-TUTTO"), int(pdf[QStringLiteral("2HB")].size())},
                     {mese("5HB"), bande, QStringLiteral("5HB-Single")},
                     {p(generale.pdf), p(generale.nomeFile), QStringLiteral("Velk Generale")},
                     {pdfSezioni, sezioni, QStringLiteral("Sezioni DUNO")}});
    if (libre.empty()) return;
    const QString uscita = p(QStringLiteral("libreoffice/pdf/"));
    // The overall table's pages open with its own headings, in the program's PDF and in
    // LibreOffice's print of the general workbook.
    const std::vector<PaginaPdf>& generaleLibre = libre.at(QFileInfo(p(generale.nomeFile)).fileName());
    ASSERT_FALSE(trova(generaleLibre, QStringLiteral("TOTAL")).first < 0);
    for (const auto* pagine : {&pagineGenerale, &generaleLibre}) {
        const QStringList sotto = overallSottoLeIntestazioniDelleBande(*pagine, regole);
        EXPECT_TRUE(sotto.isEmpty()) << sotto.join(QLatin1Char('\n')).toStdString();
    }
    callIntera(uscita + QFileInfo(bande).completeBaseName() + QStringLiteral(".pdf"), libre.at(QFileInfo(bande).fileName()));
    membriInteri(uscita + QFileInfo(sezioni).completeBaseName() + QStringLiteral(".pdf"), libre.at(QFileInfo(sezioni).fileName()));
}

TEST_F(PagineStampate, LAnnoGenerato)
{
    ASSERT_TRUE(anno144Generato(trofeo(), p.dir("annual"), 210));
    RichiestaEsportazioneAnnuale r;
    r.cosa = EsportazioneAnnuale::Banda144;
    r.pdf = true;
    SenzaAvanzamentoAnnuale av;
    ASSERT_TRUE(esportaClassificaAnnuale(p.ctx.prg, p.ui, r, av)) << p.ui.texts().join(QLatin1Char('\n')).toStdString();
    const QString nome = QStringLiteral("2HB Classifica Annuale a marzo 2024");
    const QString pdf = trofeo(QStringLiteral("2HB/") + nome + QStringLiteral(".pdf"));
    const QString xlsx = trofeo(QStringLiteral("2HB/") + nome + QStringLiteral(".xlsx"));
    // Three months of up to 100,000 points: the leaders' totals have six digits, and print whole.
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("\\s[1-9]\\d{2}\\.\\d{3}\\n")))) << testo.left(3000).toStdString();
    // Every page holds one whole page block: it opens with the block's banner, holds at most
    // 35 stations, and the ranks run on from page to page, none left out, until a new
    // ranking starts again at 1.
    const std::vector<PaginaPdf> pagine = controllaPdf(pdf);
    ASSERT_FALSE(pagine.empty());
    int rango = 0;
    for (size_t i = 0; i < pagine.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        ASSERT_FALSE(pagine[i].righe.empty());
        EXPECT_EQ(tipoRiga(pagine[i].righe.front(), regole), TipoRiga::inizioTitolo) << pagine[i].righe.front().testo().toStdString();
        int stazioni = 0;
        for (const RigaPdf& r : pagine[i].righe) {
            bool numero = false;
            const int n = r.parole.front().testo.toInt(&numero);
            if (tipoRiga(r, regole) != TipoRiga::tabella || !numero) continue;
            if (n != 1) {
                EXPECT_EQ(n, rango + 1) << r.testo().toStdString();
            }
            rango = n;
            ++stazioni;
        }
        EXPECT_GE(stazioni, 1);
        EXPECT_LE(stazioni, 35);
    }
    controllaCartella(xlsx);
    libreOffice({xlsx}, {{pdf, xlsx, QStringLiteral("2HB-TUTTO")}});
}

}  // namespace
}  // namespace velk
