/*
 * Reads a PDF's words with their boxes from pdftotext -bbox and groups them into lines by height.
 * tipoRiga sorts each line into footer, legend, title start, title or table row, and
 * difettiPagine, difettiLettura and difettiCorpoParole turn layout and type-size faults into one
 * text each. soloParoleVisibili and bordiCella work on a rendered image of the page instead: the
 * first drops words no ink shows, the second finds the borders of the cell around a word.
 * soloIlFoglio writes and runs a python script that cuts a workbook down to one sheet.
 */
#include "pagine_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "strumenti_esterni.h"

namespace velk::test {

QString RigaPdf::testo() const
{
    QStringList t;
    for (const ParolaPdf& p : parole) t << p.testo;
    return t.join(QLatin1Char(' '));
}

namespace {

QString attributo(const QString& tag, const QString& nome)
{
    const QRegularExpression re(nome + QStringLiteral("=\"([^\"]*)\""));
    return re.match(tag).captured(1);
}

QString senzaEntita(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // &amp; is replaced last, so a text holding &amp;lt; becomes &lt; and not <.
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// Words whose middles lie within one another's height stand on one line.
std::vector<RigaPdf> inRighe(std::vector<ParolaPdf> parole)
{
    // Sorting by y0 + y1 orders words by their middles from top to bottom, with the division left
    // out; each word is then compared only with the last line built.
    std::sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        return a.y0 + a.y1 < b.y0 + b.y1;
    });
    std::vector<RigaPdf> righe;
    for (const ParolaPdf& p : parole) {
        const double mezzo = (p.y0 + p.y1) / 2;
        if (!righe.empty()) {
            RigaPdf& r = righe.back();
            const double mezzoRiga = (r.y0 + r.y1) / 2;
            // A word joins the last line when its middle falls within that line's height, or the
            // line's middle falls within the word's height, so a tall initial still shares a line
            // with smaller text beside it; the line then grows to cover the word.
            if ((mezzo >= r.y0 && mezzo <= r.y1) || (mezzoRiga >= p.y0 && mezzoRiga <= p.y1)) {
                r.parole.push_back(p);
                r.y0 = std::min(r.y0, p.y0);
                r.y1 = std::max(r.y1, p.y1);
                continue;
            }
        }
        // Otherwise the word opens a new line of its own height.
        righe.push_back(RigaPdf{{p}, p.y0, p.y1});
    }
    // Words went in by height, so each line is sorted by x0 to read left to right.
    for (RigaPdf& r : righe)
        std::sort(r.parole.begin(), r.parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) { return a.x0 < b.x0; });
    return righe;
}

}  // namespace

std::vector<PaginaPdf> leggiPaginePdf(const QString& pdf, QString* errore)
{
    QString e;
    // Any error text from esegui counts as a failure: no pages come back, and errore, when given,
    // receives that text.
    const QString html = esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &e);
    if (!e.isEmpty()) {
        if (errore) *errore = e;
        return {};
    }
    std::vector<PaginaPdf> pagine;
    std::vector<ParolaPdf> parole;
    // chiudi turns the words gathered since the last page tag into that page's lines; words met
    // before the first page tag are not cleared and end up on the first page.
    auto chiudi = [&] {
        if (pagine.empty()) return;
        pagine.back().righe = inRighe(std::move(parole));
        parole.clear();
    };
    // Each match is a page or word tag, its attributes, and the text up to the next tag, so a
    // word's text is its element content.
    static const QRegularExpression tag(QStringLiteral("<(page|word)([^>]*)>([^<]*)"));
    static const QRegularExpression parola(
        QStringLiteral("xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\""));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == QLatin1String("page")) {
            chiudi();
            PaginaPdf p;
            p.larghezza = attributo(m.captured(2), QStringLiteral("width")).toDouble();
            p.altezza = attributo(m.captured(2), QStringLiteral("height")).toDouble();
            pagine.push_back(p);
        } else {
            ParolaPdf w;
            w.testo = senzaEntita(m.captured(3));
            // The coordinates are expected in the order xMin, yMin, xMax, yMax; a word whose
            // attributes do not match that order gets zeros.
            const QRegularExpressionMatch a = parola.match(m.capturedView(2));
            w.x0 = a.capturedView(1).toDouble();
            w.y0 = a.capturedView(2).toDouble();
            w.x1 = a.capturedView(3).toDouble();
            w.y1 = a.capturedView(4).toDouble();
            parole.push_back(w);
        }
    }
    // The last page has no later page tag to close it, so it is closed here.
    chiudi();
    return pagine;
}

