// The files of a generated month: each log as its logger writes it, and the manifest.

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSet>

#include "contest/nomi_file.h"
#include "generatore.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::generatore {

namespace {

// Lookup from a station's paese code to the country name written in the RCoun header line; a code
// missing from the table gives an empty QString through QMap::value.
const QMap<QString, QString>& nomiPaesi()
{
    // Function-local static, built on the first call and shared by every later call.
    static const QMap<QString, QString> t = {
        {"HB", "Switzerland"}, {"DL", "Germany"},        {"F", "France"},    {"I", "Italy"},
        {"OE", "Austria"},     {"ON", "Belgium"},        {"PA", "Netherlands"}, {"OK", "Czech Republic"},
        {"S5", "Slovenia"},    {"9A", "Croatia"},        {"G", "England"},
    };
    return t;
}

// A number that stays the same for a call in every run (street numbers and postcodes).
int numeroDi(const QString& call, int modulo)
{
    int n = 0;
    // Each step keeps n below 100003, so the int never overflows; an empty call gives 0. Example
    // with call "AB": n = 65, then 65 * 31 + 66 = 2081, and with modulo 90 the result is 2081 % 90
    // = 11.
    for (const QChar c : call) n = (n * 31 + c.unicode()) % 100003;
    return n % modulo;
}

// Builds one semicolon-separated QSO record: date, time, call, mode, sent report and number,
// received report and number, exchange, locator, points, and an "N" field only when the QSO opened
// a new square.
QString record(const QsoGenerato& q)
{
    // Mode 2 is the one the generator draws with the band's CW share, and it gets a three-digit
    // report; any other mode gets a two-digit one.
    const QString rst = q.modo == 2 ? QStringLiteral("599") : QStringLiteral("59");
    // Pads to three digits, so 7 becomes "007"; a number above 999 keeps all of its digits.
    const auto numero = [](int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); };
    return q.data + QLatin1Char(';') + ora(q.minuto) + QLatin1Char(';') + q.call + QLatin1Char(';') +
           QString::number(q.modo) + QLatin1Char(';') + rst + QLatin1Char(';') + numero(q.numeroInviato) +
           QLatin1Char(';') + rst + QLatin1Char(';') + numero(q.numeroRicevuto) + QLatin1Char(';') + q.scambio +
           QLatin1Char(';') + q.locatore + QLatin1Char(';') + QString::number(q.puntiLogger) + QStringLiteral(";;") +
           (q.nuovoQuadrato ? QStringLiteral("N") : QString()) + QStringLiteral(";;");
}

// The partner's record of a QSO between two logs, none when the partner lacks it.
const QsoGenerato* recordDelPartner(const MeseGenerato& m, const QsoGenerato& q)
{
    // A QSO that is not paired with another log has a negative logPartner or coppia, and this
    // check keeps the index into m.log from going negative. The scan returns a pointer into m's
    // vector, which stays valid only while m is left unchanged.
    if (q.logPartner < 0 || q.coppia < 0) return nullptr;
    for (const QsoGenerato& r : m.log[size_t(q.logPartner)].qso)
        if (r.coppia == q.coppia) return &r;
    return nullptr;
}

}  // namespace

QString LogGenerato::nomeInbox(const Stazione& s) const
{
    // The call is cut at its first "/". Example: category "2HB" and call "AB1CD/P" give
    // "2HB_AB1CD.edi".
    return categoria + QLatin1Char('_') + s.call.section(QLatin1Char('/'), 0, 0) + QStringLiteral(".edi");
}

