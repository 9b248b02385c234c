#include "strumenti_esterni.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace velk::test {

QString pythonConOpenpyxl()
{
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

QString cartellaDaConservare()
{
    const QString c = qEnvironmentVariable("VELK_WORKBOOKS_OUT");
    if (!c.isEmpty()) QDir().mkpath(c);
    return c;
}

}  // namespace velk::test
