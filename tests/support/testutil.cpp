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
    ASSERT_EQ(scriviRighe(p, lines), 0) << p.toStdString();
}

void CartellaTemporanea::scriviNomeEsatto(const QString& rel, const QStringList& lines) const
{
    const QString p = (*this)(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    for (const QString& l : lines) f.write(codificaCp1252(l) + "\r\n");
}

QStringList CartellaTemporanea::leggi(const QString& rel) const
{
    QStringList lines;
    EXPECT_EQ(leggiRighe((*this)(rel), lines), 0) << rel.toStdString();
    return lines;
}

}  // namespace velk::test
