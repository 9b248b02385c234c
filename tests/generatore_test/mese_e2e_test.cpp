// A generated month on the road: the received logs are recalculated, renamed and inserted
// by the real program, driven by the scenario runner, and every monthly ranking line is
// compared with what the generated QSOs give.

#include <QDir>
#include <QLocale>
#include <QTextStream>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

#include "contest/locatore.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_assenti.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "generatore.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma/contesto.h"
#include "strada_del_mese.h"
#include "strumenti_esterni.h"
#include "testutil.h"
#include "workbooks/classifica_mensile.h"

namespace velk::generatore {
namespace {

class MeseSullaStrada : public StradaDelMese {
protected:
    // Every log is where the manifest says: in its category, or in its review folder
    // under its reason, and nothing else is in the review folders or left on the road.
    void controllaDestinazioni(const MeseGenerato& m)
    {
        for (const QString& c : {kCartellaDaRicalcolare, kCartellaRicalcolati, kCartellaDaInserire})
            EXPECT_EQ(elencaFile(prog(c), QStringLiteral("*.edi")), QStringList()) << c.toStdString();
        QStringList previsti[2];
        for (const LogGenerato& l : m.log) {
            const Stazione& s = m.stazioneDi(l);
            if (const auto r = l.rifiutoPrevisto(s)) {
                previsti[r->cartella == kCartellaLogErrati ? 1 : 0] << r->nome;
                EXPECT_TRUE(esisteFile(trofeo(r->cartella + QLatin1Char('/') + r->nome))) << r->nome.toStdString();
            } else {
                EXPECT_TRUE(esisteFile(trofeo(l.categoria + QLatin1Char('/') + l.nomeInbox(s))))
                    << l.nomeInbox(s).toStdString();
            }
        }
        for (QStringList& p : previsti) p.sort(Qt::CaseInsensitive);
        EXPECT_EQ(elencaFile(trofeo(kCartellaRicontrollare)), previsti[0]);
        EXPECT_EQ(elencaFile(trofeo(kCartellaLogErrati)), previsti[1]);
    }

    // The ranking line of an inserted log, from its QSOs: one point per km from the
    // station's locator to each locator logged, the repetitions left out.
    static QString rigaAttesa(const MeseGenerato& m, const LogGenerato& l)
    {
        const Stazione& s = m.stazioneDi(l);
        const Riferimento rif = riferimentoDa(s.locatore);
        long long punti = 0;
        int validi = 0;
        for (const QsoGenerato& q : l.qso) {
            if (q.ripete >= 0) continue;
            ++validi;
            punti += calcolaQrb(rif, q.locatore);
        }
        const QString cantone = s.casa ? s.cantone + QStringLiteral("   ") : QStringLiteral("--   ");
        const int watt = l.potenza.toInt();
        // The watts with their sign place before them.
        return scriviRigaClassifica(rigaInserimento(
            s.call, s.locatore, cantone, l.antenna, QLatin1Char(' ') + l.potenza, QString::number(validi),
            QString::number(l.punteggioDichiarato), l.callOdx, QString::number(l.kmOdx), colonnaNumero(double(punti), 10),
            watt > 50 ? QStringLiteral("H") : QStringLiteral("L")));
    }

    void controllaClassifiche(const MeseGenerato& m)
    {
        QMap<QString, QStringList> attese;
        for (const LogGenerato& l : m.log)
            if (!l.rifiutoPrevisto(m.stazioneDi(l))) attese[l.categoria] << rigaAttesa(m, l);
        ASSERT_FALSE(attese.isEmpty());
        for (auto it = attese.begin(); it != attese.end(); ++it) {
            QStringList righe;
            ASSERT_EQ(leggiRighe(fileClassificaMensile(prog(kCartellaTrofeo), it.key(), m.meseContest), righe), 0)
                << it.key().toStdString();
            ASSERT_FALSE(righe.isEmpty());
            EXPECT_EQ(righe.takeFirst(), intestazioneCla());
            righe.sort();
            it.value().sort();
            EXPECT_EQ(righe, it.value()) << it.key().toStdString();
        }
    }

