#pragma once
// The call-archive window VELK_19_lista_Unici: the entries of the call archive held in
// memory and a search through them for a call or a locator.

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace velk {

struct Contesto;

// The entries among the first `contatore` of `archivio` that contain `testo` (exact
// characters); " Call no found" alone when none does.
QStringList cercaInArchivio(const QStringList& archivio, int contatore, const QString& testo);
inline const QString kCallNonTrovato = QStringLiteral(" Call no found");

class FinestraArchivio : public QWidget {
    Q_OBJECT
public:
    explicit FinestraArchivio(Contesto& ctx);

public slots:
    void cerca_Click();
    void Command1_Click();

public:
    QListWidget* lista_archivio = nullptr;
    QLineEdit* tot_in_archivio = nullptr;
    QListWidget* Lista_trovati = nullptr;

private:
    Contesto& ctx_;
};

}  // namespace velk
