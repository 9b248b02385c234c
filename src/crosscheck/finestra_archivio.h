#pragma once
// The call-archive window VELK_19_lista_Unici: the entries of the call archive held in
// memory and a search through them for a call or a locator.

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QListWidget;
class QStringListModel;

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

    // Lists the archive entries held in memory and their number; done whenever the window
    // shows, so that it shows what the last loading of the archive left.
    void mostraArchivio();

public slots:
    void cerca_Click();
    void Command1_Click();

public:
    QListView* lista_archivio = nullptr;  // up to 200,000 entries: a view over a model
    QLineEdit* tot_in_archivio = nullptr;
    QListWidget* Lista_trovati = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Contesto& ctx_;
    QStringListModel* modello_ = nullptr;
};

}  // namespace velk
