#pragma once
// The info window VELK_17_info: title, dated version, description and disclaimer.

#include <QWidget>

class QLabel;

namespace velk {

struct Contesto;

class FinestraInfo : public QWidget {
    Q_OBJECT
public:
    explicit FinestraInfo(Contesto& ctx);

public slots:
    void Form_Load();
    void cmdOK_Click();

public:
    // The update check found no newer version: the loaded window loses its title until it
    // is loaded again.
    void togliTitolo();

public:
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label_info = nullptr;

private:
    Contesto& ctx_;
};

}  // namespace velk
