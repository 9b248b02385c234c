#include "pagine_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// Words whose middles lie within one another's height stand on one line.
std::vector<RigaPdf> inRighe(std::vector<ParolaPdf> parole)
{
    std::sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        return a.y0 + a.y1 < b.y0 + b.y1;
    });
    std::vector<RigaPdf> righe;
    for (const ParolaPdf& p : parole) {
        const double mezzo = (p.y0 + p.y1) / 2;
        if (!righe.empty()) {
            RigaPdf& r = righe.back();
            const double mezzoRiga = (r.y0 + r.y1) / 2;
            if ((mezzo >= r.y0 && mezzo <= r.y1) || (mezzoRiga >= p.y0 && mezzoRiga <= p.y1)) {
                r.parole.push_back(p);
                r.y0 = std::min(r.y0, p.y0);
                r.y1 = std::max(r.y1, p.y1);
                continue;
            }
        }
        righe.push_back(RigaPdf{{p}, p.y0, p.y1});
    }
    for (RigaPdf& r : righe)
        std::sort(r.parole.begin(), r.parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) { return a.x0 < b.x0; });
    return righe;
}

}  // namespace

std::vector<PaginaPdf> leggiPaginePdf(const QString& pdf, QString* errore)
{
    QString e;
    const QString html = esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &e);
    if (!e.isEmpty()) {
        if (errore) *errore = e;
        return {};
    }
    std::vector<PaginaPdf> pagine;
    std::vector<ParolaPdf> parole;
    auto chiudi = [&] {
        if (pagine.empty()) return;
        pagine.back().righe = inRighe(std::move(parole));
        parole.clear();
    };
    static const QRegularExpression tag(QStringLiteral("<(page|word)([^>]*)>([^<]*)"));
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
            w.x0 = attributo(m.captured(2), QStringLiteral("xMin")).toDouble();
            w.y0 = attributo(m.captured(2), QStringLiteral("yMin")).toDouble();
            w.x1 = attributo(m.captured(2), QStringLiteral("xMax")).toDouble();
            w.y1 = attributo(m.captured(2), QStringLiteral("yMax")).toDouble();
            parole.push_back(w);
        }
    }
    chiudi();
    return pagine;
}

RegolePagine regoleClassifiche()
{
    RegolePagine r;
    r.piede = QRegularExpression(QStringLiteral("^VELK \\d{4} - |pag\\. \\d+ di \\d+$"));
    r.legenda = QRegularExpression(QStringLiteral("^\\( \\* = QSO Error \\)$|^Fattore moltiplicativo"));
    // The banners are written in runs of two sizes: their big initials stand as words of their own.
    r.inizioTitolo = QRegularExpression(QStringLiteral("^V ?E\\.L\\.K\\.|^Co ?ppa A ?ttivit. M ?ensile$"));
    r.chiusura = QRegularExpression(QStringLiteral("^Totale"));
    r.titolo = QRegularExpression(
        QStringLiteral("^(Category|Categoria|Classifica|Info VeLK:)|^n° Call|^Pos\\b|^N°|^n°|Low Power|High Power|"
                       "^Monthly Results of |^Rank sections in detail |^MHz M CAT "));
    return r;
}

TipoRiga tipoRiga(const RigaPdf& riga, const RegolePagine& regole)
{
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
        double cimaPiede = 1e9, fondoTabella = -1;
        int righeTabella = 0;
        std::vector<TipoRiga> contenuto;  // the lines above the footer, top to bottom
        for (const RigaPdf& r : p.righe) {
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
                if (righeTabella == 0 && contenuto.size() == 1 && !regole.chiusura.pattern().isEmpty() &&
                    regole.chiusura.match(r.testo()).hasMatch())
                    difetti << pagina + QStringLiteral("the closing row \"%1\" of a block opens the page").arg(r.testo());
                ++righeTabella;
            }
        }
        if (fondoTabella >= 0 && cimaPiede < 1e9 && cimaPiede <= fondoTabella)
            difetti << pagina + QStringLiteral("the footer (from %1 pt) over the table (down to %2 pt)")
                                    .arg(cimaPiede, 0, 'f', 1)
                                    .arg(fondoTabella, 0, 'f', 1);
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

QString soloIlFoglio(const QString& xlsx, const QString& foglio, const QString& cartella, const QString& nome)
{
    // The system's own python first: a version manager's shim costs a second at every call.
    QString python = QStringLiteral("/usr/bin/python3");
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
    QDir().mkpath(cartella);
    const QString script = QDir(cartella).filePath(QStringLiteral("solo_il_foglio.py"));
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(kScript);
    f.close();
    const QString destinazione = QDir(cartella).filePath(nome);
    QString errore;
    esegui(python, {script, xlsx, foglio, destinazione}, &errore);
    return errore.isEmpty() ? destinazione : QString();
}

}  // namespace velk::test
