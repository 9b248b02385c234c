/*
 * Builds the paths of the contest's folders and files by joining, through unisci, a contest folder
 * or the program folder with a category code and a fixed file name. Most category files lie in
 * <trofeo>/<code>, the section files one level deeper in <trofeo>/<code>/<code>-Sezioni, and the
 * cross-check work files in the program folder. fileClassificaMensile asks trovaCategoria for the
 * band word and is the only builder here that yields an empty path for an unknown code. The file
 * also lists every name the monthly band workbook can take, and the home categories that have
 * section lists.
 */
#include "contest/nomi_file.h"

#include <QFile>
#include <QHash>

#include "contest/categorie.h"
#include "platform/paths.h"

namespace velk {

// Drops one character at a time from the end of `nome` until the encoded name plus `motivo` fits
// in kMassimo bytes. `motivo` is never cut, so when it alone is too long, `nome` is emptied and
// the result is `motivo` by itself.
QString nomeConMotivo(const QString& nome, const QString& motivo)
{
    constexpr qsizetype kMassimo = 240;  // bytes, of the 255 a name may have
    QString n = nome;
    while (!n.isEmpty() && QFile::encodeName(n + motivo).size() > kMassimo) n.chop(1);
    return n + motivo;
}

namespace {
// The common layout of the category files: the contest folder, then the code as a folder, then the
// file name.
QString inCategoria(const QString& trofeo, const QString& codice, const QString& nome)
{
    return unisci(unisci(trofeo, codice), nome);
}
}  // namespace

// The folder is named by the code exactly as given, with no change of case.
QString cartellaCategoria(const QString& cartellaTrofeo, const QString& codice)
{
    return unisci(cartellaTrofeo, codice);
}

// `nome_log` is joined as it comes, with no cut here. The 35-character limit holds only because
// the caller's reading imposes it.
QString fileLogInserito(const QString& cartellaTrofeo, const QString& codice, const QString& nome_log)
{
    return unisci(cartellaCategoria(cartellaTrofeo, codice), nome_log);
}

QString cartellaSezioniCategoria(const QString& cartellaTrofeo, const QString& codice)
{
    // For 2HB the result is <trofeo>/2HB/2HB-Sezioni. Every fileSezioni* builder below nests its
    // file in this folder.
    return unisci(cartellaCategoria(cartellaTrofeo, codice), codice + QStringLiteral("-Sezioni"));
}

QString fileClassificaMensile(const QString& cartellaTrofeo, const QString& codice, const QString& mese)
{
    // The category supplies the band word placed in the name. A code that trovaCategoria does not
    // know gives a null pointer and, on the next line, an empty path, which callers must test
    // before use.
    const Categoria* c = trovaCategoria(codice);
    if (!c) return {};
    // The month goes in lower case, so "Marzo" and "marzo" name the same file.
    return inCategoria(cartellaTrofeo, codice,
                       codice + QStringLiteral(" Classifica Mensile ") + c->parolaBanda + QLatin1Char(' ') +
                           mese.toLower() + QStringLiteral(".cla"));
}

QString fileTransalpino(const QString& cartellaTrofeo)
{
    // One file for the whole contest folder, shared by every category.
    return unisci(cartellaTrofeo, QStringLiteral("transalpino.trs"));
}

QString filePartecipanti(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral(" partecipanti.par"));
}

QString fileLibreria(const QString& cartellaTrofeo, const QString& codice)
{
    // No blank between the code and the fixed part, unlike partecipanti: "2HBlibreria.qso". The
    // spelling must match the existing files.
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("libreria.qso"));
}

QString fileDataContest(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral(" data contest.dat"));
}

QString fileContestTeam(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("-Contest Team.txt"));
}

QString fileLibreriaTotale(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("libreria_totale.tot"));
}

QString fileLibreriaBanda(const QString& cartellaTrofeo, const QString& codice)
{
    // This file sits in the contest folder itself, not in the category folder, although it is
    // named by the code.
    return unisci(cartellaTrofeo, codice + QStringLiteral("libreria.tmp"));
}

QString fileLogDaVerificare(const QString& cartellaProgramma, const QString& codice)
{
    // This builder and the four that follow take the program folder, not the contest folder. Their
    // files are told apart only by the code prefix.
    return unisci(cartellaProgramma, codice + QStringLiteral("log_da_verificare.tmp"));
}

