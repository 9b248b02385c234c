#pragma once
// The drive, folder and file lists that the log windows browse with, linked as the
// original controls were: choosing a drive moves the folder list, choosing a folder moves
// the file list, and each raises its change signal. Files are sorted by name ignoring case,
// so "the first log" of a folder is well defined.

#include <QComboBox>
#include <QListWidget>

namespace velk {

// The drives. This platform has one root, so the list holds "/" only.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    QString drive() const { return currentText(); }
signals:
    void changed(const QString& drive);
};

// A folder list as folder choosers show it: the path of the open folder from the root down,
// each folder one step further in than its parent and the open one selected, then its
// subfolders by name one step further in. A double-click (or Enter) on an entry opens it.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // Moves to `path` (the case-insensitive lookup applies) and raises `changed`.
    void setPath(const QString& path);
    // The folder that entry i stands for; empty when out of range.
    QString folder(int i) const;
    // The entry of the open folder.
    int openIndex() const { return open_; }
signals:
    void changed(const QString& path);

private:
    void fill();
    QString path_;
    int open_ = -1;
};

// The files of one folder that match a pattern.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Reads the folder again.
    void refresh();
    // Shows the names of `nomi` (the folder's files as just listed, sorted) that match the
    // pattern, as refresh would, without reading the folder again.
    void mostraElenco(const QStringList& nomi);
    // Takes away a file the program has just moved out of the folder.
    void togli(const QString& nome);
    int listCount() const { return count(); }
    QString name(int i) const;  // name of entry i, empty when out of range
    int listIndex() const { return currentRow(); }
    void setListIndex(int i);   // selects and raises the click, as a user's click does
    QString fileName() const;   // the selected name, empty when none
signals:
    void changed(const QString& path);

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace velk
