/*
 * Exercises the dialog layer and the environment helpers. ScriptedDialogs answers message and
 * input boxes from a queue of texts, records each box it shows and notes a failure when an answer
 * is missing or does not fit the buttons, while QtDialogs shows real Qt message boxes. VELK_TODAY,
 * VELK_HOME and VELK_ANNUAL_ROOT override today's date and the folders, and each test unsets them
 * again so later tests see the real values.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

using namespace velk;

TEST(ScriptedDialogs, AnswersFromTheQueue)
{
    ScriptedDialogs d;
    // Answers are taken in order: "yes" for the YesNo box, the date text for the first input box,
    // and "cancel" for the second, which yields no value.
    d.queueAll({"yes", "MARZO 2024", "cancel"});
    // An OK box leaves a queued answer meant for the next question.
    EXPECT_EQ(d.msgBox("info"), Answer::Ok);
    EXPECT_EQ(d.msgBox("sure?", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(d.inputBox("mese?"), std::optional<QString>("MARZO 2024"));
    EXPECT_EQ(d.inputBox("mese?"), std::nullopt);
    EXPECT_TRUE(d.failure().isEmpty());
    EXPECT_TRUE(d.anyContains("sure"));
    EXPECT_EQ(d.shown()[0].title, kTitoloProgramma);
    // A record joins title, text, buttons and the answer given, separated by " | " and "->".
    EXPECT_EQ(formatDialogRecord(d.shown()[1]), "[dialog] R I V U R - VeLK | sure? | yes/no -> yes");
}

// The message boxes shown while a subject is set end with its line, but those that name the
// subject in any letter case; input boxes and the boxes after it keep their texts.
TEST(ScriptedDialogs, MessageSubjectAddsItsLine)
{
    ScriptedDialogs d;
    d.queueAll({"no", "x"});
    {
        // While s lives, its line is appended after "\r" to message boxes only.
        const MessageSubject s(d, "2HB_HB9ABC.edi", " Log : 2HB_HB9ABC.edi");
        d.msgBox(" rifiutato");
        d.msgBox(" sure?", Buttons::YesNo);
        d.msgBox(" il file 2hb_hb9abc.EDI non va");
        d.inputBox(" data?");
    }
    // Once s has gone out of scope, the subject's line is no longer appended.
    d.msgBox(" fine");
    QStringList testi;
    for (const DialogRecord& r : d.shown()) testi << r.text;
    EXPECT_EQ(testi, (QStringList{" rifiutato\r Log : 2HB_HB9ABC.edi", " sure?\r Log : 2HB_HB9ABC.edi",
                                  " il file 2hb_hb9abc.EDI non va", " data?", " fine"}));
}

TEST(ScriptedDialogs, MissingOrWrongAnswersFail)
{
    ScriptedDialogs a;
    // With the queue empty, a YesNo box falls back to No and records a failure.
    EXPECT_EQ(a.msgBox("sure?", Buttons::YesNo), Answer::No);
    EXPECT_FALSE(a.failure().isEmpty());

    ScriptedDialogs b;
    // "ok" is no answer a YesNo box can take, so it counts as a failure.
    b.queue("ok");
    b.msgBox("sure?", Buttons::YesNo);
    EXPECT_FALSE(b.failure().isEmpty());

    ScriptedDialogs c;
    EXPECT_EQ(c.inputBox("x"), std::nullopt);
    EXPECT_FALSE(c.failure().isEmpty());

    ScriptedDialogs e;
    bool ended = false;
    e.onEnd = [&] { ended = true; };
    e.endProgram();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(e.ended());
}

TEST(Clock, TodayFromTheEnvironment)
{
    // The override is read as day/month/year, as the expected QDate(2024, 3, 5) shows.
    qputenv("VELK_TODAY", "05/03/2024");
    EXPECT_EQ(dataTesto(), "05/03/2024");
    EXPECT_EQ(oggi(), QDate(2024, 3, 5));
    qunsetenv("VELK_TODAY");
    EXPECT_EQ(oggi(), QDate::currentDate());
}

TEST(Paths, ProgramFolderAndAnnualStore)
{
    qputenv("VELK_HOME", "/tmp/velkhome");
    EXPECT_EQ(cartellaProgrammaDa({}), "/tmp/velkhome");
    // A trailing slash is dropped, but the root "/" stays as it is.
    EXPECT_EQ(cartellaProgrammaDa({"/srv/x/"}), "/srv/x");
    EXPECT_EQ(cartellaProgrammaDa({"/"}), "/");
    qunsetenv("VELK_HOME");
    qputenv("VELK_ANNUAL_ROOT", "/data");
    EXPECT_EQ(cartellaAnnuale("2024"), "/data/VELK 2024 anno");
    qunsetenv("VELK_ANNUAL_ROOT");
}

TEST(QtDialogs, DefaultButtonAndAnswer)
{
    QtDialogs d;
    bool defaultIsNo = false;
    // A zero-delay timer fires inside the modal box's event loop, so activeModalWidget is the box;
    // a failing ASSERT here returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        defaultIsNo = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
        EXPECT_EQ(box->windowTitle(), kTitoloProgramma);
        EXPECT_EQ(box->text(), "uno\ndue");
        box->button(QMessageBox::Yes)->click();
    });
    // The "\r" in the text becomes "\n" in the box, and the last argument makes No the default
    // button.
    EXPECT_EQ(d.msgBox("uno\rdue", Buttons::YesNo, {}, Icon::Critical, Answer::No), Answer::Yes);
    EXPECT_TRUE(defaultIsNo);
}

TEST(QtDialogs, StandardButtonsInItalian)
{
    ASSERT_TRUE(caricaTraduzioniItaliane()) << "Qt's Italian translations (qt6-translations-l10n) missing";
    QtDialogs d;
    QStringList testi;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) testi << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(d.msgBox("Sostituire il file?", Buttons::YesNoCancel, {}, Icon::Question), Answer::No);
    // Sorting makes the comparison independent of the order of the buttons on the box.
    testi.sort();
    EXPECT_EQ(testi, (QStringList{"Annulla", "No", "Sì"}));
}
