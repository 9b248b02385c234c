#pragma once
// The windows that the main window's steps open. Each is loaded once (its load step runs
// then) and found again by its name; a window whose subsystem is not built yet is a plain
// window with that name and an exit back to the main window.

#include <QString>
#include <QWidget>

namespace velk {

struct Contesto;

// The window named `nome`: the loaded one, or a new one, loaded and hidden.
QWidget* finestraLavoro(Contesto& ctx, const QString& nome);
// The loaded window named `nome`, nullptr when it is not loaded.
QWidget* finestraCaricata(const QString& nome);
// Unloads a window: it disappears and is loaded afresh the next time.
void scaricaFinestra(const QString& nome);
// Makes a window visible, enabled and gives it the focus.
void mostraFinestra(QWidget* finestra);

// Controls of another window, reached by name; a control the window does not have is
// left alone.
void impostaVisibile(QWidget* finestra, const QString& controllo, bool visibile);
void impostaSpunta(QWidget* finestra, const QString& controllo, bool spunta);
void impostaTesto(QWidget* finestra, const QString& controllo, const QString& testo);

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
