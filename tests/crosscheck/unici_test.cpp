// The unique calls of a station as plain code: the band split into the check's own work
// files, the three passes with their filters, the entries and what the verdicts read of
// them, the evidence of the review and the probable correct call.

#include <gtest/gtest.h>

#include "banda_unici.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/call_probabile.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/revisione_unici.h"
#include "crosscheck/unici.h"

namespace velk {
namespace {

// The entries of HB9XA with no filter, in the order of the passes.
const QStringList kTutte = {
    "HB9XA       DL1UNI      JO30AA 150  1",
    "HB9XA       HB9POR      JN46AA 150  2  / forse portatile ? ",
    "HB9XA       HB9ENT      JN45AA 150  3",
    "HB9XA       DL2ARC      JO31AA 150  4",
    "HB9XA       HB9ABX      JN47BB 150  8",
    "HB9XA       HB9AB       JN47CC 150  9",
    "HB9XA       HB9BAE      JN47DD 150  10",
    "HB9XA       HBXYZ       JN44AA 150  11",
    "HB9XA       HB9POR      JN46AA 150  2  < 3 questo call ha meno di 3 presenze",
    "HB9XA       DL3ONE      JO32AA 150  5  < 3 questo call ha meno di 3 presenze",
};

struct Banco : test::BandaUnici {
    Banco() { prepara(); }
    void prepara()
    {
        const EsitoLibreriaBanda e = preparaLibreriaUnici(dir.path(), trofeo({}), QStringLiteral("2HB"),
                                                          QStringLiteral("HB9XA"), esaminati, altri);
        EXPECT_TRUE(e.riuscito()) << e.errore << " " << e.passo;
    }
    EsitoUnici cerca(const FiltriUnici& f = {}, const std::optional<QString>& forzato = std::nullopt) const
    {
        return cercaUnici(esaminati, altri, f, ctx.prg.liste.partecipanti, archivio, forzato);
    }
    QsoBanda esaminati, altri;
    // DL2ARC with its locator; DL1UNI with another one.
    QStringList archivio{QStringLiteral("DL2ARC      JO31AA"), QStringLiteral("DL1UNI      JO30AB")};
};

QString libreria(const char* proprietario, const char* call, const char* locatore)
{
    return colonna(QLatin1String(proprietario), 12) + colonna(QLatin1String(call), 12) + QLatin1String(locatore) +
           QStringLiteral(" 150 ZH");
}

QsoBanda banda(const QStringList& righe)
{
    QsoBanda q;
    for (const QString& r : righe) aggiungiQso(q, r);
    return q;
}

TEST(Unici, LeTrePassateConIFiltri)
{
    Banco b;
    struct Caso {
        const char* nome;
        FiltriUnici filtri;
        std::vector<int> voci;  // indices into kTutte
    };
    const Caso casi[] = {
        {"none", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // The archive holds DL2ARC with its locator (DL1UNI only with another one).
        {"Opz1", {true, false, false}, {0, 1, 2, 4, 5, 6, 7, 8, 9}},
        // HB9ENT sent a log.
        {"Opz2", {false, true, false}, {0, 1, 3, 4, 5, 6, 7, 8, 9}},
        // One confirmation is enough: the second pass lists nothing.
        {"Opz3", {false, false, true}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"Opz1+2+3", {true, true, true}, {0, 1, 4, 5, 6, 7}},
    };
    for (const Caso& c : casi) {
        QStringList attese;
        for (int i : c.voci) attese << kTutte[i];
        const EsitoUnici e = b.cerca(c.filtri);
        EXPECT_EQ(e.voci, attese) << c.nome;
        EXPECT_EQ(e.qsoForzato, 0) << c.nome;
    }
}

TEST(Unici, ErroreForzato)
{
    Banco b;
    // The QSO of the call named as wrong comes last, without a mark, whatever the others say.
    EsitoUnici e = b.cerca({}, QStringLiteral("DL4TWO"));
    EXPECT_EQ(e.voci, kTutte + QStringList{"HB9XA       DL4TWO      JO33AA 150  6"});
    EXPECT_EQ(e.qsoForzato, 6);
    e = b.cerca({}, QStringLiteral("NOBODY"));
    EXPECT_EQ(e.voci, kTutte);
    EXPECT_EQ(e.qsoForzato, 0);

    // A call on three QSOs: only the first is listed.
    const QsoBanda esaminati =
        banda({libreria("HB9XA", "DL1AA", "JO30AA"), libreria("HB9XA", "DL7ZZ", "JO30AA"),
               libreria("HB9XA", "DL7ZZ", "JO30AB"), libreria("HB9XA", "DL7ZZ", "JO30AC")});
    const QsoBanda altri = banda({libreria("HB9BB", "DL1AA", "JO30AA"), libreria("HB9BB", "DL7ZZ", "JO30AA"),
                                  libreria("HB9CC", "DL1AA", "JO30AA"), libreria("HB9CC", "DL7ZZ", "JO30AA")});
    e = cercaUnici(esaminati, altri, {}, {}, {}, QStringLiteral("DL7ZZ"));
    EXPECT_EQ(e.voci, QStringList{"HB9XA       DL7ZZ       JO30AA 150  2"});
    EXPECT_EQ(e.qsoForzato, 2);
}

TEST(Unici, PortatileSoloSeUnAltroLogLoDaPrima)
{
    // HB9POR/P stands before the plain call: the first deciding line says "portable".
    // The plain call first: present. A "/" part that only the examined call has: absent.
    const QsoBanda esaminati = banda({libreria("HB9XA", "HB9POR", "JN46AA"), libreria("HB9XA", "HB9QQ/P", "JN46AA")});
    EXPECT_EQ(cercaUnici(esaminati,
                         banda({libreria("HB9BB", "HB9POR/P", "JN46AB"), libreria("HB9CC", "HB9POR", "JN46AB"),
                                libreria("HB9CC", "HB9QQ", "JN46AA")}),
                         {}, {}, {}, std::nullopt)
                  .voci,
              (QStringList{"HB9XA       HB9POR      JN46AA 150  1  / forse portatile ? ",
                           "HB9XA       HB9QQ/P     JN46AA 150  2"}));
    EXPECT_TRUE(cercaUnici(esaminati,
                           banda({libreria("HB9CC", "HB9POR", "JN46AB"), libreria("HB9BB", "HB9POR/P", "JN46AB"),
                                  libreria("HB9CC", "HB9QQ/P", "JN46AB")}),
                           {}, {}, {}, std::nullopt)
                    .voci.isEmpty());
}

TEST(Unici, FileDiLavoroDellaBanda)
{
    Banco b;
    // A void QSO and a line too short are left out of the split.
    QStringList casa = b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HBlibreria.qso"));
    const QStringList estera = b.dir.leggi(QStringLiteral("Trofeo_VELK/2EC/2EClibreria.qso"));
    casa << QStringLiteral("HB9XA       DL8DEL      JO30AA 150 ZH DELETED") << QStringLiteral("HB9XA       DL8ERR ERROR")
         << QString(29, QLatin1Char('x')).replace(0, 5, QStringLiteral("HB9XA"));
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HBlibreria.qso"), casa);
    b.prepara();
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HBlibreria.tmp")), casa + estera);
    QStringList suoi, altrui;
    for (const QString& r : casa + estera) {
        if (r.size() < 30 || r.contains(QLatin1String("ERROR")) || r.contains(QLatin1String("DELETED"))) continue;
        (r.startsWith(QLatin1String("HB9XA ")) ? suoi : altrui) << r;
    }
    ASSERT_EQ(suoi.size(), 11);
    EXPECT_EQ(b.dir.leggi(QStringLiteral("2HBlog_da_verificare_doppi.tmp")), suoi);
    EXPECT_EQ(b.dir.leggi(QStringLiteral("2HBLibreria_temp_doppi.tmp")), altrui);
    EXPECT_EQ(b.esaminati.righe, suoi);
    EXPECT_EQ(b.altri.righe, altrui);
    // The check run's own split is another pair of files, left alone.
    EXPECT_FALSE(esisteFile(b(QStringLiteral("2HBLibreria_temp.tmp"))));

    // No library of the band at all: empty files, no entry.
    QsoBanda e, a;
    EXPECT_TRUE(preparaLibreriaUnici(b.dir.path(), b.trofeo({}), QStringLiteral("4HB"), QStringLiteral("HB9XA"), e, a)
                    .riuscito());
    EXPECT_TRUE(b.dir.leggi(QStringLiteral("4HBLibreria_temp_doppi.tmp")).isEmpty());
    EXPECT_TRUE(cercaUnici(e, a, {}, {}, {}, std::nullopt).voci.isEmpty());
}

TEST(Unici, MessaggiDegliErrori)
{
    EXPECT_EQ(messaggioErroreUnici(53, 300, "1.2"), QStringLiteral(" Il file libreria.tmp  non esiste"));
    EXPECT_EQ(messaggioErroreUnici(53, 35, "1.2"), QStringLiteral(" ERRORE. File NON trovato in 'UNICI'  riga 35"));
    EXPECT_EQ(messaggioErroreUnici(70, 35, "1.2"),
              QStringLiteral(" errore imprevisto numero: 70 nella linea : 35  33 Contatta l' autore del software_1.2"));
}

TEST(Unici, VoceLettaERigaDelCallUnico)
{
    const VoceUnico v = leggiVoceUnico(kTutte[1]);
    EXPECT_EQ(v.call, QStringLiteral("HB9POR      "));
    EXPECT_EQ(v.locatore, QStringLiteral("JN46AA"));
    EXPECT_EQ(v.punti, QStringLiteral("150 "));
    EXPECT_EQ(v.valorePunti, 150);
    // The number alone, not the mark of the pass after it.
    EXPECT_EQ(v.numero_qso, QStringLiteral("2"));
    EXPECT_EQ(leggiVoceUnico(kTutte[6]).numero_qso, QStringLiteral("10"));
    EXPECT_EQ(leggiVoceUnico(kTutte[9]).numero_qso, QStringLiteral("5"));

    EXPECT_EQ(rigaCallUnico(3, v.call, v.numero_qso),
              QStringLiteral("  3    HB9POR      002    call   unico      HB9POR                  0"));
    EXPECT_EQ(rigaCallUnico(3, v.call, v.numero_qso).size(), 69);
}

// ---- the review --------------------------------------------------------------------------------------

TEST(RevisioneUnici, CascataDeiSimili)
{
    Banco b;
    struct Caso {
        const char* call;
        const char* locatore;
        int passata;
        const char* testo;
        bool rossa;
        QStringList righe;
    };
    const QString abcBB = QStringLiteral("HB9BB       HB9ABC      JN47BB 150  ");
    const QString abcCC = QStringLiteral("HB9CC       HB9ABC      JN47BB 150  ");
    const Caso casi[] = {
        // The call itself, a portable form included, anywhere; then the arrow.
        {"HB9POR", "JN46AA", 1, "HB9POR", true,
         {"HB9BB       HB9POR/P    JN46AA 150  ", "HB9CC       HB9POR      JN46AA 150  ",
          "------------------------------------------>"}},
        {"HB9XBC", "JN47BB", 2, "HB-BC", true, {abcBB, abcCC}},
        // One letter changed: characters 2-4 in the locator.
        {"HB9ABX", "JN47BB", 5, "B9A", false, {abcBB, abcCC}},
        {"DL9ONE", "JO99AA", 4, "ONE", false, {"HB9BB       DL3ONE      JO32AA 150  "}},
        // Two letters swapped: nothing in the locator holds "HB9B".
        {"HB9BAE", "JN47DD", 0, "", false, {}},
    };
    for (const Caso& c : casi) {
        const CascataSimili s = cascataSimili(b.altri, QLatin1String(c.call), QLatin1String(c.locatore));
        EXPECT_EQ(s.passata, c.passata) << c.call;
        EXPECT_EQ(s.testo, QLatin1String(c.testo)) << c.call;
        EXPECT_EQ(s.rossa, c.rossa) << c.call;
        EXPECT_EQ(s.righe, c.righe) << c.call;
    }
    // The last three characters in the locator, the worked call's leading blanks aside.
    const QsoBanda altri = banda({libreria("HB9BB", " HB9ZBC", "JN47BB"), libreria("HB9BB", "HB9ZBC", "JN47BC")});
    const CascataSimili s = cascataSimili(altri, QStringLiteral("OE9ZBC"), QStringLiteral("JN47BB"));
    EXPECT_EQ(s.passata, 3);
    EXPECT_EQ(s.testo, QStringLiteral("ZBC"));
    EXPECT_EQ(s.righe, QStringList{Left(altri.righe[0], 36)});
}

TEST(RevisioneUnici, LocatoreAltreBandeEPresenze)
{
    Banco b;
    EXPECT_EQ(qsoNelLocatoreUnico(b.altri, QStringLiteral("JN47BB")),
              (QStringList{"JN47BB    HB9ABC      HB9BB      *", "JN47BB    HB9ABC      HB9CC      *"}));
    EXPECT_TRUE(qsoNelLocatoreUnico(b.altri, QStringLiteral("JO30AA")).isEmpty());
    EXPECT_EQ(presenzeCallUnico(b.altri, QStringLiteral("DL4TWO      ")), 2);
    // The portable form is another call.
    EXPECT_EQ(presenzeCallUnico(b.altri, QStringLiteral("HB9POR")), 1);
    EXPECT_EQ(presenzeCallUnico(b.altri, QStringLiteral("DL1UNI")), 0);

    // The call in the month's libraries: the second to the ninth QSO, of other categories.
    QStringList totale;
    const char* categorie[] = {"3HB", "2HB", "3HB", "1HB", "2HB", "3EC", "3HB", "3HB", "3HB", "3HB", "3HB"};
    for (int i = 0; i < 11; ++i)
        totale << colonna(QStringLiteral("HB9O%1").arg(i), 12) + QStringLiteral("DL1UNI      JO30A") + QChar(u'A' + i) +
                      QLatin1Char(' ') + QLatin1String(categorie[i]) + QStringLiteral(" 150");
    totale.insert(3, colonna(QStringLiteral("HB9Q"), 12) + QStringLiteral("DL1UNIX     JO30AA 3HB 150"));
    const AltreBande a = presenzeInAltreBande(totale, int(totale.size()), QStringLiteral("DL1UNI"), QStringLiteral("2HB"));
    EXPECT_EQ(a.volte, 11);
    EXPECT_EQ(a.righe, (QStringList{"JO30AC    DL1UNI      3HB", "JO30AD    DL1UNI      1HB", "JO30AF    DL1UNI      3EC",
                                    "JO30AG    DL1UNI      3HB", "JO30AH    DL1UNI      3HB", "JO30AI    DL1UNI      3HB"}));
    EXPECT_EQ(presenzeInAltreBande(totale, 2, QStringLiteral("DL1UNI"), QStringLiteral("2HB")).volte, 2);
}

TEST(RevisioneUnici, PartecipantiECallBase)
{
    const struct {
        const char* call;
        std::optional<QString> base;
    } basi[] = {{"HB9ABC/P", "HB9ABC"},   {"F/HB9ABC", "HB9ABC"},    {"HB9/X", "X"},
                {"HB9A/P", "HB9A"},       {"DL/HB9ABC/P", "HB9ABC"}, {"A/B/C/D", std::nullopt},
                {"HB9ABC", std::nullopt}, {"OE/HB9ABCDEFGHIJKL", "HB9ABCDEFGHI"}};
    for (const auto& c : basi) EXPECT_EQ(callBase(QLatin1String(c.call)), c.base) << c.call;

    Banco b;
    const auto nota = [&](const char* call, const char* categoria = "2HB") {
        return notaPartecipante(b.ctx.prg.liste.partecipanti, b.ctx.prg.liste.numero_partecipanti, QLatin1String(call),
                                QLatin1String(categoria));
    };
    EXPECT_EQ(nota("HB9ENT").testo, QStringLiteral(" CALL PARTECIPANTE:   HB9ENT      JN45AA"));
    EXPECT_FALSE(nota("HB9ENT").base);
    EXPECT_EQ(nota("HB9ENT/P").testo, QStringLiteral("Partecipante:   HB9ENT      JN45AA       2HB"));
    EXPECT_TRUE(nota("HB9ENT/P").base);
    // Another category's entrant, no entrant, and a call with three "/": nothing.
    EXPECT_FALSE(nota("DL9EC").trovato);
    EXPECT_TRUE(nota("DL9EC", "2EC").trovato);
    EXPECT_TRUE(nota("ZZ9ZZ").testo.isEmpty());
    EXPECT_TRUE(nota("A/HB9ENT/B/C").testo.isEmpty());

    EXPECT_EQ(categoriaCompagna(QStringLiteral("1HB")), QStringLiteral("1EC"));
    EXPECT_EQ(categoriaCompagna(QStringLiteral("4EC")), QStringLiteral("4HB"));
    EXPECT_EQ(categoriaCompagna(QStringLiteral("23H")), std::nullopt);
    EXPECT_EQ(categoriaCompagna(QStringLiteral("5HB")), std::nullopt);
    const QStringList file = {"HB9ENT      JN45AA 2HB 144 ", "HB9XENT     JN45AB 2HB 144 ", "HB9ENT      JN45AC 2EC 144 "};
    EXPECT_EQ(notaPartecipanteBanda(file, QStringLiteral("2HB"), QStringLiteral("ENT")),
              QStringLiteral(" HB9XENT     ha dichiarato: JN45AB\ril qso è evidenziato perchè ha meno di 2 presenze."));
    EXPECT_EQ(notaPartecipanteBanda(file, QStringLiteral("2EC"), QStringLiteral("XENT")), std::nullopt);
}

TEST(RevisioneUnici, ArchivioECifraMancante)
{
    const QStringList archivio = {"DL2ARC      JO31AA", "DL2ARCX     JO31AB", "XDL2ARC     JO31AC", "DL2AR       JO31AD"};
    EXPECT_EQ(archivioEsatto(archivio, QStringLiteral("DL2ARC")), QStringList{"DL2ARC      JO31AA  Data base Interno"});
    EXPECT_EQ(archivioSimili(archivio, QStringLiteral("DL2ARC")),
              (QStringList{"        DL2ARC      JO31AA", "        DL2ARCX     JO31AB", "        XDL2ARC     JO31AC"}));
    EXPECT_TRUE(archivioEsatto({}, QStringLiteral("DL2ARC")).isEmpty());

    for (const char* c : {"HBABC", "HEXYZ", "HBO"}) EXPECT_TRUE(mancaNumero(QLatin1String(c))) << c;
    for (const char* c : {"HB/ABC", "HBABC/P", "HE1ABC", "DLABC", "HB9ABC", "hbabc"})
        EXPECT_FALSE(mancaNumero(QLatin1String(c))) << c;
}

// ---- the probable correct call ---------------------------------------------------------------------------

TEST(CallProbabile, UnaSolaPosizioneDiversa)
{
    struct Caso {
        const char* unico;
        QStringList lavorati;  // in the unique call's locator, in library order
        const char* atteso;
    };
    const Caso casi[] = {
        {"HB9ABX", {"HB9ABC"}, "HB9ABC"},               // one character changed
        {"HB9AB", {"HB9ABD"}, "HB9ABD"},                // one left out of the unique call
        {"HB9ABCD", {"HB9ABC"}, "HB9ABC"},              // one more in the unique call
        {"HB9ABC", {"HB9AXYC"}, "HB9AXYC"},             // two where the unique call has one
        {"HB9BAE", {"HB9ABE"}, ""},                     // two neighbours swapped
        {"HB9ABX", {"DL1ZZZ", "HB9ABD", "HB9ABC"}, "HB9ABD"},  // the first that fits
        {"hb9abx", {"HB9ABC"}, ""},                     // letter case counts
        {"", {"HB9ABC"}, ""},                           // no unique call chosen
    };
    for (const Caso& c : casi) {
        QStringList righe;
        for (const QString& l : c.lavorati) righe << QStringLiteral("HB9BB       ") + colonna(l, 12) + QStringLiteral("JN47BB 150");
        EXPECT_EQ(primoCallSimile(righe, QLatin1String(c.unico)), QLatin1String(c.atteso)) << c.unico;
    }
    // The first line that fits holds the unique call itself: nothing is proposed, even if a
    // later line would be.
    EsitoCallProbabile e;
    e.call = QStringLiteral("HB9ABC");
    e.candidato = primoCallSimile({"HB9BB       HB9ABC      JN47BB 150", "HB9BB       HB9ABD      JN47BB 150"}, e.call);
    EXPECT_EQ(e.candidato, QStringLiteral("HB9ABC"));
    EXPECT_TRUE(e.proposta().isEmpty());
}

TEST(CallProbabile, SuiFileDellaBanda)
{
    Banco b;
    struct Caso {
        const char* unico;
        const char* locatore;
        const char* proposta;
        int nelLocatore;
    };
    const Caso casi[] = {
        {"HB9ABX", "JN47BB", "HB9ABC", 2},
        {"HB9AB", "JN47CC", "HB9ABD", 1},
        {"HB9BAE", "JN47DD", "", 1},
        // HB9ABC would fit, but it was worked in another locator only.
        {"HB9XBC", "JN47CC", "", 1},
        {"HB9XBC", "JN47BB", "HB9ABC", 2},
        {"DL1UNI", "JO30AA", "", 0},
    };
    for (const Caso& c : casi) {
        const EsitoCallProbabile e =
            cercaCallProbabile(b.dir.path(), QStringLiteral("2HB"), QLatin1String(c.unico), QLatin1String(c.locatore));
        EXPECT_EQ(e.errore, 0);
        EXPECT_EQ(e.proposta(), QLatin1String(c.proposta)) << c.unico;
        const QStringList vicini = b.dir.leggi(QStringLiteral("2HBcall_in_stesso_locatore.tmp"));
        EXPECT_EQ(vicini.size(), c.nelLocatore) << c.unico;
        for (const QString& r : vicini) EXPECT_EQ(Mid(r, 25, 6), QLatin1String(c.locatore));
    }
    EXPECT_EQ(cercaCallProbabile(b.dir.path(), QStringLiteral("3HB"), QStringLiteral("HB9ABX"), QStringLiteral("JN47BB"))
                  .errore,
              53);
}

}  // namespace
}  // namespace velk