// Maps the log's fault to the folder and file name the reader is expected to give it. A nullopt
// result means the log is expected to be inserted, and that covers Guasto::nessuno and every fault
// not listed here.
std::optional<Rifiuto> LogGenerato::rifiutoPrevisto(const Stazione& s) const
{
    const QString n = nomeInbox(s);
    const QString r = kCartellaRicontrollare;
    switch (guasto) {
    case Guasto::cantoneNonValido: return Rifiuto{r, n + QStringLiteral(" - Cantone non valido.edi")};
    case Guasto::cantoneMancante: return Rifiuto{r, n + QStringLiteral(" - manca Cantone trasmesso.edi")};
    case Guasto::punteggioMancante: return Rifiuto{r, n + QStringLiteral(" - manca punteggio.edi")};
    case Guasto::totaleMancante: return Rifiuto{r, n + QStringLiteral(" - no totale punti.edi")};
    // Unlike most of the cases, this name puts the category and a space in front of the inbox
    // name, which already starts with the category.
    case Guasto::rigaDxErrata: return Rifiuto{r, categoria + QLatin1Char(' ') + n + QStringLiteral("-noDX no PuntiV.edi")};
    case Guasto::rigaIntestazioneMancante: return Rifiuto{r, n + QStringLiteral("-bad_Title_.edi")};
    case Guasto::dataQsoErrata: return Rifiuto{r, n + QStringLiteral(" - bad_data_qso.edi")};
    case Guasto::oraDopoLaFine: return Rifiuto{r, n + QStringLiteral(" - fuori orario dopo.edi")};
    case Guasto::oraPrimaDellInizio: return Rifiuto{r, n + QStringLiteral(" - fuori orario prima.edi")};
    case Guasto::nessunQsoNazionale:
        // This is the only fault that goes to kCartellaLogErrati; every other listed fault goes to
        // kCartellaRicontrollare.
        return Rifiuto{kCartellaLogErrati, categoria + QLatin1Char(' ') + n + QStringLiteral("-no_qso_con HB9.edi")};
    default: return std::nullopt;
    }
}

QStringList MeseGenerato::dateContest() const
{
    // The reader asks for a category's date at its first log, in the inbox's name order.
    std::vector<const LogGenerato*> ordine;
    for (const LogGenerato& l : log) ordine.push_back(&l);
    std::sort(ordine.begin(), ordine.end(), [&](const LogGenerato* a, const LogGenerato* b) {
        // The comparator calls stazioneDi and nomeInbox twice for each comparison.
        // Case-insensitive order is what decides which log of a category comes first.
        return a->nomeInbox(stazioneDi(*a)).compare(b->nomeInbox(stazioneDi(*b)), Qt::CaseInsensitive) < 0;
    });
    QStringList date;
    QSet<QString> viste;
    for (const LogGenerato* l : ordine) {
        // Only the first log of each category in that order contributes its date, so each category
        // appears once.
        if (viste.contains(l->categoria)) continue;
        viste.insert(l->categoria);
        date << l->categoria + QLatin1Char(' ') + l->data;
    }
    return date;
}

