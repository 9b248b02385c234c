#include "platform/liste_file.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    addItem(QStringLiteral("/"));
    connect(this, &QComboBox::currentTextChanged, this, &DriveList::changed);
}

namespace {

constexpr int kRuoloCartella = Qt::UserRole;
constexpr int kRuoloLivello = Qt::UserRole + 1;
constexpr int kRientro = 12;  // pixels per level of the tree

// Draws each entry shifted right by its level, as a tree of folders.
class RientroCartelle : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        o.rect.setLeft(o.rect.left() + rientro(index));
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(option, index);
        return {s.width() + rientro(index), s.height()};
    }

private:
    static int rientro(const QModelIndex& index) { return index.data(kRuoloLivello).toInt() * kRientro; }
};

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new RientroCartelle(this));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString cartella = item->data(kRuoloCartella).toString();
        if (!cartella.isEmpty()) setPath(cartella);
    });
}

void FolderList::setPath(const QString& path)
{
    path_ = QDir::cleanPath(risolvi(path));
    fill();
    emit changed(path_);
}

QString FolderList::folder(int i) const
{
    return i >= 0 && i < count() ? item(i)->data(kRuoloCartella).toString() : QString();
}

void FolderList::fill()
{
    clear();
    aperta_ = -1;
    if (path_.isEmpty()) return;
    const QString assoluto = QFileInfo(path_).absoluteFilePath();
    const QIcon aperta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon chiusa = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto aggiungi = [&](const QString& testo, const QString& cartella, int livello, const QIcon& icona) {
        auto* voce = new QListWidgetItem(icona, testo, this);
        voce->setData(kRuoloCartella, cartella);
        voce->setData(kRuoloLivello, livello);
        voce->setToolTip(cartella);
    };
    // The open folder and every folder above it, from the root down.
    aggiungi(QStringLiteral("/"), QStringLiteral("/"), 0, aperta);
    QString cartella;
    int livello = 0;
    for (const QString& nome : assoluto.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        cartella += QLatin1Char('/') + nome;
        aggiungi(nome, cartella, ++livello, aperta);
    }
    aperta_ = count() - 1;
    // Its subfolders; a name that begins with "." is a name like any other.
    QStringList sotto = QDir(assoluto).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(sotto.begin(), sotto.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& nome : sotto) aggiungi(nome, unisci(assoluto, nome), livello + 1, chiusa);
    setCurrentRow(aperta_);
    scrollToItem(item(aperta_));
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

void FileList::setPath(const QString& path)
{
    path_ = QDir::cleanPath(risolvi(path));
    refresh();
    emit changed(path_);
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

void FileList::refresh()
{
    const QString selected = fileName();
    clear();
    if (path_.isEmpty()) return;
    addItems(elencaFile(path_, pattern_));
    if (!selected.isEmpty()) {
        const auto found = findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty()) setCurrentItem(found.first());
    }
}

QString FileList::name(int i) const
{
    return i >= 0 && i < count() ? item(i)->text() : QString();
}

void FileList::setListIndex(int i)
{
    setCurrentRow(i);
    if (i >= 0 && i < count()) emit itemClicked(item(i));
}

QString FileList::fileName() const
{
    return currentItem() ? currentItem()->text() : QString();
}

}  // namespace velk