RegolePagine regoleClassifiche()
{
    RegolePagine r;
    // A footer is either a line that begins with VELK, four digits and a dash, or a line that ends
    // in pag. N di M.
    r.piede = QRegularExpression(QStringLiteral("^VELK \\d{4} - |pag\\. \\d+ di \\d+$"));
    r.legenda = QRegularExpression(QStringLiteral("^\\( \\* = QSO Error \\)$|^Fattore moltiplicativo|^multiplicative factor"));
    // The banners are written in runs of two sizes: their big initials stand as words of their own.
    r.inizioTitolo = QRegularExpression(QStringLiteral("^V ?E\\.L\\.K\\.|^Co ?ppa A ?ttivit. M ?ensile$"));
    r.chiusura = QRegularExpression(QStringLiteral("^Totale"));
    r.titolo = QRegularExpression(
        QStringLiteral("^(Category|Categoria|Classifica|Info VeLK:)|^n° Call|^Pos\\b|^N°|^n°|Low Power|High Power|"
                       "^Monthly Results of |^Rank sections in detail |^MHz M CAT "));
    r.intestazioni = QRegularExpression(QStringLiteral("^n° (Call|Sektionen|Sezione)\\b|^Pos Call\\b|^MHz M CAT\\b"));
    // Accepts a plain call such as HB9ABC with an optional suffix after a slash, or a call with a
    // prefix before a slash, such as DL/HB9ABC.
    r.call = QRegularExpression(QStringLiteral("^[A-Z0-9]{1,4}[0-9][A-Z]{1,4}(/[A-Z0-9]{1,4})?$|^[A-Z0-9]{1,3}/[A-Z0-9]{1,3}[0-9][A-Z]{1,4}(/[A-Z0-9]{1,2})?$"));
    return r;
}

TipoRiga tipoRiga(const RigaPdf& riga, const RegolePagine& regole)
{
    // The first rule that matches wins, in this order, so a line that matches both the footer and
    // a title rule is a footer; a line that matches no rule is a table row.
    const QString t = riga.testo();
    if (regole.piede.match(t).hasMatch()) return TipoRiga::piede;
    if (regole.legenda.match(t).hasMatch()) return TipoRiga::legenda;
    if (regole.inizioTitolo.match(t).hasMatch()) return TipoRiga::inizioTitolo;
    if (regole.titolo.match(t).hasMatch()) return TipoRiga::titolo;
    return TipoRiga::tabella;
}

