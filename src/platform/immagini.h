#pragma once
// Pictures of the windows: a window or its client area copied into a picture, and a picture
// written as a Windows bitmap file.
//
// The copy is drawn by the window itself (QWidget::grab), so it works offscreen and shows
// the window whole even where another window covers it on the screen. The title bar and
// frame belong to the window manager, which draws them outside the program: the copy of the
// whole window is the window with its menu bar.

#include <QImage>
#include <QString>

class QWidget;

namespace velk {

// The whole window, menu bar included, at the window's size. A window without pixels (not
// laid out, zero size) or none gives a null picture.
QImage catturaFinestra(QWidget* finestra);
// The client area: the window below its menu bar (the whole window when it has none).
QImage catturaAreaClient(QWidget* finestra);

// The name a save dialog returned, with ".bmp" added when it has no extension of its own.
QString nomeFileBitmap(const QString& nome);

// Writes `immagine` as a Windows bitmap file (24 bits per pixel) at `percorso`, replacing a
// file of that name through a temporary file and a rename. Returns a sentence for the user
// that says why nothing was written, empty when the file was written.
QString salvaBitmap(const QImage& immagine, const QString& percorso);

}  // namespace velk
