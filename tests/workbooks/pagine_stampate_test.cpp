// The printed rankings as the contest publishes them: a busy month (184, 134, 120 and 79
// stations in 2HB, 2EC, 3HB and 4HB, forty sections, six-digit overall scores on 76 GHz) and
// a generated year through every workbook with its PDF copies. Every page of every PDF must
// read well (the footer below the table, no "##", no page without rows, no block title alone
// at a page's head or foot), an annual page holds one whole page block, and LibreOffice
// prints each exported sheet of the saved workbook on as many pages as the program's PDF of
// it, pages that read as well.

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
#include "workbooks/classifica_annuale_xls.h"
#include "workbooks/classifica_generale.h"
#include "workbooks/classifica_sezioni.h"

namespace velk {
namespace {

using namespace test;

// A PDF the program made and the sheet of the saved workbook it was made from (none: its
// pages are not compared with LibreOffice's).
struct Stampa {
    QString pdf;
    QString cartella;
    QString foglio;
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

// Forty sections of one to four participants, and the details of each: its title, headings,
// a line per participant and band, its total.
void quarantaSezioni(const QString& cartellaSezioni)
{
    QDir().mkpath(cartellaSezioni);
    QStringList mensile = intestazioneSezioniMensile(kMeseProva);
    QStringList dettaglio;
    for (int s = 0; s < 40; ++s) {
        const QString nome = QStringLiteral("SEZIONE %1").arg(s + 1);
        const QString call = QStringLiteral("HB9S%1").arg(QChar(u'A' + s % 26));
        QStringList calls;
        for (int k = 0; k <= s % 4; ++k) calls << QStringLiteral("HB9%1%2").arg(QChar(u'A' + s % 26)).arg(k, 2, 10, QLatin1Char('0'));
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

class PagineStampate : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!programmaPresente(QStringLiteral("pdftotext")) || !programmaPresente(QStringLiteral("pdfinfo")))
            GTEST_SKIP() << "poppler-utils missing";
        meseDelleProve(p);
    }

    QString trofeo(const QString& rel = {}) const { return unisci(p.ctx.prg.percorsi.cartella_trofeo, rel); }

    // What is wrong with the pages of every PDF, and the sheets whose pages LibreOffice counts
    // otherwise.
    // `unaPagina`: sheets of a saved workbook that LibreOffice prints on one page.
    void controlla(const std::vector<Stampa>& stampe, const RegolePagine& regole,
                   const std::vector<Stampa>& unaPagina = {})
    {
        QStringList copie;
        std::vector<const Stampa*> confrontate;
        std::map<QString, int> pagine;
        for (const Stampa& s : stampe) {
            SCOPED_TRACE(s.pdf.toStdString());
            ASSERT_TRUE(esisteFile(s.pdf));
            QString errore;
            const std::vector<PaginaPdf> lette = leggiPaginePdf(s.pdf, &errore);
            ASSERT_FALSE(lette.empty()) << errore.toStdString();
            const QStringList difetti = difettiPagine(lette, regole);
            EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
            const QString conserva = cartellaDaConservare();
            if (!conserva.isEmpty()) QFile::copy(s.pdf, unisci(conserva, QFileInfo(s.pdf).fileName()));
            if (s.foglio.isEmpty()) continue;
            const QString nome = QStringLiteral("%1.xlsx").arg(copie.size() + 1, 2, 10, QLatin1Char('0'));
            const QString copia = soloIlFoglio(s.cartella, s.foglio, p(QStringLiteral("libreoffice")), nome);
            if (copia.isEmpty()) continue;
            copie << copia;
            confrontate.push_back(&s);
            pagine[QFileInfo(copia).completeBaseName()] = int(lette.size());
            if (!conserva.isEmpty()) QFile::copy(copia, unisci(conserva, s.foglio + QStringLiteral(".xlsx")));
        }
        for (const Stampa& s : unaPagina) {
            const QString nome = QStringLiteral("%1.xlsx").arg(copie.size() + 1, 2, 10, QLatin1Char('0'));
            const QString copia = soloIlFoglio(s.cartella, s.foglio, p(QStringLiteral("libreoffice")), nome);
            if (copia.isEmpty()) continue;
            copie << copia;
            confrontate.push_back(&s);
            pagine[QFileInfo(copia).completeBaseName()] = 1;
        }
        QString errore;
        const QString uscita = p(QStringLiteral("libreoffice/pdf"));
        switch (convertiConLibreOffice(copie, uscita, &errore)) {
        case Conversione::SofficeAssente:
            std::cout << "soffice missing: the page counts of LibreOffice are not compared\n";
            return;
        case Conversione::Fallita: FAIL() << errore.toStdString();
        case Conversione::Fatta: break;
        }
        for (qsizetype i = 0; i < copie.size(); ++i) {
            const QString base = QFileInfo(copie[i]).completeBaseName();
            const Stampa& s = *confrontate[size_t(i)];
            SCOPED_TRACE(s.foglio.toStdString() + " of " + s.cartella.toStdString() + " in LibreOffice");
            const std::vector<PaginaPdf> libre = leggiPaginePdf(unisci(uscita, base + QStringLiteral(".pdf")));
            EXPECT_EQ(int(libre.size()), pagine[base]);
            // Its pages read as well as the program's.
            const QStringList difetti = difettiPagine(libre, regole);
            EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
        }
    }

