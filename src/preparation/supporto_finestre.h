#pragma once
// Small things the log-preparation windows share: the back colour of a control and the
// state of the main window's workflow items that their exits set.

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace velk {

struct Contesto;

// Back colour of a button or a text box, as the user sees it and as tests read it.
void impostaSfondo(QWidget* w, const QColor& colore);
QColor sfondo(const QWidget* w);

inline const QColor kVerde{0, 255, 0};
inline const QColor kBianco{255, 255, 255};
inline const QColor kRosso{255, 0, 0};
inline const QColor kGrigioChiaro{224, 224, 224};

// Check mark and enabled state of a menu item of the main window; an item the main
// window does not have is left alone.
void impostaVoceMenu(Contesto& ctx, const QString& nome, std::optional<bool> spunta,
                     std::optional<bool> abilitata);

// Whether two paths name the same existing folder (letter case and links ignored).
bool stessaCartella(const QString& a, const QString& b);

}  // namespace velk
