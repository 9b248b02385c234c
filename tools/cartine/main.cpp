// velk-cartine COUNTRIES_TOPOJSON OUTPUT_FOLDER
//
// Draws every map picture of the program from the Natural Earth country outlines
// (countries-10m.json of the npm package world-atlas) at the size, extent and scale of its
// row in src/maps/cartine.cpp, writes them as PNG into OUTPUT_FOLDER (src/maps/cartine) and
// the resource list cartine.qrc beside them. Run through "./velk.sh cartine".
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include "disegna_cartina.h"
#include "maps/cartine.h"
#include "topojson.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        err << "usage: velk-cartine COUNTRIES_TOPOJSON OUTPUT_FOLDER\n";
        return 2;
    }
    QString errore;
    const auto paesi = velk::cartine::leggiPaesi(args[1], QStringLiteral("countries"), errore);
    if (paesi.empty()) {
        err << errore << '\n';
        return 1;
    }
    const QDir cartella(args[2]);
    if (!cartella.exists() && !QDir().mkpath(cartella.path())) {
        err << "cannot create " << cartella.path() << '\n';
        return 1;
    }
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/cartine\">\n");
    for (const velk::RigaCartina& r : velk::righeCartine()) {
        const QImage im = velk::cartine::disegnaCartina(r, paesi);
        const QString file = cartella.filePath(r.file);
        if (!im.save(file, "PNG", 9)) {
            err << "cannot write " << file << '\n';
            return 1;
        }
        out << file << ' ' << im.width() << 'x' << im.height() << '\n';
        qrc += QStringLiteral("  <file>") + r.file + QStringLiteral("</file>\n");
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QSaveFile f(cartella.filePath(QStringLiteral("cartine.qrc")));
    if (!f.open(QIODevice::WriteOnly) || f.write(qrc.toUtf8()) < 0 || !f.commit()) {
        err << "cannot write cartine.qrc\n";
        return 1;
    }
    return 0;
}
