#pragma once
// The window VELK_04_Overall, step 6 of the 5HB procedure: computes the overall microwave
// ranking of 5HB or 5EC, sorts and saves it, shows a station's weighted and own scores and
// an entrant's log, and deletes the overall work lists when it is left.

#include <QMainWindow>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velk {

struct Contesto;
struct VariabiliPrg;
struct CaselleOverall;

class FinestraOverall : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit FinestraOverall(Contesto& ctx);

    void Form_Load();
    void Classifica_over_5HB_Click();
    void Classifica_over_5EC_Click();
    void ordina_pun_cla_Click();
    // A click on a row of the ranking list, of the entrants list.
    void class_over_Click(int indice);
    void Lista_over_Click(int indice);
    void punteggi_orig_Click();
    void log_over_Click();
    void no_log_Click();
    void esc_Click();
    void uscita_Click();

    QLabel* titolo_categoria = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label_nomecontest = nullptr;
    QGroupBox* Frame_overall = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* class_over = nullptr;
    QListWidget* log_over = nullptr;
    QLineEdit* Pcall = nullptr;
    QLineEdit* P432 = nullptr;
    QLineEdit* P1k3 = nullptr;
    QLineEdit* P23H = nullptr;
    QLineEdit* P57H = nullptr;
    QLineEdit* P10H = nullptr;
    QLineEdit* P24H = nullptr;
    QLineEdit* P47H = nullptr;
    QLineEdit* P76H = nullptr;
    QLineEdit* Ptotale = nullptr;
    std::array<QLabel*, 7> Label6{};
    std::array<QLabel*, 6> Label7{};
    QPushButton* punteggi_orig = nullptr;
    QLabel* Label_info_punti = nullptr;
    QPushButton* Classifica_over_5HB = nullptr;
    QPushButton* Classifica_over_5EC = nullptr;
    QPushButton* ordina_pun_cla = nullptr;
    QPushButton* esc = nullptr;
    QAction* uscita = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* Lista_over = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* no_log = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* partecip = nullptr;
    QPushButton* tutti = nullptr;
    QLabel* Label_partecipanti = nullptr;
    QGroupBox* Frame_over_stampa = nullptr;
    QPushButton* stampa = nullptr;
    QRadioButton* orizzontal = nullptr;
    QRadioButton* vertical = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Picture1 = nullptr;

    // Which category the window holds and whether its computation ended normally.
    int modo_overall_5HB = 0;
    int modo_overall_5EC = 0;
    int classifica_5HB_creata = 0;
    int classifica_5EC_creata = 0;
    int classifiche_mancanti_5HB = 0;
    int classifiche_mancanti_5EC = 0;
    int numero_voci_overall = 0;
    int numero_partecipanti_overall = 0;
    // The ranking line last clicked and its row (-1: none).
    QString riga_selezionata;
    int indice_lista = -1;

protected:
    // Closing by the title bar leaves like the exit button.
    void closeEvent(QCloseEvent* e) override;

private:
    void creaOverall(bool estera);
    // The eight score boxes, 432 MHz to 76 GHz.
    std::array<QLineEdit*, 8> caselleCampi() const;
    CaselleOverall leggiCaselle() const;
    void mostraCaselle(const CaselleOverall& c);
    void erroreImprevisto(int numero, int passo, const QString& file);
    void esci();

    Contesto& ctx_;
    VariabiliPrg& prg_;
};

}  // namespace velk
