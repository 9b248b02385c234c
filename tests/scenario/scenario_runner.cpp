#include "scenario_runner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "maps/tela_mappa.h"
#include "platform/dialogs.h"
#include "platform/liste_file.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "ricerca_nomi.h"
#include "platform/paths.h"
#include "shell/applicazione.h"

namespace velk {

namespace {

QString quoted(QString s)
{
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString flags(const QWidget* w)
{
    QString s = QStringLiteral(" enabled=%1 visible=%2").arg(w->isEnabled() ? 1 : 0).arg(w->isHidden() ? 0 : 1);
    // The back colour the program gave the control, where it gave one.
    const QColor fondo = w->property("velkSfondo").value<QColor>();
    if (fondo.isValid()) s += QStringLiteral(" back=") + fondo.name();
    return s;
}

QString describe(QObject* o)
{
    if (auto* t = qobject_cast<QTimer*>(o))
        return QStringLiteral("active=%1 interval=%2").arg(t->isActive() ? 1 : 0).arg(t->interval());
    if (auto* a = qobject_cast<QAction*>(o)) {
        QString s = QStringLiteral("text=") + quoted(a->text());
        if (a->isCheckable()) s += QStringLiteral(" checked=%1").arg(a->isChecked() ? 1 : 0);
        return s + QStringLiteral(" enabled=%1 visible=%2").arg(a->isEnabled() ? 1 : 0).arg(a->isVisible() ? 1 : 0);
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return QStringLiteral("(not a control)");
    QString s;
    if (auto* t = qobject_cast<TelaMappa*>(w)) {
        // A map canvas: what is drawn on it, in drawing order.
        const auto& elementi = t->disegno().elementi();
        s = QStringLiteral("items=%1").arg(elementi.size());
        for (const ElementoDisegno& e : elementi) s += QStringLiteral("\n  ") + e.descrizione();
    } else if (auto* l = qobject_cast<QLabel*>(w)) s = QStringLiteral("text=") + quoted(l->text());
    else if (auto* e = qobject_cast<QLineEdit*>(w)) s = QStringLiteral("text=") + quoted(e->text());
    else if (auto* t = qobject_cast<QTextEdit*>(w)) s = QStringLiteral("text=") + quoted(t->toPlainText());
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) s = QStringLiteral("text=") + quoted(p->toPlainText());
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        s = QStringLiteral("text=") + quoted(b->text());
        if (b->isCheckable()) s += QStringLiteral(" checked=%1").arg(b->isChecked() ? 1 : 0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        s = QStringLiteral("text=") + quoted(c->currentText()) + QStringLiteral(" index=%1").arg(c->currentIndex());
        for (int i = 0; i < c->count(); ++i) s += QStringLiteral("\n  [%1] ").arg(i) + c->itemText(i);
    } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
        s = QStringLiteral("count=%1 selected=%2").arg(lw->count()).arg(lw->currentRow());
        for (int i = 0; i < lw->count(); ++i) s += QStringLiteral("\n  [%1] ").arg(i) + lw->item(i)->text();
    } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        // A grid: every row with its cells, "|" between them.
        s = QStringLiteral("rows=%1 columns=%2").arg(t->rowCount()).arg(t->columnCount());
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < t->columnCount(); ++c) celle << (t->item(r, c) ? t->item(r, c)->text() : QString());
            s += QStringLiteral("\n  [%1] ").arg(r) + celle.join(QLatin1Char('|'));
        }
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        // A list over a model, as a list box shows it.
        const QAbstractItemModel* m = v->model();
        s = QStringLiteral("count=%1 selected=%2").arg(m->rowCount()).arg(v->currentIndex().row());
        for (int i = 0; i < m->rowCount(); ++i) s += QStringLiteral("\n  [%1] ").arg(i) + m->index(i, 0).data().toString();
    } else if (auto* pb = qobject_cast<QProgressBar*>(w)) {
        s = QStringLiteral("value=%1").arg(pb->value());
    } else if (auto* sl = qobject_cast<QAbstractSlider*>(w)) {
        s = QStringLiteral("value=%1").arg(sl->value());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        s = QStringLiteral("text=") + quoted(g->title());
    } else {
        s = QStringLiteral("caption=") + quoted(w->windowTitle());
    }
    // Multi-line item lists keep the flags on the first line.
    const qsizetype nl = s.indexOf(QLatin1Char('\n'));
    if (nl >= 0) return s.left(nl) + flags(w) + s.mid(nl);
    return s + flags(w);
}

// A list that scrolls shows at least this many whole rows: fewer make it a peephole.
constexpr int kRigheMinime = 4;

