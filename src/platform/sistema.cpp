/*
 * Reads the system's product name from an os-release style file and answers questions about a
 * spreadsheet program and other components, several of them with fixed values.
 */
#include "platform/sistema.h"

#include <QFile>

namespace velk {

namespace {
QString valore(const QString& riga)
{
    // Takes the text after the first '='; a value wrapped in matching quotes loses them, so
    // NAME='My OS' yields My OS, while a lone quote is kept.
    QString v = riga.mid(riga.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (v.size() >= 2 && (v.startsWith(QLatin1Char('"')) || v.startsWith(QLatin1Char('\''))) &&
        v.endsWith(v.front()))
        v = v.mid(1, v.size() - 2);
    return v;
}
}  // namespace

QString nomeProdottoSistema(const QString& osRelease)
{
    QFile f(osRelease);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString pretty, name;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString riga = QString::fromUtf8(raw).trimmed();
        if (riga.startsWith(QLatin1String("PRETTY_NAME="))) pretty = valore(riga);
        else if (riga.startsWith(QLatin1String("NAME="))) name = valore(riga);
    }
    // PRETTY_NAME wins over NAME whatever their order; an unreadable file gives an empty string.
    return pretty.isEmpty() ? name : pretty;
}

InfoFoglioCalcolo infoFoglioCalcolo()
{
    return {true, QStringLiteral("16.0"), 1};
}

bool IsExcelRunning()
{
    return false;
}

QStringList processiFoglioCalcolo()
{
    return {};
}

int chiudiProcessiFoglioCalcolo()
{
    return 0;
}

bool processoFoglioCalcoloTrovato(const QStringList& nomiProcessi)
{
    bool trovato = false;
    for (const QString& p : nomiProcessi) {
        // Names are trimmed and lower-cased before the two comparisons, so padding and letter case
        // do not matter; one match suffices.
        const QString nome = p.trimmed().toLower();
        if (nome == QLatin1String("excel.exe") || nome == QLatin1String("microsoft excel")) trovato = true;
    }
    return trovato;
}

bool libreriaUfficioPresente()
{
    return true;
}

bool componenteTestoPresente()
{
    return true;
}

}  // namespace velk
