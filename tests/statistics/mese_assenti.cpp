/*
 * Builds the MARZO 2024 contest folder for the absent-station tests by writing each category file
 * with the program's own line builders: entrant lists, QSO libraries, QSO sums and monthly
 * rankings. rigaClaAssenti and rigaSomma each build one ranking or QSO-sum line. The MeseAssenti
 * constructor assigns the month first and then writes the files, reading the ranking file names'
 * month back from ctx.prg.mese.mese_contest. trofeo resolves paths below the contest folder.
 */
#include "mese_assenti.h"

#include <QDir>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {

// Every field but the call and the points is fixed, so lines differ only in call, points and the
// points column built by colonnaNumero(punti, 10).
QString rigaClaAssenti(const QString& call, int punti, bool controllata)
{
    RigaClassifica r = rigaInserimento(call, QStringLiteral("JN47AB"), QStringLiteral("ZH"), QStringLiteral("dish"),
                                       QStringLiteral(" 10"), QStringLiteral("12"), QString::number(punti),
                                       QStringLiteral("DL1ABC"), QStringLiteral("400"), colonnaNumero(punti, 10),
                                       QStringLiteral("H"));
    // Only a checked line gets the zero errors and zero deducted points; an unchecked one keeps
    // whatever rigaInserimento leaves in those columns.
    if (controllata) {
        r.errori = QStringLiteral("  0");
        r.punti_tolti = QStringLiteral("    0");
    }
    return scriviRigaClassifica(r);
}

QString rigaSomma(const QString& proprietario, const QString& categoria, const QString& call, const QString& locatore,
                  int km, bool doppio)
{
    // Call, locator and km fill the semicolon fields, and doppio puts "D" in the last one. For
    // example, rigaSomma("HB9BBB", "2HB", "HB9XYZ", "JN47CD", 103, true) ends in
    // ";ZH;JN47CD;103;;;;D", while an unmarked record ends in ";;;;" with nothing after.
    const QString record = QStringLiteral("240305;1712;%1;1;59;001;59;012;ZH;%2;%3;;;;%4")
                               .arg(call, locatore, QString::number(km), doppio ? QStringLiteral("D") : QString());
    // The record is wrapped with its category, the fixed home locator JN47AB and the owner.
    return rigaSommaQso(record, categoria, QStringLiteral("JN47AB"), proprietario);
}

MeseAssenti::MeseAssenti()
{
    meseAssegnato(QStringLiteral("MARZO 2024"));
    ctx.prg.mese.titolo_contest = titoloContest();
    const QString t = trofeo();
    // ASSERT_EQ in a lambda returns only from the lambda, so after a failed write the constructor
    // goes on writing the remaining files.
    const auto scrivi = [](const QString& percorso, const QStringList& righe) {
        ASSERT_EQ(scriviRighe(percorso, righe), 0) << percorso.toStdString();
    };
    // Every entrant is placed at JN47AB; only call, category and band vary.
    const auto partecipante = [](const char* call, const char* cat, const char* banda) {
        return rigaPartecipanti(QLatin1String(call), QStringLiteral("JN47AB"), QLatin1String(cat), QLatin1String(banda));
    };
    scrivi(filePartecipanti(t, "2HB"), {partecipante("HB9AAA", "2HB", "144M"), partecipante("HB9BBB", "2HB", "144M")});
    scrivi(filePartecipanti(t, "3HB"), {partecipante("HB9AAA", "3HB", "432M")});
    scrivi(filePartecipanti(t, "23H"), {partecipante("HB9CCC", "23H", "2320")});
    scrivi(filePartecipanti(t, "2EC"), {partecipante("DL1ABC", "2EC", "144M"), partecipante("HB9FOR", "2EC", "144M")});
    scrivi(filePartecipanti(t, "3EC"), {partecipante("DL1ABC", "3EC", "432M")});

    // Every library QSO has the same locator, km and region, so the tests see differences only
    // through owner and call.
    const auto qso = [](const char* proprietario, const char* call) {
        return *rigaLibreria(QLatin1String(proprietario), QLatin1String(call), QStringLiteral("JN47CD"),
                             QStringLiteral("100"), QStringLiteral("ZH"));
    };
    // HB9XYZ and HB9XYZ/P appear as separate calls; HB9BBB's QSO with HB9CCC names an entrant of
    // another category.
    scrivi(fileLibreria(t, "2HB"),
           {qso("HB9AAA", "HB9BBB"), qso("HB9AAA", "HB9XYZ"), qso("HB9AAA", "HB9XYZ/P"), qso("HB9AAA", "HE9ZZZ"),
            qso("HB9AAA", "DL1ABC"), qso("HB9AAA", "HB9FOR"), qso("HB9AAA", "HB9QQQ"), qso("HB9BBB", "HB9AAA"),
            qso("HB9BBB", "HB9XYZ"), qso("HB9BBB", "HB9QQQ"), qso("HB9BBB", "HB9CCC")});
    scrivi(fileLibreria(t, "3HB"), {qso("HB9AAA", "HB9XYZ"), qso("HB9AAA", "HB9QQQ")});
    scrivi(fileLibreria(t, "23H"), {qso("HB9CCC", "HB9XYZ")});

    // Next to the plain records are a lowercase hb9xyz, a cut-off "240305;17" line and a record
    // marked as a repetition.
    scrivi(fileSommaQso(t, "2HB"), {rigaSomma("HB9AAA", "2HB", "HB9XYZ", "JN47CD", 100),
                                     rigaSomma("HB9AAA", "2HB", "HB9XYZ/P", "JN47CE", 150),
                                     rigaSomma("HB9BBB", "2HB", "HB9XYZ", "JN47CD", 101),
                                     rigaSomma("HB9BBB", "2HB", "hb9xyz", "JN47CD", 50),
                                     QStringLiteral("240305;17"),
                                     rigaSomma("HB9BBB", "2HB", "HB9XYZ", "JN47CD", 103, true)});
    // 2EC's only sum comes from DL1ABC, the station abroad.
    scrivi(fileSommaQso(t, "2EC"), {rigaSomma("DL1ABC", "2EC", "HB9XYZ", "JN47CD", 102)});
    scrivi(fileSommaQso(t, "23H"), {rigaSomma("HB9CCC", "23H", "HB9XYZ", "JN47CD", 103)});
    scrivi(fileSommaQso(t, "10H"), {rigaSomma("HB9CCC", "10H", "HB9XYZ", "JN47CD", 50)});

    const QString mese = ctx.prg.mese.mese_contest;
    // Each ranking starts with its header; HB9CCC is the one unchecked line in 2HB.
    scrivi(fileClassificaMensile(t, "2HB", mese), {intestazioneCla(), rigaClaAssenti("HB9AAA", 5000, true),
                                                   rigaClaAssenti("HB9BBB", 406, true),
                                                   rigaClaAssenti("HB9CCC", 200, false)});
    // 2.3 GHz has only an unchecked line, and 10 GHz gets no ranking file at all.
    scrivi(fileClassificaMensile(t, "23H", mese), {intestazioneCla(), rigaClaAssenti("HB9CCC", 900, false)});
    // The absent-station folder is created empty, so it exists before any test runs.
    EXPECT_TRUE(QDir().mkpath(unisci(t, kCartellaAssenti)));
}

// An empty rel returns the contest folder itself; any other rel is joined below it.
QString MeseAssenti::trofeo(const QString& rel) const
{
    return rel.isEmpty() ? ctx.prg.percorsi.cartella_trofeo : unisci(ctx.prg.percorsi.cartella_trofeo, rel);
}

}  // namespace velk::test
