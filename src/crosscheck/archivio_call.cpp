/*
 * Loads the call archive and the library of earlier months, and indexes the archive for lookups.
 * decodificaArchivio walks the length-prefixed records in order and undoes the shift on each
 * record's call and locator; it stops at the first damaged record and keeps no entries.
 * leggiArchivioCall puts the file read in front of it. IndiceArchivio copies the entries and keeps
 * two sorted lists of their places, both searched with lower_bound. The library loader splits each
 * line into parallel call and locator lists inside ListeMese.
 */
#include "crosscheck/archivio_call.h"

#include <algorithm>

#include "contest/vb.h"
#include "crosscheck/indice_liste.h"
#include "platform/files.h"
#include "programma/stato.h"

namespace velk {

namespace {

// The record number counts from 1, and the byte is the offset of the record's length field.
QString difettoRecord(int numero, qsizetype inizio, const QString& cosa)
{
    return QStringLiteral("il record n° %1 (byte %2) %3").arg(numero).arg(inizio).arg(cosa);
}

}  // namespace

LetturaArchivio decodificaArchivio(const QByteArray& dati, FormaVoceArchivio forma)
{
    LetturaArchivio esito;
    QStringList voci;
    // Vista keeps 22 characters and Ricerca 18. A longer record is cut to that, but pos still
    // moves past its full length.
    const qsizetype tenuti = forma == FormaVoceArchivio::Vista ? kCaratteriVoceArchivioVista : kCaratteriVoceArchivio;
    const auto* byte = reinterpret_cast<const unsigned char*>(dati.constData());
    const qsizetype fine = dati.size();
    qsizetype pos = 0;
    int numero = 0;
    while (pos < fine) {
        ++numero;
        const qsizetype inizio = pos;
        // Fewer than two remaining bytes cannot hold the length field.
        if (fine - pos < 2) {
            esito.difetto = difettoRecord(numero, inizio, QStringLiteral("è troncato: la sua lunghezza non è intera"));
            return esito;
        }
        // The two bytes are joined little-endian and read as signed: 0x12 0x00 gives 18, and a
        // second byte of 0x80 or more makes the length negative.
        const auto lunghezza = static_cast<qint16>(quint16(byte[pos]) | quint16(byte[pos + 1]) << 8);
        pos += 2;
        if (lunghezza < 0) {
            esito.difetto = difettoRecord(numero, inizio, QStringLiteral("ha una lunghezza negativa (%1)").arg(lunghezza));
            return esito;
        }
        // From here on the length is at least 18, so the loop below stays inside testo.
        if (lunghezza < kCaratteriVoceArchivio) {
            esito.difetto = difettoRecord(numero, inizio,
                                          QStringLiteral("ha %1 caratteri, meno dei %2 di call e locatore")
                                              .arg(lunghezza)
                                              .arg(kCaratteriVoceArchivio));
            return esito;
        }
        if (fine - pos < lunghezza) {
            esito.difetto = difettoRecord(numero, inizio,
                                          QStringLiteral("è troncato: dichiara %1 caratteri e il file ne ha ancora %2")
                                              .arg(lunghezza)
                                              .arg(fine - pos));
            return esito;
        }
        QByteArray testo(reinterpret_cast<const char*>(byte + pos), std::min<qsizetype>(lunghezza, tenuti));
        for (int p = 0; p < kCaratteriVoceArchivio; ++p) {
            // Each of the first 18 bytes is lowered by kSpostamentoArchivio; a stored 'O' (79)
            // becomes 'H' (72). A byte below the shift would go negative, which marks the file
            // damaged.
            const int codice = static_cast<unsigned char>(testo[p]) - kSpostamentoArchivio;
            if (codice < 0) {
                esito.difetto = difettoRecord(numero, inizio,
                                              QStringLiteral("ha un carattere non valido in posizione %1").arg(p + 1));
                return esito;
            }
            testo[p] = char(codice);
        }
        voci << decodificaCp1252(testo);
        pos += lunghezza;
    }
    // Entries are handed over only here, so every early return leaves voci empty.
    esito.voci = std::move(voci);
    return esito;
}

LetturaArchivio leggiArchivioCall(const QString& percorso, FormaVoceArchivio forma)
{
    QByteArray dati;
    if (const int e = leggiByte(percorso, dati); e != err::nessuno) {
        LetturaArchivio esito;
        esito.errore = e;
        return esito;
    }
    return decodificaArchivio(dati, forma);
}

namespace {

// The call of an entry without its outer blanks.
QStringView callArchivio(const QString& voce)
{
    QStringView c = QStringView(voce).left(12);
    while (c.startsWith(QLatin1Char(' '))) c = c.sliced(1);
    while (c.endsWith(QLatin1Char(' '))) c.chop(1);
    return c;
}

QStringView locatoreArchivio(const QString& voce)
{
    return QStringView(voce).mid(12, 6);
}

// The call of an entry without its trailing blanks.
QStringView callFinaleArchivio(const QString& voce)
{
    QStringView c = QStringView(voce).left(12);
    while (c.endsWith(QLatin1Char(' '))) c.chop(1);
    return c;
}

}  // namespace

IndiceArchivio::IndiceArchivio(const QStringList& voci) : voci_(voci)
{
    ordine_.resize(size_t(voci_.size()));
    for (int i = 0; i < int(voci_.size()); ++i) ordine_[size_t(i)] = i;
    // This sort is not stable, so entries that share call and locator fall in any order, which
    // does not affect contiene.
    std::sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
        const int c = callArchivio(voci_[a]).compare(callArchivio(voci_[b]));
        return c != 0 ? c < 0 : locatoreArchivio(voci_[a]).compare(locatoreArchivio(voci_[b])) < 0;
    });
    perCallFinale_.resize(ordine_.size());
    for (int i = 0; i < int(voci_.size()); ++i) perCallFinale_[size_t(i)] = i;
    // The stable sort on the call alone keeps each call's entries in file order, which is the
    // order conCall returns.
    std::stable_sort(perCallFinale_.begin(), perCallFinale_.end(), [&](int a, int b) {
        return callFinaleArchivio(voci_[a]).compare(callFinaleArchivio(voci_[b])) < 0;
    });
}

