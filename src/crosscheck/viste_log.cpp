/*
 * Builds the views of one station's log from the lines of the total QSO library, along with the
 * texts the cross-check window shows about the partner's log. passataLog and qsoCheContengono keep
 * only the lines of a given owner and rebuild them as owner, separator and record.
 * categoriaGemella pairs each category with the category at the same place in the table's other
 * half. verdettoCallProbabile and logNonVisualizzabile only assemble fixed lines around the calls
 * given.
 */
#include "crosscheck/viste_log.h"

#include "contest/categorie.h"
#include "contest/qso_record.h"
#include "contest/righe_librerie.h"

namespace velk {

PassataLog passataLog(const QStringList& righeFile, const QString& proprietario, SceltaQso scelta,
                      const QString& testo, bool conCategoria, const QString& separatore)
{
    PassataLog p;
    for (const QString& riga : righeFile) {
        if (proprietarioSommaQso(riga) != proprietario) continue;
        const QString record = recordSommaQso(riga);
        // With conCategoria, the shown line carries the category, but the choice below still tests
        // the plain record.
        p.righe << proprietario + separatore + (conCategoria ? recordConCategoriaSommaQso(riga) : record);
        const int indice = int(p.righe.size()) - 1;
        // The index is that of the kept line in p.righe, not of the file line. PrimaCheContiene
        // keeps the first match, the other two choices keep the last.
        switch (scelta) {
        case SceltaQso::Nessuna: break;
        case SceltaQso::PrimaCheContiene:
            if (p.scelta < 0 && record.contains(testo)) p.scelta = indice;
            break;
        case SceltaQso::UltimaCheContiene:
            if (record.contains(testo)) p.scelta = indice;
            break;
        case SceltaQso::UltimaConCallLavorato:
            // Field 3 of the record has all its blanks removed before it is compared with `testo`.
            if (campoGrezzo(record, 3).remove(QLatin1Char(' ')) == testo) p.scelta = indice;
            break;
        }
    }
    return p;
}

QStringList qsoCheContengono(const QStringList& righeFile, const QString& proprietario, const QString& testo,
                             const QString& separatore, int* posseduti)
{
    QStringList out;
    for (const QString& riga : righeFile) {
        if (proprietarioSommaQso(riga) != proprietario) continue;
        // The count of the owner's lines is added to the value the caller passed, without
        // resetting it.
        if (posseduti) ++*posseduti;
        const QString record = recordSommaQso(riga);
        if (record.contains(testo)) out << proprietario + separatore + record;
    }
    return out;
}

QString categoriaGemella(const QString& codice)
{
    const Categoria* c = trovaCategoria(codice);
    // An unknown category, or a microwave total, has no twin.
    if (!c || c->totaleMicroonde) return {};
    // The table lists the home categories and then the foreign ones in the same band order.
    const auto& t = elencoCategorie();
    const size_t i = size_t(c - t.data());
    // Moving by half the table maps a home category to its foreign twin and back. In a table of 2n
    // entries, entry 1 maps to 1+n, and entry n+1 maps to (2n+1) mod 2n = 1.
    return t[(i + t.size() / 2) % t.size()].codice;
}

VerdettoCallProbabile verdettoCallProbabile(bool qsoTrovato, bool logPresente, const QString& call_esaminato,
                                            const QString& call_probabile)
{
    const QString spazio = QStringLiteral(" ");
    const QString separatore = spazio + QString(73, QLatin1Char('-'));
    VerdettoCallProbabile v;
    // Only a QSO found in the partner's log fills the lines for the examination as well. The two
    // other cases fill only the partner's lines.
    if (qsoTrovato) {
        v.corrispondente << spazio << separatore
                         << QStringLiteral(" nel log di") + call_probabile + QStringLiteral(" c'è il qso dichiarato da ") +
                                call_esaminato
                         << spazio << spazio;
        v.esame << spazio << spazio + QString(79, QLatin1Char('-'))
                << QStringLiteral(" il call dichiarato da ") + call_esaminato + QStringLiteral(" si trova nel log di ") +
                       call_probabile
                << spazio << QStringLiteral(" eventuale errore è da attribuire a : ") + call_esaminato;
    } else if (!logPresente) {
        v.corrispondente << spazio << separatore
                         << QStringLiteral(" il log di") + call_probabile + QStringLiteral(" NON è pervenuto") << spazio
                         << spazio;
    } else {
        v.corrispondente << spazio << separatore
                         << QStringLiteral(" il log di") + call_probabile + QStringLiteral(" è pervenuto, ")
                         << QStringLiteral(" ma il qso dichiarato da ") + call_esaminato +
                                QStringLiteral(" non è in questo log.")
                         << spazio;
    }
    return v;
}

QStringList logNonVisualizzabile(const QString& corrispondente, bool estrattoMancante)
{
    QStringList righe{QStringLiteral("  LOG non VISUALIZZABILE in questa finestra"), QString()};
    // When the extract is missing, the log is said not to have arrived. Otherwise it is said to be
    // entered in another category, or perhaps not received.
    if (estrattoMancante)
        righe << QStringLiteral(" il log di ") + corrispondente + QStringLiteral("  non è arrivato") << QString();
    else
        righe << QStringLiteral(" il log di ") + corrispondente + QStringLiteral("  partecipa in altra categoria")
              << QStringLiteral("                 (oppure non è pervenuto)");
    return righe;
}

}  // namespace velk
