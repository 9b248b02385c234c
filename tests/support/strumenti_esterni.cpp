/*
 * Runs outside programs from tests and reads back what they print: a python3 able to import
 * openpyxl, the poppler tools for PDF pages, text and page counts, and soffice to turn workbooks
 * into PDF. Each run goes through QProcess with a timeout. A failure comes back as an empty or
 * null result or as an error text, not as an exception. Workbooks can also be copied, named after
 * the running test, into a collection folder for one later conversion.
 */
#include "strumenti_esterni.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

namespace velk::test {

QString pythonConOpenpyxl()
{
    // Probed once per process, first the fixed path and then a search of PATH; an empty result is
    // cached too, so a machine without openpyxl pays for at most two probes of up to 30 s each.
    static const QString trovato = [] {
        for (const QString& p : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess proc;
            proc.start(p, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            if (proc.waitForFinished(30000) && proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0)
                return p;
        }
        return QString();
    }();
    return trovato;
}

bool programmaPresente(const QString& nome)
{
    return !QStandardPaths::findExecutable(nome).isEmpty();
}

QString esegui(const QString& programma, const QStringList& argomenti, QString* errore)
{
    QProcess proc;
    proc.start(programma, argomenti);
    // A program that cannot start also lands here, because waitForFinished then returns false;
    // stdout is read only on success.
    if (!proc.waitForFinished(60000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        if (errore)
            *errore = programma + QStringLiteral(": ") + QString::fromUtf8(proc.readAllStandardError()) +
                      proc.errorString();
        return {};
    }
    return QString::fromUtf8(proc.readAllStandardOutput());
}

QStringList rileggiConPython(const QString& python, const QString& script, const QString& file)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("rileggi.py"));
    QFile f(percorso);
    // A failure comes back as a one-line list holding the reason; leggiCartellaStampata finds no
    // JSON in it and reports it with a "python: " prefix.
    if (!f.open(QIODevice::WriteOnly)) return {QStringLiteral("cannot write the script")};
    f.write(script.toUtf8());
    f.close();
    QString errore;
    const QString out = esegui(python, {percorso, file}, &errore);
    if (!errore.isEmpty()) return {errore};
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QImage paginaPdf(const QString& pdf, int pagina, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pagina"));
    const QString n = QString::number(pagina);
    QString errore;
    // -f and -l name the same page and -singlefile drops the page-number suffix, so the picture is
    // exactly base plus ".png", inside a folder that is deleted on return.
    esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n,
            QStringLiteral("-l"), n, QStringLiteral("-singlefile"), pdf, base},
           &errore);
    if (!errore.isEmpty()) return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString testoPdf(const QString& pdf)
{
    return esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

int paginePdf(const QString& pdf)
{
    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& riga : info.split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("Pages:"))) return riga.mid(6).trimmed().toInt();
    return 0;
}

Conversione convertiConLibreOffice(const QStringList& files, const QString& outDir, QString* errore)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) return Conversione::SofficeAssente;
    if (files.isEmpty()) return Conversione::Fatta;
    QDir().mkpath(outDir);
    // A profile of its own, so that a conversion never hands its files to another running one.
    QTemporaryDir profilo;
    QStringList args = {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(),
                        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir};
    args += files;
    QProcess proc;
    // Merged, so that an "Error" line counts whether soffice writes it to stdout or to stderr.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(soffice, args);
    // Two minutes plus half a minute per file, capped at half an hour: 10 files wait 420000 ms,
    // and 56 or more files reach the cap.
    const bool finita = proc.waitForFinished(int(std::min<qint64>(120000 + 30000LL * files.size(), 1800000)));
    const QString out = QString::fromLocal8Bit(proc.readAll());
    QStringList problemi;
    if (!finita) {
        proc.kill();
        proc.waitForFinished(5000);
        problemi << QStringLiteral("soffice did not end");
    } else if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        problemi << QStringLiteral("soffice ended with %1").arg(proc.exitCode());
    }
    for (const QString& riga : out.split(QLatin1Char('\n')))
        if (riga.contains(QLatin1String("Error"), Qt::CaseInsensitive)) problemi << riga.trimmed();
    for (const QString& f : files) {
        // soffice names each PDF after everything before the last suffix, so "a.b.xlsx" is looked
        // for as "a.b.pdf"; an empty file counts as missing.
        const QFileInfo pdf(QDir(outDir).filePath(QFileInfo(f).completeBaseName() + QStringLiteral(".pdf")));
        if (!pdf.exists() || pdf.size() == 0) problemi << QStringLiteral("no PDF of ") + f;
    }
    if (problemi.isEmpty()) return Conversione::Fatta;
    if (errore) *errore = problemi.join(QLatin1Char('\n'));
    return Conversione::Fallita;
}

void daConvertireConLibreOffice(const QString& file)
{
    const QDir raccolta(QStringLiteral(VELK_SOFFICE_DIR));
    if (!raccolta.exists()) return;
    QString nome = QFileInfo(file).fileName();
    if (const auto* t = ::testing::UnitTest::GetInstance()->current_test_info())
        nome = QString::fromUtf8(t->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(t->name()) +
               QLatin1Char('-') + nome;
    // QFile::copy does not overwrite, so the copy from an earlier run is removed first; the
    // test-name prefix keeps files with the same name from different tests apart.
    QFile::remove(raccolta.filePath(nome));
    QFile::copy(file, raccolta.filePath(nome));
}

QString cartellaDaConservare()
{
    const QString c = qEnvironmentVariable("VELK_WORKBOOKS_OUT");
    if (!c.isEmpty()) QDir().mkpath(c);
    return c;
}

}  // namespace velk::test