QStringList difettiPagine(const std::vector<PaginaPdf>& pagine, const RegolePagine& regole)
{
    QStringList difetti;
    for (size_t i = 0; i < pagine.size(); ++i) {
        const QString pagina = QStringLiteral("page %1 of %2: ").arg(i + 1).arg(pagine.size());
        const PaginaPdf& p = pagine[i];
        // cimaPiede keeps the highest top of any footer line and fondoTabella the lowest bottom of
        // any other line; 1e9 and -1 mean none was seen.
        double cimaPiede = 1e9, fondoTabella = -1;
        int righeTabella = 0;
        std::vector<TipoRiga> contenuto;  // the lines above the footer, top to bottom
        for (const RigaPdf& r : p.righe) {
            // A word holding ## is reported along with its whole line, such as "###" in "3 HB9ABC
            // ###".
            for (const ParolaPdf& w : r.parole)
                if (w.testo.contains(QLatin1String("##")))
                    difetti << pagina + QStringLiteral("\"%1\" in \"%2\"").arg(w.testo, r.testo());
            const TipoRiga tipo = tipoRiga(r, regole);
            if (tipo == TipoRiga::piede) {
                cimaPiede = std::min(cimaPiede, r.y0);
                continue;
            }
            fondoTabella = std::max(fondoTabella, r.y1);
            contenuto.push_back(tipo);
            if (tipo == TipoRiga::tabella) {
                // The chiusura check is made only when a rule is set, and only for a table row
                // that is the first non-footer line of the page: a page opening on "Totale ..." is
                // a fault, but the same row under a title is not.
                if (righeTabella == 0 && contenuto.size() == 1 && !regole.chiusura.pattern().isEmpty() &&
                    regole.chiusura.match(r.testo()).hasMatch())
                    difetti << pagina + QStringLiteral("the closing row \"%1\" of a block opens the page").arg(r.testo());
                ++righeTabella;
            }
        }
        // Both must have been seen. Since y grows downwards, a footer whose top is at 780 pt over
        // table text reaching 790 pt is a fault, and so is a tie, while a top at 800 pt is not.
        if (fondoTabella >= 0 && cimaPiede < 1e9 && cimaPiede <= fondoTabella)
            difetti << pagina + QStringLiteral("the footer (from %1 pt) over the table (down to %2 pt)")
                                    .arg(cimaPiede, 0, 'f', 1)
                                    .arg(fondoTabella, 0, 'f', 1);
        // A page with no table row is reported once, and the checks below, which need rows, are
        // skipped for it.
        if (righeTabella == 0) {
            difetti << pagina + QStringLiteral("no row of a table (%1 lines of titles, legends, footers)").arg(p.righe.size());
            continue;
        }
        // The last line above the footer, legends aside, is a row.
        for (auto it = contenuto.rbegin(); it != contenuto.rend(); ++it) {
            if (*it == TipoRiga::legenda) continue;
            if (*it != TipoRiga::tabella) difetti << pagina + QStringLiteral("a block title at the foot of the page");
            break;
        }
        // A block's title is followed by rows before the next block's title starts.
        bool titoloSenzaRighe = false;
        // Only a banner line opens a block, and plain title lines leave the flag as it is, so a
        // banner, its title and its headings with no row before the next banner make one fault.
        for (TipoRiga t : contenuto) {
            if (t == TipoRiga::inizioTitolo) {
                if (titoloSenzaRighe) difetti << pagina + QStringLiteral("a block title without rows under it");
                titoloSenzaRighe = true;
            } else if (t == TipoRiga::tabella) {
                titoloSenzaRighe = false;
            }
        }
    }
    return difetti;
}

double corpoRiga(const RigaPdf& riga, double arial8)
{
    double corpo = 0;
    // A line's size is that of its tallest word, so one large word lifts the whole line; a line
    // with no words gives 0.
    for (const ParolaPdf& p : riga.parole) corpo = std::max(corpo, corpoParola(p, arial8));
    return corpo;
}

double corpoParola(const ParolaPdf& parola, double arial8)
{
    // The height is scaled so that Arial 8 reads as 8: with the default arial8, a word 8.9 pt high
    // gives 8.0 and one 6.675 pt high gives 6.0.
    return (parola.y1 - parola.y0) * 8.0 / arial8;
}

QStringList difettiCorpoParole(const PaginaPdf& pagina, double minimoCifre, double minimoTesto, double arial8)
{
    // A figure is an optional sign, then a digit, then digits, points or commas, then an optional
    // per cent sign: 1.234, -5 and 12% count as figures, HB9 does not.
    static const QRegularExpression cifra(QStringLiteral("^[-+]?\\d[\\d.,]*%?$"));
    QStringList difetti;
    for (const RigaPdf& r : pagina.righe)
        for (const ParolaPdf& p : r.parole) {
            const bool figura = cifra.match(p.testo).hasMatch();
            const double corpo = corpoParola(p, arial8);
            if (corpo < (figura ? minimoCifre : minimoTesto) - 0.02)  // what the measure rounds
                difetti << QStringLiteral("%1 \"%2\" printed at %3 pt")
                               .arg(figura ? QStringLiteral("figure") : QStringLiteral("text"), p.testo)
                               .arg(corpo, 0, 'f', 2);
        }
    return difetti;
}

