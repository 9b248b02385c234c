#pragma once
// Who made a band's longest QSO (a click on a DX figure of the statistics window): the
// band's library read again for its longest QSO, the owner's locator from the band's ranking.

#include <QString>

namespace velk {

struct EsitoDxBanda {
    // The message that names the QSO, or the unexpected-error message that ended the look-up
    // (`errore` set: the label stays as the look-up left it).
    QString messaggio;
    int errore = 0;
};

// `codice` is a band of the statistics ("2HB" ... "24H", "1HB"); 50 MHz reads the home
// library, then the foreign one ("1EC"), and a foreign QSO is the DX only when strictly longer.
EsitoDxBanda cercaDxBanda(const QString& cartellaTrofeo, const QString& meseContest, const QString& codice);

}  // namespace velk
