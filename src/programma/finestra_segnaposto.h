#pragma once
// The window of a step whose subsystem is not built yet.

#include <QWidget>

namespace velk {

struct Contesto;

// A work window whose subsystem is not there yet: its name, and the exit "torna_menu"
// that hides it and returns to the main window.
class FinestraSegnaposto : public QWidget {
    Q_OBJECT
public:
    FinestraSegnaposto(Contesto& ctx, const QString& nome);
public slots:
    void torna_menu_Click();

protected:
    // The title bar's close is the exit: the main window comes back.
    void closeEvent(QCloseEvent* e) override;

private:
    Contesto& ctx_;
};

}  // namespace velk
