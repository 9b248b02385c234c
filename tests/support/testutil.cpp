/*
 * Helpers the tests share: fixture paths under VELK_TEST_DATA, a temporary folder whose files are
 * written and read through the program's own line functions, and a scoped setting of
 * VELK_PRINT_PDF that the destructor puts back.
 */
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files.h"

namespace velk::test {

QString dati(const QString& rel)
{
    return QStringLiteral(VELK_TEST_DATA) + QLatin1Char('/') + rel;
}

CartellaTemporanea::CartellaTemporanea()
{
    // A folder that could not be made is reported as a non-fatal failure, so the test still goes
    // on.
    EXPECT_TRUE(dir_.isValid());
}

QString CartellaTemporanea::operator()(const QString& rel) const
{
    return dir_.path() + QLatin1Char('/') + rel;
}

void CartellaTemporanea::scrivi(const QString& rel, const QStringList& lines) const
{
    const QString p = (*this)(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    // An ASSERT inside a void helper returns only from this helper; the calling test keeps running
    // unless it checks for a fatal failure itself.
    ASSERT_EQ(scriviRighe(p, lines), 0) << p.toStdString();
}

void CartellaTemporanea::scriviNomeEsatto(const QString& rel, const QStringList& lines) const
{
    const QString p = (*this)(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    // Bytes go straight through QFile under the exact path: each line is encoded by codificaCp1252
    // and followed by CR LF.
    for (const QString& l : lines) f.write(codificaCp1252(l) + "\r\n");
}

QStringList CartellaTemporanea::leggi(const QString& rel) const
{
    QStringList lines;
    EXPECT_EQ(leggiRighe((*this)(rel), lines), 0) << rel.toStdString();
    return lines;
}

CartellaStampe::CartellaStampe(const QString& cartella)
    : prima_(qgetenv("VELK_PRINT_PDF")), impostata_(qEnvironmentVariableIsSet("VELK_PRINT_PDF"))
{
    if (cartella.isNull())
        qunsetenv("VELK_PRINT_PDF");
    else
        qputenv("VELK_PRINT_PDF", cartella.toUtf8());
}

CartellaStampe::~CartellaStampe()
{
    if (impostata_)
        qputenv("VELK_PRINT_PDF", prima_);
    else
        qunsetenv("VELK_PRINT_PDF");
}

}  // namespace velk::test
