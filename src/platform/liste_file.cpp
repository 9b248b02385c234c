#include "platform/liste_file.h"

#include <QDir>

#include "platform/files.h"

namespace velk {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    addItem(QStringLiteral("/"));
    connect(this, &QComboBox::currentTextChanged, this, &DriveList::changed);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QString name = item->text();
        if (name == QLatin1String(".."))
            setPath(QDir(path_).absoluteFilePath(QStringLiteral("..")));
        else
            setPath(QDir(path_).absoluteFilePath(name));
    });
}

void FolderList::setPath(const QString& path)
{
    path_ = QDir::cleanPath(risolvi(path));
    fill();
    emit changed(path_);
}

void FolderList::fill()
{
    clear();
    if (path_ != QLatin1String("/")) addItem(QStringLiteral(".."));
    QStringList dirs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(dirs.begin(), dirs.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    addItems(dirs);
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
