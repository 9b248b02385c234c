#pragma once
// Runs a scenario file against the real program, offscreen, answering its dialogs from
// the script. See velk_scenario.cpp for the language.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace velk {

class Applicazione;
class DialoghiDelCopione;

class ScenarioRunner {
public:
    ScenarioRunner(QString programFolder, QString scenarioFile, QTextStream& out);
    ~ScenarioRunner();
    // Runs every line; returns the process exit status (0: every check held).
    int run();

private:
    bool execute(const QString& line, int number);
    // Whether a check of `until` (empty, exists, missing) holds now; empty `errore` when it
    // is a check at all.
    bool holds(const QString& check, QString& errore) const;
    bool ensureStarted();
    bool fail(const QString& message);
    QString expand(const QString& text) const;
    QString programPath(const QString& rel) const;
    void settle();

    QString folder_;
    QString scenario_;
    QTextStream& out_;
    std::unique_ptr<DialoghiDelCopione> dialogs_;
    std::unique_ptr<Applicazione> app_;
    bool started_ = false;
    bool failed_ = false;
    int lineNumber_ = 0;
};

}  // namespace velk
