#pragma once
// The work windows of the program, by name. A window is loaded (built, its load step run)
// the first time it is asked for and found again until it is unloaded; a name with no
// window class yet gets a placeholder with that name and an exit back to the main window.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace velk {

struct Contesto;

class RegistroFinestre {
public:
    using Fabbrica = std::function<QWidget*(Contesto&)>;

    explicit RegistroFinestre(Contesto& ctx) : ctx_(ctx) {}
    ~RegistroFinestre();
    RegistroFinestre(const RegistroFinestre&) = delete;
    RegistroFinestre& operator=(const RegistroFinestre&) = delete;

    // The class that builds the window `nome`.
    void registra(const QString& nome, Fabbrica fabbrica);
    template <typename T>
    void registra(const QString& nome)
    {
        registra(nome, [](Contesto& c) -> QWidget* { return new T(c); });
    }

    // The window `nome`: the loaded one, or a new one, loaded and hidden.
    QWidget* carica(const QString& nome);
    template <typename T>
    T* carica(const QString& nome)
    {
        return qobject_cast<T*>(carica(nome));
    }
    // The loaded window `nome`, nullptr when it is not loaded.
    QWidget* caricata(const QString& nome) const;
    // The window disappears and is loaded afresh the next time.
    void scarica(const QString& nome);

private:
    Contesto& ctx_;
    QHash<QString, Fabbrica> fabbriche_;
    // Top-level windows of their own (a window owned by the main window would be disabled
    // with it while the month dialog is open); deleted with the registry.
    QHash<QString, QPointer<QWidget>> caricate_;
};

// Makes a window visible, enabled and gives it the focus.
void mostraFinestra(QWidget* finestra);

}  // namespace velk
