#pragma once
// Message boxes, input boxes, file dialogs and the end of the program.
// Every window reaches the user through this interface, so that the same code runs
// with real Qt dialogs or with answers taken from a script (tests, scenario runner).

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>
#include <optional>

namespace velk {

// Button sets and icons of a message box, as the program's messages use them.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Title of message and input boxes that are given none.
inline const QString kTitoloProgramma = QStringLiteral("R I V U R - VeLK");

QString buttonsText(Buttons b);
QString answerText(Answer a);

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A line break inside `text` is a single CR; it is shown as a new line.
    // `predefinita`: the button that Return presses; none given, the first of the set.
    Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {},
                  Icon icon = Icon::None, std::optional<Answer> predefinita = std::nullopt)
    {
        return doMsgBox(withSubject(text), buttons, title, icon, predefinita);
    }
    // Empty optional: the user cancelled.
    std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                    const QString& proposed = {})
    {
        return doInputBox(prompt, title, proposed);
    }
    std::optional<QString> openFileName(const QString& title, const QString& folder = {},
                                        const QString& filter = {})
    {
        return doOpenFileName(title, folder, filter);
    }
    std::optional<QString> saveFileName(const QString& title, const QString& folder = {},
                                        const QString& filter = {})
    {
        return doSaveFileName(title, folder, filter);
    }

    // Opens a web address in the browser; the program reads nothing back, as the system
    // shell's "open" did. The address is passed whole (already percent-encoded), never
    // through a shell.
    void openUrl(const QString& url) { doOpenUrl(url); }

    // Ends the whole program after the current handler returns. Callers return at once.
    virtual void endProgram();
    bool ended() const { return ended_; }

protected:
    virtual Answer doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                            std::optional<Answer> predefinita) = 0;
    virtual std::optional<QString> doInputBox(const QString& prompt, const QString& title,
                                              const QString& proposed) = 0;
    virtual std::optional<QString> doOpenFileName(const QString& title, const QString& folder,
                                                  const QString& filter) = 0;
    virtual std::optional<QString> doSaveFileName(const QString& title, const QString& folder,
                                                  const QString& filter) = 0;
    virtual void doOpenUrl(const QString& url) = 0;

private:
    friend class MessageSubject;
    QString withSubject(const QString& text) const;
    bool ended_ = false;
    QString subject_, subjectLine_;
};

// While it lives, every message box of `ui` whose text does not name `subject` (letter case
// ignored) ends with one more line, `line`: a batch that works through many files names the
// one each message is about, whatever the message says. Not nested: the last one set counts
// until it goes.
class MessageSubject {
public:
    MessageSubject(Dialogs& ui, const QString& subject, const QString& line);
    ~MessageSubject();
    MessageSubject(const MessageSubject&) = delete;
    MessageSubject& operator=(const MessageSubject&) = delete;

private:
    Dialogs& ui_;
};

// Real dialogs on the screen.
class QtDialogs : public Dialogs {
public:
    void endProgram() override;

protected:
    Answer doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                    std::optional<Answer> predefinita) override;
    std::optional<QString> doInputBox(const QString& prompt, const QString& title,
                                      const QString& proposed) override;
    std::optional<QString> doOpenFileName(const QString& title, const QString& folder,
                                          const QString& filter) override;
    std::optional<QString> doSaveFileName(const QString& title, const QString& folder,
                                          const QString& filter) override;
    void doOpenUrl(const QString& url) override;
};

// One dialog as shown and answered, kept by the scripted implementation.
struct DialogRecord {
    QString kind;     // "msgbox", "input", "open", "save", "browser" (an address opened)
    QString title;
    QString text;
    QString buttons;
    QString answer;
    QString proposed;  // the answer an input box proposes
    Icon icon = Icon::None;  // of a message box
};

// Answers from a queue. A dialog that needs an answer and finds none (or one that does
// not fit) is recorded as a script failure and answered Cancel / No; tests and the
// scenario runner fail on it, so that nothing passes by accident.
class ScriptedDialogs : public Dialogs {
public:
    void queue(const QString& answer) { answers_.push_back(answer); }
    void queueAll(const QStringList& answers);
    bool hasPending() const { return !answers_.empty(); }
    int pending() const { return int(answers_.size()); }

    void endProgram() override;

    const std::vector<DialogRecord>& shown() const { return shown_; }
    // True when some dialog shown so far holds `text`.
    bool anyContains(const QString& text) const;
    // Texts of every message box shown so far.
    QStringList texts() const;
    // The web addresses opened so far, in order; no browser is started.
    QStringList openedUrls() const;
    void clear() { shown_.clear(); }
    // First script failure, empty when none.
    const QString& failure() const { return failure_; }

    // Called for each dialog and for the end of the program, as it happens.
    std::function<void(const DialogRecord&)> onShown;
    std::function<void()> onEnd;

protected:
    Answer doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                    std::optional<Answer> predefinita) override;
    std::optional<QString> doInputBox(const QString& prompt, const QString& title,
                                      const QString& proposed) override;
    std::optional<QString> doOpenFileName(const QString& title, const QString& folder,
                                          const QString& filter) override;
    std::optional<QString> doSaveFileName(const QString& title, const QString& folder,
                                          const QString& filter) override;
    void doOpenUrl(const QString& url) override;

private:
    std::optional<QString> takeText(const QString& kind, const QString& title, const QString& text);
    void fail(const QString& message);
    std::deque<QString> answers_;
    QString proposed_;
    QString failure_;
    std::vector<DialogRecord> shown_;
};

// The words that Qt puts on the standard buttons and dialogs ("Sì", "No", "Annulla") in
// Italian, the language of every text of the program, from Qt's own translations (Debian's
// qt6-translations-l10n). Called once at start-up, after the application object exists.
// False when the machine lacks them: the buttons then keep Qt's English words.
bool caricaTraduzioniItaliane();

// One line that the scenario runner prints for a dialog.
QString formatDialogRecord(const DialogRecord& r);

}  // namespace velk
