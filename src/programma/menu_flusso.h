#pragma once
// The main window's menu bar: the monthly workflow, its utilities and the 5HB procedure.
// Every item is a `Voce`; windows enable, disable and tick items through it, so that a
// wrong item is a compile error rather than a name that is silently not found.

#include <QObject>
#include <QString>
#include <array>
#include <vector>

class QAction;
class QMenuBar;

namespace velk {

enum class Voce {
    // Menus of the bar.
    Menu, controllo, Utility, report, cla_anno,
    // File.
    apri, Marcatura, aggiorna_categoria, Exit,
    // Monthly procedure.
    ass_mese, prassi, restore_1KM, Rinomina_ita, Inserire_log, controlla_locatori, Moltiplicatori,
    CLA_mese_excel, Carica_classifica, cla_singoli_anno, unisci_excel,
    // Utility.
    Elimina_log, assenti, statistiche,
    // Sections.
    classifica_sezioni, esp_sez, Cla_sezioni_anno,
    // A command on the bar itself.
    Info,
    // The 5HB procedure.
    prassi2, restore_1KM_5HB, Rinomina_ita_5HB, Inserire_log_5HB, controlla_locatori_5HB, Moltiplicatori_5HB,
    overall, cla_excelle, cla_singoli_anno_5HB,
};
constexpr int kNumeroVoci = int(Voce::cla_singoli_anno_5HB) + 1;

// One row of the menu table, in display order.
struct RigaMenu {
    enum class Tipo { Menu, Comando, Separatore, ComandoSullaBarra };
    Tipo tipo;
    Voce voce;            // meaningless for a separator
    const char* nome;     // objectName
    const char* testo;    // caption
    int indice;           // element of a control array, -1 when none
    bool abilitata;       // state at load
};
const std::vector<RigaMenu>& tabellaMenu();

class MenuFlusso : public QObject {
    Q_OBJECT
public:
    // Builds the menus and items of the table on `barra`.
    explicit MenuFlusso(QMenuBar* barra);

    QAction* azione(Voce v) const { return azioni_[std::size_t(v)]; }
    void abilita(Voce v, bool si);
    // Items carry a check mark only the program sets; a click does not change it.
    void spunta(Voce v, bool si = true);
    bool abilitata(Voce v) const;
    // A caption that names something of this machine (a folder) is set once it is known.
    void intitola(Voce v, const QString& testo);
    bool spuntata(Voce v) const;

signals:
    // A command item was chosen (after its check mark was put back as it was).
    void scelta(velk::Voce v);

private:
    std::array<QAction*, kNumeroVoci> azioni_{};
};

}  // namespace velk