// The part of `w` that its parents leave in view, in its own coordinates: a parent clips
// what reaches past its edges, up to the window or to the view of a scrolling area, whose
// content is meant to be scrolled to.
QRect parteVisibile(QWidget* w, QWidget* finestra)
{
    QRect r = w->rect();
    QPoint origine;  // w's origin in the coordinates of c
    for (QWidget* c = w; c != finestra && c->parentWidget(); c = c->parentWidget()) {
        QWidget* p = c->parentWidget();
        if (auto* a = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); a && a->viewport() == p) break;
        r = r.translated(c->pos()) & p->rect();
        origine += c->pos();
    }
    return r.translated(-origine);
}

// The rows of a list: how many show whole in its box, of how many.
QString righeTagliate(QAbstractItemView* v)
{
    const QAbstractItemModel* m = v->model();
    const int righe = m->rowCount();
    if (righe == 0) return {};
    if (qobject_cast<QTableView*>(v)) {
        // A grid shows all its cells: one that scrolls cuts rows or columns.
        const int altre = v->verticalScrollBar()->maximum(), piu = v->horizontalScrollBar()->maximum();
        if (altre == 0 && piu == 0) return {};
        return QStringLiteral(" scrolls %1 more rows, %2 more pixels").arg(altre).arg(piu);
    }
    const int altezza = std::max(1, v->sizeHintForIndex(m->index(0, 0)).height());
    const int intere = v->viewport()->height() / altezza;
    if (intere >= righe || intere >= kRigheMinime) return {};
    return QStringLiteral(" shows %1 whole rows of %2").arg(intere).arg(righe);
}

// The shown controls of a window whose text does not show whole at the window's present
// size: a caption, button or box text wider or taller than the room the control gives it,
// a control that reaches past its parent's edge, a multi-line box that scrolls, a list
// entry wider than its list, a list that shows too few of its rows, a grid that scrolls.
QStringList testiTagliati(QWidget* finestra)
{
    QStringList out;
    auto senzaScorciatoia = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != finestra) continue;
        QString testo;
        int serve = 0;
        int ha = w->width();
        // The height the text needs, where the control has one line of it.
        int serveAlta = 0;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            testo = l->text();
            if (l->wordWrap()) {
                serve = ha;
                serveAlta = l->heightForWidth(ha);
            } else {
                serve = l->sizeHint().width();
                serveAlta = l->sizeHint().height();
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            testo = e->text();
            // The frame and the inner margins of the box.
            serve = fm.horizontalAdvance(testo) + 8;
            serveAlta = fm.height() + 2;
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            testo = b->text();
            serve = fm.horizontalAdvance(senzaScorciatoia(testo)) + 8;
            serveAlta = fm.height() + 2;
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            testo = b->text();
            serve = b->sizeHint().width();
            serveAlta = fm.height();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The choice shown, beside the arrow.
            testo = c->currentText();
            serve = fm.horizontalAdvance(testo) + 28;
            serveAlta = fm.height() + 2;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            testo = g->title();
            serve = fm.horizontalAdvance(testo) + 16;
            serveAlta = fm.height();
        } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            // A multi-line box shows its whole text when nothing is left to scroll to.
            auto* a = static_cast<QAbstractScrollArea*>(w);
            testo = qobject_cast<QPlainTextEdit*>(w) ? static_cast<QPlainTextEdit*>(w)->toPlainText()
                                                     : static_cast<QTextEdit*>(w)->toPlainText();
            if (testo.isEmpty() || (a->verticalScrollBar()->maximum() == 0 && a->horizontalScrollBar()->maximum() == 0))
                continue;
            out << w->objectName() + QLatin1Char(' ') + quoted(testo) +
                       QStringLiteral(" needs %1 more lines, %2 more pixels")
                           .arg(a->verticalScrollBar()->maximum())
                           .arg(a->horizontalScrollBar()->maximum());
            continue;
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            // A list shows an entry whole when the entry is no wider than the box: one that
            // must be scrolled sideways to be read is cut (a list of wide lines that is meant
            // to scroll is left out by name).
            const int vista = v->viewport()->width();
            const QAbstractItemModel* m = v->model();
            if (!qobject_cast<QTableView*>(v)) {
                for (int i = 0; i < m->rowCount(); ++i) {
                    const QModelIndex indice = m->index(i, 0);
                    const int riga = v->sizeHintForIndex(indice).width();
                    if (riga <= vista) continue;
                    out << w->objectName() + QStringLiteral(" [%1] ").arg(i) + quoted(indice.data().toString()) +
                               QStringLiteral(" needs %1, has %2").arg(riga).arg(vista);
                    break;
                }
            }
            if (const QString r = righeTagliate(v); !r.isEmpty()) out << w->objectName() + r;
            const QRect parte = parteVisibile(w, finestra);
            if (parte.size() != w->size())
                out << w->objectName() + QStringLiteral(" shows %1x%2 of %3x%4")
                                             .arg(parte.width()).arg(parte.height()).arg(w->width()).arg(w->height());
            continue;
        } else {
            continue;
        }
        if (testo.isEmpty()) continue;
        if (serve > ha)
            out << w->objectName() + QLatin1Char(' ') + quoted(testo) + QStringLiteral(" needs %1, has %2").arg(serve).arg(ha);
        else if (serveAlta > w->height())
            out << w->objectName() + QLatin1Char(' ') + quoted(testo) +
                       QStringLiteral(" needs %1 high, has %2").arg(serveAlta).arg(w->height());
        else if (const QRect parte = parteVisibile(w, finestra); parte.size() != w->size())
            out << w->objectName() + QLatin1Char(' ') + quoted(testo) +
                       QStringLiteral(" shows %1x%2 of %3x%4")
                           .arg(parte.width()).arg(parte.height()).arg(w->width()).arg(w->height());
    }
    return out;
}

