#pragma once
// The printed pages of a ranking as a reader sees them: the words of each page of a PDF with
// their places (pdftotext -bbox), gathered into lines, and the checks that every published
// page must pass: the footer below the table's lowest text, no number printed as "##", no
// page blank or holding only a footer or a legend, no block title standing alone at the foot
// or the head of a page. And the page count of one sheet of a saved workbook as LibreOffice
// prints it, for comparison with the program's own PDF.

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velk::test {

struct ParolaPdf {
    QString testo;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // points from the page's top-left corner
};

// The words of one printed line, left to right.
struct RigaPdf {
    std::vector<ParolaPdf> parole;
    double y0 = 0, y1 = 0;
    QString testo() const;  // the words joined by one blank
};

struct PaginaPdf {
    double larghezza = 0, altezza = 0;
    std::vector<RigaPdf> righe;  // top to bottom
};

// The pages of a PDF; empty when pdftotext is missing or cannot read it (`errore` says).
std::vector<PaginaPdf> leggiPaginePdf(const QString& pdf, QString* errore = nullptr);

// What the lines of a ranking's pages are: the footer, a legend under the table, the start of
// a block's title (the banner of its title block), the other title lines (title, contact line,
// headings). Every other line is a row of the table.
struct RegolePagine {
    QRegularExpression piede;
    QRegularExpression legenda;
    QRegularExpression inizioTitolo;
    QRegularExpression titolo;
    QRegularExpression chiusura;  // the last row of a block, which never opens a page
    QRegularExpression intestazioni;  // the column headings of a table (title lines too)
    QRegularExpression call;          // a word that is a station's call
};
// The rules of the ranking sheets of this program: footers "VELK <year> - ...", "... pag. N di
// M"; the legend " ( * = QSO Error )" and the band factors' line; the banner "VE.L.K." (on the
// section pages "Coppa Attività Mensile"); the category titles, the contact line, the section
// pages' subtitles and the heading rows.
RegolePagine regoleClassifiche();

// What is wrong with the pages: one text per fault, naming the page (from 1). Empty when
// every page reads well.
QStringList difettiPagine(const std::vector<PaginaPdf>& pagine, const RegolePagine& regole);

// The kind of a line under the rules.
enum class TipoRiga { piede, legenda, inizioTitolo, titolo, tabella };
TipoRiga tipoRiga(const RigaPdf& riga, const RegolePagine& regole);

// The size of type a line prints at, in points: its tallest word as pdftotext measures it,
// Arial 8 at 100 % measuring `arial8` points high (8.9 in the program's PDF, 10.39 in
// LibreOffice's).
constexpr double kArial8 = 8.9, kArial8LibreOffice = 10.39;
double corpoRiga(const RigaPdf& riga, double arial8 = kArial8);
double corpoParola(const ParolaPdf& parola, double arial8 = kArial8);
// A station's row of a table: a row that opens with a number (its rank, its band) and holds a call.
bool rigaDiStazione(const RigaPdf& riga, const RegolePagine& regole);

// What a reader of a ranking meets on its pages, one text per fault naming the page: a
// station row printed smaller than `minimo` points; station rows without the column headings
// above them on their page; a page that goes on with a block begun on the page before and
// holds three of its station rows or fewer.
QStringList difettiLettura(const std::vector<PaginaPdf>& pagine, const RegolePagine& regole, double minimo = 6.2,
                           double arial8 = kArial8);

// A page of figures and texts that is not a ranking (a band's statistics), one text per fault
// naming its word: a figure (digits, with their points, commas or per cent sign) printed
// smaller than `minimoCifre` points, any other word (the footer's too) smaller than
// `minimoTesto`, each word measured as a line is.
QStringList difettiCorpoParole(const PaginaPdf& pagina, double minimoCifre, double minimoTesto, double arial8 = kArial8);

// Page `indice` (from 0) as a reader sees it: the words that no ink of the rendered page shows
// (text a clip hides, which pdftotext still finds) left out. The page unchanged when pdftoppm
// is missing.
void soloParoleVisibili(const QString& pdf, std::vector<PaginaPdf>& pagine, size_t indice);

// On a page drawn at `dpi` dots per inch: the border lines of the cell that holds the word,
// in page points (-1 where none is found): the nearest lines of dark pixels above and below
// the word across its middle, and left and right of its middle across a height no letter
// reaches, so that a word running over a border has it inside its box.
struct BordiCella {
    double sopra = -1, sotto = -1, sinistra = -1, destra = -1;
};
BordiCella bordiCella(const QImage& pagina, double dpi, const ParolaPdf& parola);

// A copy of the workbook `xlsx` in `cartella` that holds the sheet `foglio` alone, so that an
// office suite prints that sheet and reads nothing else; its path, or an empty text (python3
// missing).
QString soloIlFoglio(const QString& xlsx, const QString& foglio, const QString& cartella, const QString& nome);

}  // namespace velk::test
