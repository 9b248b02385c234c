#pragma once
// The printer: pictures fitted to a page and lines of text, on the default printer.
//
// A job is built as the program's printer object was driven (orientation, font, lines, a
// picture, the end of the document) and goes out whole at its end. When the setting
// print_pdf names a folder (VELK_PRINT_PDF; the tests set it), or when the machine has no
// printer, the job becomes a numbered PDF file ("stampa_0001.pdf", "stampa_0002.pdf" ...)
// in that folder, else in the folder "Stampe" of the program folder, so that what would
// have been printed can be looked at. Nothing waits for a printer that is not there: a
// job that cannot go out says why.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

namespace velk {

// The printers that the workbook windows list, and the default one. The spreadsheet engine
// prints its pages itself, as PDF, so its page setups need no installed printer: its one
// printer is "VELK PDF".
QStringList elencoStampanti();
QString stampantePredefinita();
// The default printer of the machine, which print jobs go to; empty when it has none.
QString stampanteDiSistema();

// The folder of the program folder where print jobs go as PDF files when the machine has
// no printer and print_pdf is not set.
inline const QString kCartellaStampe = QStringLiteral("Stampe");

enum class Orientamento { Verticale, Orizzontale };

// A picture on a page: upright when it is at least as tall as wide, else across.
Orientamento orientamentoPer(QSizeF immagine);
// The size at which a picture fills the printable area without changing its proportions:
// the full printable width when the picture is relatively wider than the area (or as wide),
// else the full printable height. An empty picture or area gives an empty size.
QSizeF adattaInPagina(QSizeF immagine, QSizeF stampabile);

// How a job ended. `errore` is a sentence for the user, empty when the job went out;
// `destinazione` is the printer's name or the PDF file written.
struct EsitoStampa {
    QString errore;
    QString destinazione;
    bool riuscita() const { return errore.isEmpty(); }
};

class LavoroStampa {
public:
    // `cartellaProgramma`: where the setting print_pdf is read and the folder "Stampe" lies.
    // `titolo` names the job in the printer's queue and the PDF's properties.
    explicit LavoroStampa(const QString& cartellaProgramma, const QString& titolo = {});
    ~LavoroStampa();
    LavoroStampa(const LavoroStampa&) = delete;
    LavoroStampa& operator=(const LavoroStampa&) = delete;

    // The orientation of the page being filled when nothing is on it yet, else of the pages
    // that follow. A job starts upright.
    void impostaOrientamento(Orientamento o);
    // The font of the lines that follow, by the name the program gives it ("courier New"),
    // in points.
    void impostaCarattere(const QString& famiglia, double punti);
    // One line at the left edge of the printable area, below the one before; a line that
    // does not fit on the page goes to the top of a new one.
    void stampaRiga(const QString& testo);
    // The picture at the top left corner of the printable area, as large as the area allows
    // without changing its proportions, the page set upright or across by its shape
    // (orientamentoPer, adattaInPagina). A picture without pixels fails the job.
    void stampaImmagineInPagina(const QImage& immagine);
    // Ends the page being filled; the next line or picture starts a new one.
    void nuovaPagina();

    // Ends the document and sends it to the printer or writes its PDF file. A job with
    // nothing drawn sends nothing and succeeds.
    EsitoStampa termina();

private:
    struct Dati;
    std::unique_ptr<Dati> d_;
};

// A picture alone on one page (LavoroStampa::stampaImmagineInPagina), sent at once.
EsitoStampa stampaImmagine(const QString& cartellaProgramma, const QImage& immagine, const QString& titolo = {});

}  // namespace velk