bool rigaDiStazione(const RigaPdf& riga, const RegolePagine& regole)
{
    // Footers, legends and titles are never station rows, and the first word must parse whole as
    // an integer: 12 qualifies, while 12. and 1st do not.
    if (riga.parole.empty() || tipoRiga(riga, regole) != TipoRiga::tabella) return false;
    bool numero = false;
    riga.parole.front().testo.toInt(&numero);
    if (!numero) return false;
    return std::any_of(riga.parole.begin(), riga.parole.end(),
                       [&](const ParolaPdf& p) { return regole.call.match(p.testo).hasMatch(); });
}

QStringList difettiLettura(const std::vector<PaginaPdf>& pagine, const RegolePagine& regole, double minimo, double arial8)
{
    QStringList difetti;
    for (size_t i = 0; i < pagine.size(); ++i) {
        const QString pagina = QStringLiteral("page %1 of %2: ").arg(i + 1).arg(pagine.size());
        // The pointers aim into pagine[i].righe, which this loop only reads, so they stay valid.
        std::vector<const RigaPdf*> righe;  // the lines above the footer
        for (const RigaPdf& r : pagine[i].righe)
            if (tipoRiga(r, regole) != TipoRiga::piede) righe.push_back(&r);
        const auto intestazione = [&](const RigaPdf* r) { return regole.intestazioni.match(r->testo()).hasMatch(); };
        // prima is the index of the first station row among the lines above the footer, -1 while
        // none is found; piccole counts the station rows below minimo, and piuPiccola keeps the
        // smallest size among them.
        int prima = -1, piccole = 0;
        double piuPiccola = 1e9;
        for (size_t k = 0; k < righe.size(); ++k) {
            if (!rigaDiStazione(*righe[k], regole)) continue;
            if (prima < 0) prima = int(k);
            const double corpo = corpoRiga(*righe[k], arial8);
            if (corpo < minimo - 0.02) {  // what the measure rounds
                ++piccole;
                piuPiccola = std::min(piuPiccola, corpo);
            }
        }
        if (piccole > 0)
            difetti << pagina + QStringLiteral("%1 station rows printed at %2 pt").arg(piccole).arg(piuPiccola, 0, 'f', 2);
        if (prima < 0) continue;
        // Headings are looked for only above the first station row, so headings printed below it
        // do not count.
        if (std::none_of(righe.begin(), righe.begin() + prima, intestazione))
            difetti << pagina + QStringLiteral("station rows without headings above them, from \"%1\"").arg(righe[size_t(prima)]->testo());
        // A page that goes on with a block opens with its headings (their words of two lines
        // a little above and below) and its station rows, no title of its own: it holds more
        // than the tail of the block.
        const auto h = std::find_if(righe.begin(), righe.begin() + prima, intestazione);
        if (h == righe.begin() + prima) continue;
        // The page goes on with a block only when every line above the first station row overlaps
        // the height of the heading line, so those lines can only be the headings' own two-line
        // words; a title above the headings makes the page one of its own.
        const bool continua = std::all_of(righe.begin(), righe.begin() + prima, [&](const RigaPdf* r) {
            return r->y0 < (*h)->y1 && (*h)->y0 < r->y1;
        });
        if (!continua) continue;
        int coda = 0;
        // From the first station row down, station rows are counted until the first title, legend,
        // heading or closing row, which ends the tail of the block.
        for (size_t k = size_t(prima); k < righe.size(); ++k) {
            const TipoRiga t = tipoRiga(*righe[k], regole);
            if (t != TipoRiga::tabella || intestazione(righe[k]) || regole.chiusura.match(righe[k]->testo()).hasMatch())
                break;
            if (rigaDiStazione(*righe[k], regole)) ++coda;
        }
        // Three station rows or fewer in that tail is a fault; four pass.
        if (coda <= 3)
            difetti << pagina + QStringLiteral("only %1 station rows of a block begun on the page before").arg(coda);
    }
    return difetti;
}