// A path with blanks may stand in double quotes.
QString senzaVirgolette(const QString& percorso)
{
    if (percorso.size() >= 2 && percorso.startsWith(QLatin1Char('"')) && percorso.endsWith(QLatin1Char('"')))
        return percorso.mid(1, percorso.size() - 2);
    return percorso;
}

// Blank-separated pieces; a piece in double quotes keeps its blanks.
QStringList pieces(const QString& text)
{
    QStringList out;
    QString cur;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
            cur += QLatin1Char('"');  // an escaped quote is a character of the piece
            ++i;
        } else if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            cur += c;
        } else if (c == QLatin1Char(' ') && !inQuotes) {
            if (!cur.isEmpty()) out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) out << cur;
    for (QString& p : out)
        if (p.size() >= 2 && p.startsWith(QLatin1Char('"')) && p.endsWith(QLatin1Char('"'))) p = p.mid(1, p.size() - 2);
    return out;
}

// "PATH TEXT" or "\"PATH WITH BLANKS\" TEXT".
void pathAndText(const QString& rest, QString& path, QString& text)
{
    if (rest.startsWith(QLatin1Char('"'))) {
        const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
        if (end > 0) {
            path = rest.mid(1, end - 1);
            text = rest.mid(end + 1).trimmed();
            return;
        }
    }
    const qsizetype s2 = rest.indexOf(QLatin1Char(' '));
    path = s2 < 0 ? rest : rest.left(s2);
    text = s2 < 0 ? QString() : rest.mid(s2 + 1);
}

int keyCode(const QString& k)
{
    static const QHash<QString, int> named = {
        {"escape", Qt::Key_Escape}, {"return", Qt::Key_Return}, {"enter", Qt::Key_Enter},
        {"tab", Qt::Key_Tab},       {"delete", Qt::Key_Delete}, {"backspace", Qt::Key_Backspace},
        {"up", Qt::Key_Up},         {"down", Qt::Key_Down},     {"left", Qt::Key_Left},
        {"right", Qt::Key_Right},   {"space", Qt::Key_Space},   {"home", Qt::Key_Home},
        {"end", Qt::Key_End},       {"pageup", Qt::Key_PageUp}, {"pagedown", Qt::Key_PageDown},
    };
    const QString l = k.toLower();
    if (named.contains(l)) return named.value(l);
    if (l.size() >= 2 && l[0] == QLatin1Char('f')) {
        bool ok = false;
        const int n = l.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12) return Qt::Key_F1 + n - 1;
    }
    if (k.size() == 1) return k.toUpper()[0].unicode();
    return 0;
}

}  // namespace

// The scripted dialogs with standing answers ("answerfor"): a question or an input box whose
// text holds a given piece, and for which no queued answer waits, gets the answer set for it,
// as often as it comes. A step that asks only now and then (the contest date of a category
// whose file is not there yet) is answered whether it asks or not.
class DialoghiDelCopione : public ScriptedDialogs {
public:
    void rispostaPer(const QString& pezzo, const QString& risposta) { regole_.push_back({pezzo, risposta}); }

protected:
    Answer doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                    std::optional<Answer> predefinita) override
    {
        if (buttons != Buttons::Ok) regola(text + QLatin1Char('\n') + title);
        return ScriptedDialogs::doMsgBox(text, buttons, title, icon, predefinita);
    }
    std::optional<QString> doInputBox(const QString& prompt, const QString& title, const QString& proposed) override
    {
        regola(prompt + QLatin1Char('\n') + title);
        return ScriptedDialogs::doInputBox(prompt, title, proposed);
    }

