#pragma once
// The fixture month of the statistics (tests/data/statistica/mese: the category files of
// January 2026 as the insertion leaves them) in a program folder with the whole category
// tree, and its expected files (tests/data/statistica/attesi), compared whole.

#include <QDir>
#include <QDirIterator>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testutil.h"

namespace velk::test {

inline const QString kMeseStatistica = QStringLiteral("GENNAIO 2026");

// The fixture month's files copied into the contest folder `trofeo`, whose category folders
// exist.
inline void copiaMeseStatistica(const QString& trofeo)
{
    QDirIterator it(dati(QStringLiteral("statistica/mese")), QDir::Files, QDirIterator::Subdirectories);
    const QString radice = dati(QStringLiteral("statistica/mese/"));
    while (it.hasNext()) {
        const QString da = it.next();
        EXPECT_EQ(copiaFile(da, unisci(trofeo, da.mid(radice.size()))), 0) << da.toStdString();
    }
}

class MeseStatistica {
public:
    MeseStatistica()
    {
        QDir().mkpath(trofeo);
        for (const Categoria& c : elencoCategorie()) QDir().mkpath(unisci(trofeo, c.codice));
        copiaMeseStatistica(trofeo);
    }

    // The lines of a file of the contest folder (`rel` below it).
    QStringList righe(const QString& rel) const
    {
        QStringList r;
        EXPECT_EQ(leggiRighe(unisci(trofeo, rel), r), 0) << rel.toStdString();
        return r;
    }

    CartellaTemporanea dir;
    const QString trofeo = dir(kCartellaTrofeo);
};

// The expected file `rel` of the fixture month, compared whole with the written one.
inline void confrontaConAtteso(const MeseStatistica& m, const QString& rel)
{
    QStringList attese;
    ASSERT_EQ(leggiRighe(dati(QStringLiteral("statistica/attesi/") + rel), attese), 0) << rel.toStdString();
    EXPECT_EQ(m.righe(rel), attese) << rel.toStdString();
}

}  // namespace velk::test