QString fileLibreriaTemp(const QString& cartellaProgramma, const QString& codice)
{
    return unisci(cartellaProgramma, codice + QStringLiteral("Libreria_temp.tmp"));
}

QString fileLibreriaTempDoppi(const QString& cartellaProgramma, const QString& codice)
{
    return unisci(cartellaProgramma, codice + QStringLiteral("Libreria_temp_doppi.tmp"));
}

QString fileLogDaVerificareDoppi(const QString& cartellaProgramma, const QString& codice)
{
    return unisci(cartellaProgramma, codice + QStringLiteral("log_da_verificare_doppi.tmp"));
}

QString fileCallStessoLocatore(const QString& cartellaProgramma, const QString& codice)
{
    return unisci(cartellaProgramma, codice + QStringLiteral("call_in_stesso_locatore.tmp"));
}

QString fileQsoDaVerificare(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("qso da verificare.txt"));
}

QString fileSezioni001(const QString& cartellaTrofeo, const QString& codice)
{
    // Same section folder as fileSezioniPartecipanti. Only the " 001" in the name distinguishes
    // the two files.
    return unisci(cartellaSezioniCategoria(cartellaTrofeo, codice),
                  codice + QStringLiteral(" 001 Sezioni dei partecipanti.sez"));
}

QString fileSommaQso(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("somma_qso.qso"));
}

QString fileSommaSlx(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("somma_qso.slx"));
}

QString fileModo(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("Classifica_modo.par"));
}

QString fileStatisticaDx(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral(" Statistica DX.cdx"));
}

QString fileTempi(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("tempi.txt"));
}

QString fileEstrattoBanda(const QString& cartellaTrofeo, const QString& codice)
{
    // A code outside the four listed leaves `parola` empty, and the name becomes "est--.qso".
    // Every other code, 1HB included, therefore maps to that same file.
    QString parola;
    if (codice == QLatin1String("2HB"))
        parola = QStringLiteral("144");
    else if (codice == QLatin1String("3HB"))
        parola = QStringLiteral("432");
    else if (codice == QLatin1String("4HB"))
        parola = QStringLiteral("1k3");
    else if (codice == QLatin1String("5HB"))
        parola = QStringLiteral("24H");
    // For 3HB the result is <trofeo>/est-432-.qso, in the contest folder rather than the category
    // folder.
    return unisci(cartellaTrofeo, QStringLiteral("est-") + parola + QStringLiteral("-.qso"));
}

QString fileSezioniPartecipanti(const QString& cartellaTrofeo, const QString& codice)
{
    return unisci(cartellaSezioniCategoria(cartellaTrofeo, codice),
                  codice + QStringLiteral(" Sezioni dei partecipanti.sez"));
}

QString fileArchivioCall(const QString& cartellaProgramma)
{
    // A fixed name beside the program, the same for every contest folder.
    return unisci(cartellaProgramma, QStringLiteral("Orvan_book.bin"));
}

QString fileBibliotecaEstera(const QString& cartellaTrofeo)
{
    // This file and partecipanti.VELK share the Biblioteca_VELK subfolder of the contest folder.
    return unisci(unisci(cartellaTrofeo, kCartellaBiblioteca), QStringLiteral("biblioteca_estera.VELK"));
}

QString filePartecipantiPrecedenti(const QString& cartellaTrofeo)
{
    return unisci(unisci(cartellaTrofeo, kCartellaBiblioteca), QStringLiteral("partecipanti.VELK"));
}

QString fileMese(const QString& cartellaTrofeo, const QString& codice)
{
    // The name has no code prefix, so each category folder holds its own mese.dat under the same
    // name.
    return inCategoria(cartellaTrofeo, codice, QStringLiteral("mese.dat"));
}

QString fileMeseVerifica(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("mese_verifica.dat"));
}

namespace {
QString fileSezioniBanda(const QString& trofeo, const QString& codice, const char* nome)
{
    // The code, one blank, then the fixed name: "2HB 002 Punteggio dei partecipanti.sez".
    return unisci(cartellaSezioniCategoria(trofeo, codice), codice + QLatin1Char(' ') + QLatin1String(nome));
}
}  // namespace

QString fileSezioniPunteggiPartecipanti(const QString& cartellaTrofeo, const QString& codice)
{
    return fileSezioniBanda(cartellaTrofeo, codice, "002 Punteggio dei partecipanti.sez");
}

