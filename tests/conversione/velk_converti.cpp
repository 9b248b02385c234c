// The suite's one conversion of its workbooks by LibreOffice: every .xlsx under the folders
// given (the files the tests set aside, the program folders of the scenarios) is converted to
// PDF in one call of soffice; a file that gives no PDF, or an error soffice reports, fails.
//   velk-converti OUTPUT_FOLDER FOLDER...
// Exit 0 when all converted, 1 on a failure, 77 (skipped) when soffice is missing.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>
#include <map>

#include "strumenti_esterni.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        out << "usage: velk-converti OUTPUT_FOLDER FOLDER...\n";
        return 2;
    }
    const QString output = args.front();
    QDir(output).removeRecursively();
    const QString staging = QDir(output).filePath(QStringLiteral("xlsx")), pdfs = QDir(output).filePath(QStringLiteral("pdf"));
    QDir().mkpath(staging);

    // Workbooks only (a zip file): scenarios also write placeholder files under such names. A
    // file written twice alike is converted once.
    std::map<QByteArray, QString> byContent;
    QStringList sources;
    for (const QString& folder : args.mid(1)) {
        QDirIterator it(folder, {QStringLiteral("*.xlsx")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) sources << it.next();
    }
    sources.sort();
    QStringList files;
    std::map<QString, QString> original;
    for (const QString& src : sources) {
        QFile f(src);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        if (!bytes.startsWith("PK")) continue;
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        if (byContent.count(hash)) continue;
        byContent[hash] = src;
        const QString copy = QDir(staging).filePath(QStringLiteral("%1.xlsx").arg(files.size() + 1, 3, 10, QLatin1Char('0')));
        QFile::copy(src, copy);
        files << copy;
        original[copy] = src;
    }
    QString errore;
    switch (velk::test::convertiConLibreOffice(files, pdfs, &errore)) {
    case velk::test::Conversione::SofficeAssente:
        out << "soffice missing: " << files.size() << " workbooks not converted\n";
        return 77;
    case velk::test::Conversione::Fallita:
        for (const auto& [copy, src] : original) errore.replace(copy, src);
        out << "LibreOffice could not convert every workbook:\n" << errore << "\n";
        for (const auto& [copy, src] : original) out << "  " << QFileInfo(copy).fileName() << " = " << src << "\n";
        return 1;
    case velk::test::Conversione::Fatta: break;
    }
    out << files.size() << " workbooks converted by LibreOffice\n";
    for (const auto& [copy, src] : original) out << "  " << src << "\n";
    return 0;
}
