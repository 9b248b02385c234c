#pragma once
// The window VELK_08_Moltiplicatori, step 5 of the monthly procedure: loads a checked band
// ranking of the chosen category, computes the bonus of each station as the user walks the
// list (its line completed in the list and in the file), sorts and saves the ranking on the
// month total, and finds a station by its call.

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <optional>
#include <vector>

#include "platform/giornale.h"
#include "scoring/bonus.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velk {

struct Contesto;
struct VariabiliPrg;
struct PaesiStazione;

class FinestraBonus : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit FinestraBonus(Contesto& ctx);
    // Bonus lines not sorted and saved do not outlive the window.
    ~FinestraBonus() override;

    void Form_Load();
    void Carica_classold_Click();
    void exit_frame_caricacla_Click();
    // The category option `indice` of `opzioniBonus()`.
    void Option_Click(int indice);
    // The station computation of the line selected in `listacall`.
    void listacall_Click();
    void Check_errore_Click();
    void check_squares_Click();
    void Check_Sqr_b250_Click();
    void Check_Sqr_b500_Click();
    void Check_Sqr_b1000_Click();
    void Ordina_salva_cla_Click();
    void vai_a_un_call_Click();
    // A key typed into `sigla_call`: upper-cased; Enter runs the search. Returns the
    // character the box receives (none for Enter and Escape).
    QChar sigla_call_KeyPress(QChar tasto);
    void info_bonus_Click();
    void ESCi_moltiplicatori_Click();

    QPushButton* Carica_classold = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::vector<QRadioButton*> opzioni;  // Option1 .. Option19, no Option14
    QPushButton* exit_frame_caricacla = nullptr;
    QGroupBox* Frame_Classifica_gene_banda = nullptr;
    QListWidget* listacall = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* posiz_ione = nullptr;
    QLabel* evidenzia = nullptr;
    QLineEdit* nome_call = nullptr;
    QLineEdit* sigla_call = nullptr;
    QPushButton* vai_a_un_call = nullptr;
    QPushButton* Ordina_salva_cla = nullptr;
    QPushButton* info_bonus = nullptr;
    QPushButton* ESCi_moltiplicatori = nullptr;
    QLabel* pref_scon = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* Check_Sqr_b250 = nullptr;
    QCheckBox* Check_Sqr_b500 = nullptr;
    QCheckBox* Check_Sqr_b1000 = nullptr;
    QCheckBox* Check_errore = nullptr;
    // A caption that reruns the computation when clicked.
    QPushButton* check_squares = nullptr;
    QLabel* Check_esteri = nullptr;
    QLabel* Lista_squares = nullptr;
    QLineEdit* squares = nullptr;
    QLabel* lista_sqr_est = nullptr;
    QLineEdit* Sqr_est = nullptr;
    QLabel* errore_sqr = nullptr;
    QLineEdit* squares_errore = nullptr;
    QLabel* Lista_sqr_bonus250 = nullptr;
    QLineEdit* Sqr_b250 = nullptr;
    QLineEdit* punti_bonus250 = nullptr;
    QLineEdit* b_250 = nullptr;
    QLabel* Lista_sqr_bonus500 = nullptr;
    QLineEdit* Sqr_b500 = nullptr;
    QLineEdit* punti_bonus500 = nullptr;
    QLineEdit* b_500 = nullptr;
    QLabel* Lista_Sqr_bonus1000 = nullptr;
    QLineEdit* Sqr_b1000 = nullptr;
    QLineEdit* punti_bonus1000 = nullptr;
    QLineEdit* b_1000 = nullptr;
    QLineEdit* Totale_Pbonus = nullptr;
    QLineEdit* TOT_MOLT = nullptr;
    QLineEdit* qrb_valido = nullptr;
    QLineEdit* extra_totale = nullptr;
    QLabel* List_country = nullptr;
    // Headings.
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* country = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;

    // The loaded ranking: its file name and path, its category.
    QString nome_classifica_bonus;
    QString file_classifica_caricata;
    QString categoria;
    // The loaded ranking has a station whose check is not finished; no station has been
    // computed since the load; a computed line has been written and not sorted and saved.
    int controllo_non_terminato = 0;
    int bonus_non_calcolati = 0;
    int cambiamenti_non_salvati = 0;
    // The station computed last: its row, its call, its final score after the cross-check.
    int indice_riga_selezionata = 0;
    QString riga_selezionata;
    long long punti_validi = 0;

protected:
    // Closing by the title bar leaves like the exit button.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void caricaClassifica();
    void azzeraStazione();
    // A bonus whose list is empty shows no count and no points.
    void azzeraSeVuota(const QLabel* lista, QLineEdit* numero, QLineEdit* punti);
    void mostraPaesi(const PaesiStazione& p);
    void mostraBonus(const EsitoBonus& e);
    // Stores the computed line in its row and rewrites the ranking from the list.
    bool riscrivi_classifica_caricata();
    // Computed lines not sorted and saved are dropped: the ranking is put back as it was
    // loaded (or last saved).
    void lasciaBonusNonSalvati();
    void cerca(bool daInvio);
    QStringList voci() const;
    void riempiLista(const QStringList& voci);
    void erroreStazione(int numero, const QString& file);
    // A write of the bonus computation that failed (`testo` says where): the computation taken
    // back, the ranking as it was loaded in the file and in the list, one message naming the
    // file and why, and no station computed until the ranking is loaded again, so that walking
    // on down the list does not fail once more for each station.
    void bonusNonScritti(const QString& testo, int numero, const QString& file);
    // The QSOs of the station `call` from the category's QSO sum, read once per load.
    // Returns 0 or the error number of the reading.
    int qsoStazione(const QString& call, std::vector<QsoBonus>& qso);
    // The calls that the station's error list drops, read once per load.
    int callErrati(const QString& call, QSet<QString>& calls);

    Contesto& ctx_;
    VariabiliPrg& prg_;
    // From the first computed station to the sorted save: the ranking as it was loaded is kept
    // in a journal, so that a program stopped before the save leaves the ranking as loaded,
    // never with bonus columns in an order that is not the ranking's.
    std::optional<Modifica> bonus_;
    // The list as it was loaded or last saved: what the ranking holds when the bonus go.
    QStringList voci_caricate_;
    bool calcolo_fermato_ = false;
    // The QSO sum of the loaded category by owner; none until a station first needs it.
    std::optional<QHash<QString, QStringList>> somma_qso_;
    int errore_somma_qso_ = 0;
    struct ListaErrori {
        int errore = 0;
        QSet<QString> calls;
    };
    QHash<QString, ListaErrori> liste_errori_;
};

}  // namespace velk
