/*
 * Copies a window, or the part below its menu bar, into an RGB32 picture drawn by QWidget::grab,
 * and writes a picture as BMP. The bytes are encoded in memory first and only then handed to
 * scriviByte, and every failure comes back as a sentence for the user rather than an error number.
 */
#include "platform/immagini.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

namespace {

QImage comeImmagine(const QPixmap& copia)
{
    return copia.isNull() ? QImage() : copia.toImage().convertToFormat(QImage::Format_RGB32);
}

// The menu bar at the top of the window, when it has one that shows.
const QMenuBar* barraMenu(const QWidget* finestra)
{
    for (const QMenuBar* m : finestra->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        if (m->isVisibleTo(finestra) && m->y() <= 0 && !m->isNativeMenuBar()) return m;
    return nullptr;
}

}  // namespace

QImage catturaFinestra(QWidget* finestra)
{
    if (!finestra || finestra->width() <= 0 || finestra->height() <= 0) return {};
    return comeImmagine(finestra->grab());
}

QImage catturaAreaClient(QWidget* finestra)
{
    if (!finestra || finestra->width() <= 0 || finestra->height() <= 0) return {};
    QRect area = finestra->rect();
    // QRect::bottom() is top plus height minus one, so a bar at y 0 with height 22 gives 21, and
    // the client area starts at row 22.
    if (const QMenuBar* m = barraMenu(finestra)) area.setTop(m->geometry().bottom() + 1);
    // A bar that covers the whole window leaves no area, so the result is a null picture.
    if (area.isEmpty()) return {};
    return comeImmagine(finestra->grab(area));
}

QString nomeFileBitmap(const QString& nome)
{
    // Any suffix is kept as it is, so "a.png" stays "a.png" and "a" becomes "a.bmp".
    if (nome.isEmpty() || !QFileInfo(nome).suffix().isEmpty()) return nome;
    return nome + QStringLiteral(".bmp");
}

QString salvaBitmap(const QImage& immagine, const QString& percorso)
{
    if (immagine.isNull() || immagine.width() <= 0 || immagine.height() <= 0)
        return QStringLiteral(" Non c'è nessuna immagine da salvare.");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means a failed encoding leaves the file on disk untouched.
    if (!immagine.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        return QStringLiteral(" Non è stato possibile preparare l'immagine di ") + percorso + QLatin1Char('.');
    const int e = scriviByte(percorso, buffer.data());
    if (e != err::nessuno) return messaggioOperazioneFile(QStringLiteral("scrivere l'immagine"), percorso, e);
    return {};
}

}  // namespace velk