std::vector<int> IndiceArchivio::conCall(QStringView call) const
{
    // The comparator ignores the value 0 and finds the first entry whose call is not below `call`;
    // the loop then collects the run of equal calls. Leading blanks are kept, so they must match.
    const auto prima = std::lower_bound(perCallFinale_.begin(), perCallFinale_.end(), 0, [&](int a, int) {
        return callFinaleArchivio(voci_[a]).compare(call) < 0;
    });
    std::vector<int> out;
    for (auto it = prima; it != perCallFinale_.end() && callFinaleArchivio(voci_[*it]) == call; ++it) out.push_back(*it);
    return out;
}

bool IndiceArchivio::contiene(QStringView call, QStringView locatore) const
{
    // The search runs on ordine_ by call, then locator. The locator is compared as the six stored
    // characters, blanks included.
    const auto it = std::lower_bound(ordine_.begin(), ordine_.end(), 0, [&](int a, int) {
        const int c = callArchivio(voci_[a]).compare(call);
        return c != 0 ? c < 0 : locatoreArchivio(voci_[a]).compare(locatore) < 0;
    });
    return it != ordine_.end() && callArchivio(voci_[*it]) == call && locatoreArchivio(voci_[*it]) == locatore;
}

std::shared_ptr<const IndiceArchivio> indiceArchivio(const QStringList& archivio)
{
    // The static memo is shared by every caller for the whole run and is given a builder that
    // makes an index from the list.
    static IndiceDiLista<IndiceArchivio> memoria;
    return memoria.per(archivio, [](const QStringList& voci) { return IndiceArchivio(voci); });
}

int carica_biblioteca_estera(ListeMese& liste, const QString& percorso)
{
    QStringList righe;
    // On a read error `liste` is left untouched, because filling happens only after a successful
    // read.
    if (const int e = leggiRighe(percorso, righe); e != err::nessuno) return e;
    riempiBibliotecaEstera(liste, righe);
    return err::nessuno;
}

void riempiBibliotecaEstera(ListeMese& liste, const QStringList& righe)
{
    // A short line carries no entry but keeps its place, so that the lists stay parallel to
    // the lines of the file.
    QStringList voci, calls, locatori;
    voci.reserve(righe.size());
    calls.reserve(righe.size());
    locatori.reserve(righe.size());
    for (const QString& riga : righe) {
        // A line of 27 or more characters is an entry. Its call (columns 1-12) and locator
        // (columns 13-18) are kept untrimmed.
        const bool voce = riga.size() >= kLunghezzaMinimaVoceBiblioteca;
        voci << (voce ? riga : QString());
        calls << (voce ? Left(riga, 12) : QString());
        locatori << (voce ? Mid(riga, 13, 6) : QString());
    }
    // Both lists receive the same entries, one as a copy and one by moving.
    liste.libreria_estera = voci;
    liste.libreria_estera_copia = std::move(voci);
    liste.call_esteri = std::move(calls);
    liste.locatori_esteri = std::move(locatori);
    // Both counts include the lines that are not entries.
    liste.contatore_righe_estere = int(righe.size());
    liste.numero_righe_estere = liste.contatore_righe_estere;
    liste.db_estero_caricato = 1;
    liste.libreria_estera_caricata = 1;
}

}  // namespace velk
