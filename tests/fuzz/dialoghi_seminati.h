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
    explicit DialoghiSeminati(quint32 seme) : seme_(seme), caso_(seme) {}

    // Each dialog answered by what it shows, not by its place in the run: the same question
    // (its kind, title, text and proposed answer) gets the same answer however often it comes,
    // in this run or in another one seeded alike. The runs of a case killed halfway and started
    // again ask again what the killed run asked, and must agree with the case never killed,
    // which runs in another folder: the folders `cartelle` named in a text count as one.
    void rispondiPerTesto(const QStringList& cartelle)
    {
        perTesto_ = true;
        cartelle_ = cartelle;
    }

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
    // Before a dialog answered by what it shows: the chance drawn again from it.
    void perQuesto(const QString& tipo, const QString& titolo, const QString& testo, const QString& altro = {});

    quint32 seme_;
    generatore::Casuale caso_;
    bool perTesto_ = false;
    QStringList cartelle_;
};

}  // namespace velk::fuzz
