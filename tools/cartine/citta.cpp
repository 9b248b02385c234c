/*
 * Decodes a run of length-prefixed protocol-buffer messages into towns. Lettore is a bounded
 * cursor that reads varints, zigzag integers and length-delimited blocks, and it latches guasto on
 * any read past its end. leggiCitta uses one Lettore over the whole file to cut out messages, and
 * a fresh one per message to read its fields. Longitude and latitude are running sums across
 * messages, so messages must be read in order. Each name then passes through nomeLocale.
 */
#include "citta.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace velk::cartine {

namespace {

class Lettore {
public:
    Lettore(const char* inizio, const char* fine) : p_(inizio), fine_(fine) {}

    bool finito() const { return p_ >= fine_; }
    bool guasto() const { return guasto_; }

    // Reads seven bits per byte, low bits first, until a byte below 0x80, taking at most ten
    // bytes; bytes AC 02 give 0x2C | (2 << 7) = 300. Running out of input, or ten bytes that all
    // have the high bit set, sets guasto and returns 0.
    std::uint64_t varint()
    {
        std::uint64_t v = 0;
        for (int spostamento = 0; spostamento < 64; spostamento += 7) {
            if (p_ >= fine_) break;
            const auto b = static_cast<unsigned char>(*p_++);
            v |= std::uint64_t(b & 0x7F) << spostamento;
            if (b < 0x80) return v;
        }
        guasto_ = true;
        return 0;
    }
    std::int64_t svarint()
    {
        const std::uint64_t v = varint();
        // Zigzag decoding: an even v gives v/2 and an odd v gives -(v+1)/2, so 3 gives -2 and 4
        // gives 2.
        return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
    }
    // The bytes of a length-delimited field.
    QByteArray blocco()
    {
        const std::uint64_t n = varint();
        // A length greater than what is left marks the reader broken instead of reading past the
        // end.
        if (guasto_ || n > std::uint64_t(fine_ - p_)) {
            guasto_ = true;
            return {};
        }
        QByteArray b(p_, qsizetype(n));
        p_ += n;
        return b;
    }
    void salta(std::uint64_t n)
    {
        if (n > std::uint64_t(fine_ - p_)) guasto_ = true;
        else p_ += n;
    }
    const char* posizione() const { return p_; }

private:
    const char* p_;
    const char* fine_;
    bool guasto_ = false;
};

}  // namespace

std::vector<Citta> leggiCitta(const QByteArray& dati, QString& errore)
{
    std::vector<Citta> out;
    Lettore file(dati.constData(), dati.constData() + dati.size());
    // The coordinates in hundred-thousandths of a degree, each a difference from the town
    // before.
    std::int64_t lon = 0;
    std::int64_t lat = 0;
    // Each pass cuts one message; a length running past the file's end aborts with no towns at
    // all.
    while (!file.finito()) {
        const QByteArray messaggio = file.blocco();
        if (file.guasto()) {
            errore = QStringLiteral("town %1: message cut short").arg(out.size() + 1);
            return {};
        }
        Citta c;
        Lettore m(messaggio.constData(), messaggio.constData() + messaggio.size());
        while (!m.finito() && !m.guasto()) {
            const std::uint64_t chiave = m.varint();
            const int campo = int(chiave >> 3);
            // The low three bits of the key are the wire type and the rest the field number, so
            // key 0x50 is field 10, type 0.
            switch (chiave & 7) {
            case 0: {
                // Field 1 is zigzag and field 9 plain. Fields 10 and 11 add to the running sums,
                // so a town without them keeps the previous town's position. Other varint fields
                // are read and dropped.
                if (campo == 1) c.id = m.svarint();
                else if (campo == 9) c.popolazione = std::int64_t(m.varint());
                else if (campo == 10) lon += m.svarint();
                else if (campo == 11) lat += m.svarint();
                else m.varint();
                break;
            }
            case 2: {
                const QString testo = QString::fromUtf8(m.blocco());
                if (campo == 2) c.nome = testo;
                else if (campo == 3) c.paese = testo;
                else if (campo == 7) c.codice = testo;
                break;
            }
            // Fixed 64-bit and 32-bit fields are skipped by their size; any other wire type ends
            // the read with an error.
            case 1: m.salta(8); break;
            case 5: m.salta(4); break;
            default:
                errore = QStringLiteral("town %1: field %2 of unknown kind %3").arg(out.size() + 1).arg(campo).arg(chiave & 7);
                return {};
            }
        }
        if (m.guasto()) {
            errore = QStringLiteral("town %1: field cut short").arg(out.size() + 1);
            return {};
        }
        // A first town with field 10 = 912345 sits at 9.12345, and a next one with -100 at
        // 9.12245.
        c.lon = double(lon) / 1e5;
        c.lat = double(lat) / 1e5;
        c.nome = nomeLocale(c.paese, c.nome);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Citta> leggiCittaDaFile(const QString& percorso, QString& errore)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("cannot read ") + percorso;
        return {};
    }
    std::vector<Citta> out = leggiCitta(f.readAll(), errore);
    // errore is tested after the call, so it must come in empty, or a good read also gets the path
    // prefixed.
    if (!errore.isEmpty()) errore = percorso + QStringLiteral(": ") + errore;
    return out;
}

QString nomeLocale(const QString& paese, const QString& nome)
{
    // The towns of the regional maps that GeoNames names in English, or in the language of
    // the other half of their country.
    static const QHash<QString, QString> nomi = {
        {"IT Milan", "Milano"},   {"IT Turin", "Torino"},      {"IT Genoa", "Genova"},
        {"IT Venice", "Venezia"}, {"IT Florence", "Firenze"},  {"IT Rome", "Roma"},
        {"IT Naples", "Napoli"},  {"DE Munich", "München"},    {"AT Vienna", "Wien"},
        {"CZ Prague", "Praha"},   {"BE Brussels", "Bruxelles"}, {"CH Sitten", "Sion"},
        {"CH Sankt Gallen", "St. Gallen"},
    };
    // Looks up "country name", so "CH Sitten" gives "Sion"; a pair not in the table returns the
    // name unchanged.
    return nomi.value(paese + u' ' + nome, nome);
}

bool cittaPropria(const Citta& c)
{
    // Quarters, abandoned, historical and destroyed places, a historical capital.
    static const QSet<QString> escluse = {"PPLX", "PPLQ", "PPLH", "PPLW", "PPLCH"};
    // An empty or unlisted feature code counts as a town.
    return !escluse.contains(c.codice);
}

}  // namespace velk::cartine
