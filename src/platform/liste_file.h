#pragma once
// The drive, folder and file lists that the log windows browse with, linked as the
// original controls were: choosing a drive moves the folder list, choosing a folder moves
// the file list, and each raises its change signal. Files are sorted by name ignoring case,
// so "the first log" of a folder is well defined.

#include <QComboBox>
#include <QListWidget>

namespace velk {

// The drives. This platform has one root, so the list holds "/" only.
class ListaUnita : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnita(QWidget* parent = nullptr);
    QString unita() const { return currentText(); }
signals:
    void cambiata(const QString& unita);
};

// The folders below a path: ".." first, then the subfolders by name.
class ListaCartelle : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCartelle(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // Moves to `path` (the case-insensitive lookup applies) and raises `cambiata`.
    void setPath(const QString& path);
signals:
    void cambiata(const QString& path);

private:
    void riempi();
    QString path_;
};

// The files of one folder that match a pattern.
class ListaFile : public QListWidget {
    Q_OBJECT
public:
    explicit ListaFile(QWidget* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Reads the folder again.
    void refresh();
    int listCount() const { return count(); }
    QString nome(int i) const;  // name of entry i, empty when out of range
    int listIndex() const { return currentRow(); }
    void setListIndex(int i);   // selects and raises the click, as a user's click does
    QString fileName() const;   // the selected name, empty when none
signals:
    void cambiata(const QString& path);

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace velk
