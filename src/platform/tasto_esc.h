#pragma once
// The Escape key during a long automatic run. The original asked the keyboard whether the
// key was down at one moment of each pass; here an application event filter latches every
// Escape pressed while the run lets pending events through, and the run tests the latch
// between two items.
//
// While watching, the filter also keeps other mouse and key input away from the windows
// (except from a message box or dialog that the run itself shows), so that nothing can be
// started in the middle of the run while the windows keep painting.

#include <QObject>

namespace velk {

class TastoEsc : public QObject {
    Q_OBJECT
public:
    explicit TastoEsc(QObject* parent = nullptr);
    ~TastoEsc() override;

    // Starts watching with the latch cleared; `ferma` ends it.
    void avvia();
    void ferma();
    bool attivo() const { return attivo_; }

    // Whether Escape was pressed since the latch was last cleared.
    bool premuto() const { return premuto_; }
    void azzera() { premuto_ = false; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool attivo_ = false;
    bool premuto_ = false;
};

}  // namespace velk