namespace {

bool scuro(QRgb c, int soglia)
{
    return qGray(c) < soglia;
}

}  // namespace

void soloParoleVisibili(const QString& pdf, std::vector<PaginaPdf>& pagine, size_t indice)
{
    // At 72 dpi one pixel is one point, so k is 1 and the word boxes index the image directly.
    constexpr int kDpi = 72;
    const QImage img = paginaPdf(pdf, int(indice) + 1, kDpi);
    // A null image or an index past the pages leaves the pages as they were.
    if (img.isNull() || indice >= pagine.size()) return;
    const double k = kDpi / 72.0;
    auto& righe = pagine[indice].righe;
    for (RigaPdf& r : righe) {
        std::vector<ParolaPdf> visibili;
        for (const ParolaPdf& p : r.parole) {
            bool inchiostro = false;
            // A word is kept once any pixel in its box, edges included, is darker than grey 200;
            // coordinates outside the image are skipped.
            for (int y = int(p.y0 * k); y <= int(p.y1 * k) && !inchiostro; ++y)
                for (int x = int(p.x0 * k); x <= int(p.x1 * k) && !inchiostro; ++x)
                    if (img.valid(x, y) && scuro(img.pixel(x, y), 200)) inchiostro = true;
            if (inchiostro) visibili.push_back(p);
        }
        r.parole = std::move(visibili);
        // The line's height is rebuilt from the words kept; a line left with no words keeps 1e9
        // and -1 and is removed below.
        r.y0 = 1e9;
        r.y1 = -1;
        for (const ParolaPdf& p : r.parole) {
            r.y0 = std::min(r.y0, p.y0);
            r.y1 = std::max(r.y1, p.y1);
        }
    }
    righe.erase(std::remove_if(righe.begin(), righe.end(), [](const RigaPdf& r) { return r.parole.empty(); }), righe.end());
}

BordiCella bordiCella(const QImage& img, double dpi, const ParolaPdf& w)
{
    // k turns page points into pixels: at 144 dpi k is 2, so a word whose top is at 100 pt starts
    // on pixel row 200, and the borders found are divided back by k.
    const double k = dpi / 72.0;
    // A row or column counts as a line only when every pixel along it is inside the image and
    // darker than grey 200; a single light pixel breaks it.
    const auto riga = [&](int py, int x0, int x1) {
        for (int px = x0; px <= x1; ++px)
            if (!img.valid(px, py) || !scuro(img.pixel(px, py), 200)) return false;
        return true;
    };
    const auto colonna = [&](int px, int y0, int y1) {
        for (int py = y0; py <= y1; ++py)
            if (!img.valid(px, py) || !scuro(img.pixel(px, py), 200)) return false;
        return true;
    };
    BordiCella b;
    const double x = (w.x0 + w.x1) / 2, y = (w.y0 + w.y1) / 2;
    const int cx = int(x * k), cy = int(y * k);
    // dx reaches about 1.5 pt to each side of the middle, and dy 40 % of the word's height above
    // and below its middle; each is at least one pixel.
    const int dx = std::max(1, int(1.5 * k)), dy = std::max(1, int(0.4 * (w.y1 - w.y0) * k));
    // The search goes upward from just above the word's top, and the first full dark row is the
    // top border.
    for (int py = int(w.y0 * k) - 1; py >= 0; --py)
        if (riga(py, cx - dx, cx + dx)) {
            b.sopra = py / k;
            break;
        }
    for (int py = int(w.y1 * k) + 1; py < img.height(); ++py)
        if (riga(py, cx - dx, cx + dx)) {
            // The bottom and right borders are given at the far edge of their pixel, hence the + 1
            // before dividing.
            b.sotto = (py + 1) / k;
            break;
        }
    // Each side search starts at the word's middle column, and a column counts only when it is
    // dark both across the middle band and along the word's whole height, plus one pixel above and
    // below.
    for (int px = cx; px >= 0; --px)
        if (colonna(px, cy - dy, cy + dy) && colonna(px, int(w.y0 * k) - 1, int(w.y1 * k) + 1)) {
            b.sinistra = px / k;
            break;
        }
    for (int px = cx; px < img.width(); ++px)
        if (colonna(px, cy - dy, cy + dy) && colonna(px, int(w.y0 * k) - 1, int(w.y1 * k) + 1)) {
            b.destra = (px + 1) / k;
            break;
        }
    return b;
}

