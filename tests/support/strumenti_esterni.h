#pragma once
// The programs that read the workbook's files back: python3 with openpyxl for the .xlsx,
// the poppler tools for the PDF files. A test whose reader is missing is skipped.

#include <QImage>
#include <QString>
#include <QStringList>

namespace velk::test {

// A python3 that can import openpyxl, or an empty text.
QString pythonConOpenpyxl();
bool programmaPresente(const QString& nome);
// The program's standard output; empty, with the reason in `errore`, when it failed.
QString esegui(const QString& programma, const QStringList& argomenti, QString* errore = nullptr);
// The lines that `script` (python source) prints for the file `file`.
QStringList rileggiConPython(const QString& python, const QString& script, const QString& file);

// Page `pagina` (from 1) of a PDF file drawn by pdftoppm at `dpi` dots per inch; a null
// picture when it could not be drawn (pdftoppm missing: the test skips).
QImage paginaPdf(const QString& pdf, int pagina = 1, int dpi = 50);
// The text of a PDF file as pdftotext lays it out (pages separated by form feeds).
QString testoPdf(const QString& pdf);
// The number of pages of a PDF file (pdfinfo), 0 when it cannot be read.
int paginePdf(const QString& pdf);

// LibreOffice opening the workbooks: every file of `files` converted to PDF into `outDir` by one
// call of soffice (which takes many seconds to start). An empty text when every file gave a
// PDF; else what went wrong, naming the files.
enum class Conversione { Fatta, SofficeAssente, Fallita };
Conversione convertiConLibreOffice(const QStringList& files, const QString& outDir, QString* errore);

// A workbook the test wrote, for the one conversion of the whole suite: copied into the suite's
// collection folder when it exists (ctest makes it before the tests and converts what it holds
// after them, see tests/conversione); nothing when the test runs alone.
void daConvertireConLibreOffice(const QString& file);

// VELK_WORKBOOKS_OUT names a folder that keeps the files the tests made, for a person to
// look at; empty when not set.
QString cartellaDaConservare();

}  // namespace velk::test
