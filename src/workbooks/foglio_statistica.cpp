#include "workbooks/foglio_statistica.h"

#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "workbooks/disegni_statistica.h"
#include "workbooks/layout_foglio.h"

namespace velk {

using namespace xl;

const std::vector<MembroStatistica>& membriStatistica()
{
    static const std::vector<MembroStatistica> membri = {
        {"1HB", "1HB-STAT", 29, "Category  1HB - 50  MHz - ", "1HB-TUTTO", 31, "50", " Stat 50 in corso",
         {993, 993, 993, 994, 994, 994, 996, 998, 998, 968, 971, 973, 973, 973}, "P", true,
         &OpzioniClassificaMensile::pdf50, "1HB Classifica Mese di "},
        {"2HB", "2HB-STAT", 30, "Category  2HB - 144  MHz - ", "2HB-TUTTO", 37, "144", " stat 144 in corso",
         {993, 600, 605, 610, 615, 620, 625, 630, 635, 650, 655, 660, 670, 690}, "P", false,
         &OpzioniClassificaMensile::pdf144, "2HB Classifica Mese di "},
        {"3HB", "3HB-STAT", 31, "Category  3HB - 432  MHz - ", "3HB-TUTTO", 43, "432", " stat 432 in corso",
         {993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993}, "P", false,
         &OpzioniClassificaMensile::pdf432, "3HB Classifica Mese di "},
        {"4HB", "4HB-STAT", 32, "Category  4HB - 1K3  MHz - ", "4HB-TUTTO", 49, "1K3", " stat 1K3 in corso",
         {993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993, 993}, "Q", false,
         &OpzioniClassificaMensile::pdf1k3, "4HB Classifica Mese di "},
    };
    return membri;
}

namespace {

// The statistics block: rows 1 to 52 of the sheet, moved 18 columns to the right before it
// is copied.
constexpr int kRigheBlocco = 52;

// The labels of the totals boxes, each in a merged pair of cells.
const char* const kCoppie[] = {"B10:C10", "I10:J10", "M10:N10", "B11:C11", "I11:J11", "M11:N11",
                               "B12:C12", "I12:J12", "M12:N12", "B13:C13", "I13:J13", "M13:N13"};
const std::pair<const char*, const char*> kEtichette[] = {
    {"B10", "Log totali"},  {"B11", "Qso totali"},     {"B12", "Qrb DX"},      {"B13", "Qso DX"},
    {"I10", "QRB totale"},  {"I11", "Call on air"},    {"I12", "Call esteri"}, {"I13", "Call italia"},
    {"M10", "Locatori"},    {"M11", "Squares Totali"}, {"M12", "Field"},       {"M13", "Country Totali"}};

// A figure of the totals boxes: the key by which its line is found (anywhere in the line,
// letter case counting, the last such line winning) and the label of the line it stands after.
struct Figura {
    const char* cella;
    const QString& etichetta;
};
const Figura kFigure[] = {
    {"D10", stat::kLogTotali},   {"D11", stat::kQsoTotali},  {"D12", stat::kQrbDx},
    {"K10", stat::kQrbTotale},   {"K11", stat::kCallInAria}, {"K12", stat::kCallEsteri},
    {"K13", stat::kCallHb},      {"O10", stat::kLocatori},   {"O11", stat::kSqrTot},
    {"O12", stat::kFieldTot},    {"O13", stat::kPaesiTotali},
};

class Costruttore {
public:
    Costruttore(AmbienteStatistica& a, const MembroStatistica& m) : a_(a), m_(m), app_(a.app) {}
    void esegui();

private:
    struct Fine {};
    // One step under the builder's rules: a refusal of the spreadsheet skips it, any other
    // failure ends the sheet after the unexpected-error message.
    template <typename F>
    void passo(int linea, F&& f);
    [[noreturn]] void inatteso(int numero);
    bool tollerato(int numero) const;
    void progresso(int passo, const QString& testo);
    QString stato(const char* cosa) const
    {
        return QStringLiteral(" stat ") + QString::fromLatin1(m_.banda) + QLatin1Char(' ') + QString::fromLatin1(cosa);
    }
    void testa();
    bool leggiFile();
    void figure();
    void disegni();
    void copia();