QString soloIlFoglio(const QString& xlsx, const QString& foglio, const QString& cartella, const QString& nome)
{
    // The system's own python first: a version manager's shim costs a second at every call.
    QString python = QStringLiteral("/usr/bin/python3");
    // When /usr/bin/python3 is not executable, PATH is searched instead; when neither is found, no
    // copy is made and an empty text comes back.
    if (!QFileInfo(python).isExecutable()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) return {};
    // The workbook's part that lists the sheets is rewritten to list the one asked for alone,
    // with its print areas, and the links to the other sheets go: an office suite opens just
    // that sheet (a hidden one would still be read whole, and its print areas printed). The
    // other parts are copied as they are; those no link reaches are left unread.
    static const char* const kScript = R"PY(
import re, sys, zipfile
src, sheet, dst = sys.argv[1], sys.argv[2], sys.argv[3]
zin = zipfile.ZipFile(src)
items = [(item, zin.read(item.filename)) for item in zin.infolist()]
parts = dict((item.filename, data) for item, data in items)
text = parts["xl/workbook.xml"].decode("utf-8")
tags = re.findall(r'<sheet [^>]*/>', text)
names = [re.search(r' name="([^"]*)"', t).group(1).replace("&amp;", "&") for t in tags]
index = names.index(sheet)
gone = [re.search(r' r:id="([^"]*)"', t).group(1) for i, t in enumerate(tags) if i != index]
kept = re.sub(r' state="[^"]*"', "", tags[index])
text = re.sub(r'<sheets>.*</sheets>', lambda m: "<sheets>" + kept + "</sheets>", text, flags=re.S)
def name(m):
    if int(m.group(1)) != index:
        return ""
    return m.group(0).replace('localSheetId="%s"' % m.group(1), 'localSheetId="0"', 1)
text = re.sub(r'<definedName [^>]*localSheetId="(\d+)"[^>]*>[^<]*</definedName>', name, text)
text = text.replace("<definedNames></definedNames>", "")
text = re.sub(r' (activeTab|firstSheet)="\d+"', "", text)
text = text.replace("<workbookView ", '<workbookView activeTab="0" firstSheet="0" ', 1)
parts["xl/workbook.xml"] = text.encode("utf-8")
rels = parts["xl/_rels/workbook.xml.rels"].decode("utf-8")
def link(m):
    return "" if re.search(r' Id="([^"]*)"', m.group(0)).group(1) in gone else m.group(0)
parts["xl/_rels/workbook.xml.rels"] = re.sub(r'<Relationship [^>]*/>', link, rels).encode("utf-8")
zout = zipfile.ZipFile(dst, "w", zipfile.ZIP_DEFLATED)
for item, data in items:
    zout.writestr(item, parts[item.filename])
zout.close()
)PY";
    // The script is written into cartella on every call and run from there; if it cannot be
    // written, an empty text comes back.
    QDir().mkpath(cartella);
    const QString script = QDir(cartella).filePath(QStringLiteral("solo_il_foglio.py"));
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(kScript);
    f.close();
    const QString destinazione = QDir(cartella).filePath(nome);
    QString errore;
    // The script receives the workbook, the sheet's name and the destination in that order; any
    // error text from esegui gives an empty text instead of the path.
    esegui(python, {script, xlsx, foglio, destinazione}, &errore);
    return errore.isEmpty() ? destinazione : QString();
}

}  // namespace velk::test
