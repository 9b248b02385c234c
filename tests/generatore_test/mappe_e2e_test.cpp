// The map windows on a generated month taken through insertion and the band statistics: the
// band overview of both windows, an entrant's QSO map and best DX on every map, the file of
// trans-alpine QSOs, and what the pictures show. What the windows list and draw is compared
// with what this test reads from the month's files and from the generated logs.

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "generatore.h"
#include "maps/proiezioni.h"
#include "platform/files.h"
#include "strada_del_mese.h"

namespace velk::generatore {
namespace {

// An item of a map canvas as `print` shows it.
struct Elemento {
    bool cerchio = false;
    double x = 0, y = 0;      // circle centre, or the first end of a line
    double x2 = 0, y2 = 0;    // the second end of a line
    double raggio = 0;
    QString contorno;         // circle outline or line colour: "0x0000FF"
    QString riempimento;      // "none" or a colour
};

std::optional<Elemento> leggiElemento(const QString& riga)
{
    static const QRegularExpression cerchio(
        QStringLiteral(R"(^circle (\S+) (\S+) (\S+) aspect=\S+ outline=(\S+) fill=(\S+) width=\S+$)"));
    static const QRegularExpression linea(QStringLiteral(R"(^line (\S+) (\S+) (\S+) (\S+) colour=(\S+) width=\S+$)"));
    Elemento e;
    if (const auto m = cerchio.match(riga); m.hasMatch()) {
        e.cerchio = true;
        e.x = m.captured(1).toDouble();
        e.y = m.captured(2).toDouble();
        e.raggio = m.captured(3).toDouble();
        e.contorno = m.captured(4);
        e.riempimento = m.captured(5);
        return e;
    }
    if (const auto m = linea.match(riga); m.hasMatch()) {
        e.x = m.captured(1).toDouble();
        e.y = m.captured(2).toDouble();
        e.x2 = m.captured(3).toDouble();
        e.y2 = m.captured(4).toDouble();
        e.contorno = m.captured(5);
        return e;
    }
    return std::nullopt;
}

bool stessoPunto(double x, double y, QPointF p)
{
    // The items are printed with three decimals.
    return std::abs(x - p.x()) < 0.0006 && std::abs(y - p.y()) < 0.0006;
}

std::string testo(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3).toStdString();
}

// Where the worked station of the best DX stands on the first window's Map 7: its longitude
// fields with the subsquares n x 58/24, n x 29/24 unrounded.
const Proiezione& mappa7Dx1MiglioreDx()
{
    static const Proiezione p = [] {
        Proiezione q = proiezioni::mappa7_dx1_lista();
        q.scarto = proiezioni::mappa7_dx2_best_dx().scarto;
        return q;
    }();
    return p;
}

// Where each map of a window places the station of a QSO map, and the station and the
// worked station of a best DX.
struct Collocazione {
    QString finestra;
    int mappa;
    const Proiezione* stazione;
    const Proiezione* stazioneDx;
    const Proiezione* lavoratoDx;
};

std::vector<Collocazione> collocazioni()
{
    using namespace proiezioni;
    const QString dx2 = QStringLiteral("VELK_12_mappa_dx2");
    const QString dx1 = QStringLiteral("VELK_11_mappa_dx1");
    return {
        {dx2, 4, &mappa_mondo(), &mappa_mondo(), &mappa_mondo()},
        {dx2, 5, &mappa_italia_nord_stazione(), &mappa_italia_nord_stazione(), &mappa_italia_nord()},
        {dx2, 6, &mappa6_dx2(), &mappa6_dx2(), &mappa6_dx2()},
        {dx2, 7, &mappa7_dx2(), &mappa7_dx2_best_dx(), &mappa7_dx2_best_dx()},
        {dx1, 4, &mappa_svizzera(), &mappa_svizzera(), &mappa_svizzera()},
        {dx1, 5, &mappa_campi(), &mappa_campi(), &mappa_campi()},
        {dx1, 6, &mappa_svizzera_rilievo(), &mappa_svizzera_rilievo(), &mappa_svizzera_rilievo()},
        {dx1, 7, &mappa7_dx1_lista(), &mappa7Dx1MiglioreDx(), &mappa7Dx1MiglioreDx()},
        {dx1, 8, &mappa_svizzera_8(), &mappa_svizzera_8(), &mappa_svizzera_8()},
        {dx1, 9, &mappa_europa_centrale(), &mappa_europa_centrale(), &mappa_europa_centrale()},
    };
}

class MappeDelMese : public StradaDelMese {
protected:
    static MeseGenerato mese() { return meseDiQuarantaLog(); }