private:
    void regola(const QString& testo)
    {
        if (hasPending()) return;
        for (const auto& [pezzo, risposta] : regole_) {
            if (!testo.contains(pezzo)) continue;
            queue(risposta);
            return;
        }
    }
    std::vector<std::pair<QString, QString>> regole_;
};

ScenarioRunner::ScenarioRunner(QString programFolder, QString scenarioFile, QTextStream& out)
    : folder_(QDir(programFolder).absolutePath()), scenario_(QFileInfo(scenarioFile).absoluteFilePath()), out_(out),
      dialogs_(std::make_unique<DialoghiDelCopione>())
{
    dialogs_->onShown = [this](const DialogRecord& r) {
        out_ << formatDialogRecord(r) << '\n';
        out_.flush();
    };
    dialogs_->onEnd = [this]() {
        out_ << "[end]\n";
        out_.flush();
    };
}

ScenarioRunner::~ScenarioRunner() = default;

bool ScenarioRunner::fail(const QString& message)
{
    out_ << "[fail] line " << lineNumber_ << ": " << message << '\n';
    out_.flush();
    failed_ = true;
    return false;
}

QString ScenarioRunner::expand(const QString& text) const
{
    const QString scn = QFileInfo(scenario_).absolutePath();
    QString t = text;
    t.replace(QStringLiteral("$DATA"), QDir(scn + QStringLiteral("/../data")).absolutePath());
    t.replace(QStringLiteral("$SCN"), scn);
    t.replace(QStringLiteral("$ANNUAL"), radiceArchivioAnnuale());
    t.replace(QStringLiteral("$PROG"), folder_);
    return t;
}

QString ScenarioRunner::programPath(const QString& rel) const
{
    const QString e = expand(rel);
    return QDir::isAbsolutePath(e) ? e : unisci(folder_, e);
}

bool ScenarioRunner::holds(const QString& check, QString& errore) const
{
    const QStringList parti = pieces(check);
    const QString tipo = parti.value(0);
    if (tipo == QLatin1String("empty") && (parti.size() == 2 || parti.size() == 3)) {
        // No file in the folder (none of those the pattern matches, letter case ignored).
        return elencaFile(programPath(parti[1]), parti.value(2, QStringLiteral("*"))).isEmpty();
    }
    if ((tipo == QLatin1String("exists") || tipo == QLatin1String("missing")) && parti.size() == 2)
        return esiste(programPath(parti[1])) == (tipo == QLatin1String("exists"));
    errore = QStringLiteral("not a check: ") + check;
    return false;
}

void ScenarioRunner::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ScenarioRunner::ensureStarted()
{
    if (started_) return true;
    started_ = true;
    // The program makes its folder itself, once its start-up checks have passed.
    out_ << "[start] " << folder_ << '\n';
    app_ = std::make_unique<Applicazione>(*dialogs_, QStringList{folder_});
    app_->avvia();
    settle();
    return true;
}

int ScenarioRunner::run()
{
    QFile f(scenario_);
    if (!f.open(QIODevice::ReadOnly)) {
        out_ << "[fail] cannot read " << scenario_ << '\n';
        return 2;
    }
    const QStringList lines = dividiInRighe(QString::fromUtf8(f.readAll()));
    for (int i = 0; i < lines.size(); ++i) {
        lineNumber_ = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        execute(lines[i].trimmed(), i + 1);
        if (!dialogs_->failure().isEmpty()) {
            fail(dialogs_->failure());
            break;
        }
        if (failed_) break;
    }
    if (!failed_ && !started_) ensureStarted();
    settle();
    if (!dialogs_->failure().isEmpty() && !failed_) fail(dialogs_->failure());
    out_ << (failed_ ? "[result] FAILED\n" : "[result] ok\n");
    out_.flush();
    app_.reset();
    return failed_ ? 1 : 0;
}

