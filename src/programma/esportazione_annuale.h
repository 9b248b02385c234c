#pragma once
// The annual workbooks as the annual window asks for them: which workbook, the window's
// choices for it, and the window's status label, progress bar and elapsed time that the
// build writes while it works. The window belongs to the annual rankings and the builders
// to the workbooks; the shell joins the two.

#include <QColor>
#include <QString>
#include <functional>

namespace velk {

enum class EsportazioneAnnuale { Banda50, Banda144, Banda432, Banda1k3, Microonde, Sezioni };

struct RichiestaEsportazioneAnnuale {
    EsportazioneAnnuale cosa = EsportazioneAnnuale::Banda50;
    bool pdf = false;              // the band's (or the sections') "PDF" box is ticked
    bool pdfNonPossibile = false;  // the spreadsheet cannot export PDF
    int valoreImpaginazione = 35;  // the sheets get their page blocks only at 35
    bool stampanteDisponibile = true;
};

// What the build shows while it works; each call is a moment at which the window may let
// pending events through.
class AvanzamentoAnnuale {
public:
    virtual ~AvanzamentoAnnuale() = default;
    virtual void stato(const QString& testo) = 0;
    virtual void sfondoStato(const QColor& colore) = 0;
    virtual void massimo(int valore) = 0;
    virtual void barra(int valore) = 0;
    virtual void tempo(const QString& testo) = 0;
};

// Builds the workbook asked for; true when the build came to its normal end (saved and
// reported), false after a failure it has reported.
using EsportaAnnuale = std::function<bool(const RichiestaEsportazioneAnnuale&, AvanzamentoAnnuale&)>;

}  // namespace velk
