#pragma once
// The options dialog VELK_00_Config: shows how the eight options of "OrvanVELK.ini" are
// set (they are changed in the cross-check window's menus); its OK gives the main window
// back and creates a missing options file with the defaults.

#include <QColor>
#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velk {

struct Contesto;

class FinestraConfig : public QWidget {
    Q_OBJECT
public:
    explicit FinestraConfig(Contesto& ctx);

    // Shows the option variables read from the file (labels, boxes, coloured shapes).
    void applicaOpzioni();

    // Colour of shape i (1..8).
    QColor coloreForma(int i) const;

public slots:
    void Command2_Click();

protected:
    // The title bar's close confirms as OK does: the main window under the dialog is
    // disabled and only OK gives it back.
    void closeEvent(QCloseEvent* e) override;

private:
    void imposta(int i, bool attivo, const QString& testo);
    void colora(int i, bool attivo);

    Contesto& ctx_;
    QCheckBox* check_[8] = {};
    QFrame* forma_[8] = {};
    QLabel* etichetta_[8] = {};
};

}  // namespace velk
