/*
 * Implements the three linked browsing lists: a one-entry drive box, a folder list painted as an
 * indented path-and-subfolders tree, and a file list filtered by a pattern. FolderList and
 * FileList each clean the path they are given, rebuild their rows from it and then emit changed,
 * so a listener connected to the folder list can pass the new path on to the file list. Folder
 * rows keep their full path and depth in two item data roles, which the private delegate reads
 * back to indent each row. The file list tries to keep the selected name across every rebuild.
 */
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

// The item is added before the connection, so the currentTextChanged raised when "/" first becomes
// current is not forwarded as changed.
DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    addItem(QStringLiteral("/"));
    connect(this, &QComboBox::currentTextChanged, this, &DriveList::changed);
}

namespace {

// Each folder item stores its full path under kFolderRole and its depth under kLevelRole; the row
// text is only the last name of the path.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndent = 12;  // pixels per level of the tree

// Draws each entry shifted right by its level, as a tree of folders.
class FolderIndent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        // Narrowing the rect from the left moves icon and text together: at level 3 the row starts
        // 36 pixels in.
        o.rect.setLeft(o.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(option, index);
        // The width grows by the same indent, so a deep entry's text is not cut when the list
        // sizes its content.
        return {s.width() + indent(index), s.height()};
    }

private:
    static int indent(const QModelIndex& index) { return index.data(kLevelRole).toInt() * kIndent; }
};

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FolderIndent(this));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString where = item->data(kFolderRole).toString();
        // An activated entry reopens the list at its folder, which rebuilds every row, including
        // the one just activated.
        if (!where.isEmpty()) setPath(where);
    });
}

void FolderList::setPath(const QString& path)
{
    // The cleaned path is stored before fill and changed is raised after it, so a listener that
    // reads path or openIndex sees the new rows.
    path_ = QDir::cleanPath(risolvi(path));
    fill();
    emit changed(path_);
}

QString FolderList::folder(int i) const
{
    return i >= 0 && i < count() ? item(i)->data(kFolderRole).toString() : QString();
}

void FolderList::fill()
{
    clear();
    // open_ is reset first, so an empty path leaves the list blank with no open entry.
    open_ = -1;
    if (path_.isEmpty()) return;
    // Taking the absolute path makes a relative path_ still list its whole chain from the root.
    const QString absolute = QFileInfo(path_).absoluteFilePath();
    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [&](const QString& text, const QString& where, int level, const QIcon& icon) {
        auto* entry = new QListWidgetItem(icon, text, this);
        entry->setData(kFolderRole, where);
        entry->setData(kLevelRole, level);
        entry->setToolTip(where);
    };
    // The open folder and every folder above it, from the root down.
    add(QStringLiteral("/"), QStringLiteral("/"), 0, opened);
    QString above;
    int level = 0;
    // For /home/a/logs this adds, after the root at level 0, home at level 1 as /home, a at 2 as
    // /home/a and logs at 3 as /home/a/logs.
    for (const QString& name : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        above += QLatin1Char('/') + name;
        add(name, above, ++level, opened);
    }
    // The last entry of the path is the open folder; for "/" itself it is the root, row 0.
    open_ = count() - 1;
    // Its subfolders; a name that begins with "." is a name like any other.
    QStringList subfolders = QDir(absolute).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Case-insensitive order with a case-sensitive tie-break gives names that differ only in case
    // a fixed order: "Log" precedes "log" because 'L' sorts before 'l'.
    std::sort(subfolders.begin(), subfolders.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // Subfolders sit one level below the open folder and get the closed icon.
    for (const QString& name : subfolders) add(name, unisci(absolute, name), level + 1, closed);
    setCurrentRow(open_);
    scrollToItem(item(open_));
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
    // The selected name is read before clear so it can be selected again when the new listing
    // still holds it; otherwise nothing stays selected.
    const QString selected = fileName();
    clear();
    if (path_.isEmpty()) return;
    addItems(elencaFile(path_, pattern_));
    if (!selected.isEmpty()) {
        const auto found = findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty()) setCurrentItem(found.first());
    }
}

void FileList::mostraElenco(const QStringList& nomi)
{
    QStringList visibili;
    visibili.reserve(nomi.size());
    // Only names matching pattern_ are kept, in the order given.
    for (const QString& n : nomi)
        if (corrispondeModello(n, pattern_)) visibili << n;
    // A list that already shows these names is left as it is, with its selection: filling it
    // again for every log of a month cost more than reading the log.
    bool uguale = visibili.size() == count();
    // The comparison is by position, so the same names in another order count as a change and the
    // list is rebuilt.
    for (int i = 0; uguale && i < count(); ++i) uguale = item(i)->text() == visibili[i];
    if (uguale) return;
    const QString selected = fileName();
    clear();
    addItems(visibili);
    if (!selected.isEmpty()) {
        const auto found = findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty()) setCurrentItem(found.first());
    }
}

void FileList::togli(const QString& nome)
{
    // Exactly that name: another file whose name differs only in letter case stays listed.
    const auto trovati = findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // takeItem removes the row and hands the item to the caller, so the delete frees it; every
    // exact match is removed.
    for (QListWidgetItem* i : trovati) delete takeItem(row(i));
}

QString FileList::name(int i) const
{
    return i >= 0 && i < count() ? item(i)->text() : QString();
}

void FileList::setListIndex(int i)
{
    setCurrentRow(i);
    // The row is set for any i, but itemClicked is raised only for an existing row, so listeners
    // get the item a user's click would deliver.
    if (i >= 0 && i < count()) emit itemClicked(item(i));
}

QString FileList::fileName() const
{
    return currentItem() ? currentItem()->text() : QString();
}

}  // namespace velk