    AmbienteStatistica& a_;
    const MembroStatistica& m_;
    Application& app_;
    Worksheet foglio_;
    int linea_ = 0;
    QString nomeFoglio_;   // the default name under which the new sheet was found
    QStringList righe_;    // the statistics file, read once for every step that needs it
};

template <typename F>
void Costruttore::passo(int linea, F&& f)
{
    linea_ = linea;
    try {
        f();
    } catch (const SpreadsheetError& e) {
        // A full disk ends the whole run, as it would at its next write.
        if (e.fileError() == err::disco_pieno) throw;
        if (e.number() == errors::spreadsheetFailure) return;
        if (!tollerato(e.number())) inatteso(e.number());
    } catch (const ErroreDiCalcolo& e) {
        if (!tollerato(e.numero)) inatteso(e.numero);
    }
}

bool Costruttore::tollerato(int) const
{
    return m_.graficoSilenzioso && linea_ == 546;
}

void Costruttore::inatteso(int numero)
{
    a_.ui.msgBox(QStringLiteral(" errore imprevisto numero: ") + QString::number(numero) +
                 QStringLiteral(" nella linea : ") + QString::number(linea_) + QStringLiteral(" stat excel ") +
                 QString::fromLatin1(m_.categoria) + QStringLiteral(" Contatta l' autore del software_") + a_.versione);
    throw Fine{};
}

void Costruttore::progresso(int passo, const QString& testo)
{
    a_.avanzamento.barra(m_.progresso + passo);
    a_.avanzamento.stato(testo);
}

void Costruttore::esegui()
{
    try {
        testa();
        if (!leggiFile()) return;
        figure();
        disegni();
        copia();
    } catch (const Fine&) {
    }
}

// Steps 1 to 14: the new sheet, its frame, title rows, call-area table and box labels.
void Costruttore::testa()
{
    const auto& l = m_.lineeTesta;
    const QString numero = QString::number(m_.numeroFoglio);
    passo(l[0], [&] {
        Sheets fogli = app_.sheets();
        fogli.add(fogli.item(fogli.count()));
    });
    passo(l[1], [&] {
        const QString ultimo = app_.sheets().item(app_.sheets().count()).name();
        if (ultimo == QStringLiteral("Sheet") + numero) {
            nomeFoglio_ = ultimo;
            a_.nomiInglesi = true;
        }
    });
    passo(l[2], [&] {
        const QString ultimo = app_.sheets().item(app_.sheets().count()).name();
        if (ultimo == QStringLiteral("Foglio") + numero) nomeFoglio_ = ultimo;
    });
    const QString nome = QString::fromLatin1(m_.foglio);
    passo(l[3], [&] { app_.sheets().item(nomeFoglio_).setName(nome); });
    passo(l[4], [&] { foglio_ = a_.cartella.sheets().item(nome); });
    passo(l[4], [&] { app_.sheets().item(nome).select(); });
    passo(l[4], [&] { app_.activeWindow().setDisplayGridlines(false); });
    passo(l[5], [&] { progresso(0, QString::fromLatin1(m_.primoStato)); });
    passo(l[6], [&] { formatta_colonne_stat(app_, foglio_); });
    passo(l[7], [&] {
        titolo_foglio_stat(app_, foglio_, a_.classificaIncompleta[QString::fromLatin1(m_.categoria)] == 1);
    });
    passo(l[8], [&] { foglio_.cells(2, 1).setValue(QString::fromLatin1(m_.titolo) + a_.meseInglese); });
    passo(l[8], [&] { foglio_.cells(3, 1).setValue(QStringLiteral("Statistica")); });
    passo(l[8], [&] { foglio_.cells(4, 2).setValue(QStringLiteral("Partecipazione per call area")); });
    passo(l[9], [&] { formatta_righe_titolo_stat(foglio_); });
    passo(l[10], [&] { tabella_aree_call(app_, foglio_); });
    passo(l[11], [&] {
        foglio_.range(QStringLiteral("A10:AF14")).setHorizontalAlignment(xlCenter);
        foglio_.range(QStringLiteral("A10:AF14")).setVerticalAlignment(xlCenter);
    });
    for (const char* coppia : kCoppie)
        passo(l[11], [&] { foglio_.range(QString::fromLatin1(coppia)).setMergeCells(true); });
    passo(l[12], [&] { riquadri_totali_stat(app_); });
    for (const auto& [cella, testo] : kEtichette)
        passo(l[12], [&] { foglio_.range(QString::fromLatin1(cella)).setValue(QString::fromLatin1(testo)); });
}

// Step 14 on: the statistics file, read once for the figures, the colours and the table. A
// missing file ends the sheet here without a word.
bool Costruttore::leggiFile()
{
    linea_ = 520;
    const QString percorso = fileStatisticaBanda(a_.trofeo, QString::fromLatin1(m_.categoria));
    const int e = leggiRighe(percorso, righe_);
    if (e == err::file_non_trovato || e == err::percorso_non_trovato) return false;
    if (e != err::nessuno) inatteso(e);
    return true;
}

// The call-area table and the totals boxes: each figure the whole value after its label,
// as a number; the longest QSO's locators and calls whole.
void Costruttore::figure()
{
    passo(530, [&] {
        for (int area = 1; area <= 9; ++area) {
            const QString inAria = valoreStatistica(righe_, etichettaCallOnAirArea(area), stat::inizioValoreArea - 1);
            if (!inAria.isNull()) foglio_.cells(8, 1 + area).setValue(inAria.trimmed());
            const QString log = valoreStatistica(righe_, etichettaPartecipantiArea(area), stat::inizioValoreArea - 1);
            if (!log.isNull()) foglio_.cells(7, 1 + area).setValue(log.trimmed());
        }
        for (const Figura& f : kFigure) {
            const QString valore = valoreStatistica(righe_, f.etichetta.trimmed(), stat::inizioValore - 1);
            if (!valore.isNull()) foglio_.range(QString::fromLatin1(f.cella)).setValue(valore.trimmed());
        }
        const QString chiave = stat::kQsoDx.trimmed();
        for (const QString& riga : righe_)
            if (riga.contains(chiave)) {
                foglio_.range(QStringLiteral("D13")).setValue(Mid(riga, stat::inizioLocatoreDx, 6).trimmed());
                foglio_.range(QStringLiteral("E13")).setValue(Mid(riga, stat::inizioProprietarioDx, 12).trimmed());
                foglio_.range(QStringLiteral("F13")).setValue(Mid(riga, stat::inizioCollegatoDx, 12).trimmed());
                foglio_.range(QStringLiteral("G13")).setValue(Mid(riga, stat::inizioLocatoreCollegatoDx, 6).trimmed());
            }
    });
    passo(535, [&] {
        for (int c = 2; c <= 10; ++c) {
            const auto numero = [&](int r) {
                const QVariant v = foglio_.cells(r, c).value();
                if (!v.isValid()) return 0.0;
                if (v.typeId() != QMetaType::Double) throw ErroreDiCalcolo{13};  // type mismatch
                return v.toDouble();
            };
            foglio_.cells(6, c).setValue(numero(8) - numero(7));
        }
    });
    passo(535, [&] {
        app_.range(QStringLiteral("K10")).select();
        app_.selection().setNumberFormat(QStringLiteral("#,##0"));
        app_.selection().setShrinkToFit(true);
    });
    passo(535, [&] { foglio_ = a_.cartella.sheets().item(QString::fromLatin1(m_.foglio)); });
    passo(535, [&] { app_.sheets().item(QString::fromLatin1(m_.foglio)).select(); });
}

void Costruttore::disegni()
{
    passo(540, [&] { disegna_mappa_squares(app_, foglio_); });
    passo(541, [&] { progresso(1, stato("squares in corso")); });
    passo(542, [&] { colora_squares_collegati(foglio_, righe_); });
    passo(543, [&] { progresso(2, stato("DX in corso")); });
    passo(5540, [&] { colora_squares_qso_dx(foglio_, righe_); });
    passo(5540, [&] { progresso(3, stato("Mappa italia in corso")); });
    passo(545, [&] { disegna_contorni_mappa(app_); });
    passo(545, [&] { progresso(4, stato("grafico in corso")); });
    passo(546, [&] {
        if (a_.grafico) Macro_grafico1(a_, QLatin1Char('\'') + QString::fromLatin1(m_.foglio) + QStringLiteral("'!$B$5:$J$8"));
    });
    passo(547, [&] {
        if (a_.testo) tabella_attivita_squares(app_, foglio_, righe_);
    });
}

// The block moved 18 columns right and appended under the combined ranking, the print area
// of both, the PDF.
void Costruttore::copia()
{
    const QString nome = QString::fromLatin1(m_.foglio), tutto = QString::fromLatin1(m_.tutto);
    const QString colonna = QString::fromLatin1(m_.colonnaSelezione);
    passo(554, [&] { app_.columns(QStringLiteral("A:R")).select(); });
    passo(555, [&] { app_.range(QStringLiteral("A4")).activate(); });
    passo(560, [&] { app_.selection().insert(xlShiftToRight, xlFormatFromLeftOrAbove); });
    passo(560, [&] { app_.range(colonna + QStringLiteral("4")).select(); });
    passo(565, [&] { foglio_ = a_.cartella.sheets().item(tutto); });
    passo(565, [&] { app_.sheets().item(tutto).select(); });
    // Under the last row of the combined sheet that holds anything, the error legend under the
    // last station included.
    int ultima = 0;
    passo(570, [&] { ultima = foglio_.lastUsedRow(); });
    const int prima = ultima + 1, fine = ultima + kRigheBlocco;
    passo(575, [&] { app_.rows(QStringLiteral("%1:%1").arg(prima)).select(); });
    passo(575, [&] { app_.activeWindow().selectedSheets().hPageBreaks().add(app_.activeCell()); });
    passo(575, [&] { app_.sheets().item(nome).select(); });
    passo(580, [&] { app_.rows(QStringLiteral("1:%1").arg(kRigheBlocco)).select(); });
    passo(9365, [&] { app_.selection().copy(); });
    passo(9365, [&] { app_.range(colonna + QString::number(kRigheBlocco)).select(); });
    passo(9365, [&] { app_.sheets().item(tutto).select(); });
    passo(9365, [&] { app_.rows(QStringLiteral("%1:%2").arg(prima).arg(fine)).select(); });
    passo(9370, [&] { app_.activeSheet().paste(); });
    passo(9370, [&] { app_.range(colonna + QString::number(fine)).select(); });
    // The statistics sheet prints its block, moved to S:AJ, on one page, with the footers of
    // its band's ranking; the band's PDF prints it on a page turned as that one.
    int orientamento = 0;
    passo(9370, [&] {
        Worksheet statistica = a_.cartella.sheets().item(nome);
        const Range blocco = statistica.range(QStringLiteral("$S$1:$AJ$%1").arg(kRigheBlocco));
        impostaPaginaStatistica(statistica, blocco, foglio_);
        orientamento = statistica.pageSetup().orientation();
    });
    passo(9370, [&] { progresso(5, stato("fatto")); });
    passo(10500, [&] { app_.sheets().item(tutto).select(); });
    // The ranking in A:R, then the moved block in S:AJ.
    const QString area = QStringLiteral("$A$1:$R$%1,$S$%2:$AJ$%3").arg(ultima).arg(prima).arg(fine);
    passo(9400, [&] { app_.range(area).select(); });
    passo(9410, [&] { app_.activeSheet().pageSetup().setPrintArea(area); });
    // The ranking's pages print as in the band's own PDF, the block on a page of its own at
    // the scale that fits it.
    passo(9410, [&] { app_.activeSheet().pageSetup().setAreaOwnScale(2, kZoomMinimoStatistica, orientamento); });
    passo(9410, [&] { app_.range(QStringLiteral("S") + QString::number(fine)).select(); });
    if (!(a_.opzioni.*(m_.pdf)) || a_.opzioni.pdfNonPossibile) return;
    passo(9500, [&] {
        app_.activeSheet().exportAsFixedFormat(
            xlTypePDF,
            unisci(a_.programma, QString::fromLatin1(m_.prefissoPdf) + a_.meseContest.toLower() +
                                     QStringLiteral(" con statistica.pdf")),
            xlQualityStandard, true, false, false);
    });
    a_.pdfCreato = true;
}

}  // namespace

void Macro_grafico1(AmbienteStatistica& a, const QString& intervallo)
{
    int linea = 0;
    try {
        grafico_logs(a.app, a.cartella, intervallo, linea);
    } catch (const SpreadsheetError& e) {
        QString nome = QStringLiteral("Grafico_Non_terminato_") + oraTesto();
        nome.replace(QLatin1Char(':'), QLatin1Char('_'));
        a.cartella.saveAs(unisci(a.programma, nome));
        a.ui.msgBox(QStringLiteral(" ERRORE GRAFICO. ") + QLatin1Char('\r') +
                    QStringLiteral(" file non terminato per errore creazione grafico ") + QLatin1Char('\r') +
                    QStringLiteral(" ") + QLatin1Char('\r') + QStringLiteral(" ") + QLatin1Char('\r') +
                    QStringLiteral(" errore numero: ") + QString::number(e.number()) +
                    QStringLiteral(" nella linea : ") + QString::number(linea) +
                    QStringLiteral(" modulo grafico excel    ver_") + a.versione);
    }
}

void crea_foglio_stat(AmbienteStatistica& ambiente, const MembroStatistica& membro)
{
    Costruttore(ambiente, membro).esegui();
}

}  // namespace velk
