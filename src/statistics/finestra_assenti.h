#pragma once
// The window VELK_10_assenti: the home stations that were worked in the month's logs but
// sent no log ("Start controllo"), how often each was worked, and the log of one of them
// rebuilt from the other stations' logs with its theoretical score and place per band (a
// click on it in the right-hand list); both can be printed. The search and the rebuild are
// plain code (assenti.h, log_assente.h, stampa_assenti.h).

#include <QMainWindow>
#include <QStringList>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QStringListModel;

namespace velk {

struct Contesto;
struct LogAssente;
struct RicercaAssenti;

class FinestraAssenti : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kNome = QStringLiteral("VELK_10_assenti");

    explicit FinestraAssenti(Contesto& ctx);

    // The way in from the main window and from the statistics window: the window, loaded the
    // first time, shown and not modal; the caller hides its own window. Its button "&Esci"
    // goes back to the main window and its menu "Esci" to the statistics window, whichever
    // opened it.
    static FinestraAssenti* apri(Contesto& ctx);

    void Verifica_assenti_Click();
    void con_trolla_Click();
    void inverti_ordine_lista_Click();
    // A click on the row `riga` of `Lista`.
    void Lista_Click(int riga);
    void stampa_assenti_Click();
    void stampa_log_assente_Click();
    void usci_Click();
    void Es_sci_Click();

    // The band box of a quantity ("n_qsohb_", "km_qrbita", "pos_teo" ...) and a band
    // suffix ("144" ... "50M"), as its name joins them; nullptr for none.
    QLabel* casellaBanda(const QString& quantita, const QString& suffisso) const;

    QAction* con_trolla = nullptr;
    QAction* Es_sci = nullptr;

    QGroupBox* Frame_assenti = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QListView* List_libreria = nullptr;
    QListView* Call_assenti = nullptr;
    QListView* Lista = nullptr;
    QLineEdit* LB_list_libreria = nullptr;
    QLineEdit* LB_call_ass = nullptr;
    QLineEdit* call_T = nullptr;
    QLineEdit* call_effettivi = nullptr;
    QLineEdit* Log_inviati = nullptr;
    QLineEdit* call_effettivi_est = nullptr;
    QLineEdit* Log_inviati_est = nullptr;
    QLineEdit* Call_mancanti = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* call_log = nullptr;
    QLineEdit* perc_log_inv = nullptr;
    QLineEdit* no_log = nullptr;
    QLineEdit* perc_assenti = nullptr;
    QLineEdit* LB_lista = nullptr;
    QLineEdit* qsofraHB = nullptr;
    QLineEdit* qso_con_esteri = nullptr;
    QLineEdit* qso_con_HB = nullptr;
    QPushButton* Verifica_assenti = nullptr;
    QPushButton* inverti_ordine_lista = nullptr;
    QPushButton* stampa_assenti = nullptr;
    QPushButton* stampa_log_assente = nullptr;
    QPushButton* usci = nullptr;
    QLabel* Label6 = nullptr;
    QProgressBar* Bar2 = nullptr;
    QProgressBar* bar3 = nullptr;

    QGroupBox* Frame_log = nullptr;
    QListView* Log_assente = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label_call = nullptr;
    QProgressBar* Bar1 = nullptr;
    QLabel* tempo = nullptr;
    QLabel* label_secondi = nullptr;

protected:
    // The title bar's close is the button "&Esci": the main window comes back.
    void closeEvent(QCloseEvent* e) override;

private:
    void costruisciElenchi(QWidget* genitore);
    void costruisciLog(QWidget* genitore);
    void mostraRicerca(const RicercaAssenti& r);
    void azzeraBande();
    void mostraLog(const LogAssente& log);
    QStringList voci(const QListView* lista) const;
    void erroreStampa();

    Contesto& ctx_;
    QStringListModel* modelloLibreria_ = nullptr;
    QStringListModel* modelloAssenti_ = nullptr;
    QStringListModel* modelloLista_ = nullptr;
    QStringListModel* modelloLog_ = nullptr;
    // The hidden sorted lists of the search: least worked first, most worked first.
    QStringList lista_ord_assenti_;
    QStringList lista_inversa_;
    // The call of the last rebuilt log.
    QString call_esaminato_;
    // The band boxes, by quantity (the rows of the grid) and band (in rebuild order).
    std::array<std::array<QLabel*, 7>, 10> bande_{};
};

}  // namespace velk
