#pragma once
// Helpers shared by the tests: temporary program folders, small files, scripted dialogs.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/dialogs.h"

// Texts in test failures as text, not as lists of bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace velk::test {

// Path of a fixture under tests/data.
QString dati(const QString& rel);

// A fresh temporary folder that the test may fill; removed afterwards.
class CartellaTemporanea {
public:
    CartellaTemporanea();
    QString path() const { return dir_.path(); }
    QString operator()(const QString& rel) const;  // path of rel inside it
    // Writes lines (CR LF) to rel, creating folders.
    void scrivi(const QString& rel, const QStringList& lines) const;
    // The same under exactly the name given, beside a file whose name differs only in case
    // (which scrivi, looking names up as the program does, would replace).
    void scriviNomeEsatto(const QString& rel, const QStringList& lines) const;
    QStringList leggi(const QString& rel) const;

private:
    QTemporaryDir dir_;
};

// Print jobs go to `cartella` as PDF files while it lives (VELK_PRINT_PDF); a null text:
// nowhere named (the machine's printer, else the program folder's "Stampe"). What was set
// before comes back afterwards.
class CartellaStampe {
public:
    explicit CartellaStampe(const QString& cartella);
    ~CartellaStampe();
    CartellaStampe(const CartellaStampe&) = delete;
    CartellaStampe& operator=(const CartellaStampe&) = delete;

private:
    QByteArray prima_;
    bool impostata_;
};

// Scripted dialogs that fail the test when a dialog found no fitting answer.
class DialoghiDiProva : public ScriptedDialogs {
public:
    ~DialoghiDiProva() override { EXPECT_TRUE(failure().isEmpty()) << failure().toStdString(); }
};

}  // namespace velk::test
