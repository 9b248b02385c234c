/*
 * Builds the section month fixture. The constructor points the annual root variable at this
 * folder's annuale, assigns MARZO 2024 and loads the section table. It then copies every file
 * under the test data's sezioni/Trofeo_VELK tree into the contest folder, and the destructor
 * clears the variable again. The helpers read whole files and rewrite one line of a monthly
 * ranking, and any nonzero status fails the current test.
 */
#include "mese_sezioni.h"

#include <QDir>
#include <QDirIterator>

#include "contest/nomi_file.h"
#include "insertion/tabelle_sezioni.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {

MeseSezioni::MeseSezioni()
{
    qputenv("VELK_ANNUAL_ROOT", dir("annuale").toUtf8());
    meseAssegnato(QStringLiteral("MARZO 2024"));
    carica_tabella_sezioni(ctx.prg.liste);
    EXPECT_TRUE(QDir().mkpath(cartellaAnnuale(QStringLiteral("2024"))));
    EXPECT_TRUE(QDir().mkpath(trofeo(kCartellaSezioniDuno)));
    const QString origine = dati(QStringLiteral("sezioni/Trofeo_VELK"));
    QDirIterator it(origine, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // relativeFilePath keeps the subfolder, so a file under Sezioni_DUNO in the data lands in
        // Sezioni_DUNO of the contest folder.
        const QString destinazione = trofeo(QDir(origine).relativeFilePath(f));
        EXPECT_EQ(copiaFile(f, destinazione), 0) << destinazione.toStdString();
    }
}

MeseSezioni::~MeseSezioni()
{
    qunsetenv("VELK_ANNUAL_ROOT");
}

QString MeseSezioni::annuale(const QString& nome) const
{
    return unisci(cartellaAnnuale(QStringLiteral("2024")), nome);
}

QStringList MeseSezioni::leggiFile(const QString& percorso) const
{
    QStringList righe;
    EXPECT_EQ(leggiRighe(percorso, righe), 0) << percorso.toStdString();
    return righe;
}

void MeseSezioni::cambiaRiga(const QString& codice, int riga, const QString& testo) const
{
    const QString f = fileClassificaMensile(ctx.prg.percorsi.cartella_trofeo, codice, QStringLiteral("MARZO 2024"));
    QStringList righe = leggiFile(f);
    // The whole file is read, one line is swapped and the file is written back, so every other
    // line and the line count stay as they were.
    righe[riga] = testo;
    EXPECT_EQ(scriviRighe(f, righe), 0);
}

}  // namespace velk::test
