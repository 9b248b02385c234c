/*
 * Answers each dialog by queueing a reply drawn from a seeded generator, then calling the
 * ScriptedDialogs base with the same arguments. When answering by text is on, perQuesto reseeds
 * the generator from a hash of what the dialog shows before any draw, so the reply depends on the
 * question and not on how many dialogs came before. Message boxes draw among their own buttons,
 * input boxes mostly take the proposal, open dialogs mostly draw a listed file, and save dialogs
 * always queue a cancel without drawing.
 */
#include "dialoghi_seminati.h"

#include <vector>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk::fuzz {

void DialoghiSeminati::perQuesto(const QString& tipo, const QString& titolo, const QString& testo, const QString& altro)
{
    // Without rispondiPerTesto the generator keeps the single stream seeded at construction, so
    // replies follow the order in which dialogs come.
    if (!perTesto_) return;
    // FNV-1a over the texts: the same on every run (Qt's own hash is seeded per process).
    quint32 h = 2166136261u ^ seme_;
    // Each t is a copy, so replacing the folders in it leaves the caller's strings untouched.
    for (QString t : {tipo, titolo, testo, altro}) {
        for (const QString& c : cartelle_) t.replace(c, QStringLiteral("<cartella>"));
        for (const QChar c : std::as_const(t)) h = (h ^ c.unicode()) * 16777619u;
        // The value closes each text, so ("ab", "c") and ("a", "bc") give different hashes
        // although their characters run alike.
        h = (h ^ 0xFFFFu) * 16777619u;
    }
    // Every draw for this dialog comes from this fresh generator, so the same four texts always
    // give the same reply.
    caso_ = generatore::Casuale(h);
}

Answer DialoghiSeminati::doMsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                                  std::optional<Answer> predefinita)
{
    // The button set enters the hash as its enum number, so one text shown with other buttons
    // counts as another question.
    perQuesto(QStringLiteral("msgbox"), title, text, QString::number(int(buttons)));
    std::vector<Answer> scelte;
    switch (buttons) {
    // A lone Ok has nothing to choose: no reply is queued for it.
    case Buttons::Ok: break;
    case Buttons::OkCancel: scelte = {Answer::Ok, Answer::Cancel}; break;
    case Buttons::YesNo: scelte = {Answer::Yes, Answer::No}; break;
    case Buttons::YesNoCancel: scelte = {Answer::Yes, Answer::No, Answer::Cancel}; break;
    case Buttons::RetryCancel: scelte = {Answer::Retry, Answer::Cancel}; break;
    case Buttons::AbortRetryIgnore: scelte = {Answer::Abort, Answer::Retry, Answer::Ignore}; break;
    }
    if (!scelte.empty()) queue(answerText(caso_.scegli(scelte)));
    return ScriptedDialogs::doMsgBox(text, buttons, title, icon, predefinita);
}

std::optional<QString> DialoghiSeminati::doInputBox(const QString& prompt, const QString& title,
                                                   const QString& proposed)
{
    perQuesto(QStringLiteral("input"), title, prompt, proposed);
    const double r = caso_.reale();
    QString risposta;
    // Example: r = 0.5 takes the proposal when there is one; with an empty proposal the first test
    // fails and r = 0.5 falls to the cancel.
    if (r < 0.85 && !proposed.isEmpty()) risposta = proposed;
    else if (r < 0.90) risposta = QStringLiteral("cancel");
    else if (r < 0.93) risposta = QString();
    else if (r < 0.96) risposta = proposed.left(4) + QStringLiteral("999999");
    else risposta = QStringLiteral("..\\;/ %1").arg(caso_.intero(0, 99999));
    queue(risposta);
    return ScriptedDialogs::doInputBox(prompt, title, proposed);
}

std::optional<QString> DialoghiSeminati::doOpenFileName(const QString& title, const QString& folder,
                                                       const QString& filter)
{
    // Mostly a file of the folder offered, whatever its name; now and then a cancel.
    const QStringList nomi = elencaFile(folder);
    perQuesto(QStringLiteral("open"), title, folder, nomi.join(QLatin1Char('/')));
    // An empty folder always queues a cancel; otherwise a listed name joined to the folder comes
    // with chance 0.7.
    if (!nomi.isEmpty() && caso_.probabilita(0.7))
        queue(unisci(folder, nomi[caso_.intero(0, int(nomi.size()) - 1)]));
    else
        queue(QStringLiteral("cancel"));
    return ScriptedDialogs::doOpenFileName(title, folder, filter);
}

std::optional<QString> DialoghiSeminati::doSaveFileName(const QString& title, const QString& folder,
                                                       const QString& filter)
{
    // No perQuesto here: the save dialog draws nothing and does not reseed.
    queue(QStringLiteral("cancel"));
    return ScriptedDialogs::doSaveFileName(title, folder, filter);
}

}  // namespace velk::fuzz