// Builds every line of one EDI file: the header in a fixed order, one record per QSO, then the
// logger's closing line. The square, exchange and country counts are worked out here from the
// QSOs, while the QSO count and the scores come from the log's declared fields.
QStringList righeLog(const MeseGenerato& m, const LogGenerato& l)
{
    const Stazione& s = m.stazioneDi(l);
    const Guasto g = l.guasto;
    // Foreign stations send an empty exchange. The two canton faults then override this value.
    QString scambio = s.casa ? s.cantone : QString();
    if (g == Guasto::cantoneNonValido) scambio = QStringLiteral("CH");  // the country for the canton
    if (g == Guasto::cantoneMancante) scambio.clear();

    QSet<QString> quadrati, scambi, paesi;
    for (const QsoGenerato& q : l.qso) {
        quadrati.insert(q.locatore.left(4));
        if (!q.scambio.isEmpty()) scambi.insert(q.scambio);
        // Countries are counted from the station actually worked (q.stazione), so a QSO logged
        // with a wrong call still counts the true station's country.
        paesi.insert(m.stazioni[size_t(q.stazione)].paese);
    }
    const QString n = QString::number(l.qso.size());
    const QString punti = QString::number(l.punteggioDichiarato);
    // l.data has six digits, and the "20" prefix turns it into an eight-digit date, which is used
    // as both the start and the end date.
    const QString data = QStringLiteral("20") + l.data;
    const QString via = s.casa ? QStringLiteral("Bahnhofstrasse ") : QStringLiteral("Hauptstrasse ");

    QStringList r = {
        QStringLiteral("[REG1TEST;1]"),
        QStringLiteral("TName=VELK"),
        QStringLiteral("TDate=") + data + QLatin1Char(';') + data,
        QStringLiteral("PCall=") + s.call,
        QStringLiteral("PWWLo=") + s.locatore,
        QStringLiteral("PExch=") + scambio,
        QStringLiteral("PAdr1=") + s.citta,
        QStringLiteral("PAdr2="),
        QStringLiteral("PSect=") + l.categoria,
        QStringLiteral("PBand=") + l.pband,
        QStringLiteral("PClub=") + s.club,
        QStringLiteral("RName=") + s.nome,
        QStringLiteral("RCall=") + s.call.section(QLatin1Char('/'), 0, 0),
        QStringLiteral("RAdr1=") + via + QString::number(numeroDi(s.call, 90) + 1),
        QStringLiteral("RAdr2="),
        QStringLiteral("RPoCo=") + QString::number(1000 + numeroDi(s.call, 8999)),
        QStringLiteral("RCity=") + s.citta,
        QStringLiteral("RCoun=") + nomiPaesi().value(s.paese),
        QStringLiteral("RPhon="),
        QStringLiteral("RHBBS="),
        QStringLiteral("MOpe1=") + l.operatori,
        QStringLiteral("MOpe2="),
        QStringLiteral("STXEq=") + l.apparato,
        QStringLiteral("SPowe=") + l.potenza,
        QStringLiteral("SRXEq=") + l.apparato,
        QStringLiteral("SAnte=") + l.antenna,
        QStringLiteral("SAntH=") + l.altezze,
        QStringLiteral("CQSOs=") + QString::number(l.qsoDichiarati) + QStringLiteral(";1"),
        QStringLiteral("CQSOP=") + (g == Guasto::punteggioMancante ? QString() : punti),
        QStringLiteral("CWWLs=") + QString::number(quadrati.size()) + QStringLiteral(";0;1"),
        QStringLiteral("CWWLB=0"),
        QStringLiteral("CExcs=") + QString::number(scambi.size()) + QStringLiteral(";0;1"),
        QStringLiteral("CExcB=0"),
        QStringLiteral("CDXCs=") + QString::number(paesi.size()) + QStringLiteral(";0;1"),
        QStringLiteral("CDXCB=0"),
        QStringLiteral("CToSc=") + (g == Guasto::totaleMancante ? QString() : punti),
        QStringLiteral("CODXC=") + (g == Guasto::rigaDxErrata ? l.callOdx + QLatin1Char(' ') + l.locatoreOdx + QLatin1Char(' ')
                                                               : l.callOdx + QLatin1Char(';') + l.locatoreOdx + QLatin1Char(';')) +
            QString::number(l.kmOdx),
        QStringLiteral("[Remarks]"),
        QStringLiteral("[QSORecords;") + n + QLatin1Char(']'),
    };
    // removeAll matches the whole string, so only the empty RHBBS line is dropped.
    if (g == Guasto::rigaIntestazioneMancante) r.removeAll(QStringLiteral("RHBBS="));
    for (const QsoGenerato& q : l.qso) r << record(q);
    r << l.fineLogger;
    return r;
}

