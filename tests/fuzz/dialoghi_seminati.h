#pragma once
// Dialogs answered by a script that a seed writes as they come: a question gets one of its
// own buttons, the contest-date question mostly the date the calendar proposes and now and
// then a cancel, an empty or a wrong text; the open dialog mostly a file of the folder it
// offers, any file; the save dialog is cancelled. Everything shown is
// kept as the scripted dialogs keep it, so a failing case can tell what it was asked.

#include "casuale.h"
#include "platform/dialogs.h"

namespace velk::fuzz {

class DialoghiSeminati : public ScriptedDialogs {
public:
    explicit DialoghiSeminati(quint32 seme) : caso_(seme) {}

protected:
    Answer doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                    std::optional<Answer> predefinita) override;
    std::optional<QString> doInputBox(const QString& prompt, const QString& title,
                                      const QString& proposed) override;
    std::optional<QString> doOpenFileName(const QString& title, const QString& folder,
                                          const QString& filter) override;
    std::optional<QString> doSaveFileName(const QString& title, const QString& folder,
                                          const QString& filter) override;

private:
    generatore::Casuale caso_;
};

}  // namespace velk::fuzz
