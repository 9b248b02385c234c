/*
 * Collects a print job as a list of operations and then plays it onto a paged device in one go.
 * LavoroStampa records orientation, font, line, picture and page-break operations, along with the
 * first error met while the job is built. termina() hands the list to Disegno, which draws either
 * on the system's default printer or into a new numbered PDF in a folder. The PDF is used when a
 * setting names its folder, and otherwise only when there is no default printer. Disegno opens a
 * page only when something is drawn on it, and it starts a new page when the next line would not
 * fit.
 */
#include "platform/stampa.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <vector>

#include "platform/caratteri.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/impostazioni.h"
#include "platform/paths.h"

namespace velk {

QStringList elencoStampanti()
{
    // Only the built-in PDF printer is offered, under the name stampantePredefinita returns.
    return {stampantePredefinita()};
}

QString stampantePredefinita()
{
    return QStringLiteral("VELK PDF");
}

QString stampanteDiSistema()
{
    // The operating system's default printer name, empty when there is none.
    return QPrinterInfo::defaultPrinterName();
}

Orientamento orientamentoPer(QSizeF immagine)
{
    // A square image counts as portrait.
    return immagine.height() >= immagine.width() ? Orientamento::Verticale : Orientamento::Orizzontale;
}

QSizeF adattaInPagina(QSizeF immagine, QSizeF stampabile)
{
    // Any size that is zero or negative gives an empty size.
    if (immagine.width() <= 0 || immagine.height() <= 0 || stampabile.width() <= 0 || stampabile.height() <= 0)
        return {};
    const double rapporto = immagine.width() / immagine.height();
    // The image fills the full width when it is at least as wide, in proportion, as the area;
    // otherwise it fills the full height. For example, 400 x 300 in 190 x 277 gives 190 x 142.5.
    if (rapporto >= stampabile.width() / stampabile.height())
        return {stampabile.width(), stampabile.width() / rapporto};
    return {stampabile.height() * rapporto, stampabile.height()};
}

namespace {

// What a PDF page leaves unprinted at each edge: about what a printer cannot reach, so
// that a page looks as it would come out of one.
constexpr double kMarginePdfMm = 5.0;
// Dots per inch of the PDF device; Disegno's coordinates are in these dots.
constexpr int kRisoluzionePdf = 600;

// One step of a job; tipo says which of the other fields count.
struct Operazione {
    enum class Tipo { Orientamento, Carattere, Riga, Immagine, NuovaPagina };
    explicit Operazione(Tipo t) : tipo(t) {}
    Tipo tipo;
    Orientamento orientamento = Orientamento::Verticale;
    QString testo;  // the line, or the font's family
    double punti = 0;
    QImage immagine;
};

QPageLayout::Orientation comeQt(Orientamento o)
{
    return o == Orientamento::Orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Paints the operations of a job on a paged device. A page is begun only when something is
// drawn on it, so that an orientation chosen before its first line or picture is its own.
class Disegno {
public:
    explicit Disegno(QPagedPaintDevice& dispositivo) : dev_(dispositivo) {}

    // Runs the steps in order and stops at the first that fails. Orientation and font only change
    // state for what follows. The painter is ended only if a page was begun, so a job with nothing
    // drawn succeeds without output.
    bool esegui(const std::vector<Operazione>& operazioni)
    {
        for (const Operazione& op : operazioni) {
            switch (op.tipo) {
            case Operazione::Tipo::Orientamento:
                orientamento_ = op.orientamento;
                break;
            case Operazione::Tipo::Carattere:
                carattere_ = QFont(famigliaFisica(op.testo));
                carattere_.setStyleHint(QFont::TypeWriter);
                carattere_.setPointSizeF(op.punti);
                break;
            case Operazione::Tipo::NuovaPagina:
                // Only closes the current page. The next line or picture opens a new one, so
                // several page breaks in a row make no blank pages.
                paginaAperta_ = false;
                break;
            case Operazione::Tipo::Riga:
                if (!riga(op.testo)) return false;
                break;
            case Operazione::Tipo::Immagine:
                if (!immagine(op.immagine)) return false;
                break;
            }
        }
        return !iniziato_ || p_.end();
    }

private:
    // The orientation is set before begin or newPage so that it applies to the page being started.
    // The first page comes from begin, later ones from newPage.
    bool apriPagina()
    {
        if (paginaAperta_) return true;
        dev_.setPageOrientation(comeQt(orientamento_));
        if (!iniziato_) {
            if (!p_.begin(&dev_)) return false;
            iniziato_ = true;
        } else if (!dev_.newPage()) {
            return false;
        }
        paginaAperta_ = true;
        y_ = 0;
        return true;
    }

    bool riga(const QString& testo)
    {
        if (!apriPagina()) return false;
        const QFontMetricsF fm(carattere_, &dev_);
        // A line that does not fit starts a new page, but only when the page already has lines
        // above it. An oversized line is therefore still drawn at the top instead of paging
        // forever.
        if (y_ > 0 && y_ + fm.height() > dev_.height()) {
            paginaAperta_ = false;
            if (!apriPagina()) return false;
        }
        // An empty line draws nothing yet still advances y_, leaving a blank line.
        if (!testo.isEmpty()) {
            p_.setFont(carattere_);
            p_.setPen(Qt::black);
            p_.drawText(QPointF(0, y_ + fm.ascent()), testo);
        }
        y_ += fm.lineSpacing();
        return true;
    }

    bool immagine(const QImage& img)
    {
        if (!apriPagina()) return false;
        // The image is drawn at the top-left of the page and scaled to fit it whole; y_ is not
        // moved.
        const QSizeF misura = adattaInPagina(QSizeF(img.size()), QSizeF(dev_.width(), dev_.height()));
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        p_.drawImage(QRectF(QPointF(0, 0), misura), img);
        return true;
    }

    QPagedPaintDevice& dev_;
    QPainter p_;
    bool iniziato_ = false;
    bool paginaAperta_ = false;
    Orientamento orientamento_ = Orientamento::Verticale;
    QFont carattere_{famigliaFisica(QStringLiteral("Arial"))};
    double y_ = 0;
};

// The next free number of the folder's PDF jobs: one past the highest there.
QString prossimoFilePdf(const QString& cartella)
{
    // Names are matched without regard to case, so stampa_0012.pdf counts as 12. The new name is
    // padded to at least four digits: with 0007 and 12 present the next is stampa_0013.pdf.
    static const QRegularExpression numerato(QStringLiteral("^stampa_(\\d+)\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    qlonglong massimo = 0;
    for (const QString& nome : elencaFile(cartella, QStringLiteral("stampa_*.pdf"))) {
        const auto m = numerato.match(nome);
        if (m.hasMatch()) massimo = std::max(massimo, m.captured(1).toLongLong());
    }
    return unisci(cartella, QStringLiteral("stampa_%1.pdf").arg(massimo + 1, 4, 10, QLatin1Char('0')));
}

EsitoStampa suPdf(const QString& cartella, const QString& titolo, const std::vector<Operazione>& operazioni)
{
    const QString assoluta = QDir(cartella).absolutePath();
    // The folder is made first, so an unusable folder fails before anything is rendered.
    if (!QDir().mkpath(assoluta))
        return {messaggioOperazioneFile(QStringLiteral("creare la cartella delle stampe"), assoluta,
                                        err::percorso_non_trovato),
                {}};
    QBuffer buffer;
    // The PDF is rendered into memory. The inner scope ends the writer before the buffer's bytes
    // are read.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kRisoluzionePdf);
        pdf.setTitle(titolo);
        pdf.setCreator(QStringLiteral("VELK"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginePdfMm, kMarginePdfMm, kMarginePdfMm, kMarginePdfMm),
                                      QPageLayout::Millimeter));
        Disegno disegno(pdf);
        if (!disegno.esegui(operazioni))
            return {QStringLiteral(" Non è stato possibile preparare la stampa."), {}};
    }
    // The file name is picked only after rendering has succeeded.
    const QString file = prossimoFilePdf(assoluta);
    const int e = scriviByte(file, buffer.data());
    if (e != err::nessuno) return {messaggioOperazioneFile(QStringLiteral("scrivere la stampa"), file, e), {}};
    return {{}, file};
}

EsitoStampa suStampante(const QPrinterInfo& info, const QString& titolo, const std::vector<Operazione>& operazioni)
{
    // HighResolution makes the device work at the printer's own resolution.
    QPrinter stampante(info, QPrinter::HighResolution);
    stampante.setDocName(titolo);
    const QString nome = info.printerName();
    if (!stampante.isValid())
        return {QStringLiteral(" La stampante \"%1\" non è disponibile: la stampa non è stata fatta.").arg(nome), {}};
    Disegno disegno(stampante);
    // An error state of the printer after the job counts as failure, as does a failure while
    // painting.
    if (!disegno.esegui(operazioni) || stampante.printerState() == QPrinter::Error)
        return {QStringLiteral(" La stampante \"%1\" ha segnalato un errore: la stampa non è stata fatta.").arg(nome),
                {}};
    return {{}, nome};
}

}  // namespace

struct LavoroStampa::Dati {
    QString cartellaProgramma;
    QString titolo;
    std::vector<Operazione> operazioni;
    bool disegna = false;  // some line or picture is in the job
    QString errore;        // the first fault found while the job was built
};

LavoroStampa::LavoroStampa(const QString& cartellaProgramma, const QString& titolo) : d_(std::make_unique<Dati>())
{
    d_->cartellaProgramma = cartellaProgramma;
    // An empty title becomes VELK.
    d_->titolo = titolo.isEmpty() ? QStringLiteral("VELK") : titolo;
}

LavoroStampa::~LavoroStampa() = default;

void LavoroStampa::impostaOrientamento(Orientamento o)
{
    Operazione op(Operazione::Tipo::Orientamento);
    op.orientamento = o;
    d_->operazioni.push_back(std::move(op));
}

void LavoroStampa::impostaCarattere(const QString& famiglia, double punti)
{
    Operazione op(Operazione::Tipo::Carattere);
    op.testo = famiglia;
    // A size of zero or less becomes 10 points.
    op.punti = punti > 0 ? punti : 10;
    d_->operazioni.push_back(std::move(op));
}

void LavoroStampa::stampaRiga(const QString& testo)
{
    Operazione op(Operazione::Tipo::Riga);
    op.testo = testo;
    d_->operazioni.push_back(std::move(op));
    d_->disegna = true;
}

void LavoroStampa::stampaImmagineInPagina(const QImage& immagine)
{
    // An unusable image adds nothing and records only the first error of the job, which termina()
    // then reports.
    if (immagine.isNull() || immagine.width() <= 0 || immagine.height() <= 0) {
        if (d_->errore.isEmpty()) d_->errore = QStringLiteral(" Non c'è nessuna immagine da stampare.");
        return;
    }
    // The orientation is queued before the picture, and it takes effect only if the picture opens
    // a new page.
    impostaOrientamento(orientamentoPer(QSizeF(immagine.size())));
    Operazione op(Operazione::Tipo::Immagine);
    op.immagine = immagine;
    d_->operazioni.push_back(std::move(op));
    d_->disegna = true;
}

void LavoroStampa::nuovaPagina()
{
    d_->operazioni.push_back(Operazione(Operazione::Tipo::NuovaPagina));
}

EsitoStampa LavoroStampa::termina()
{
    std::vector<Operazione> operazioni;
    // The job's steps, drawing flag and error are taken out, which leaves the job empty for reuse.
    operazioni.swap(d_->operazioni);
    const bool disegna = std::exchange(d_->disegna, false);
    const QString errore = std::exchange(d_->errore, QString());
    // A recorded error means nothing is printed. A job with no line or picture returns an empty
    // result.
    if (!errore.isEmpty()) return {errore, {}};
    if (!disegna) return {};

    // A PDF folder in the settings sends the job to PDF. Otherwise the system's default printer is
    // used. Without one, the job goes to the prints folder under the program folder, if a program
    // folder is known.
    QString cartella = impostazione(d_->cartellaProgramma, chiave::stampaPdf);
    if (cartella.isEmpty()) {
        const QPrinterInfo predefinita = QPrinterInfo::printerInfo(stampanteDiSistema());
        if (!predefinita.isNull()) return suStampante(predefinita, d_->titolo, operazioni);
        if (d_->cartellaProgramma.isEmpty())
            return {QStringLiteral(" Non c'è nessuna stampante installata: la stampa non è stata fatta."), {}};
        cartella = unisci(d_->cartellaProgramma, kCartellaStampe);
    }
    return suPdf(cartella, d_->titolo, operazioni);
}

EsitoStampa stampaImmagine(const QString& cartellaProgramma, const QImage& immagine, const QString& titolo)
{
    // Prints one image on one page, fitted and oriented to it.
    LavoroStampa lavoro(cartellaProgramma, titolo);
    lavoro.stampaImmagineInPagina(immagine);
    return lavoro.termina();
}

}  // namespace velk