    // What the n-th `print TARGET` wrote (the last for -1): its first line, then its items.
    QStringList stampa(const QString& target, int n = -1) const
    {
        const QStringList righe = uscita.split(QLatin1Char('\n'));
        const QString inizio = QStringLiteral("[print] ") + target + QLatin1Char(' ');
        std::vector<qsizetype> trovate;
        for (qsizetype i = 0; i < righe.size(); ++i)
            if (righe[i].startsWith(inizio)) trovate.push_back(i);
        if (trovate.empty()) return {};
        const qsizetype k = n < 0 ? trovate.back() : trovate[size_t(n)];
        QStringList out = {righe[k].mid(inizio.size())};
        for (qsizetype i = k + 1; i < righe.size() && righe[i].startsWith(QLatin1String("  ")); ++i)
            out << righe[i].mid(2);
        return out;
    }
    QStringList voci(const QString& target, int n = -1) const
    {
        QStringList out;
        static const QRegularExpression voce(QStringLiteral(R"(^\[\d+\] (.*)$)"));
        for (const QString& r : stampa(target, n).mid(1)) out << voce.match(r).captured(1);
        return out;
    }
    QString testoDi(const QString& target, int n = -1) const
    {
        const QStringList s = stampa(target, n);
        if (s.isEmpty()) return QStringLiteral("(not printed)");
        const qsizetype a = s[0].indexOf(QLatin1String("text=\""));
        const qsizetype b = s[0].lastIndexOf(QLatin1String("\" enabled="));
        return a < 0 || b < a ? s[0] : s[0].mid(a + 6, b - a - 6);
    }
    std::vector<Elemento> elementi(const QString& target, int n = -1) const
    {
        std::vector<Elemento> out;
        for (const QString& r : stampa(target, n).mid(1))
            if (const auto e = leggiElemento(r)) out.push_back(*e);
        return out;
    }

    // The lines of a category file of the month.
    QStringList righe(const QString& file) const
    {
        QStringList r;
        EXPECT_EQ(leggiRighe(file, r), 0) << file.toStdString();
        return r;
    }
    // An entrant's locator in the category's entrants file (columns 13-18).
    QString locatoreDi(const QString& call, const QString& categoria) const
    {
        for (const QString& r : righe(filePartecipanti(prog(kCartellaTrofeo), categoria)))
            if (r.left(12).trimmed() == call) return r.mid(12, 6);
        return {};
    }
    // An entrant's QSOs in the category's total library, in file order.
    QStringList qsoDi(const QString& call, const QString& categoria) const
    {
        QStringList out;
        for (const QString& r : righe(fileLibreriaTotale(prog(kCartellaTrofeo), categoria)))
            if (r.left(12).trimmed() == call && r.mid(31, 3) == categoria) out << r;
        return out;
    }
    // The QSO of the most points (the first of them), as the points from column 36 give them.
    static std::optional<QString> migliore(const QStringList& qso)
    {
        std::optional<QString> m;
        long long massimo = 0;
        for (const QString& q : qso)
            if (const long long p = q.mid(35, 5).trimmed().toLongLong(); p > massimo) massimo = p, m = q;
        return m;
    }
    static long long punti(const QString& qso) { return qso.mid(35, 5).trimmed().toLongLong(); }