QString fileSezioniPunteggiCall(const QString& cartellaTrofeo, const QString& codice)
{
    return fileSezioniBanda(cartellaTrofeo, codice, "003 Punteggio call con sezione.sez");
}

QString fileSezioniSoloCodice(const QString& cartellaTrofeo, const QString& codice)
{
    return fileSezioniBanda(cartellaTrofeo, codice, "004 Punteggio sezioni solo con codice.sez");
}

QString fileSezioniPunteggiBanda(const QString& cartellaTrofeo, const QString& codice)
{
    return fileSezioniBanda(cartellaTrofeo, codice, "005 Punteggio per classifica sezioni.sez");
}

QString cartellaSezioniDuno(const QString& cartellaTrofeo)
{
    // A single folder for the whole contest folder, not per category.
    return unisci(cartellaTrofeo, kCartellaSezioniDuno);
}

QString nomeSezioniAnnuale(const QString& mese)
{
    // For "Marzo" the result is "Classifica DUNO marzo x annuale.txt".
    return QStringLiteral("Classifica DUNO ") + mese.toLower() + QStringLiteral(" x annuale.txt");
}

const QStringList& gruppiCartellaClassificaMese()
{
    // The list is built once, on the first call. Its order fixes the order of the groups inside
    // each name and the bit that stands for each group in nomiCartelleClassificaMese.
    static const QStringList gruppi = {QStringLiteral("1HB"), QStringLiteral("2HB"), QStringLiteral("3HB"),
                                       QStringLiteral("4HB"), QStringLiteral("5HB")};
    return gruppi;
}

QString nomeCartellaClassificaMese(const QStringList& gruppi, const QString& mese)
{
    QString nome;
    // Every group is followed by a blank. An empty list therefore gives "Classifica Mese di
    // <mese>.xlsx" with nothing before it.
    for (const QString& g : gruppi) nome += g + QLatin1Char(' ');
    return nome + QStringLiteral("Classifica Mese di ") + mese.toLower() + QStringLiteral(".xlsx");
}

QString nomeCartellaClassificaGenerale(const QString& mese, const QString& estensione)
{
    // `estensione` is appended as given, dot included.
    return QStringLiteral("VELK Classifica Generale Mese di ") + mese.toLower() + estensione;
}

QStringList nomiCartelleClassificaMese(const QString& mese)
{
    // Each group is there or not: every subset, in the order of the groups.
    const QStringList& tutti = gruppiCartellaClassificaMese();
    QStringList nomi;
    // With five groups there are 1u << 5 = 32 choices, 0 to 31, and bit i selects group i. For
    // example, 19 = 10011 in binary picks 1HB, 2HB and 5HB, giving "1HB 2HB 5HB Classifica Mese di
    // marzo.xlsx". Choice 0 yields the name with no groups.
    for (unsigned scelta = 0; scelta < (1u << tutti.size()); ++scelta) {
        QStringList gruppi;
        for (int i = 0; i < tutti.size(); ++i)
            if (scelta & (1u << i)) gruppi << tutti[i];
        nomi << nomeCartellaClassificaMese(gruppi, mese);
    }
    // The result holds 33 names: the 32 band names, then the general workbook, always with ".xlsx"
    // here.
    nomi << nomeCartellaClassificaGenerale(mese, QStringLiteral(".xlsx"));
    return nomi;
}

const std::vector<ListaSezioniCategoria>& listeSezioni()
{
    // The table is built once. Callers get its rows in this order, and its codes go beyond the
    // five workbook groups.
    static const std::vector<ListaSezioniCategoria> t = {
        {"1HB", "Listasez1", 400},     {"2HB", "listasez2", 410},     {"3HB", "Listasez3", 420},
        {"4HB", "Listasez4", 430},     {"23H", "listasez23H", 440},   {"57H", "Listasez57H", 4525},
        {"10H", "Listasez10H", 4530},  {"24H", "Listasez24H", 4535},  {"47H", "Listasez47H", 4540},
    };
    return t;
}

QString fileSezioniSeElencata(const QString& cartellaTrofeo, const QString& codice)
{
    // A linear scan with an exact, case-sensitive comparison of codes. "1HB" gives its 001 section
    // file, while "5HB" is not in the table and gives an empty path.
    for (const ListaSezioniCategoria& c : listeSezioni())
        if (c.codice == codice) return fileSezioni001(cartellaTrofeo, codice);
    return {};
}

}  // namespace velk
