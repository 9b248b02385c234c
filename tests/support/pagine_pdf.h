#pragma once
// The printed pages of a ranking as a reader sees them: the words of each page of a PDF with
// their places (pdftotext -bbox), gathered into lines, and the checks that every published
// page must pass: the footer below the table's lowest text, no number printed as "##", no
// page blank or holding only a footer or a legend, no block title standing alone at the foot
// or the head of a page. And the page count of one sheet of a saved workbook as LibreOffice
// prints it, for comparison with the program's own PDF.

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

// A copy of the workbook `xlsx` in `cartella` that holds the sheet `foglio` alone, so that an
// office suite prints that sheet and reads nothing else; its path, or an empty text (python3
// missing).
QString soloIlFoglio(const QString& xlsx, const QString& foglio, const QString& cartella, const QString& nome);

}  // namespace velk::test
