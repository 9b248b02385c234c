// The checks of every station of a generated month, with the checker's default answers, as a
// fingerprint: every work file they write (its size and SHA-256, so a changed byte shows)
// and everything they list, station by station, in the order a checker walks the rankings.
// The fingerprint is stored; however the band is read, cut, indexed or cached, the checks
// must give it again, byte for byte, on a first walk and on a second one over the same
// month.
//
// VELK_AGGIORNA_IMPRONTA=1 writes the stored fingerprint anew (only after a change of what
// the checks are meant to give, looked at line by line).

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <type_traits>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/call_probabile.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/revisione_unici.h"
#include "crosscheck/ricerca_notinlog.h"
#include "crosscheck/unici.h"
#include "mese_inserito.h"
#include "platform/files.h"

namespace velk {
namespace {

using namespace velk::generatore;

const QString kImpronta = QStringLiteral(VELK_TEST_DATA "/impronta_controlli/mese.txt");

QString digest(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// A file as the fingerprint keeps it: its name, its size and its digest.
QString file(const QString& percorso)
{
    QByteArray b;
    if (const int e = leggiByte(percorso, b); e != err::nessuno) return QStringLiteral("  missing %1").arg(e);
    return QStringLiteral("  %1 %2 %3").arg(percorso.section(QLatin1Char('/'), -1)).arg(b.size()).arg(digest(b));
}

// A long list by its length and digest, a short one whole.
void lista(QStringList& out, const QString& nome, const QStringList& righe)
{
    if (righe.size() > 6) {
        out << QStringLiteral("    %1: %2 lines %3").arg(nome).arg(righe.size()).arg(digest(righe.join(u'\n').toUtf8()));
        return;
    }
    out << QStringLiteral("    %1: %2 lines").arg(nome).arg(righe.size());
    for (const QString& r : righe) out << QStringLiteral("      |") + r + QLatin1Char('|');
}

// The stations in the order of the rankings, the categories in their order.
std::vector<std::pair<QString, StazioneDaControllare>> inOrdine(const test::MeseInserito& mese)
{
    auto s = mese.stazioni();
    std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return s;
}

// An archive of known calls: every fifth call the month worked, with the locator it was worked
// in, and every seventh with another locator.
QStringList archivioDelMese(const MeseGenerato& m)
{
    QStringList a;
    int n = 0;
    for (const LogGenerato& l : m.log)
        for (const QsoGenerato& q : l.qso) {
            ++n;
            if (n % 5 == 0) a << colonna(q.call, 12) + q.locatore;
            if (n % 7 == 0) a << colonna(q.call, 12) + QStringLiteral("JJ00AA");
        }
    return a;
}

// Lines that the insertion does not write but that a library may hold (edited by hand, left
// by an older program), and the cases the passes turn on, added to every category: the first
// station works itself, a call in small letters, a locator of a wrong form and one in small
// letters, a call that only a later portable form confirms; the second writes a call with
// a leading blank; owners that differ from the first station's call only by case or by a
// "/P"; void and short lines; and stations that worked an entrant nobody else logged, away
// from the locator it declared, or one that declared two locators.
void aggiungiCasiLimite(test::MeseInserito& mese)
{
    const QString trofeo = mese.trofeo();
    QMap<QString, QList<StazioneDaControllare>> perCategoria;
    for (const auto& [categoria, s] : inOrdine(mese)) perCategoria[categoria] << s;
    const auto riga = [](const QString& proprietario, const QString& call, const QString& locatore,
                         const QString& coda = QStringLiteral(" 100  ZH")) {
        return colonna(proprietario, 12) + colonna(call, 12) + locatore + coda;
    };
    for (auto it = perCategoria.cbegin(); it != perCategoria.cend(); ++it) {
        const QString& categoria = it.key();
        const QList<StazioneDaControllare>& s = it.value();
        const StazioneDaControllare& a = s.first();
        const StazioneDaControllare& b = s.value(1, a);
        QStringList righe = {
            riga(a.call, a.call, a.locatore),
            riga(a.call, QStringLiteral("dl1low"), QStringLiteral("JO30AA")),
            riga(a.call, QStringLiteral("DL1LOW"), QStringLiteral("jo30aa")),
            riga(a.call, QStringLiteral("DL1BAD"), QStringLiteral("JS47AA")),
            riga(a.call, QStringLiteral("DL9PRT"), QStringLiteral("JO31AA")),
            riga(b.call, QStringLiteral("DL9PRT/P"), QStringLiteral("JO31AA")),
            riga(b.call, QStringLiteral(" ") + a.call, a.locatore),
            riga(b.call, QStringLiteral("DL9PRT"), QStringLiteral("JO31AB")),
            riga(a.call.toLower(), QStringLiteral("DL2OWN"), QStringLiteral("JO30AA")),
            riga(a.call + QStringLiteral("/P"), QStringLiteral("DL2OWN"), QStringLiteral("JO30AA")),
            riga(a.call, QStringLiteral("DL3ERR"), QStringLiteral("JO30AA"), QStringLiteral(" 100  ZH ERROR")),
            riga(a.call, QStringLiteral("DL3DEL"), QStringLiteral("JO30AA"), QStringLiteral(" 100  DELETED")),
            riga(a.call, QStringLiteral("DL3SHO"), QStringLiteral("JO30A"), QString()),
            riga(a.call, QStringLiteral("DL3THI"), QStringLiteral("JO30AA"), QString()),
        };
        for (qsizetype k = std::max<qsizetype>(0, s.size() - 3); k < s.size(); ++k)
            righe << riga(s[k].call, QStringLiteral("HB9NEW"), QStringLiteral("JN47AB"))
                  << riga(s[k].call, QStringLiteral("HB9TWO"), QStringLiteral("JN47AC"));
        ASSERT_EQ(aggiungiRighe(fileLibreria(trofeo, categoria), righe), 0);
        ASSERT_EQ(aggiungiRighe(filePartecipanti(trofeo, categoria),
                                {rigaPartecipanti(QStringLiteral("HB9NEW"), QStringLiteral("JN47AA"), categoria,
                                                  QStringLiteral("144 ")),
                                 rigaPartecipanti(QStringLiteral("HB9TWO"), QStringLiteral("JN47AC"), categoria,
                                                  QStringLiteral("144 ")),
                                 rigaPartecipanti(QStringLiteral("HB9TWO"), QStringLiteral("JN47AD"), categoria,
                                                  QStringLiteral("144 "))}),
                  0);
    }
    controlla_partecipanti(mese.ctx.prg);
}

// `Altri`: the other stations' lines as the window holds them (the band's index without the
// station) or as a table of their own.
template <class Altri>
QStringList impronta(const test::MeseInserito& mese, const QStringList& archivio)
{
    const QString prog = mese.dir.path();
    const QString trofeo = mese.trofeo();
    const QStringList& partecipanti = mese.ctx.prg.liste.partecipanti;
    QStringList out;
    for (const auto& [categoria, s] : inOrdine(mese)) {
        out << QStringLiteral("== %1 %2").arg(categoria, s.call);

        // The check run: the band, the locators' form, the doubts weighed one by one.
        QsoBanda esaminati;
        Altri altri;
        const EsitoLibreriaBanda b = preparaLibreriaBanda(prog, trofeo, categoria, s.call, esaminati, altri);
        out << QStringLiteral("  check run %1 %2, %3 QSOs, %4 others")
                   .arg(b.errore)
                   .arg(b.passo)
                   .arg(esaminati.numero())
                   .arg(altri.numero());
        out << file(fileLibreriaBanda(trofeo, categoria)) << file(fileLibreriaTemp(prog, categoria))
            << file(fileLogDaVerificare(prog, categoria));
        QStringList errati;
        for (const int n : qsoConLocatoreErrato(esaminati)) errati << QString::number(n);
        out << QStringLiteral("  locators of a wrong form: ") + errati.join(u' ');
        const EsitoDubbi d = cercaDubbi(esaminati, altri, partecipanti, categoria, s.call, filePartecipanti(trofeo, categoria));
        out << QStringLiteral("  doubts %1, third pass %2").arg(d.errore).arg(d.locatore_partecipante_diverso);
        for (const QString& voce : d.voci) {
            const ValutazioneDubbio v = valutaDubbio(voce, altri, partecipanti, categoria, d.locatore_partecipante_diverso);
            out << QStringLiteral("    |%1| %2 %3 U%4 D%5 verdict %6 %7|%8|%9")
                       .arg(voce)
                       .arg(v.punti_penalita)
                       .arg(v.locatoreValido)
                       .arg(v.uguali)
                       .arg(v.diversi)
                       .arg(int(v.verdetto))
                       .arg(v.dichiaratoTrovato)
                       .arg(v.dichiarato, v.locatore_dichiarato);
            lista(out, QStringLiteral("others"), v.righeLocatori);
        }
        out << QStringLiteral("  examined after the doubts ") + digest(esaminati.righe.join(u'\n').toUtf8());

        // The unique calls, with and without the filters, and a call named as wrong.
        QsoBanda esaminatiUnici;
        Altri altriUnici;
        const EsitoLibreriaBanda u = preparaLibreriaUnici(prog, trofeo, categoria, s.call, esaminatiUnici, altriUnici);
        out << QStringLiteral("  unique calls %1 %2, %3 QSOs, %4 others")
                   .arg(u.errore)
                   .arg(u.passo)
                   .arg(esaminatiUnici.numero())
                   .arg(altriUnici.numero());
        out << file(fileLibreriaBanda(trofeo, categoria)) << file(fileLibreriaTempDoppi(prog, categoria))
            << file(fileLogDaVerificareDoppi(prog, categoria));
        const std::optional<QString> forzato =
            esaminatiUnici.numero() > 2 ? std::optional<QString>(Trim(esaminatiUnici.call[2])) : std::nullopt;
        const struct {
            const char* nome;
            FiltriUnici filtri;
            std::optional<QString> forzato;
        } giri[] = {{"no filter", {}, std::nullopt},
                    {"Opz1 Opz2", {true, true, false}, std::nullopt},
                    {"Opz3, forced", {false, false, true}, forzato}};
        QStringList vociSenzaFiltri;
        for (const auto& g : giri) {
            const EsitoUnici e = cercaUnici(esaminatiUnici, altriUnici, g.filtri, partecipanti, archivio, g.forzato);
            out << QStringLiteral("  %1: forced QSO %2").arg(QLatin1String(g.nome)).arg(e.qsoForzato);
            for (const QString& voce : e.voci) out << QStringLiteral("    |") + voce + QLatin1Char('|');
            if (vociSenzaFiltri.isEmpty()) vociSenzaFiltri = e.voci;
        }

        // The review of each unique call: what looks like it, its locator, its presences and
        // the probable call.
        for (const QString& voce : std::as_const(vociSenzaFiltri)) {
            const VoceUnico v = leggiVoceUnico(voce);
            const QString call = RTrim(v.call);
            out << QStringLiteral("  review of %1 %2").arg(call, v.locatore);
            const CascataSimili c = cascataSimili(altriUnici, call, v.locatore);
            out << QStringLiteral("    similar: pass %1 |%2| %3").arg(c.passata).arg(c.testo).arg(c.rossa);
            lista(out, QStringLiteral("lines"), c.righe);
            lista(out, QStringLiteral("in its locator"), qsoNelLocatoreUnico(altriUnici, v.locatore));
            out << QStringLiteral("    presences %1").arg(presenzeCallUnico(altriUnici, v.call));
            EsitoCallProbabile p;
            if constexpr (std::is_same_v<Altri, QsoBanda>)
                p = cercaCallProbabile(prog, categoria, Trim(v.call), Trim(v.locatore));
            else
                p = cercaCallProbabile(prog, categoria, Trim(v.call), Trim(v.locatore), altriUnici);
            out << QStringLiteral("    probable %1 |%2|").arg(p.errore).arg(p.candidato)
                << file(fileCallStessoLocatore(prog, categoria));
        }

        // The QSOs missing from the partners' logs, the partners' miscopies shown and hidden.
        const LibreriaTotale totale = leggiLibreriaTotale(trofeo, categoria);
        out << QStringLiteral("  NOT in log, total library %1").arg(totale.errore);
        for (const bool nascondi : {false, true}) {
            DatiNotInLog n;
            n.categoria = categoria;
            n.call_esaminato = QString(s.call).replace(QLatin1Char('_'), QLatin1Char('/'));
            n.call_in_esame = n.call_esaminato;
            n.locatore_call_esaminato = s.locatore;
            n.nascondiErroriAltrui = nascondi;
            EsitoNotInLog e;
            if constexpr (std::is_same_v<Altri, QsoBanda>)
                e = cercaNotInLog(esaminatiUnici.righe, altriUnici.righe, totale.righe, partecipanti, n);
            else
                e = cercaNotInLog(esaminatiUnici.righe, altriUnici, totale.righe, partecipanti, n);
            out << QStringLiteral("    Opz5 %1: %2 found").arg(nascondi).arg(e.trovati);
            for (const VoceNotInLog& v : e.voci)
                out << QStringLiteral("      |%1|%2|%3").arg(v.simile, v.spiegazione).arg(v.erroreAltrui);
        }
    }
    return out;
}

TEST(ImprontaDeiControlli, OgniStazioneDelMeseComeSempre)
{
    Parametri p;
    p.seme = 39;
    p.log = 36;
    p.qsoPerLog = 36;
    p.quotaUnici = 0.06;
    p.callErrati = 0.05;
    p.locatoriErrati = 0.05;
    p.mancanti = 0.06;
    const MeseGenerato m = generaMese(p);
    test::MeseInserito mese(m);
    aggiungiCasiLimite(mese);
    const QStringList archivio = archivioDelMese(m);

    const QStringList prima = impronta<QsoAltri>(mese, archivio);
    if (qEnvironmentVariableIsSet("VELK_AGGIORNA_IMPRONTA")) {
        ASSERT_EQ(scriviRighe(kImpronta, prima), 0);
        GTEST_SKIP() << "fingerprint written to " << kImpronta.toStdString();
    }
    QStringList attesa;
    ASSERT_EQ(leggiRighe(kImpronta, attesa), 0) << kImpronta.toStdString();
    // Line by line, so that a difference shows where it is.
    const qsizetype n = std::min(prima.size(), attesa.size());
    for (qsizetype i = 0; i < n; ++i) ASSERT_EQ(prima[i], attesa[i]) << "line " << i + 1;
    ASSERT_EQ(prima.size(), attesa.size());
    // The other stations' lines as tables of their own; then a second walk as the window
    // takes it, over whatever the first ones kept.
    EXPECT_EQ(impronta<QsoBanda>(mese, archivio), prima);
    EXPECT_EQ(impronta<QsoAltri>(mese, archivio), prima);
}

}  // namespace
}  // namespace velk
