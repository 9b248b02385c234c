#pragma once
// The month dialog VELK_00_Mese: the contest month to check, chosen once at the end of
// the start-up; its OK writes the month files and hands over to the options dialog.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velk {

struct Contesto;
struct VariabiliPrg;

class FinestraMese : public QWidget {
    Q_OBJECT
public:
    explicit FinestraMese(Contesto& ctx);

    // Window variable: the list position of the month found when the dialog was loaded.
    int indice_mese = 0;

public slots:
    void Form_Load();
    void Combo_mese_Change();
    void OK_mese_Click();

public:
    QGroupBox* Mese_qem = nullptr;
    QComboBox* Combo_mese = nullptr;
    QComboBox* Combo_anno = nullptr;
    QPushButton* OK_mese = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    // The main window stays disabled until the month is confirmed, so the dialog cannot be
    // closed by its title bar; OK is the way on.
    void closeEvent(QCloseEvent* e) override;

private:
    Contesto& ctx_;
    VariabiliPrg& prg_;
};

}  // namespace velk
