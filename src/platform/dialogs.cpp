/*
 * Implements the dialog interface twice: QtDialogs shows real Qt boxes, and ScriptedDialogs
 * answers from a queue and records each dialog. The base class passes message-box text through
 * withSubject first, so a MessageSubject's line reaches both implementations alike. The scripted
 * side keeps a list of DialogRecord entries and reports each one to onShown. It stores only its
 * first script failure, and formatDialogRecord turns a record into one printed line.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

namespace velk {

QString buttonsText(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return QStringLiteral("ok");
    case Buttons::OkCancel: return QStringLiteral("ok/cancel");
    case Buttons::YesNo: return QStringLiteral("yes/no");
    case Buttons::YesNoCancel: return QStringLiteral("yes/no/cancel");
    case Buttons::RetryCancel: return QStringLiteral("retry/cancel");
    case Buttons::AbortRetryIgnore: return QStringLiteral("abort/retry/ignore");
    }
    return {};
}

QString answerText(Answer a)
{
    switch (a) {
    case Answer::Ok: return QStringLiteral("ok");
    case Answer::Cancel: return QStringLiteral("cancel");
    case Answer::Yes: return QStringLiteral("yes");
    case Answer::No: return QStringLiteral("no");
    case Answer::Retry: return QStringLiteral("retry");
    case Answer::Abort: return QStringLiteral("abort");
    case Answer::Ignore: return QStringLiteral("ignore");
    }
    return {};
}

// With subject "a.log", the text "Error in A.LOG" comes back unchanged because the match ignores
// case. The text "Disk full" becomes "Disk full", a CR, then the subject line, which shownText
// later puts on its own line.
QString Dialogs::withSubject(const QString& text) const
{
    if (subject_.isEmpty() || text.contains(subject_, Qt::CaseInsensitive)) return text;
    return text + QLatin1Char('\r') + subjectLine_;
}

// Writes straight into the dialogs' private fields through friendship, so a second instance
// overwrites the first one's values.
MessageSubject::MessageSubject(Dialogs& ui, const QString& subject, const QString& line) : ui_(ui)
{
    ui_.subject_ = subject;
    ui_.subjectLine_ = line;
}

// Clears rather than restores the fields, so once any instance goes, no subject is added until
// another is made.
MessageSubject::~MessageSubject()
{
    ui_.subject_.clear();
    ui_.subjectLine_.clear();
}

namespace {

// CR LF is replaced first so that it becomes one new line, not two; a lone CR then becomes LF.
// Example: "a\r\nb\rc" gives "a\nb\nc".
QString shownText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? kTitoloProgramma : title;
}

std::optional<Answer> parseAnswer(const QString& s)
{
    // Answer words are accepted in any letter case and with blanks around them: " Yes " parses as
    // Yes, and anything else gives no value.
    const QString a = s.trimmed().toLower();
    if (a == QLatin1String("ok")) return Answer::Ok;
    if (a == QLatin1String("cancel")) return Answer::Cancel;
    if (a == QLatin1String("yes")) return Answer::Yes;
    if (a == QLatin1String("no")) return Answer::No;
    if (a == QLatin1String("retry")) return Answer::Retry;
    if (a == QLatin1String("abort")) return Answer::Abort;
    if (a == QLatin1String("ignore")) return Answer::Ignore;
    return std::nullopt;
}

bool allowed(Buttons b, Answer a)
{
    switch (b) {
    case Buttons::Ok: return a == Answer::Ok;
    case Buttons::OkCancel: return a == Answer::Ok || a == Answer::Cancel;
    case Buttons::YesNo: return a == Answer::Yes || a == Answer::No;
    case Buttons::YesNoCancel: return a == Answer::Yes || a == Answer::No || a == Answer::Cancel;
    case Buttons::RetryCancel: return a == Answer::Retry || a == Answer::Cancel;
    case Buttons::AbortRetryIgnore:
        return a == Answer::Abort || a == Answer::Retry || a == Answer::Ignore;
    }
    return false;
}

}  // namespace

void Dialogs::endProgram()
{
    ended_ = true;
}

// ---- real dialogs ----------------------------------------------------------------

Answer QtDialogs::doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                           std::optional<Answer> predefinita)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(title));
    box.setText(shownText(text));
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    QMessageBox::StandardButtons sb;
    switch (buttons) {
    case Buttons::Ok: sb = QMessageBox::Ok; break;
    case Buttons::OkCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::RetryCancel: sb = QMessageBox::Retry | QMessageBox::Cancel; break;
    case Buttons::AbortRetryIgnore: sb = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    }
    box.setStandardButtons(sb);
    if (predefinita) {
        static const std::pair<Answer, QMessageBox::StandardButton> pulsanti[] = {
            {Answer::Ok, QMessageBox::Ok},         {Answer::Cancel, QMessageBox::Cancel},
            {Answer::Yes, QMessageBox::Yes},       {Answer::No, QMessageBox::No},
            {Answer::Retry, QMessageBox::Retry},   {Answer::Abort, QMessageBox::Abort},
            {Answer::Ignore, QMessageBox::Ignore}};
        for (const auto& [a, b] : pulsanti)
            if (a == *predefinita) box.setDefaultButton(b);
    }
    // Cancel has no case of its own: it reaches the default branch, which yields Cancel for every
    // button set that holds Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default:
        // Closing a box by its title bar answers like its cancel, or its only button.
        return buttons == Buttons::Ok ? Answer::Ok
             : buttons == Buttons::YesNo ? Answer::No
             : buttons == Buttons::AbortRetryIgnore ? Answer::Abort
                                                     : Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::doInputBox(const QString& prompt, const QString& title,
                                           const QString& proposed)
{
    bool ok = false;
    const QString s = QInputDialog::getText(QApplication::activeWindow(), titleOr(title),
                                            shownText(prompt), QLineEdit::Normal, proposed, &ok);
    // ok stays false only when the user cancels, so an accepted empty entry returns an empty
    // string, not an empty optional.
    if (!ok) return std::nullopt;
    return s;
}

std::optional<QString> QtDialogs::doOpenFileName(const QString& title, const QString& folder,
                                               const QString& filter)
{
    // Built as an object rather than through the static helper, so that the Hidden filter can be
    // added.
    QFileDialog d(QApplication::activeWindow(), title, folder, filter);
    d.setFileMode(QFileDialog::ExistingFile);
    // A log whose name begins with "." is an ordinary log where the users come from.
    d.setFilter(d.filter() | QDir::Hidden);
    // A dialog accepted with no file selected also counts as cancelled.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> QtDialogs::doSaveFileName(const QString& title, const QString& folder,
                                               const QString& filter)
{
    const QString s = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, folder, filter);
    // An empty name from the save dialog is taken as a cancel.
    if (s.isEmpty()) return std::nullopt;
    return s;
}

void QtDialogs::doOpenUrl(const QString& url)
{
    // Strict parsing: an address that is not well formed opens nothing.
    const QUrl u = QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    if (u.isValid()) QDesktopServices::openUrl(u);
}

bool caricaTraduzioniItaliane()
{
    // The static pointer makes later calls return true at once, and the translator's parent is the
    // application, which owns it. A failed load or install deletes it and leaves the pointer null,
    // so a later call tries again.
    static QTranslator* caricata = nullptr;
    if (caricata) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    caricata = t;
    return true;
}

void QtDialogs::endProgram()
{
    Dialogs::endProgram();
    // exit() is ignored before the event loop runs; main() tests ended() for that case.
    QCoreApplication::exit(0);
}

// ---- scripted dialogs ------------------------------------------------------------

void ScriptedDialogs::queueAll(const QStringList& answers)
{
    for (const QString& a : answers) queue(a);
}

Answer ScriptedDialogs::doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                                 std::optional<Answer>)
{
    // The record keeps the text before CRs become new lines. The predefined answer is ignored
    // because the script picks every answer.
    DialogRecord r{QStringLiteral("msgbox"), titleOr(title), text, buttonsText(buttons), {}, {}, icon};
    Answer answer = Answer::Ok;
    if (!answers_.empty()) {
        const QString raw = answers_.front();
        const auto parsed = parseAnswer(raw);
        // An answer that does not parse, or that names no button of the set, stays at the front of
        // the queue in both branches below; only a fitting answer is popped.
        if (!parsed || !allowed(buttons, *parsed)) {
            // A box with only Ok needs no answer, so it is answered Ok without a failure.
            if (buttons == Buttons::Ok) {
                // A queued answer meant for a later question stays queued.
                answer = Answer::Ok;
            } else {
                fail(QStringLiteral("answer '%1' does not fit the dialog '%2' (%3)")
                         .arg(raw, shownText(text), buttonsText(buttons)));
                // Example: a Yes/No box given "retry" records a failure and answers No, while a
                // Retry/Cancel box answers Cancel.
                answer = buttons == Buttons::YesNo ? Answer::No
                       : buttons == Buttons::AbortRetryIgnore ? Answer::Abort
                                                               : Answer::Cancel;
            }
        } else {
            answers_.pop_front();
            answer = *parsed;
        }
    } else if (buttons != Buttons::Ok) {
        // Reached only with an empty queue and a set other than Ok alone; an Ok-only box with
        // nothing queued is answered Ok and records no failure.
        fail(QStringLiteral("no answer queued for the question '%1' (%2)")
                 .arg(shownText(text), buttonsText(buttons)));
        answer = buttons == Buttons::YesNo ? Answer::No
               : buttons == Buttons::AbortRetryIgnore ? Answer::Abort
                                                       : Answer::Cancel;
    }
    r.answer = answerText(answer);
    shown_.push_back(r);
    // onShown sees the record after it is stored, with its answer filled in.
    if (onShown) onShown(r);
    return answer;
}

std::optional<QString> ScriptedDialogs::takeText(const QString& kind, const QString& title,
                                                 const QString& text)
{
    // The proposed text is recorded only for input boxes, which set proposed_ just before the
    // call; open and save records leave it empty.
    DialogRecord r{kind, titleOr(title), text, QStringLiteral("text"), {}, kind == QLatin1String("input") ? proposed_ : QString()};
    if (answers_.empty()) {
        fail(QStringLiteral("no answer queued for the %1 '%2'").arg(kind, shownText(text)));
        r.answer = QStringLiteral("cancel");
        shown_.push_back(r);
        if (onShown) onShown(r);
        return std::nullopt;
    }
    const QString a = answers_.front();
    // Unlike a message box, a text dialog pops the front answer without checking that it fits.
    answers_.pop_front();
    r.answer = a;
    shown_.push_back(r);
    if (onShown) onShown(r);
    // Only "cancel", in any letter case and with blanks around it, becomes no value; any other
    // queued string is the answer.
    if (a.trimmed().toLower() == QLatin1String("cancel")) return std::nullopt;
    return a;
}

std::optional<QString> ScriptedDialogs::doInputBox(const QString& prompt, const QString& title,
                                                 const QString& proposed)
{
    proposed_ = proposed;
    return takeText(QStringLiteral("input"), title, prompt);
}

std::optional<QString> ScriptedDialogs::doOpenFileName(const QString& title, const QString&,
                                                     const QString&)
{
    // The title is recorded as the text too, so anyContains finds a file dialog by its title;
    // folder and filter are not recorded.
    return takeText(QStringLiteral("open"), title, title);
}

std::optional<QString> ScriptedDialogs::doSaveFileName(const QString& title, const QString&,
                                                     const QString&)
{
    return takeText(QStringLiteral("save"), title, title);
}

void ScriptedDialogs::doOpenUrl(const QString& url)
{
    // Recorded with no answer, so opening an address never consumes a queued answer.
    const DialogRecord r{QStringLiteral("browser"), {}, url, {}, {}, {}};
    shown_.push_back(r);
    if (onShown) onShown(r);
}

QStringList ScriptedDialogs::openedUrls() const
{
    QStringList out;
    for (const auto& r : shown_)
        if (r.kind == QLatin1String("browser")) out << r.text;
    return out;
}

void ScriptedDialogs::fail(const QString& message)
{
    // Keeps only the first failure; later ones are dropped.
    if (failure_.isEmpty()) failure_ = message;
}

void ScriptedDialogs::endProgram()
{
    Dialogs::endProgram();
    // No event loop is stopped here; onEnd lets the runner react to the end.
    if (onEnd) onEnd();
}

bool ScriptedDialogs::anyContains(const QString& text) const
{
    // Searches both the text and the title of every record, including browser addresses, and
    // letter case counts.
    for (const auto& r : shown_)
        if (r.text.contains(text) || r.title.contains(text)) return true;
    return false;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    // Collects the text of every record, whatever its kind.
    for (const auto& r : shown_) out << r.text;
    return out;
}

QString formatDialogRecord(const DialogRecord& r)
{
    if (r.kind == QLatin1String("browser")) return QStringLiteral("[browser] ") + r.text;
    // Example: title T, text "a\rb", buttons yes/no and answer no give "[dialog] T | a\nb | yes/no
    // -> no". The new line is written as the two characters backslash and n, so each record stays
    // on one printed line.
    return QStringLiteral("[dialog] %1 | %2 | %3 -> %4")
        .arg(r.title, shownText(r.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")), r.buttons,
             r.answer);
}

}  // namespace velk