bool ScenarioRunner::execute(const QString& line, int)
{
    const qsizetype sp = line.indexOf(QLatin1Char(' '));
    const QString cmd = sp < 0 ? line : line.left(sp);
    QString rest = sp < 0 ? QString() : line.mid(sp + 1);

    if (cmd == QLatin1String("today")) {
        if (started_) return fail(QStringLiteral("'today' after the program started"));
        qputenv("VELK_TODAY", rest.trimmed().toLatin1());
        return true;
    }
    if (cmd == QLatin1String("answer")) {
        dialogs_->queue(rest);
        return true;
    }
    if (cmd == QLatin1String("answerfor")) {
        // answerfor "PIECE" ANSWER (or PIECE without blanks, then ANSWER).
        QString pezzo, risposta;
        pathAndText(rest, pezzo, risposta);
        if (pezzo.isEmpty() || risposta.isEmpty()) return fail(QStringLiteral("answerfor PIECE ANSWER"));
        dialogs_->rispostaPer(pezzo, risposta);
        return true;
    }
    if (cmd == QLatin1String("write")) {
        QString rel, text;
        pathAndText(rest, rel, text);
        const QString path = programPath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (scriviRighe(path, text.split(QStringLiteral("\\n"))) != 0)
            return fail(QStringLiteral("cannot write ") + path);
        return true;
    }
    if (cmd == QLatin1String("copy")) {
        const QStringList parts = pieces(rest);
        if (parts.size() != 2) return fail(QStringLiteral("copy SOURCE PATH"));
        const QString src = expand(parts[0]);
        const QString dst = programPath(parts[1]);
        QStringList files;
        QString srcDir;
        if (QFileInfo(src).isDir()) {
            srcDir = src;
            files = QDir(src).entryList(QDir::Files | QDir::Hidden);
        } else {
            srcDir = QFileInfo(src).absolutePath();
            files << QFileInfo(src).fileName();
        }
        const bool intoFolder = QFileInfo(src).isDir() || dst.endsWith(QLatin1Char('/')) || QFileInfo(dst).isDir();
        if (intoFolder) QDir().mkpath(dst);
        else QDir().mkpath(QFileInfo(dst).absolutePath());
        // Each file under exactly its own name, also beside one that differs only in case.
        for (const QString& n : files) {
            const QString target = intoFolder ? unisci(dst, n) : dst;
            QFile::remove(target);
            if (!QFile::copy(unisci(srcDir, n), target)) return fail(QStringLiteral("cannot copy ") + n);
        }
        return true;
    }

    if (cmd == QLatin1String("restart")) {
        // The running program is closed as when its session ends (no exit command, no
        // clean-up) and started again on the same folder; the dialogs shown before still count.
        if (!started_) return fail(QStringLiteral("restart before the program started"));
        if (dialogs_->ended()) return fail(QStringLiteral("restart after the program ended"));
        out_ << "[restart]\n";
        app_.reset();
        settle();
        started_ = false;
        return ensureStarted();
    }
    if (cmd == QLatin1String("folder")) {
        if (started_) return fail(QStringLiteral("'folder' after the program started"));
        folder_ = QDir::cleanPath(rest.trimmed());
        return true;
    }
    if (cmd == QLatin1String("mkdir")) {
        if (!QDir().mkpath(programPath(rest))) return fail(QStringLiteral("cannot create ") + rest);
        return true;
    }
    if (cmd == QLatin1String("remove")) {
        // A file taken away while the program runs, as the user deletes one to make room.
        const QString p = programPath(senzaVirgolette(rest));
        if (!QFileInfo(p).isFile() || !QFile::remove(p)) return fail(QStringLiteral("cannot remove ") + rest);
        return true;
    }
    if (cmd == QLatin1String("protect")) {
        if (impostaSolaLettura(programPath(senzaVirgolette(rest)), true) != 0)
            return fail(QStringLiteral("cannot protect ") + rest);
        return true;
    }

    ensureStarted();
    // After the end of the program only the checks of what it left make sense.
    const bool check = cmd == QLatin1String("expect") || cmd == QLatin1String("exists") ||
                       cmd == QLatin1String("missing") || cmd == QLatin1String("contains") ||
                       cmd == QLatin1String("same") || cmd == QLatin1String("empty") ||
                       cmd == QLatin1String("expectnot") || cmd == QLatin1String("readonly") ||
                       cmd == QLatin1String("writable") || cmd == QLatin1String("ended") ||
                       cmd == QLatin1String("running");
    if (!check && dialogs_->ended()) return fail(QStringLiteral("the program has ended"));

    if (cmd == QLatin1String("exists") || cmd == QLatin1String("missing") || cmd == QLatin1String("readonly") ||
        cmd == QLatin1String("writable"))
        rest = senzaVirgolette(rest);
    if (cmd == QLatin1String("wait")) {
        // The program's timers run meanwhile, as they would while the user looks.
        bool numero = false;
        const int ms = rest.trimmed().toInt(&numero);
        if (!numero || ms < 0) return fail(QStringLiteral("wait MS"));
        QTest::qWait(ms);
        return true;
    }
    if (cmd == QLatin1String("expect") || cmd == QLatin1String("expectnot")) {
        // "\r" in the text stands for the line break inside a message; a message may name a
        // folder of this run ($ANNUAL, $PROG).
        rest = expand(rest.replace(QStringLiteral("\\r"), QStringLiteral("\r")));
    }
    if (cmd == QLatin1String("expect")) {
        if (!dialogs_->anyContains(rest)) return fail(QStringLiteral("no dialog contained ") + quoted(rest));
        return true;
    }
    if (cmd == QLatin1String("empty")) {
        QString errore;
        const bool vuota = holds(line, errore);
        if (!errore.isEmpty()) return fail(errore);
        if (!vuota) return fail(QStringLiteral("not empty: ") + rest);
        return true;
    }
    if (cmd == QLatin1String("until")) {
        // until MAX CHECK do LINE: LINE again and again until CHECK holds, at most MAX times.
        const qsizetype fa = rest.indexOf(QLatin1String(" do "));
        bool numero = false;
        const int volte = rest.section(QLatin1Char(' '), 0, 0).toInt(&numero);
        if (fa < 0 || !numero || volte < 0) return fail(QStringLiteral("until MAX CHECK do LINE"));
        const QString prova = rest.left(fa).section(QLatin1Char(' '), 1).trimmed();
        const QString riga = rest.mid(fa + 4).trimmed();
        for (int i = 0;; ++i) {
            QString errore;
            const bool regge = holds(prova, errore);
            if (!errore.isEmpty()) return fail(errore);
            if (regge) {
                out_ << "[until] " << prova << " after " << i << " times\n";
                return true;
            }
            if (i == volte) return fail(QStringLiteral("%1 does not hold after %2 times").arg(prova).arg(volte));
            if (!execute(riga, lineNumber_) || failed_) return false;
            if (!dialogs_->failure().isEmpty()) return fail(dialogs_->failure());
        }
    }
    if (cmd == QLatin1String("ended") || cmd == QLatin1String("running")) {
        if (dialogs_->ended() != (cmd == QLatin1String("ended")))
            return fail(QStringLiteral("the program is ") + (dialogs_->ended() ? "ended" : "running"));
        return true;
    }
    if (cmd == QLatin1String("expectnot")) {
        if (dialogs_->anyContains(rest)) return fail(QStringLiteral("a dialog contained ") + quoted(rest));
        return true;
    }
    if (cmd == QLatin1String("readonly") || cmd == QLatin1String("writable")) {
        const QString p = programPath(rest);
        if (!esisteFile(p)) return fail(QStringLiteral("no file ") + rest);
        const bool ro = solaLettura(p);
        out_ << "[" << cmd << "] " << rest << (ro ? " (read-only)" : " (writable)") << '\n';
        if (ro != (cmd == QLatin1String("readonly"))) return fail(cmd + QLatin1Char(' ') + rest);
        return true;
    }
    if (cmd == QLatin1String("exists") || cmd == QLatin1String("missing")) {
        const bool there = esiste(programPath(rest));
        out_ << "[" << cmd << "] " << rest << (there ? " (present)" : " (absent)") << '\n';
        if (there != (cmd == QLatin1String("exists"))) return fail(cmd + QLatin1Char(' ') + rest);
        return true;
    }
    if (cmd == QLatin1String("contains")) {
        QString rel, text;
        pathAndText(rest, rel, text);
        const QString path = programPath(rel);
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        QStringList lines;
        if (leggiRighe(path, lines) != 0) return fail(QStringLiteral("cannot read ") + path);
        if (!lines.join(QStringLiteral("\n")).contains(text))
            return fail(path + QStringLiteral(" does not contain ") + quoted(text));
        return true;
    }
    if (cmd == QLatin1String("same")) {
        // The two files hold the same bytes.
        const QStringList parts = pieces(rest);
        if (parts.size() != 2) return fail(QStringLiteral("same PATH PATH"));
        QByteArray a, b;
        if (leggiByte(programPath(parts[0]), a) != 0) return fail(QStringLiteral("cannot read ") + parts[0]);
        if (leggiByte(programPath(parts[1]), b) != 0) return fail(QStringLiteral("cannot read ") + parts[1]);
        if (a != b) return fail(parts[0] + QStringLiteral(" differs from ") + parts[1]);
        return true;
    }
    if (cmd == QLatin1String("menu")) {
        QString name;
        int index;
        separaNomeIndice(rest, name, index);
        QAction* a = trovaAzioneOvunque(name, index);
        if (!a) return fail(QStringLiteral("no menu item ") + rest);
        if (!a->isEnabled()) return fail(QStringLiteral("menu item disabled: ") + rest);
        out_ << "[menu] " << rest << '\n';
        a->trigger();
        settle();
        return true;
    }

    if (cmd == QLatin1String("notshown")) {
        QWidget* w = trovaFinestra(rest.trimmed());
        out_ << "[notshown] " << rest << (w ? (w->isVisible() ? " (visible)" : " (hidden)") : " (not loaded)") << '\n';
        if (w && w->isVisible()) return fail(rest + QStringLiteral(" is shown"));
        return true;
    }

    // Commands on WINDOW or WINDOW.CONTROL.
    const qsizetype s2 = rest.indexOf(QLatin1Char(' '));
    const QString target = s2 < 0 ? rest : rest.left(s2);
    const QString value = s2 < 0 ? QString() : rest.mid(s2 + 1);
    const qsizetype dot = target.indexOf(QLatin1Char('.'));
    const QString windowName = dot < 0 ? target : target.left(dot);
    QWidget* window = trovaFinestra(windowName);
    if (!window) return fail(QStringLiteral("no window ") + windowName);
    QObject* control = nullptr;
    if (dot >= 0) {
        QString name;
        int index;
        separaNomeIndice(target.mid(dot + 1), name, index);
        control = trovaOggetto(window, name, index);
        if (!control) return fail(QStringLiteral("no control ") + target);
    }

    if (cmd == QLatin1String("fits")) {
        // "WxH": the window's size, which it must not have outgrown to show its texts;
        // "<=WxH": the largest size the window may have (the screen it must fit);
        // "-NAME" leaves a control out (a path as long as the test folder's).
        QStringList tagliati;
        const QStringList argomenti = pieces(value);
        for (const QString& t : testiTagliati(window))
            if (!argomenti.contains(QLatin1Char('-') + t.section(QLatin1Char(' '), 0, 0))) tagliati << t;
        const QString misura = QStringLiteral("%1x%2").arg(window->width()).arg(window->height());
        for (const QString& a : argomenti) {
            if (a.startsWith(QLatin1Char('-'))) continue;
            if (a.startsWith(QLatin1String("<="))) {
                static const QRegularExpression forma(QStringLiteral("^<=(\\d+)x(\\d+)$"));
                const QRegularExpressionMatch mm = forma.match(a);
                if (!mm.hasMatch()) return fail(QStringLiteral("fits WINDOW [WxH|<=WxH] [-CONTROL...]"));
                if (window->width() > mm.captured(1).toInt() || window->height() > mm.captured(2).toInt())
                    tagliati << QStringLiteral("the window is %1, larger than %2").arg(misura, a.mid(2));
            } else if (a != misura) {
                tagliati << QStringLiteral("the window is %1, not %2").arg(misura, a);
            }
        }
        out_ << "[fits] " << target << " " << misura << '\n';
        for (const QString& t : tagliati) out_ << "  cut: " << t << '\n';
        if (!tagliati.isEmpty()) return fail(target + QStringLiteral(" cuts the text of %1 controls").arg(tagliati.size()));
        return true;
    }
    if (cmd == QLatin1String("shot")) {
        // A picture of the window as it stands, for a person to look at.
        auto* w = control ? qobject_cast<QWidget*>(control) : window;
        const QString file = expand(value.isEmpty() ? target + QStringLiteral(".png") : value);
        if (!w || !w->grab().save(QDir::isAbsolutePath(file) ? file : unisci(folder_, file)))
            return fail(QStringLiteral("cannot save a picture of ") + target);
        return true;
    }
    if (cmd == QLatin1String("print") || cmd == QLatin1String("check")) {
        // A window: its caption and whether it is visible and enabled; a control: describe().
        const QString d = control ? describe(control)
                                  : QStringLiteral("caption=") + quoted(window->windowTitle()) +
                                        QStringLiteral(" enabled=%1 visible=%2")
                                            .arg(window->isEnabled() ? 1 : 0)
                                            .arg(window->isVisible() ? 1 : 0);
        if (cmd == QLatin1String("print")) {
            out_ << "[print] " << target << ' ' << d << '\n';
            return true;
        }
        // check TARGET TEXT...: every blank-separated piece must appear in the description
        // (a piece in double quotes may hold blanks).
        out_ << "[check] " << target << ' ' << d << '\n';
        for (const QString& piece : pieces(expand(value)))
            if (!d.contains(piece)) return fail(target + QStringLiteral(" lacks ") + quoted(piece));
        return true;
    }
    if (!control) return fail(cmd + QStringLiteral(" needs WINDOW.CONTROL"));

    if (cmd == QLatin1String("click")) {
        if (auto* a = qobject_cast<QAction*>(control)) {
            if (!a->isEnabled()) return fail(QStringLiteral("disabled: ") + target);
            a->trigger();
        } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
            // A button in a hidden panel is out of the user's reach, as much as a hidden one.
            if (!b->isEnabled() || !b->isVisibleTo(b->window())) return fail(QStringLiteral("not clickable: ") + target);
            b->click();
        } else if (auto* w = qobject_cast<QWidget*>(control)) {
            // A label or a list box: a mouse click, on a list's first row when it has one.
            if (!w->isEnabled() || !w->isVisible()) return fail(QStringLiteral("not clickable: ") + target);
            QWidget* bersaglio = w;
            QPoint punto = w->rect().center();
            if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
                bersaglio = v->viewport();
                punto = v->model() && v->model()->rowCount() > 0 ? v->visualRect(v->model()->index(0, 0)).center()
                                                                  : bersaglio->rect().center();
            }
            QTest::mouseClick(bersaglio, Qt::LeftButton, {}, punto);
        } else {
            return fail(QStringLiteral("not a button: ") + target);
        }
        settle();
        return true;
    }
    if (cmd == QLatin1String("set")) {
        auto* w = qobject_cast<QWidget*>(control);
        if (w && !w->isEnabled()) return fail(QStringLiteral("disabled: ") + target);
        if (w && !w->isVisibleTo(w->window())) return fail(QStringLiteral("not shown: ") + target);
        const bool on = value == QLatin1String("1") || value.toLower() == QLatin1String("true") ||
                        value.toLower() == QLatin1String("checked");
        if (auto* e = qobject_cast<QLineEdit*>(control)) {
            e->setText(value);
        } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
            t->setPlainText(value);
        } else if (auto* r = qobject_cast<QRadioButton*>(control)) {
            if (!r->isChecked()) r->click();
        } else if (auto* c = qobject_cast<QCheckBox*>(control)) {
            if (c->isChecked() != on) c->click();
        } else if (auto* lw = qobject_cast<QListWidget*>(control)) {
            bool ok = false;
            int row = value.toInt(&ok);
            if (!ok) {
                const auto items = lw->findItems(value, Qt::MatchExactly);
                if (items.isEmpty()) return fail(QStringLiteral("no item ") + quoted(value));
                row = lw->row(items.first());
            }
            if (row < 0 || row >= lw->count()) return fail(QStringLiteral("no row ") + value);
            lw->setCurrentRow(row);
            emit lw->itemClicked(lw->item(row));
            // A folder list opens the chosen folder, as a double-click does.
            if (qobject_cast<FolderList*>(lw)) emit lw->itemActivated(lw->item(row));
        } else if (auto* v = qobject_cast<QAbstractItemView*>(control); v && v->model()) {
            // Choosing a row of a list over a model is a click on it.
            const QAbstractItemModel* m = v->model();
            bool ok = false;
            int row = value.toInt(&ok);
            if (!ok) {
                const auto found = m->match(m->index(0, 0), Qt::DisplayRole, value, 1, Qt::MatchExactly);
                if (found.isEmpty()) return fail(QStringLiteral("no item ") + quoted(value));
                row = found.first().row();
            }
            if (row < 0 || row >= m->rowCount()) return fail(QStringLiteral("no row ") + value);
            v->setCurrentIndex(m->index(row, 0));
            emit v->clicked(m->index(row, 0));
        } else if (auto* c = qobject_cast<QComboBox*>(control)) {
            int idx = c->findText(value);
            if (idx < 0) {
                bool ok = false;
                idx = value.toInt(&ok);
                if (!ok) idx = -1;
            }
            if (idx < 0 || idx >= c->count()) {
                if (!c->isEditable()) return fail(QStringLiteral("no choice ") + quoted(value));
                c->setEditText(value);
            } else {
                c->setCurrentIndex(idx);
                emit c->activated(idx);
            }
        } else if (auto* a = qobject_cast<QAction*>(control)) {
            if (a->isChecked() != on) a->trigger();
        } else if (auto* sl = qobject_cast<QAbstractSlider*>(control)) {
            // A scroll bar moved to a value, as the user drags it there.
            bool ok = false;
            const int v = value.toInt(&ok);
            if (!ok) return fail(QStringLiteral("not a value: ") + quoted(value));
            sl->setValue(v);
        } else {
            return fail(QStringLiteral("cannot set ") + target);
        }
        settle();
        return true;
    }
    if (cmd == QLatin1String("key")) {
        auto* w = qobject_cast<QWidget*>(control);
        const int k = keyCode(value);
        if (!w || k == 0) return fail(QStringLiteral("bad key line"));
        QTest::keyClick(w, Qt::Key(k));
        settle();
        return true;
    }
    if (cmd == QLatin1String("postkey")) {
        // Queued, not sent: the press arrives while the next command lets events through
        // (a long job between two of its items), or at the latest after it.
        auto* w = qobject_cast<QWidget*>(control);
        const int k = keyCode(value);
        if (!w || k == 0) return fail(QStringLiteral("bad postkey line"));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier));
        return true;
    }
    return fail(QStringLiteral("unknown command ") + cmd);
}

}  // namespace velk
