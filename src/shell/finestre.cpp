/*
 * Maps window names to factories in a registry. Most entries use the template form, which leaves
 * building the window to the registry. The annual ranking window instead gets a hand-written
 * factory, which also wires its export command to the annual workbook builder. Names are either
 * literal strings or a window class's own kNome constant.
 */
#include "shell/finestre.h"

#include "crosscheck/finestra_verifica.h"
#include "preparation/finestra_ricalcolo.h"
#include "preparation/finestra_rinomina.h"
#include "programma/contesto.h"
#include "programma/registro_finestre.h"
#include "scoring/finestra_annuale.h"
#include "scoring/finestra_bonus.h"
#include "scoring/finestra_overall.h"
#include "scoring/finestra_sezioni_testo.h"
#include "crosscheck/finestra_archivio.h"
#include "shell/finestra_config.h"
#include "shell/finestra_info.h"
#include "shell/finestra_mese.h"
#include "statistics/finestra_assenti.h"
#include "statistics/finestra_statistica.h"
#include "maps/finestra_mappa_dx1.h"
#include "maps/finestra_mappa_dx2.h"
#include "workbooks/classifica_annuale_xls.h"
#include "workbooks/finestra_classifica_banda.h"
#include "workbooks/finestra_classifica_generale.h"
#include "workbooks/finestra_classifica_sezioni.h"

namespace velk {

// Fills the given registry. It only registers factories and creates no window.
void registraFinestre(RegistroFinestre& r)
{
    r.registra<FinestraMese>(QStringLiteral("VELK_00_Mese"));
    r.registra<FinestraConfig>(QStringLiteral("VELK_00_Config"));
    r.registra<FinestraInfo>(QStringLiteral("VELK_17_info"));
    r.registra<FinestraArchivio>(QStringLiteral("VELK_19_lista_Unici"));
    // Log preparation.
    r.registra<FinestraRicalcolo>(QStringLiteral("VELK_14_restore_1km"));
    r.registra<FinestraRinomina>(QStringLiteral("VELK_05_rinomin_ITA"));
    // Cross-check.
    r.registra<FinestraVerifica>(QStringLiteral("VELK_02_Locator"));
    // Overall microwave ranking.
    r.registra<FinestraOverall>(QStringLiteral("VELK_04_Overall"));
    // Bonus.
    r.registra<FinestraBonus>(QStringLiteral("VELK_08_Moltiplicatori"));
    // Monthly section ranking.
    r.registra<FinestraSezioniTesto>(QStringLiteral("VELK_10_sezioni_testo"));
    // Annual rankings, whose export commands build the annual workbooks.
    r.registra(QStringLiteral("VELK_07_ann_singoli"), [](Contesto& c) -> QWidget* {
        // Built by hand rather than through the template form, so the export hook is attached
        // before the window is returned to the registry.
        auto* w = new FinestraAnnuale(c);
        // The lambda captures the factory's Contesto by reference. That Contesto must therefore
        // outlive the window, since each export reads c.prg and c.ui when it runs, not when the
        // window is built.
        w->impostaEsportazione([&c](const RichiestaEsportazioneAnnuale& r, AvanzamentoAnnuale& a) {
            // Passes the request and the progress object straight to the workbook builder. The
            // builder's result becomes the hook's result.
            return esportaClassificaAnnuale(c.prg, c.ui, r, a);
        });
        return w;
    });
    // Workbooks.
    r.registra<FinestraClassificaBanda>(QStringLiteral("VELK_15_class_banda"));
    r.registra<FinestraClassificaSezioni>(QStringLiteral("VELK_16_class_sezioni"));
    r.registra<FinestraClassificaGenerale>(QStringLiteral("VELK_18_unisci_excel"));
    // Absent stations.
    r.registra<FinestraAssenti>(FinestraAssenti::kNome);
    // Statistics.
    r.registra<FinestraStatistica>(QStringLiteral("VELK_09_statistica"));
    // The two map windows.
    r.registra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
    r.registra<FinestraMappaDx1>(FinestraMappaDx1::kNome);
}

}  // namespace velk