    CartellaProgramma p;
};

TEST_F(PagineStampate, IlMeseAffollato)
{
    const QString& m = kMeseProva;
    const std::pair<const char*, int> classifiche[] = {{"1HB", 12}, {"1EC", 5},  {"2HB", 184}, {"2EC", 134},
                                                       {"3HB", 120}, {"3EC", 30}, {"4HB", 79},  {"4EC", 33},
                                                       {"23H", 6},   {"10H", 3}};
    for (const auto& [codice, n] : classifiche)
        scriviClassifica(trofeo(), QString::fromLatin1(codice), m, stazioni(QString::fromLatin1(codice), n));
    QDir().mkpath(cartellaCategoria(trofeo(), QStringLiteral("5HB")));
    scriviRighe(unisci(cartellaCategoria(trofeo(), QStringLiteral("5HB")), QStringLiteral("5HB Classifica mensile 23H marzo 2024.txt")),
                testoOverall(3, 250000));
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

    // A band's combined sheet is exported before its statistics block is put under it, and
    // again with it ("con statistica"): both PDFs are checked, the saved sheet is the second.
    // LibreOffice, seconds a workbook, prints one sheet of each kind: the longest combined
    // sheet (2HB, its power classes cut between rows), 5HB-Single, a statistics sheet, the
    // general and the section sheets.
    const QString bande = p(mensile.nomeFile);
    std::vector<Stampa> stampe;
    for (const char* c : {"1HB", "2HB", "3HB", "4HB"})
        stampe.push_back({p(QString::fromLatin1(c) + QStringLiteral(" Classifica Mese di marzo 2024.pdf")), {}, {}});
    stampe.push_back({p(QStringLiteral("5HB Classifica Mese di marzo 2024.pdf")), bande, QStringLiteral("5HB-Single")});
    for (const char* c : {"2HB", "3HB", "4HB"})
        stampe.push_back({p(QString::fromLatin1(c) + QStringLiteral(" Classifica Mese di marzo 2024 con statistica.pdf")),
                          bande, qstrcmp(c, "2HB") == 0 ? QStringLiteral("2HB-TUTTO") : QString()});
    stampe.push_back({p(generale.pdf), p(generale.nomeFile), QStringLiteral("Velk Generale")});
    stampe.push_back({unisci(cartellaSezioniDuno(trofeo()), QStringLiteral("VELK - Classifica Sezioni marzo 2024.pdf")),
                      unisci(cartellaSezioniDuno(trofeo()), QStringLiteral("VELK - Classifica Sezioni marzo 2024.xlsx")),
                      QStringLiteral("Sezioni DUNO")});
    // The overall scores of six digits on 76 GHz print whole, smaller where they must: on the
    // band workbook's overall table and on the general one, whose 76 GHz column is five
    // characters wide (the pages are checked for "##" below, in LibreOffice too).
    for (const QString& pdf : {p(QStringLiteral("5HB Classifica Mese di marzo 2024.pdf")), p(generale.pdf)}) {
        const QString testo = testoPdf(pdf);
        for (const char* v : {"249.000", "248.000", "247.000", "283.500"})
            EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QLatin1String(v)))))
                << v << " in " << pdf.toStdString();
    }
    // Each statistics block on one page, from its title to its last line.
    for (const char* c : {"2HB", "3HB", "4HB"}) {
        const std::vector<PaginaPdf> pagine =
            leggiPaginePdf(p(QString::fromLatin1(c) + QStringLiteral(" Classifica Mese di marzo 2024 con statistica.pdf")));
        int inizio = -1, fine = -2;
        for (size_t i = 0; i < pagine.size(); ++i)
            for (const RigaPdf& r : pagine[i].righe) {
                if (r.testo().contains(QLatin1String("Partecipazione per call area"))) inizio = int(i);
                if (r.testo().contains(QLatin1String("Log non pervenuti"))) fine = int(i);
            }
        EXPECT_EQ(inizio, fine) << c;
    }
    controlla(stampe, regoleClassifiche(), {{{}, bande, QStringLiteral("2HB-STAT")}});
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
    // Three months of up to 100,000 points: the leaders' totals have six digits, and print whole.
    const QString testo = testoPdf(trofeo(QStringLiteral("2HB/") + nome + QStringLiteral(".pdf")));
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("\\s[1-9]\\d{2}\\.\\d{3}\\n")))) << testo.left(3000).toStdString();
    // Every page holds one whole page block: it opens with the block's banner, holds at most
    // 35 stations, and the ranks run on from page to page, none left out, until a new
    // ranking starts again at 1.
    const RegolePagine regole = regoleClassifiche();
    const std::vector<PaginaPdf> pagine = leggiPaginePdf(trofeo(QStringLiteral("2HB/") + nome + QStringLiteral(".pdf")));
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
    controlla({{trofeo(QStringLiteral("2HB/") + nome + QStringLiteral(".pdf")), trofeo(QStringLiteral("2HB/") + nome + QStringLiteral(".xlsx")),
                QStringLiteral("2HB-TUTTO")}},
              regole);
}

}  // namespace
}  // namespace velk