    // The inserted logs of a category.
    static std::vector<const LogGenerato*> logInseriti(const MeseGenerato& m, const QString& categoria)
    {
        std::vector<const LogGenerato*> out;
        for (const LogGenerato& l : m.log)
            if (l.categoria == categoria && !l.rifiutoPrevisto(m.stazioneDi(l))) out.push_back(&l);
        return out;
    }
    // An entrants list line: the call in 12 and the category.
    static QString vocePartecipante(const QString& call, const QString& categoria)
    {
        return call.leftJustified(12) + categoria;
    }
};

// The band overview of 144 MHz in the second window, then in the first; the best DX of the
// longest-DX log from the DX list; the first window's overview on the Swiss map; the way
// back to the statistics window.
TEST_F(MappeDelMese, PanoramicaEMiglioreDxDellaBanda)
{
    const MeseGenerato m = mese();
    const std::vector<const LogGenerato*> inseriti = logInseriti(m, QStringLiteral("2HB"));
    ASSERT_GE(inseriti.size(), 5u);

    const QString dx2 = QStringLiteral("VELK_12_mappa_dx2.");
    const QString dx1 = QStringLiteral("VELK_11_mappa_dx1.");
    QStringList dopo = {"menu statistiche", "click VELK_09_statistica.calcola_qso", "click VELK_09_statistica.vai_al_dx2",
                        "set " + dx2 + "frequenza 144", "set " + dx2 + "check_squares 0", "click " + dx2 + "illustra"};
    for (const char* c : {"Lista_DX", "Lista_partecipanti", "titolo", "callJN", "totali_qso", "Esteri_call", "Picture1"})
        dopo << "print " + dx2 + QLatin1String(c);
    dopo << "shot " + dx2 + "Picture1 " + tmp("panoramica_dx2.png") << "set " + dx2 + "check_squares 1"
         << "click " + dx2 + "illustra"
         << "print " + dx2 + "titolo"
         // The best DX of the first line of the DX list.
         << "set " + dx2 + "check_squares 0" << "click " + dx2 + "illustra"
         << "set " + dx2 + "check_DXonly 1" << "click " + dx2 + "ListDX" << "set " + dx2 + "Lista_DX 0"
         << "print " + dx2 + "max_DX" << "print " + dx2 + "Picture1"
         << "shot VELK_12_mappa_dx2 " + tmp("miglior_dx_dx2.png") << "click " + dx2 + "usci"
         // The first window.
         << "click VELK_09_statistica.vai_al_dx" << "set " + dx1 + "frequenza 144" << "click " + dx1 + "illustra"
         << "print " + dx1 + "Lista_DX" << "print " + dx1 + "Lista_partecipanti" << "set " + dx1 + "Option8 1"
         << "click " + dx1 + "illustra" << "print " + dx1 + "Picture1"
         << "shot VELK_11_mappa_dx1 " + tmp("panoramica_dx1.png") << "click " + dx1 + "usci"
         << "print VELK_09_statistica";
    percorri(m, dopo);

    // The DX list begins with the log that declared the longest DX.
    const LogGenerato* piuLontano = nullptr;
    int lontani = 0;
    for (const LogGenerato* l : inseriti) {
        if (!piuLontano || l->kmOdx > piuLontano->kmOdx) piuLontano = l, lontani = 0;
        if (l->kmOdx == piuLontano->kmOdx) ++lontani;
    }
    ASSERT_EQ(lontani, 1) << "the month needs one longest DX";
    const QString callDx = m.stazioneDi(*piuLontano).call;
    const QStringList listaDx = voci(dx2 + "Lista_DX");
    ASSERT_EQ(listaDx.size(), qsizetype(inseriti.size())) << uscita.toStdString();
    EXPECT_EQ(Trim(Mid(listaDx[0], 9, 12)), callDx) << listaDx[0].toStdString();
    EXPECT_EQ(Trim(Mid(listaDx[0], 21, 12)), piuLontano->callOdx) << listaDx[0].toStdString();
    EXPECT_EQ(Mid(listaDx[0], 5, 3), QStringLiteral("2HB"));

    // Every 2HB entrant, sorted; the counts by field of their locators.
    QStringList partecipanti;
    int inJn = 0, inCampi = 0;
    for (const LogGenerato* l : inseriti) {
        const Stazione& s = m.stazioneDi(*l);
        partecipanti << vocePartecipante(s.call, QStringLiteral("2HB"));
        inJn += s.locatore.startsWith(QLatin1String("JN")) ? 1 : 0;
        inCampi += QRegularExpression(QStringLiteral("^(I|J|K)(O|N|M|P)")).match(s.locatore).hasMatch() ? 1 : 0;
    }
    partecipanti.sort();
    EXPECT_EQ(voci(dx2 + "Lista_partecipanti"), partecipanti);
    EXPECT_EQ(testoDi(dx2 + "titolo", 0), QStringLiteral("Partecip. in"));
    EXPECT_EQ(testoDi(dx2 + "callJN"), QString::number(inJn));
    EXPECT_EQ(testoDi(dx2 + "totali_qso"), QString::number(inCampi));
    EXPECT_TRUE(stampa(dx2 + "Esteri_call").value(0).contains(QLatin1String("enabled=1")));
    EXPECT_EQ(testoDi(dx2 + "titolo", 1), QStringLiteral("Square in"));

    // Each entrant's disc on Map 1: red, outlined in blue, over the locators on air; the
    // centre of one that nothing drawn later covers is red in the picture.
    const std::vector<Elemento> panoramica = elementi(dx2 + "Picture1", 0);
    std::optional<QPointF> isolato;
    for (const LogGenerato* l : inseriti) {
        const std::optional<QPointF> p = punto(proiezioni::mappe_europa_dx2(), m.stazioneDi(*l).locatore);
        ASSERT_TRUE(p) << m.stazioneDi(*l).locatore.toStdString();
        const auto disco = std::find_if(panoramica.begin(), panoramica.end(), [&](const Elemento& e) {
            return e.cerchio && stessoPunto(e.x, e.y, *p) && e.riempimento == QLatin1String("0x0000FF") &&
                   e.contorno == QLatin1String("0xFF0000") && e.raggio == 2;
        });
        EXPECT_NE(disco, panoramica.end()) << m.stazioneDi(*l).call.toStdString() << " " << testo(*p);
        if (disco == panoramica.end() || isolato) continue;
        const bool coperto = std::any_of(disco + 1, panoramica.end(), [&](const Elemento& e) {
            return !e.cerchio || std::hypot(e.x - p->x(), e.y - p->y()) < e.raggio + disco->raggio + 2;
        });
        if (!coperto) isolato = p;
    }
    ASSERT_TRUE(isolato) << "every entrant is covered on Map 1";
    const QImage dx2Picture(tmp("panoramica_dx2.png"));
    ASSERT_FALSE(dx2Picture.isNull());
    EXPECT_EQ(dx2Picture.pixelColor(int(isolato->x()), int(isolato->y())), QColor(Qt::red)) << testo(*isolato);

    // The best DX of the longest-DX log: the most points of its QSOs in the total library,
    // and one line from the station to the locator of that QSO.
    const QStringList qso = qsoDi(callDx, QStringLiteral("2HB"));
    const std::optional<QString> meglio = migliore(qso);
    ASSERT_TRUE(meglio);
    EXPECT_EQ(testoDi(dx2 + "max_DX"), QString::number(punti(*meglio)));
    const std::vector<Elemento> dx = elementi(dx2 + "Picture1", 1);
    std::vector<Elemento> linee;
    std::copy_if(dx.begin(), dx.end(), std::back_inserter(linee), [](const Elemento& e) { return !e.cerchio; });
    ASSERT_EQ(linee.size(), 1u) << stampa(dx2 + "Picture1", 1).join('\n').toStdString();
    const auto stazione = punto(proiezioni::mappe_europa_dx2(), locatoreDi(callDx, QStringLiteral("2HB")));
    const auto lavorato = punto(proiezioni::mappe_europa_dx2(), meglio->mid(24, 6));
    ASSERT_TRUE(stazione && lavorato);
    EXPECT_TRUE(stessoPunto(linee[0].x, linee[0].y, *stazione)) << testo(*stazione);
    EXPECT_TRUE(stessoPunto(linee[0].x2, linee[0].y2, *lavorato)) << testo(*lavorato);

    // The first window lists as the second; on Map 8 each entrant stands on the Swiss map.
    EXPECT_EQ(voci(dx1 + "Lista_DX"), listaDx);
    EXPECT_EQ(voci(dx1 + "Lista_partecipanti"), partecipanti);
    const std::vector<Elemento> svizzera = elementi(dx1 + "Picture1");
    for (const LogGenerato* l : inseriti) {
        const std::optional<QPointF> p = punto(proiezioni::mappa_svizzera_8(), m.stazioneDi(*l).locatore);
        ASSERT_TRUE(p);
        EXPECT_TRUE(std::any_of(svizzera.begin(), svizzera.end(),
                                [&](const Elemento& e) { return e.cerchio && stessoPunto(e.x, e.y, *p); }))
            << m.stazioneDi(*l).call.toStdString() << " " << testo(*p);
    }

    // Back in the statistics window, with the contest's title.
    const QString statistica = stampa(QStringLiteral("VELK_09_statistica")).value(0);
    EXPECT_TRUE(statistica.startsWith(QLatin1String("caption=\"R I V U R  VELK - Statistiche  - contest ")))
        << statistica.toStdString();
    EXPECT_TRUE(statistica.endsWith(QLatin1String("visible=1"))) << statistica.toStdString();
}

// A click on one entrant of the band, with and without "DX only", on every map of both
// windows other than the Europe ones: the station stands where that map places its locator,
// the best DX ends on its QSO of the most points, and the first window's central Europe map
// shows the station's disc in its fill colour.
TEST_F(MappeDelMese, StazioneSuOgniMappa)
{
    const MeseGenerato m = mese();
    // The entrant with the most QSOs.
    const LogGenerato* scelto = nullptr;
    for (const LogGenerato* l : logInseriti(m, QStringLiteral("2HB")))
        if (!scelto || l->qso.size() > scelto->qso.size()) scelto = l;
    ASSERT_TRUE(scelto);
    const QString call = m.stazioneDi(*scelto).call;
    const QString voce = vocePartecipante(call, QStringLiteral("2HB"));

    QStringList dopo = {"menu statistiche", "click VELK_09_statistica.calcola_qso"};
    QString aperta;
    for (const Collocazione& c : collocazioni()) {
        const QString w = c.finestra + QLatin1Char('.');
        if (c.finestra != aperta) {
            if (!aperta.isEmpty()) dopo << "click " + aperta + ".usci";
            dopo << (c.finestra.contains(QLatin1String("dx2")) ? "click VELK_09_statistica.vai_al_dx2"
                                                                  : "click VELK_09_statistica.vai_al_dx")
                 << "set " + w + "frequenza 144" << "click " + w + "illustra";
            aperta = c.finestra;
        }
        dopo << "set " + w + QStringLiteral("Option%1 1").arg(c.mappa) << "set " + w + "check_DXonly 0"
             << "set " + w + "Lista_partecipanti " + voce << "print " + w + "Picture1";
        if (c.finestra.contains(QLatin1String("dx1")) && c.mappa == 9)
            dopo << "shot " + w + "Picture1 " + tmp("dx1_mappa9.png");
        dopo << "set " + w + "max_DX -" << "set " + w + "check_DXonly 1" << "set " + w + "Lista_partecipanti " + voce
             << "print " + w + "Picture1" << "print " + w + "max_DX";
    }
    dopo << "click " + aperta + ".usci";
    percorri(m, dopo);

    const QString locatore = locatoreDi(call, QStringLiteral("2HB"));
    ASSERT_EQ(locatore, m.stazioneDi(*scelto).locatore);
    const std::optional<QString> meglio = migliore(qsoDi(call, QStringLiteral("2HB")));
    ASSERT_TRUE(meglio);
    std::map<QString, int> stampe;
    for (const Collocazione& c : collocazioni()) {
        SCOPED_TRACE(QStringLiteral("%1 map %2").arg(c.finestra).arg(c.mappa).toStdString());
        const QString picture = c.finestra + QStringLiteral(".Picture1");
        const int n = stampe[c.finestra]++;
        // The QSO map: the station's first circle, and its last after the QSOs.
        const std::vector<Elemento> qso = elementi(picture, 2 * n);
        const std::optional<QPointF> st = punto(*c.stazione, locatore);
        ASSERT_TRUE(st);
        ASSERT_FALSE(qso.empty());
        EXPECT_TRUE(qso.front().cerchio && stessoPunto(qso.front().x, qso.front().y, *st))
            << testo(*st) << "\n" << stampa(picture, 2 * n).join('\n').toStdString();
        EXPECT_EQ(qso.front().raggio, 3);
        // The best DX: its line from the station to the worked locator, and the points.
        const std::vector<Elemento> dx = elementi(picture, 2 * n + 1);
        const std::optional<QPointF> sd = punto(*c.stazioneDx, locatore);
        ASSERT_TRUE(sd);
        ASSERT_FALSE(dx.empty());
        EXPECT_TRUE(dx.front().cerchio && stessoPunto(dx.front().x, dx.front().y, *sd)) << testo(*sd);
        if (const std::optional<QPointF> lv = punto(*c.lavoratoDx, meglio->mid(24, 6))) {
            const auto linea = std::find_if(dx.begin(), dx.end(), [](const Elemento& e) { return !e.cerchio; });
            ASSERT_NE(linea, dx.end());
            EXPECT_TRUE(stessoPunto(linea->x, linea->y, *sd) && stessoPunto(linea->x2, linea->y2, *lv))
                << testo(*sd) << " " << testo(*lv);
        }
        EXPECT_EQ(testoDi(c.finestra + QStringLiteral(".max_DX"), n), QString::number(punti(*meglio)));
    }

    const QImage mappa9(tmp("dx1_mappa9.png"));
    ASSERT_FALSE(mappa9.isNull());
    const std::optional<QPointF> st = punto(proiezioni::mappa_europa_centrale(), locatore);
    ASSERT_TRUE(st);
    // The default fill of the station: yellow.
    EXPECT_EQ(mappa9.pixelColor(int(st->x()), int(st->y())), QColor(Qt::yellow)) << testo(*st);
}

// Each 432 MHz entrant of the second window's Map 1 clicked in turn: "transalpino.trs" holds
// every QSO of each that crosses the Alps, in the order clicked, after his locator.
TEST_F(MappeDelMese, FileTransalpino)
{
    const MeseGenerato m = mese();
    const std::vector<const LogGenerato*> inseriti = logInseriti(m, QStringLiteral("3HB"));
    ASSERT_GE(inseriti.size(), 3u);
    const QString w = QStringLiteral("VELK_12_mappa_dx2.");
    QStringList dopo = {"menu statistiche",        "click VELK_09_statistica.calcola_qso",
                        "click VELK_09_statistica.vai_al_dx2", "set " + w + "frequenza 432",
                        "click " + w + "illustra", "print " + w + "Lista_partecipanti"};
    for (size_t i = 0; i < inseriti.size(); ++i) dopo << "set " + w + QStringLiteral("Lista_partecipanti %1").arg(i);
    percorri(m, dopo);

    const QStringList lista = voci(w + "Lista_partecipanti");
    ASSERT_EQ(lista.size(), qsizetype(inseriti.size()));
    QByteArray atteso;
    int righeAttese = 0;
    for (const QString& voce : lista) {
        const QString call = voce.left(12).trimmed();
        const QString locatore = locatoreDi(call, QStringLiteral("3HB"));
        ASSERT_FALSE(locatore.isEmpty()) << call.toStdString();
        for (const QString& q : qsoDi(call, QStringLiteral("3HB"))) {
            // A home station's QSO with an Italian station in field JN.
            const bool italiano = q.mid(12, 1) == QLatin1String("I") && q.mid(24, 2) == QLatin1String("JN");
            const bool casaItaliana = call.startsWith(QLatin1Char('I')) &&
                                      (q.mid(24, 2) == QLatin1String("JO") ||
                                       (q.mid(24, 2) == QLatin1String("JN") && q.mid(27, 1).toInt() > 6));
            if (call.startsWith(QLatin1Char('I')) ? casaItaliana : italiano) {
                atteso += (locatore + QLatin1Char(' ') + q).toLatin1() + "\r\n";
                ++righeAttese;
            }
        }
    }
    ASSERT_GT(righeAttese, 0) << "the month needs trans-alpine QSOs";
    QByteArray file;
    ASSERT_EQ(leggiByte(fileTransalpino(prog(kCartellaTrofeo)), file), 0);
    EXPECT_EQ(file, atteso);
}

}  // namespace
}  // namespace velk::generatore
