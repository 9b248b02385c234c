/*
 * Mutates the bytes of a contest log for fuzz tests, using random choices drawn from Casuale. A
 * log has header lines, then a "[QSORecords" line, semicolon-separated records and an "[END" line.
 * muta is the entry point: it chooses one mutation. Line-level mutations split the log with
 * dividi, edit the lines and rejoin them with unisci, which keeps the log's own line end.
 * Byte-level mutations edit the raw bytes outside the zone around the token line, and most
 * line-level ones pick lines other than the token's. nomeMutazione names each mutation,
 * rigaGettone builds the token line and nomeOstile builds awkward file names.
 */
#include "mutazioni.h"

#include <QFile>
#include <utility>

#include "platform/files.h"

namespace velk::fuzz {

namespace {

// The lines of a log and the line end it uses (the first one found).
struct Righe {
    // The lines, each without its line end.
    std::vector<QByteArray> r;
    // Stays CRLF when the log holds no line end at all, so later joins and inserted lines still
    // have one.
    QByteArray fine = "\r\n";
    bool fineAllUltima = true;  // the last line is ended too
};

// Splits only at the first kind of line end found, checked in the order CRLF, LF, CR; other kinds
// stay inside lines. For example "a\r\nb\nc" gives the lines "a" and "b\nc" with fineAllUltima
// false. A trailing line end adds no empty line, and an empty log gives no lines.
Righe dividi(const QByteArray& b)
{
    Righe out;
    if (b.contains("\r\n")) out.fine = "\r\n";
    else if (b.contains('\n')) out.fine = "\n";
    else if (b.contains('\r')) out.fine = "\r";
    qsizetype da = 0;
    while (da < b.size()) {
        const qsizetype a = b.indexOf(out.fine, da);
        if (a < 0) {
            out.r.push_back(b.mid(da));
            out.fineAllUltima = false;
            return out;
        }
        out.r.push_back(b.mid(da, a - da));
        da = a + out.fine.size();
    }
    return out;
}

QByteArray unisci(const Righe& righe)
{
    QByteArray out;
    qsizetype dimensione = 0;
    // Reserves one line end per line, which is at most one more than is needed.
    for (const QByteArray& r : righe.r) dimensione += r.size() + righe.fine.size();
    out.reserve(dimensione);
    for (size_t i = 0; i < righe.r.size(); ++i) {
        out += righe.r[i];
        // The last line gets a line end only if the source had one, so unisci(dividi(b)) gives
        // back b's bytes.
        if (i + 1 < righe.r.size() || righe.fineAllUltima) out += righe.fine;
    }
    return out;
}

// Where the records are: the line after "[QSORecords" up to the first "[END" after it
// (the end of the lines when there is none). Without a records line both are the end.
std::pair<int, int> intervalloRecord(const Righe& righe)
{
    const int n = int(righe.r.size());
    int inizio = n;
    for (int i = 0; i < n; ++i)
        if (righe.r[size_t(i)].startsWith("[QSORecords")) {
            inizio = i + 1;
            break;
        }
    int fine = n;
    // Starting at inizio means that with no records line (inizio == n) the loop never runs and
    // fine is n too.
    for (int i = inizio; i < n; ++i)
        if (righe.r[size_t(i)].startsWith("[END")) {
            fine = i;
            break;
        }
    return {inizio, fine};
}

// The end of the header: the records line, or the end of the lines.
int fineIntestazione(const Righe& righe)
{
    // With the records line at index 5 this gives 5. With 10 lines and no records line it gives 9,
    // so callers using [1, result) never pick the last line. With no lines it gives 0.
    return std::max(0, intervalloRecord(righe).first - 1);
}

// A line that a mutation may change: any but the token's. -1 when there is none.
int rigaACaso(const Righe& righe, const QByteArray& gettone, Casuale& caso, int da = 0, int a = -1)
{
    // a is exclusive and defaults to every line.
    if (a < 0) a = int(righe.r.size());
    if (a <= da) return -1;
    // Up to 8 random picks. If each one lands on the token line, the result is -1 even when other
    // lines exist.
    for (int tentativo = 0; tentativo < 8; ++tentativo) {
        const int i = caso.intero(da, a - 1);
        if (righe.r[size_t(i)] != gettone) return i;
    }
    return -1;
}

// Index of the first line that starts with the prefix, or -1.
int indiceRiga(const Righe& righe, const char* inizio)
{
    for (size_t i = 0; i < righe.r.size(); ++i)
        if (righe.r[i].startsWith(inizio)) return int(i);
    return -1;
}

// The bytes around the token line, which byte-level mutations leave alone: the token and
// the line ends on both sides of it.
std::pair<qsizetype, qsizetype> zonaProtetta(const QByteArray& b, const QByteArray& gettone)
{
    // Only the first occurrence is protected. Two bytes on each side cover a CRLF, so a token at
    // 10 of length 6 gives [8, 18). When the token is absent the zone is empty and every byte is
    // free.
    const qsizetype p = b.indexOf(gettone);
    if (p < 0) return {0, 0};
    return {std::max<qsizetype>(0, p - 2), std::min(b.size(), p + gettone.size() + 2)};
}

// A byte position outside the token's zone; -1 when the log is the token alone.
qsizetype posizioneLibera(const QByteArray& b, std::pair<qsizetype, qsizetype> zona, Casuale& caso)
{
    // Draws among the free bytes, then shifts the draw past the zone. With 30 bytes and zone [8,
    // 18) there are 20 free bytes: a draw of 12 becomes 22 and a draw of 5 stays 5.
    const qsizetype libere = b.size() - (zona.second - zona.first);
    if (libere <= 0) return -1;
    qsizetype p = caso.intero(0, int(libere) - 1);
    if (p >= zona.first) p += zona.second - zona.first;
    return p;
}

QByteArray callACaso(int lunghezza, Casuale& caso)
{
    static const char kCaratteri[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
    QByteArray c;
    c.reserve(lunghezza);
    // sizeof - 2 leaves out the closing NUL, so only the 37 listed characters are drawn.
    for (int i = 0; i < lunghezza; ++i) c += kCaratteri[caso.intero(0, int(sizeof kCaratteri) - 2)];
    return c;
}


QByteArray byteInvertiti(QByteArray b, const QByteArray& gettone, Casuale& caso)
{
    // The zone is computed once; this mutation only overwrites bytes, so the token does not move.
    const auto zona = zonaProtetta(b, gettone);
    const int quanti = caso.intero(1, 8);
    for (int k = 0; k < quanti; ++k) {
        const qsizetype p = posizioneLibera(b, zona, caso);
        if (p < 0) break;
        const quint8 prima = quint8(b[p]);
        // Half the time one bit is flipped, otherwise a random byte is drawn. The next line makes
        // sure the byte does change.
        quint8 dopo = caso.probabilita(0.5) ? quint8(prima ^ (1u << caso.intero(0, 7))) : quint8(caso.intero(0, 255));
        if (dopo == prima) dopo = quint8(~prima);
        b[p] = char(dopo);
    }
    return b;
}

QByteArray troncato(const QByteArray& b, const QByteArray& gettone, const QByteArray& fine, Casuale& caso)
{
    const auto zona = zonaProtetta(b, gettone);
    // taglio is the number of bytes kept.
    const qsizetype taglio = posizioneLibera(b, zona, caso);
    if (taglio < 0) return b;
    // A cut after the zone keeps the token line whole.
    if (taglio >= zona.second) return b.left(taglio);
    // Cut before the token: the token follows what is left, so that the log stays known.
    return b.left(taglio) + fine + gettone + fine;
}

QByteArray rigaEnorme(Righe righe, const QByteArray& gettone, Casuale& caso)
{
    // Lengths are powers of two, from 1024 to 262144.
    const int lunghezza = 1 << caso.intero(10, 18);
    static const char kRiempitivi[] = "A;9 .x/";
    QByteArray riempitivo;
    // In 30% of cases the filler is random printable ASCII (32..126); otherwise it repeats one
    // character from kRiempitivi.
    if (caso.probabilita(0.3)) {
        riempitivo.reserve(lunghezza);
        for (int i = 0; i < lunghezza; ++i) riempitivo += char(caso.intero(32, 126));
    } else {
        riempitivo = QByteArray(lunghezza, kRiempitivi[caso.intero(0, int(sizeof kRiempitivi) - 2)]);
    }
    const int i = rigaACaso(righe, gettone, caso);
    // In 70% of cases the filler is appended to an existing line. Otherwise, or when no line was
    // found, it becomes a new line at any position from the start to the end.
    if (i >= 0 && caso.probabilita(0.7)) righe.r[size_t(i)] += riempitivo;
    else righe.r.insert(righe.r.begin() + caso.intero(0, int(righe.r.size())), riempitivo);
    return unisci(righe);
}

QByteArray senzaFine(Righe righe)
{
    // Removes every line starting with "[END", not only the first.
    std::erase_if(righe.r, [](const QByteArray& r) { return r.startsWith("[END"); });
    return unisci(righe);
}

QByteArray fineRiga(const QByteArray& b, const QByteArray& nuova)
{
    QByteArray out = b;
    // Going through a placeholder pair makes CRLF become one new line end, not two. "a\r\nb" with
    // "\n" becomes "a\x01\x02b" and then "a\nb".
    out.replace("\r\n", "\x01\x02");
    out.replace('\r', "\x01\x02").replace('\n', "\x01\x02");
    return out.replace("\x01\x02", nuova);
}

QByteArray byteNonDefiniti(QByteArray b, const QByteArray& gettone, Casuale& caso)
{
    static const char kNonDefiniti[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};
    const int quanti = caso.intero(1, 6);
    for (int k = 0; k < quanti; ++k) {
        // The zone is recomputed each round because insertions before it shift the token.
        const auto zona = zonaProtetta(b, gettone);
        const qsizetype p = posizioneLibera(b, zona, caso);
        if (p < 0) break;
        // A NUL in 10% of cases, otherwise one of the five table bytes. The byte is then either
        // inserted or overwrites one, half and half.
        const char c = caso.probabilita(0.1) ? '\0' : kNonDefiniti[caso.intero(0, 4)];
        if (caso.probabilita(0.5)) b.insert(p, c);
        else b[p] = c;
    }
    return b;
}

QByteArray callLunghissimo(Righe righe, const QByteArray& gettone, Casuale& caso)
{
    // Half the lengths are 13..40 and half are 41..3000.
    const int lunghezza = caso.probabilita(0.5) ? caso.intero(13, 40) : caso.intero(41, 3000);
    const QByteArray call = callACaso(lunghezza, caso);
    const int pcall = indiceRiga(righe, "PCall=");
    // When a PCall line exists, 60% of cases rewrite it.
    if (pcall >= 0 && caso.probabilita(0.6)) {
        righe.r[size_t(pcall)] = "PCall=" + call;
        return unisci(righe);
    }
    const auto [da, a] = intervalloRecord(righe);
    // Otherwise the target is a record line other than the token's.
    const int i = rigaACaso(righe, gettone, caso, da, a);
    if (i < 0) {
        // With no usable record line, the PCall line is rewritten if there is one; otherwise the
        // log only passes through split and join.
        if (pcall >= 0) righe.r[size_t(pcall)] = "PCall=" + call;
        return unisci(righe);
    }
    QList<QByteArray> c = righe.r[size_t(i)].split(';');
    // The call replaces the third field, index 2, or is appended as a new field when the line has
    // fewer than three.
    if (c.size() > 2) c[2] = call;
    else c.append(call);
    righe.r[size_t(i)] = c.join(';');
    return unisci(righe);
}

QByteArray separatoriNeiCampi(Righe righe, const QByteArray& gettone, Casuale& caso)
{
    static const char* const kPezzi[] = {";", "/", "\\", "..", "../", "..\\", "/../../", "\\..\\..\\", ";;;", "./"};
    const int quanti = caso.intero(1, 3);
    const int intestazione = fineIntestazione(righe);
    for (int k = 0; k < quanti; ++k) {
        const QByteArray pezzo = kPezzi[caso.intero(0, int(std::size(kPezzi)) - 1)];
        int i = -1;
        if (caso.probabilita(0.5)) {
            // The own call names the renamed file: it comes first.
            const int pcall = indiceRiga(righe, "PCall=");
            // The header range starts at 1, so the first line is never picked here.
            i = pcall >= 0 && caso.probabilita(0.4) ? pcall : rigaACaso(righe, gettone, caso, 1, intestazione);
        } else {
            const auto [da, a] = intervalloRecord(righe);
            i = rigaACaso(righe, gettone, caso, da, a);
        }
        // Falls back to any non-token line; if none is found, the remaining rounds are skipped.
        if (i < 0) i = rigaACaso(righe, gettone, caso);
        if (i < 0) break;
        QByteArray& r = righe.r[size_t(i)];
        const qsizetype uguale = r.indexOf('=');
        // An '=' within the first 8 bytes marks a key, and the piece goes after it so the key name
        // survives. Otherwise it may go anywhere, including the end of the line.
        const qsizetype da = uguale >= 0 && uguale < 8 ? uguale + 1 : 0;
        r.insert(caso.intero(int(da), int(r.size())), pezzo);
    }
    return unisci(righe);
}

QByteArray migliaiaDiRecord(Righe righe, Casuale& caso)
{
    auto [da, a] = intervalloRecord(righe);
    // The existing records are the templates. With no records line, da and a are both the line
    // count, so the records are added at the end.
    std::vector<QByteArray> modelli(righe.r.begin() + da, righe.r.begin() + a);
    if (modelli.empty()) modelli.push_back("211005;1800;HB9ZZZ;1;59;001;59;001;;JN47AA;1;;;;");
    const int quanti = caso.intero(1000, 5000);
    const bool diversi = caso.probabilita(0.5);
    std::vector<QByteArray> record;
    record.reserve(size_t(quanti));
    for (int k = 0; k < quanti; ++k) {
        // Templates are used in turn, cycling when there are fewer than quanti.
        QByteArray r = modelli[size_t(k) % modelli.size()];
        if (diversi) {
            // Another worked call on each copy, so that they are not all repeats.
            QList<QByteArray> c = r.split(';');
            // Appends k in upper-case base 36, so k = 35 adds "Z" and k = 36 adds "10".
            if (c.size() > 2) c[2] += QByteArray::number(k, 36).toUpper();
            r = c.join(';');
        }
        record.push_back(r);
    }
    // Replaces the record range in place; the "[END" line, if any, follows the new records.
    righe.r.erase(righe.r.begin() + da, righe.r.begin() + a);
    righe.r.insert(righe.r.begin() + da, record.begin(), record.end());
    if (caso.probabilita(0.5)) {
        // The header tells the new count.
        for (QByteArray& r : righe.r) {
            // Only lines that already exist are rewritten; no count line is added when none is
            // present.
            if (r.startsWith("[QSORecords")) r = "[QSORecords;" + QByteArray::number(quanti) + "]";
            if (r.startsWith("CQSOs=")) r = "CQSOs=" + QByteArray::number(quanti) + ";1";
        }
    }
    return unisci(righe);
}

QByteArray chiaviDoppie(Righe righe, const QByteArray& gettone, Casuale& caso)
{
    const int intestazione = fineIntestazione(righe);
    switch (caso.intero(0, 3)) {
    case 0: {
        // A header line again right after itself: the later keys stand one line late.
        const int i = rigaACaso(righe, gettone, caso, 1, intestazione);
        // Guarded by i >= 0: with a one-line header the range is empty and nothing is inserted.
        if (i >= 0) righe.r.insert(righe.r.begin() + i + 1, righe.r[size_t(i)]);
        break;
    }
    case 1: {
        // A second key of the same name with another value, after the keys read by place.
        static const char* const kChiavi[] = {"PCall=", "PWWLo=", "PBand=", "PSect=", "PExch=", "CQSOs=", "CToSc="};
        const QByteArray chiave = kChiavi[caso.intero(0, int(std::size(kChiavi)) - 1)];
        const QByteArray valore = chiave == "PWWLo=" ? QByteArray("JN47AA") : callACaso(caso.intero(1, 10), caso);
        // The position is clamped to [1, line count], so an empty log gets the key as its only
        // line.
        righe.r.insert(righe.r.begin() + std::min(std::max(1, intestazione), int(righe.r.size())), chiave + valore);
        break;
    }
    case 2: {
        const int i = indiceRiga(righe, "[QSORecords");
        // Inserting the copy before or after the records line gives two identical adjacent lines
        // either way.
        if (i >= 0) righe.r.insert(righe.r.begin() + i + caso.intero(0, 1), righe.r[size_t(i)]);
        break;
    }
    default: {
        // The end line again, among the records (or before it, where it stands in the header).
        const int i = indiceRiga(righe, "[END");
        // The copy goes anywhere from min(header end, i) up to i itself.
        if (i >= 0) righe.r.insert(righe.r.begin() + caso.intero(std::min(intestazione, i), i), righe.r[size_t(i)]);
        break;
    }
    }
    return unisci(righe);
}

QByteArray testoUtf8(Righe righe, const QByteArray& gettone, Casuale& caso)
{
    // Words that loggers write into names, towns, clubs and antennas; the last two hold letters
    // that Windows-1252 has not.
    static const char16_t* const kParole[] = {u"Zürich", u"Genève", u"Müller", u"Graubünden", u"Señor", u"Łódź",
                                              u"Ærø Ωmega"};
    static const char* const kChiavi[] = {"PAdr1=", "PClub=", "RName=", "RCity=", "SAnte=", "RAdr1="};
    // The UTF-16 literal is turned into UTF-8 bytes before it is inserted.
    const QByteArray parola = QString::fromUtf16(kParole[caso.intero(0, int(std::size(kParole)) - 1)]).toUtf8();
    // Uses the line of one random key; failing that, a non-token line from the header range.
    int i = indiceRiga(righe, kChiavi[caso.intero(0, int(std::size(kChiavi)) - 1)]);
    if (i < 0) i = rigaACaso(righe, gettone, caso, 0, std::min(int(righe.r.size()), std::max(1, fineIntestazione(righe))));
    // What was Windows-1252 becomes UTF-8: the word goes in after that, already UTF-8.
    for (QByteArray& r : righe.r) r = decodificaCp1252(r).toUtf8();
    // Half the time a space separates the word from the line.
    if (i >= 0) righe.r[size_t(i)] += (caso.probabilita(0.5) ? " " : "") + parola;
    else righe.r.insert(righe.r.begin(), "PAdr1=" + parola);
    return unisci(righe);
}

}  // namespace

// Each case returns a fixed snake-case name; values outside the enum give an empty string.
QString nomeMutazione(Mutazione m)
{
    switch (m) {
    case Mutazione::byteInvertiti: return QStringLiteral("byte_invertiti");
    case Mutazione::troncato: return QStringLiteral("troncato");
    case Mutazione::rigaEnorme: return QStringLiteral("riga_enorme");
    case Mutazione::senzaFine: return QStringLiteral("senza_fine");
    case Mutazione::soloCr: return QStringLiteral("solo_cr");
    case Mutazione::soloLf: return QStringLiteral("solo_lf");
    case Mutazione::byteNonDefiniti: return QStringLiteral("byte_non_definiti");
    case Mutazione::callLunghissimo: return QStringLiteral("call_lunghissimo");
    case Mutazione::separatoriNeiCampi: return QStringLiteral("separatori_nei_campi");
    case Mutazione::migliaiaDiRecord: return QStringLiteral("migliaia_di_record");
    case Mutazione::chiaviDoppie: return QStringLiteral("chiavi_doppie");
    case Mutazione::bom: return QStringLiteral("byte_order_mark");
    case Mutazione::testoUtf8: return QStringLiteral("testo_utf8");
    }
    return {};
}

QByteArray rigaGettone(const QByteArray& gettone)
{
    // Always uses CRLF, whatever line end a log uses.
    return gettone + "\r\n";
}

QByteArray muta(const QByteArray& log, Mutazione m, const QByteArray& gettone, Casuale& caso)
{
    // The split is done once, even for byte-level mutations; troncato still uses its line end.
    const Righe righe = dividi(log);
    switch (m) {
    case Mutazione::byteInvertiti: return byteInvertiti(log, gettone, caso);
    case Mutazione::troncato: return troncato(log, gettone, righe.fine, caso);
    case Mutazione::rigaEnorme: return rigaEnorme(righe, gettone, caso);
    case Mutazione::senzaFine: return senzaFine(righe);
    case Mutazione::soloCr: return fineRiga(log, "\r");
    case Mutazione::soloLf: return fineRiga(log, "\n");
    case Mutazione::byteNonDefiniti: return byteNonDefiniti(log, gettone, caso);
    case Mutazione::callLunghissimo: return callLunghissimo(righe, gettone, caso);
    case Mutazione::separatoriNeiCampi: return separatoriNeiCampi(righe, gettone, caso);
    case Mutazione::migliaiaDiRecord: return migliaiaDiRecord(righe, caso);
    case Mutazione::chiaviDoppie: return chiaviDoppie(righe, gettone, caso);
    case Mutazione::bom:
        // Before the first line; a token there keeps its own line.
        return log.startsWith(gettone) ? "\xEF\xBB\xBF" + righe.fine + log : "\xEF\xBB\xBF" + log;
    case Mutazione::testoUtf8: return testoUtf8(righe, gettone, caso);
    }
    // Values outside the enum return the log unchanged.
    return log;
}

namespace {

// One of `forme`, "%1" standing for `base`.
template <size_t N>
QString forma(const char* const (&forme)[N], const QString& base, Casuale& caso)
{
    // Each "%1" in the chosen form is replaced with base.
    return QString::fromLatin1(forme[caso.intero(0, int(N) - 1)]).replace(QStringLiteral("%1"), base);
}

}  // namespace

// Builds a file name from nome, with nine cases chosen at random: padding, leading dots or dashes,
// path and shell characters, very long names, non-ASCII text, other extensions, control characters
// and fixed names.
QString nomeOstile(const QString& nome, Casuale& caso)
{
    // punto > 0 means a name such as ".edi" keeps its whole text as base.
    const qsizetype punto = nome.lastIndexOf(QLatin1Char('.'));
    const QString base = punto > 0 ? nome.left(punto) : nome;
    QString n;
    switch (caso.intero(0, 8)) {
    case 0: {
        static const char* const kForme[] = {" %1.edi", "%1 .edi", "%1.edi ", "%1 copia (2).edi", "  %1  .edi"};
        n = forma(kForme, base, caso);
        break;
    }
    case 1: n = QLatin1Char('.') + (caso.probabilita(0.5) ? nome : base); break;
    case 2: n = (caso.probabilita(0.5) ? QStringLiteral("-") : QStringLiteral("--")) + nome; break;
    case 3: {
        static const char* const kForme[] = {"..\\..\\%1.edi", "%1;rm.edi", "..%1.edi", "%1..edi", "%1\\..\\x.edi",
                                             "%1:1.edi",      "*%1?.edi",  "%1|.edi",  "...",      "..edi"};
        n = forma(kForme, base, caso);
        break;
    }
    case 4: {
        // Up to the longest name the file system takes.
        const int lunghezza = caso.intero(200, 251);
        while (n.size() < lunghezza) n += base;
        n = n.left(lunghezza) + QStringLiteral(".edi");
        break;
    }
    case 5: {
        static const char16_t* const kForme[] = {u"%1_äöü.edi", u"Ωμέγα_%1.edi", u"%1_📻.edi", u"%1_€‚ƒ.edi",
                                                 u"%1_łő.edi"};
        n = QString::fromUtf16(kForme[caso.intero(0, int(std::size(kForme)) - 1)]).replace(QStringLiteral("%1"), base);
        break;
    }
    case 6: {
        static const char* const kForme[] = {"%1",     "%1.edi.edi", "%1.EDI", "%1.Edi", "%1.txt",
                                             "%1.ED2", "%1.ed3",     "%1.cla", "%1."};
        n = forma(kForme, base, caso);
        break;
    }
    case 7: {
        static const char* const kForme[] = {"%1\t.edi", "%1\n.edi", "%1\r.edi", "\x1b[31m%1.edi", "%1\x7f.edi"};
        n = forma(kForme, base, caso);
        break;
    }
    default: {
        // Names the program itself gives its files.
        static const char* const kForme[] = {"2HB_HB9AAA.edi",  "00_%1 Call doppio1",
                                             "2HB_%1.edi - Cantone non valido.edi",
                                             "Log non valido0", "mese.dat", "OrvanVELK.ini"};
        n = forma(kForme, base, caso);
        break;
    }
    }
    // '/' becomes '_' and NUL characters are removed.
    n.replace(QLatin1Char('/'), QLatin1Char('_')).remove(QChar(0));
    while (QFile::encodeName(n).size() > 255) n.chop(1);
    // An empty name, "." or ".." falls back to "_" followed by the original name.
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) n = QStringLiteral("_") + nome;
    return n;
}

}  // namespace velk::fuzz
