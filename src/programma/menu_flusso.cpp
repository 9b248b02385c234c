/*
 * Builds the main window's menu bar from a fixed table and keeps each row's action under its Voce,
 * so windows can enable, check, retitle or query items. The constructor walks the table in order:
 * a Menu row opens a menu that takes the following Comando and Separatore rows, while a
 * ComandoSullaBarra row goes straight onto the bar. Each command is named with its row's indice,
 * enabled as its row says and made checkable. When triggered, it undoes Qt's automatic check
 * toggle and then emits scelta with its Voce.
 */
#include "programma/menu_flusso.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/nomi.h"

namespace velk {

const std::vector<RigaMenu>& tabellaMenu()
{
    using T = RigaMenu::Tipo;
    // A menu row opens a menu of the bar; the rows after it are its items.
    static const std::vector<RigaMenu> righe = {
        {T::Menu, Voce::Menu, "Menu", "&File", -1, true},
        {T::Comando, Voce::apri, "apri", "Apri file log EDI", 1, true},
        {T::Separatore, Voce::Menu, "linea3", "-", -1, true},
        {T::Comando, Voce::Marcatura, "Marcatura", "&Inserisci file", 2, false},
        {T::Separatore, Voce::Menu, "linea4", "-", -1, true},
        {T::Comando, Voce::aggiorna_categoria, "aggiorna_categoria", "aggiorna categoria", 3, false},
        {T::Separatore, Voce::Menu, "linea6", "-", -1, true},
        {T::Comando, Voce::Exit, "Exit", "&Exit", 4, true},
        {T::Menu, Voce::controllo, "controllo", "&PROCEDURA di controllo", -1, true},
        {T::Comando, Voce::ass_mese, "ass_mese", "Assegna &nome mese allo VELK", -1, true},
        {T::Separatore, Voce::Menu, "lineaaa6", "-", -1, true},
        {T::Comando, Voce::prassi, "prassi", "[ segui la prassi numerata per le categorie 1hb-2hb-3hb-4hb]", -1, false},
        {T::Comando, Voce::restore_1KM, "restore_1KM", "1) Ricalcola log a 1 punto a KM", -1, true},
        {T::Separatore, Voce::Menu, "line21", "-", -1, true},
        {T::Comando, Voce::Rinomina_ita, "Rinomina_ita", "2) &Rinomina i file dei log ", -1, true},
        {T::Separatore, Voce::Menu, "line22", "-", -1, true},
        {T::Comando, Voce::Inserire_log, "Inserire_log", "3) &Leggere e Inserire i log", -1, true},
        {T::Separatore, Voce::Menu, "line678", "-", -1, true},
        {T::Comando, Voce::controlla_locatori, "controlla_locatori", "4) &CONTROLLO e VERIFICA LOG ", 1, true},
        {T::Separatore, Voce::Menu, "linea1", "-", -1, true},
        {T::Comando, Voce::Moltiplicatori, "Moltiplicatori", "5) Calcolo &bonus", -1, true},
        {T::Separatore, Voce::Menu, "linea5", "-", -1, true},
        {T::Comando, Voce::CLA_mese_excel, "CLA_mese_excel", "6) Genera &classifica mensile in Excel", -1, true},
        {T::Separatore, Voce::Menu, "linea2", "-", -1, true},
        {T::Comando, Voce::Carica_classifica, "Carica_classifica", "7) Copia i file mensili in C:\\VELK 2020 annuale ", -1, true},
        {T::Separatore, Voce::Menu, "linea8", "-", -1, true},
        {T::Comando, Voce::cla_singoli_anno, "cla_singoli_anno", "8) Crea classifica Annuale", -1, true},
        {T::Separatore, Voce::Menu, "line32", "-", -1, true},
        {T::Comando, Voce::unisci_excel, "unisci_excel", "   Unisci risultati in excel", -1, true},
        {T::Menu, Voce::Utility, "Utility", "&Utility", -1, true},
        {T::Comando, Voce::Elimina_log, "Elimina_log", "&Elimina Log", -1, true},
        {T::Comando, Voce::assenti, "assenti", "&Assenti", -1, true},
        {T::Comando, Voce::statistiche, "statistiche", "&Statistiche", 3, true},
        {T::Menu, Voce::report, "report", "&Sezioni", -1, true},
        {T::Comando, Voce::classifica_sezioni, "classifica_sezioni", "1) Genera classifica mensile &Sezioni testo", 1, true},
        {T::Separatore, Voce::Menu, "linear1", "-", -1, true},
        {T::Comando, Voce::esp_sez, "esp_sez", "2) Esporta Classifica mensile &sezioni in Excel", -1, true},
        {T::Separatore, Voce::Menu, "line33", "-", -1, true},
        {T::Comando, Voce::Cla_sezioni_anno, "Cla_sezioni_anno", "3) Crea classifica annuale Sezioni", -1, true},
        {T::ComandoSullaBarra, Voce::Info, "Info", "Inf&o", -1, true},
        {T::Menu, Voce::cla_anno, "cla_anno", "    Controllo Solo &Microonde (cat 5HB)", -1, true},
        {T::Comando, Voce::prassi2, "prassi2", "[ segui questa prassi numerata SOLO per la categoria 5IT]", -1, false},
        {T::Comando, Voce::restore_1KM_5HB, "restore_1KM_5HB", "1) Ricalcola log a 1 punto a KM", -1, true},
        {T::Comando, Voce::Rinomina_ita_5HB, "Rinomina_ita_5HB", "2) &Rinomina i file dei log ", -1, true},
        {T::Comando, Voce::Inserire_log_5HB, "Inserire_log_5HB", "3) &Leggere e Inserire i log", -1, true},
        {T::Comando, Voce::controlla_locatori_5HB, "controlla_locatori_5HB", "4) &CONTROLLO e VERIFICA LOG ", -1, true},
        {T::Comando, Voce::Moltiplicatori_5HB, "Moltiplicatori_5HB", "5) Calcolo &bonus", -1, true},
        {T::Comando, Voce::overall, "overall", "6) Classifica 5HB- EC &Testo", 2, true},
        {T::Comando, Voce::cla_excelle, "cla_excelle", "7) Classifica 5HB -EC &excel", -1, true},
        {T::Comando, Voce::cla_singoli_anno_5HB, "cla_singoli_anno_5HB", "8) Crea classifica Annuale", -1, true},
    };
    return righe;
}

MenuFlusso::MenuFlusso(QMenuBar* barra) : QObject(barra)
{
    // The menu that the following rows go into; null until the first Menu row.
    QMenu* menu = nullptr;
    for (const RigaMenu& r : tabellaMenu()) {
        const QString testo = QString::fromUtf8(r.testo);
        const QString nome = QLatin1String(r.nome);
        QAction* a = nullptr;
        switch (r.tipo) {
        case RigaMenu::Tipo::Menu:
            menu = barra->addMenu(testo);
            nomina(menu->menuAction(), nome);
            // A menu's own action is stored under its Voce, so abilita on a Menu voce enables or
            // greys out the whole menu.
            azioni_[std::size_t(r.voce)] = menu->menuAction();
            continue;
        case RigaMenu::Tipo::Separatore:
            // Separators are not stored, although their rows carry Voce::Menu; only the first Menu
            // row fills that slot.
            nomina(menu->addSeparator(), nome);
            continue;
        case RigaMenu::Tipo::ComandoSullaBarra:
            a = barra->addAction(testo);
            break;
        case RigaMenu::Tipo::Comando:
            a = menu->addAction(testo);
            break;
        }
        nomina(a, nome, r.indice);
        a->setEnabled(r.abilitata);
        // Every command is checkable, so Qt flips its check mark on each trigger.
        a->setCheckable(true);
        azioni_[std::size_t(r.voce)] = a;
        const Voce v = r.voce;
        connect(a, &QAction::triggered, this, [this, a, v](bool) {
            // Flipping the mark back leaves the check to spunta alone, so choosing an item never
            // marks it by itself: an unchecked item stays unchecked after a click.
            a->setChecked(!a->isChecked());
            emit scelta(v);
        });
    }
}

void MenuFlusso::abilita(Voce v, bool si)
{
    azione(v)->setEnabled(si);
}

void MenuFlusso::spunta(Voce v, bool si)
{
    QAction* a = azione(v);
    // Made checkable only when setting the mark; clearing leaves checkability as it was.
    if (si) a->setCheckable(true);
    a->setChecked(si);
}

void MenuFlusso::intitola(Voce v, const QString& testo)
{
    azione(v)->setText(testo);
}

bool MenuFlusso::abilitata(Voce v) const
{
    // For a Menu voce this is the state of the menu's own action, the one abilita sets.
    return azione(v)->isEnabled();
}

bool MenuFlusso::spuntata(Voce v) const
{
    return azione(v)->isChecked();
}

}  // namespace velk