    // The month's band workbook made from the rankings the road left, and read back by another
    // program: per station call, the text of its "PWR" cell on the sheet of its category.
    // None when no python with openpyxl is at hand.
    std::optional<QMap<QString, QString>> potenzeDelFoglio(const MeseGenerato& m)
    {
        velk::test::DialoghiDiProva ui;
        Contesto ctx(ui);
        VariabiliPrg& prg = ctx.prg;
        prg.percorsi.cartella_programma = prog();
        prg.percorsi.cartella_trofeo = prog(kCartellaTrofeo);
        prg.mese.mese_contest = m.meseContest;
        prg.mese.anno_contest = QString::number(m.parametri.anno);
        prg.mese.mese_inglese = QStringLiteral("October ") + prg.mese.anno_contest;
        prg.versione.numero_versione_excel = 16;
        prg.versione.mso_presente = 1;
        OpzioniClassificaMensile opzioni;
        opzioni.pdf50 = opzioni.pdf144 = opzioni.pdf432 = opzioni.pdf1k3 = opzioni.pdf5hb = false;
        struct Silenzio : AvanzamentoClassifica {
            void stato(const QString&) override {}
            void barra(int) override {}
            void tempo(const QString&) override {}
            void avvisoPdf() override {}
        } silenzio;
        const EsitoClassificaMensile esito = creaClassificaMensile(prg, ui, opzioni, silenzio);
        EXPECT_TRUE(esito.terminata) << esito.nomeFile.toStdString();
        const QString python = velk::test::pythonConOpenpyxl();
        if (python.isEmpty()) return std::nullopt;
        const QStringList righe = velk::test::rileggiConPython(python, QStringLiteral(R"PY(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    for r in range(5, ws.max_row + 1):
        call, pwr = ws.cell(r, 2).value, ws.cell(r, 9).value
        if isinstance(call, str) and call.strip():
            print("%s|%s|%r" % (ws.title, call.strip(), pwr))
)PY"),
                                                               unisci(prog(), esito.nomeFile));
        QMap<QString, QString> out;
        for (const QString& r : righe) {
            const QStringList pezzi = r.split(QLatin1Char('|'));
            if (pezzi.size() == 3 && pezzi[0].endsWith(QLatin1String("-144"))) out[pezzi[1]] = pezzi[2];
        }
        return out;
    }

};

// The default month carries only the faults the cross-check finds: every log goes in.
TEST_F(MeseSullaStrada, OgniLogEntraConLaSuaRigaDiClassifica)
{
    Parametri p;
    p.seme = 16;
    p.log = 30;
    p.qsoPerLog = 30;
    MeseGenerato m = generaMese(p);
    // Three 144 MHz stations declare the powers whose column is the widest, the narrowest and
    // a common one.
    const char* const watt[] = {"100", "25", "1000"};
    std::vector<QString> callPotenze;
    for (LogGenerato& l : m.log) {
        if (l.categoria != QLatin1String("2HB") || callPotenze.size() == std::size(watt)) continue;
        l.potenza = QLatin1String(watt[callPotenze.size()]);
        callPotenze.push_back(m.stazioneDi(l).call);
    }
    ASSERT_EQ(callPotenze.size(), std::size(watt));
    // Among them a portable station ("/P", renamed without it) and a section's club station.
    int portatili = 0, club = 0;
    for (const LogGenerato& l : m.log) {
        ASSERT_FALSE(l.rifiutoPrevisto(m.stazioneDi(l)));
        portatili += m.stazioneDi(l).call.endsWith(QLatin1String("/P")) ? 1 : 0;
        club += m.stazioneDi(l).call == m.stazioneDi(l).club ? 1 : 0;
    }
    ASSERT_GT(portatili, 0);
    ASSERT_GT(club, 0);

    percorri(m);
    controllaDestinazioni(m);
    controllaClassifiche(m);

    // Columns 47-51 of the stored lines, and the watts on the band's sheet.
    QStringList righe;
    ASSERT_EQ(leggiRighe(fileClassificaMensile(prog(kCartellaTrofeo), QStringLiteral("2HB"), m.meseContest), righe), 0);
    QMap<QString, QString> colonne;
    for (const QString& r : righe.mid(1)) colonne[RTrim(Left(r, 12))] = Mid(r, 47, 5);
    const char* const colonneAttese[] = {" 100 ", " 25  ", " 1000"};
    const char* const celleAttese[] = {"100", "25", "1000"};
    const std::optional<QMap<QString, QString>> celle = potenzeDelFoglio(m);
    for (size_t i = 0; i < callPotenze.size(); ++i) {
        const QString call = callPotenze[i];
        EXPECT_EQ(colonne.value(call), QLatin1String(colonneAttese[i])) << call.toStdString();
        if (celle) {
            EXPECT_EQ(celle->value(call), QLatin1String(celleAttese[i])) << call.toStdString();
        }
    }
}

// Logs that break a rule of the reader end in their review folder under the reason the
// manifest gives; the others go in as before.
TEST_F(MeseSullaStrada, ILogRifiutatiFinisconoDoveIlManifestoDice)
{
    Parametri p;
    p.seme = 61;
    p.log = 32;
    p.qsoPerLog = 25;
    p.logConGuastoIntestazione = 6;
    p.logConQsoRifiutato = 4;
    const MeseGenerato m = generaMese(p);
    int rifiutati = 0;
    for (const LogGenerato& l : m.log) rifiutati += l.rifiutoPrevisto(m.stazioneDi(l)) ? 1 : 0;
    ASSERT_EQ(rifiutati, 10);

    percorri(m);
    controllaDestinazioni(m);
    controllaClassifiche(m);
}

// A month with awkward logs beside its good ones goes through the automatic insertion with
// no press more than its good logs need, and leaves nothing in the inbox: a log saved with a
// byte-order mark and one saved in UTF-8 go in as any other (the accented letters of the
// UTF-8 one stored in Windows-1252, in its station line and in its line of the operators who
// took part); a log with a garbled first line, and the two different logs of one station, wait
// in the review folder under their received names; a log sent twice with the same bytes goes
// in once, its copy to the duplicates' folder.
TEST_F(MeseSullaStrada, ILogStraniNonRestanoNellaCartellaDaInserire)
{
    Parametri p;
    p.seme = 67;
    p.log = 16;
    p.qsoPerLog = 12;
    const MeseGenerato m = generaMese(p);
    // Five logs of five stations: the awkward ones.
    std::vector<size_t> scelti;
    for (size_t i = 0; i < m.log.size() && scelti.empty(); ++i)
        if (m.log[i].categoria == QLatin1String("2HB")) scelti.push_back(i);  // the UTF-8 one: 144 MHz, for its operators
    ASSERT_EQ(scelti.size(), 1u);
    for (size_t i = 0; i < m.log.size() && scelti.size() < 5; ++i) {
        const bool altraStazione = std::none_of(scelti.begin(), scelti.end(), [&](size_t k) {
            return m.log[k].stazione == m.log[i].stazione;
        });
        if (altraStazione) scelti.push_back(i);
    }
    ASSERT_EQ(scelti.size(), 5u);
    const size_t utf8 = scelti[0], bom = scelti[1], garbato = scelti[2], dueVolte = scelti[3], corretto = scelti[4];

    // The road takes the logs that reach the inbox; the other two come only as received files.
    MeseGenerato strada = m;
    const QString zurigo = QStringLiteral("Zürich");
    strada.log[utf8].antenna = QStringLiteral("Yagi ") + zurigo;
    strada.log[utf8].operatori = QStringLiteral("HB9ZZZ Jürg ") + zurigo;
    std::vector<LogGenerato> inStrada;
    for (size_t i = 0; i < strada.log.size(); ++i)
        if (i != garbato && i != corretto) inStrada.push_back(strada.log[i]);
    strada.log = inStrada;
    const LogGenerato& logUtf8 = *std::find_if(strada.log.begin(), strada.log.end(), [&](const LogGenerato& l) {
        return l.nomeRicevuto == m.log[utf8].nomeRicevuto;
    });

    const auto nome = [&](size_t i) { return m.log[i].nomeRicevuto; };
    const auto base = [&](size_t i) { return nome(i).chopped(4); };
    const QString copia = base(dueVolte) + QStringLiteral(" di nuovo.edi");
    const QString correzione = base(corretto) + QStringLiteral(" corretto.edi");
    const auto ritocca = [&](const QString& ricevuti) {
        const auto scrivi = [&](const QString& n, const QByteArray& b) {
            ASSERT_EQ(scriviByte(unisci(ricevuti, n), b), 0) << n.toStdString();
        };
        const auto comeUtf8 = [](const QStringList& righe) {
            QByteArray b;
            for (const QString& r : righe) b += r.toUtf8() + "\r\n";
            return b;
        };
        scrivi(nome(utf8), comeUtf8(righeLog(strada, logUtf8)));
        scrivi(nome(bom), "\xef\xbb\xbf" + comeUtf8(righeLog(m, m.log[bom])));
        QStringList righe = righeLog(m, m.log[garbato]);
        righe[0] = QStringLiteral("[REG1TEST;1");
        scrivi(nome(garbato), comeUtf8(righe));
        QByteArray due;
        ASSERT_EQ(leggiByte(unisci(ricevuti, nome(dueVolte)), due), 0);
        scrivi(copia, due);
        righe = righeLog(m, m.log[corretto]);
        scrivi(nome(corretto), comeUtf8(righe));
        righe.insert(righe.indexOf(QStringLiteral("[Remarks]")) + 1, QStringLiteral("log corretto"));
        scrivi(correzione, comeUtf8(righe));
    };
    percorri(strada, {}, {}, ritocca);
    ASSERT_TRUE(uscita.contains(QStringLiteral("[result] ok"))) << uscita.toStdString();

    // Nothing stays on the road; every log is inserted or set aside under its received name.
    for (const QString& c : {kCartellaDaRicalcolare, kCartellaRicalcolati, kCartellaDaInserire})
        EXPECT_EQ(elencaFile(prog(c)), QStringList()) << c.toStdString();
    for (const LogGenerato& l : strada.log)
        EXPECT_TRUE(esisteFile(trofeo(l.categoria + QLatin1Char('/') + l.nomeInbox(strada.stazioneDi(l)))))
            << l.nomeRicevuto.toStdString();
    QStringList ricontrollare = {nome(garbato) + QStringLiteral(" - prima riga errata.edi"),
                                 nome(corretto) + QStringLiteral(" - log doppio diverso.edi"),
                                 correzione + QStringLiteral(" - log doppio diverso.edi")};
    ricontrollare.sort(Qt::CaseInsensitive);
    EXPECT_EQ(elencaFile(trofeo(kCartellaRicontrollare)), ricontrollare);
    // Of the two copies with the same bytes, the one listed first goes on.
    const QString seconda = copia.compare(nome(dueVolte), Qt::CaseInsensitive) < 0 ? nome(dueVolte) : copia;
    EXPECT_EQ(elencaFile(trofeo(kCartellaLogDoppi)), QStringList{seconda + QStringLiteral(" - log doppio.edi")});
    EXPECT_EQ(elencaFile(trofeo(kCartellaLogErrati)), QStringList());
    // The messages named the received files.
    for (const QString& n : {nome(garbato), nome(corretto), correzione, seconda})
        EXPECT_TRUE(uscita.contains(QStringLiteral("   ") + n + QStringLiteral("  --> "))) << n.toStdString();

    // Every ranking line as the QSOs give it, the UTF-8 log's antenna among them; its letters
    // stored in Windows-1252.
    controllaClassifiche(strada);
    const Stazione& s = strada.stazioneDi(logUtf8);
    const auto rigaDi = [&](const QString& file) {
        QByteArray b;
        EXPECT_EQ(leggiByte(file, b), 0) << file.toStdString();
        for (const QByteArray& r : b.split('\n'))
            if (r.startsWith(s.call.toLatin1() + ' ')) return r.trimmed();
        return QByteArray();
    };
    EXPECT_TRUE(rigaDi(fileClassificaMensile(prog(kCartellaTrofeo), logUtf8.categoria, m.meseContest))
                    .contains("Yagi Z\xfcrich"));
    EXPECT_EQ(rigaDi(fileContestTeam(prog(kCartellaTrofeo), logUtf8.categoria)),
              s.call.toLatin1().leftJustified(12, ' ') + " altri OP. :HB9ZZZ J\xfcrg Z\xfcrich");
}

// The absent stations of a month: the search writes its five lists, a click on the most
// worked absent call rebuilds its log from every log that worked it, both printouts leave
// PDF files, and "&Esci" brings the main window back.
TEST_F(MeseSullaStrada, AssentiDelMese)
{
    Parametri p;
    p.seme = 22;
    p.log = 24;
    p.qsoPerLog = 25;
    const MeseGenerato m = generaMese(p);
    const velk::test::CartellaStampe stampe(prog(QStringLiteral("Stampe")));
    percorri(m, {QStringLiteral("menu assenti"), QStringLiteral("click VELK_10_assenti.Verifica_assenti"),
                 QStringLiteral("exists Trofeo_VELK/call_loggato_nodooppi.txt"),
                 QStringLiteral("exists Trofeo_VELK/call_assenti.txt"),
                 QStringLiteral("exists Trofeo_VELK/call_mancanti-1-max.txt"),
                 QStringLiteral("exists Trofeo_VELK/call_mancanti-max-1.txt"),
                 QStringLiteral("exists \"Trofeo_VELK/HB call assenti.ass\""),
                 QStringLiteral("check VELK_10_assenti.stampa_assenti enabled=1"),
                 QStringLiteral("set VELK_10_assenti.Lista 0"), QStringLiteral("click VELK_10_assenti.stampa_assenti"),
                 QStringLiteral("click VELK_10_assenti.stampa_log_assente"), QStringLiteral("click VELK_10_assenti.usci"),
                 QStringLiteral("notshown VELK_10_assenti"), QStringLiteral("check VELK_01_input_log visible=1")});

    QStringList lista;
    ASSERT_EQ(leggiRighe(trofeo(QStringLiteral("HB call assenti.ass")), lista), 0);
    ASSERT_FALSE(lista.isEmpty());
    const QString call = callDaAssenteOrdinato(lista[0]);
    int daCasa = 0, tutti = 0;
    for (const LogGenerato& l : m.log) {
        for (const QsoGenerato& q : l.qso) {
            if (q.call != call) continue;
            ++tutti;
            daCasa += l.categoria.endsWith(QLatin1String("HB")) ? 1 : 0;
        }
    }
    ASSERT_GT(tutti, 0);
    EXPECT_EQ(Val(lista[0].left(3)), daCasa) << lista[0].toStdString();
    QStringList log;
    ASSERT_EQ(leggiRighe(fileLogAssente(prog(kCartellaTrofeo), call, m.meseContest), log), 0);
    EXPECT_EQ(log.size(), tutti);
    for (const QString& riga : log) EXPECT_EQ(riga.mid(26, 12).trimmed(), call) << riga.toStdString();
    EXPECT_TRUE(esisteFile(fileStampaLogAssente(prog(kCartellaTrofeo), call, m.meseContest)));
    EXPECT_TRUE(esisteFile(trofeo(QStringLiteral("call assenti.prn"))));
    EXPECT_EQ(elencaFile(prog(QStringLiteral("Stampe"))), (QStringList{"stampa_0001.pdf", "stampa_0002.pdf"}));
}

// The statistics of the inserted month: "Calcola" shows on its 144 MHz row the QSOs of the
// ranking, the longest QSO and the distances of the library, and the distance classes, as
// this test reads them from the files and the generated logs.
TEST_F(MeseSullaStrada, LaStatisticaDelMese)
{
    Parametri p;
    p.seme = 16;
    p.log = 30;
    p.qsoPerLog = 30;
    const MeseGenerato m = generaMese(p);
    const QStringList etichette = {"qso_144_tot", "dx_144_tot", "qrb_144_tot", "menocento(0)", "centre(0)",
                                   "trecin(0)",   "cinset(0)",  "setnov(0)",   "piunov(0)",    "piu1200(5)"};
    QStringList dopo = {"menu statistiche", "click VELK_09_statistica.calcola_qso"};
    for (const QString& e : etichette) dopo << "print VELK_09_statistica." + e;
    for (const char* b : {"mappa", "trova", "cattura_statistica", "salva_statistica", "vai_al_dx", "vai_al_dx2"})
        dopo << QStringLiteral("check VELK_09_statistica.%1 visible=1").arg(QLatin1String(b));
    dopo << "check VELK_09_statistica.stampa_statistica visible=1 enabled=0"
         << "click VELK_09_statistica.dx_144_tot";
    percorri(m, dopo);

    long long qso = 0;
    for (const LogGenerato& l : m.log)
        if (l.categoria == QLatin1String("2HB"))
            for (const QsoGenerato& q : l.qso) qso += q.ripete < 0 ? 1 : 0;
    QStringList libreria;
    ASSERT_EQ(leggiRighe(fileLibreria(prog(kCartellaTrofeo), "2HB"), libreria), 0);
    long long dx = 0, totale = 0;
    long long classi[7] = {};
    for (const QString& r : libreria) {
        const long long km = r.mid(30, 5).trimmed().toLongLong();
        dx = std::max(dx, km);
        totale += km;
        const int c = km >= 1000 ? 6 : km >= 901 ? 5 : km >= 701 ? 4 : km >= 501 ? 3 : km >= 301 ? 2 : km >= 101 ? 1 : 0;
        ++classi[c];
    }
    ASSERT_GT(dx, 0);
    // The total's thousands grouped with the regional separator.
    QLocale regionale;
    regionale.setNumberOptions({});
    QStringList attesi = {QString::number(qso), QString::number(dx), regionale.toString(totale)};
    for (long long c : classi) attesi << QString::number(c);
    // The count of 1000 km and more starts empty: without such a QSO its caption is empty.
    if (classi[6] == 0) attesi.last().clear();
    for (int i = 0; i < etichette.size(); ++i)
        EXPECT_TRUE(uscita.contains("[print] VELK_09_statistica." + etichette[i] + " text=\"" + attesi[i] + "\""))
            << etichette[i].toStdString() << " " << attesi[i].toStdString() << "\n" << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(" Il proprietario del DX in 144 Mhz è  ")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("  qrb =  " + QString::number(dx) + " | ")) << uscita.toStdString();
}

}  // namespace
}  // namespace velk::generatore