// The first pass looks only at logs expected to be inserted. It records which band and call pairs
// sent a log and which logs worked each call, and the "unici" list needs both of these.
QJsonObject manifesto(const MeseGenerato& m)
{
    QJsonArray logs, guasti, unici;

    // The calls of each band that some inserted log worked, and by how many logs.
    QHash<QString, QSet<int>> lavoratoDa;  // band and call: the logs
    QSet<QString> conLog;                  // band and call of the logs inserted
    const auto chiave = [](int banda, const QString& call) { return QString::number(banda) + QLatin1Char(' ') + call; };
    for (int li = 0; li < int(m.log.size()); ++li) {
        const LogGenerato& l = m.log[size_t(li)];
        // Rejected logs count neither as senders nor as workers.
        if (l.rifiutoPrevisto(m.stazioneDi(l))) continue;
        conLog.insert(chiave(l.banda, m.stazioneDi(l).call));
        // The key uses the call as logged, so a wrong call gets its own key. The value is a set of
        // log indices, so a call worked twice in one log still counts once.
        for (const QsoGenerato& q : l.qso) lavoratoDa[chiave(l.banda, q.call)].insert(li);
    }

    for (int li = 0; li < int(m.log.size()); ++li) {
        const LogGenerato& l = m.log[size_t(li)];
        const Stazione& s = m.stazioneDi(l);
        QJsonObject o{{"ricevuto", l.nomeRicevuto}, {"inbox", l.nomeInbox(s)},   {"call", s.call},
                      {"categoria", l.categoria},   {"banda", l.banda},          {"data", l.data},
                      {"locatore", s.locatore},     {"qso", int(l.qso.size())}};
        const auto rifiuto = l.rifiutoPrevisto(s);
        // The "guasto" key appears only for a log with a fault, while "esito" is always present.
        if (l.guasto != Guasto::nessuno) o.insert("guasto", nomeGuasto(l.guasto));
        o.insert("esito", rifiuto ? "rifiutato" : "inserito");
        if (rifiuto) {
            o.insert("cartella", rifiuto->cartella);
            o.insert("nome", rifiuto->nome);
        }
        logs.append(o);

        for (int k = 0; k < int(l.qso.size()); ++k) {
            const QsoGenerato& q = l.qso[size_t(k)];
            const Stazione& lavorata = m.stazioni[size_t(q.stazione)];
            // "qso" is the 1-based position of the record in the log's final time order.
            QJsonObject base{{"categoria", l.categoria}, {"log", s.call},          {"qso", k + 1},
                             {"ora", ora(q.minuto)},     {"call", q.call},         {"locatore", q.locatore}};
            if (q.guasto != Guasto::nessuno) {
                QJsonObject g = base;
                g.insert("tipo", nomeGuasto(q.guasto));
                // Only QSOs paired with another log name a partner.
                if (q.logPartner >= 0) g.insert("partner", m.stazioneDi(m.log[size_t(q.logPartner)]).call);
                switch (q.guasto) {
                // "vero" holds the worked station's true call or locator, next to the wrong value
                // already in base.
                case Guasto::callErrato: g.insert("vero", lavorata.call); break;
                case Guasto::locatoreErrato: g.insert("vero", lavorata.locatore); break;
                case Guasto::oraSpostata:
                    // The partner time is written only when the partner still holds its record of
                    // the pair.
                    if (const QsoGenerato* p = recordDelPartner(m, q)) g.insert("ora_partner", ora(p->minuto));
                    break;
                // ripete is a zero-based index, and the +1 matches the 1-based "qso" numbers.
                case Guasto::doppioNonDichiarato: g.insert("ripete", q.ripete + 1); break;
                default: break;
                }
                guasti.append(g);
            }
            // A station that sent no log of the band, worked by this log alone.
            const bool unico = q.guasto != Guasto::callErrato && q.call == lavorata.call && q.ripete < 0 &&
                               !conLog.contains(chiave(l.banda, q.call)) &&
                               lavoratoDa.value(chiave(l.banda, q.call)).size() == 1 &&
                               !l.rifiutoPrevisto(s);
            if (unico) unici.append(base);
        }
    }
    return QJsonObject{{"seme", qint64(m.parametri.seme)},
                       {"mese_contest", m.meseContest},
                       {"log", logs},
                       {"guasti", guasti},
                       {"unici", unici}};
}

// Writes each log under its received name and returns the first error code, leaving any files
// already written in place. The manifest is written only when a path is given, and a folder that
// cannot be created gives percorso_non_trovato.
int scriviMese(const MeseGenerato& m, const QString& cartella, const QString& percorsoManifesto)
{
    if (!QDir().mkpath(cartella)) return err::percorso_non_trovato;
    for (const LogGenerato& l : m.log) {
        const int e = scriviRighe(unisci(cartella, l.nomeRicevuto), righeLog(m, l));
        if (e != err::nessuno) return e;
    }
    if (percorsoManifesto.isEmpty()) return err::nessuno;
    const QByteArray json = QJsonDocument(manifesto(m)).toJson(QJsonDocument::Indented);
    return scriviByte(percorsoManifesto, json);
}

}  // namespace velk::generatore
