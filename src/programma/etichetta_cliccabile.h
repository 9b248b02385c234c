#pragma once
// A caption that answers a click, as the labels of the statistics and map windows do: a
// figure that names who made it, a total that lists its values, a label moved on a map.

#include <QLabel>

namespace velk {

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(QWidget* genitore = nullptr) : QLabel(genitore) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace velk
