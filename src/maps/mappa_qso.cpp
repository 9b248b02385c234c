/*
 * Turns a clicked list line into the selected station and the captions to write back, finds where
 * the call label's leader line ends, and looks up an entrant's locator and his QSOs in the
 * category files. It also picks his longest QSO and tests lines for trans-alpine 432 MHz QSOs. The
 * selection written by leggi_selezione_partecipante supplies the call and category that the later
 * lookups are keyed on. The total library is indexed by owner once per file path, and that index
 * is reused while the reading hands back the same shared line data.
 */
#include "maps/mappa_qso.h"

#include <QMutex>
#include <map>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "maps/disegno.h"
#include "platform/files.h"

namespace velk {

CaptionSelezione leggi_selezione_partecipante(SelezioneMappa& s, const std::optional<QString>& lista_partecipanti,
                                              const std::optional<QString>& lista_dx, bool scrivi_etichette)
{
    CaptionSelezione c;
    if (lista_partecipanti) {
        s.riga_lista_selezionata = *lista_partecipanti;
        s.call_selezionato = RTrim(Left(*lista_partecipanti, 12));
        s.categoria_selezionata = Mid(*lista_partecipanti, 13, 3);
        if (!scrivi_etichette) c.nome_call = s.call_selezionato;
    }
    // Runs after the participants block, so with both lists visible the DX line's call and
    // category overwrite the participants ones in `s`.
    if (lista_dx) {
        s.riga_lista_selezionata = *lista_dx;
        s.call_selezionato = Trim(Mid(*lista_dx, 9, 12));
        s.categoria_selezionata = Mid(*lista_dx, 5, 3);
        if (!scrivi_etichette) c.nome_call = s.call_selezionato;
        c.dx1_11 = QLatin1Char(' ') + Trim(Mid(*lista_dx, 9, 12)) + QLatin1Char(' ');
        c.dx1_23 = QLatin1Char(' ') + Trim(Mid(*lista_dx, 21, 12)) + QLatin1Char(' ');
    }
    // Runs last, so with both lists visible these headings replace the ones the DX block just set.
    if (lista_partecipanti) {
        c.dx1_11 = QLatin1Char(' ') + Trim(Left(*lista_partecipanti, 12)) + QLatin1Char(' ');
        c.dx1_23 = QStringLiteral(" ND ");
    }
    return c;
}

QPointF fineLineaEtichetta(const QRectF& etichetta, QPointF stazione)
{
    const double l = etichetta.left();
    const double t = etichetta.top();
    const double w = etichetta.width();
    const double h = etichetta.height();
    const double x0 = stazione.x();
    const double y0 = stazione.y();
    // Each test sees the end as the tests before it left it.
    double ex = l;
    double ey = t;
    // Canvas y grows downward. Example: label l=100, t=50, w=40, h=10 and station (200,80): this
    // test fails, the next moves the end to (140,60), and the last two fail, giving the
    // bottom-right corner. With l=180 instead, the end passes (220,60) and comes back to the
    // bottom-left corner (180,60).
    if (ey > y0 && ex < x0) ex = l + w, ey = t;
    if (ey < y0 && ex < x0) ex = l + w, ey = t + h;
    if (ey > y0 && ex > x0) ex = l, ey = t;
    if (ey < y0 && ex > x0) ex = l, ey = t + h;
    return {ex, ey};
}

void linea_etichetta_call(Disegno& d, const QRectF& etichetta, QPointF stazione, quint32 colore_linea,
                          bool linea_attiva)
{
    if (!linea_attiva) return;
    constexpr quint32 kBlu = 0xFF0000;
    d.Line(stazione, fineLineaEtichetta(etichetta, stazione), colore_linea == kBlu ? 0 : kBlu);
}

std::optional<QString> locatoreStazione(const QStringList& righe_partecipanti, const QString& call,
                                        const QString& categoria)
{
    std::optional<QString> locatore;
    for (const QString& riga : righe_partecipanti) {
        const CampiPartecipante c = leggiRigaPartecipanti(riga);
        // There is no break, so a later matching line replaces an earlier one. The file's call is
        // trimmed on both sides, while `call` is compared as given.
        if (Trim(c.call) == call && c.categoria == categoria) locatore = c.locatore;
    }
    return locatore;
}

// Each owner key collects the positions of all his lines in ascending order, so qso() can hand
// them back in file order. An empty list gives an empty index.
LibreriaTotaleIndicizzata::LibreriaTotaleIndicizzata(QStringList righe) : righe_(std::move(righe))
{
    // Read without detaching: the lines stay shared with the reading that handed them over,
    // which is how a later reading shows them unchanged.
    for (qsizetype i = 0; i < righe_.size(); ++i)
        per_proprietario_[Trim(righe_.at(i).left(12))].push_back(i);
}

std::vector<QStringView> LibreriaTotaleIndicizzata::qso(const QString& call, const QString& categoria) const
{
    std::vector<QStringView> out;
    // The call must match the trimmed key exactly, and an unknown owner gives an empty vector. The
    // views point into righe_, so they stay valid only while this index lives.
    const auto it = per_proprietario_.constFind(call);
    if (it == per_proprietario_.cend()) return out;
    for (qsizetype i : *it) {
        const QStringView riga(righe_.at(i));
        if (categoriaLibreriaTotale(riga) == categoria) out.push_back(riga);
    }
    return out;
}

int leggiPartecipantiMappa(const QString& cartella_trofeo, const QString& categoria, QStringList& righe)
{
    return leggiRigheRicordate(filePartecipanti(cartella_trofeo, categoria), righe);
}

int leggiLibreriaMappa(const QString& cartella_trofeo, const QString& categoria,
                       std::shared_ptr<const LibreriaTotaleIndicizzata>& libreria)
{
    // The index of each library read, kept while the reading hands back the very lines it
    // was built from (shared, so unchanged).
    static QMutex mutex;
    // There is one entry per library path, and entries are never removed.
    static std::map<QString, std::shared_ptr<const LibreriaTotaleIndicizzata>> indici;
    const QString percorso = fileLibreriaTotale(cartella_trofeo, categoria);
    QStringList righe;
    // A read error returns before the lock is taken, leaving any kept index untouched.
    if (const int e = leggiRigheRicordate(percorso, righe); e != err::nessuno) return e;
    QMutexLocker lock(&mutex);
    std::shared_ptr<const LibreriaTotaleIndicizzata>& indice = indici[percorso];
    // The index is rebuilt when there is none yet, or when the returned list has different data or
    // a different size, meaning the file was read anew.
    if (!indice || indice->righe().constData() != righe.constData() || indice->righe().size() != righe.size())
        indice = std::make_shared<const LibreriaTotaleIndicizzata>(std::move(righe));
    // The caller shares ownership, so an index replaced by a later reading stays alive for whoever
    // still holds it.
    libreria = indice;
    return err::nessuno;
}

std::optional<MiglioreQso> miglioreQso(const std::vector<QStringView>& righe)
{
    std::optional<MiglioreQso> migliore;
    // Starting from 0 with a strict comparison skips lines worth 0 or less, and keeps the first of
    // equal maxima. Example: points 0, 734, 734, 500 give indice 1 and punti 734.
    double massimo = 0;
    for (size_t i = 0; i < righe.size(); ++i) {
        const double punti = puntiLibreriaTotale(righe[i]);
        if (punti > massimo) {
            massimo = punti;
            migliore = MiglioreQso{qsizetype(i), punti};
        }
    }
    return migliore;
}

QString testoPunti(double punti)
{
    // Gives up to 15 significant digits with no trailing zeros: 734.0 becomes "734" and 734.5
    // becomes "734.5".
    return QString::number(punti, 'g', 15);
}

bool qsoTransalpino(QStringView riga, const QString& call, const QString& categoria)
{
    static const QString k432 = QStringLiteral("3HB");
    if (categoria != k432 || categoriaLibreriaTotale(riga) != k432) return false;
    // Only the call's own lines count: columns 1-12 with their blanks removed.
    if (Trim(riga.left(12).toString()) != call) return false;
    // The offset is 0-based, so this takes characters 25-26, the field letters of the worked
    // locator.
    const QStringView campo = riga.mid(24, 2);
    if (call.startsWith(QLatin1Char('I')))
        return campo == QLatin1String("JO") ||
               (campo == QLatin1String("JN") && Val(riga.mid(27, 1).toString()) > 6);
    // Character 13 is the first character of the worked call.
    return campo == QLatin1String("JN") && riga.mid(12, 1) == QLatin1String("I");
}

}  // namespace velk
