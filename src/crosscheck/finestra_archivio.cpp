/*
 * Searches and shows the call archive held in ctx_.prg.liste. cercaInArchivio does the search over
 * the first contatore entries and returns the matches. The window shows those entries in a list
 * view backed by a string model and reloads them from the context each time it is shown.
 * cerca_Click asks for a text, upper-cases it and lists what cercaInArchivio returns, and the
 * close button only hides the window.
 */
#include "crosscheck/finestra_archivio.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "platform/nomi.h"
#include "programma/contesto.h"

namespace velk {

QStringList cercaInArchivio(const QStringList& archivio, int contatore, const QString& testo)
{
    QStringList trovati;
    // A contatore above the list's size stops at the list's end; zero or negative searches nothing
    // and yields the placeholder.
    const int n = std::min<int>(contatore, int(archivio.size()));
    for (int i = 0; i < n; ++i)
        if (archivio[i].contains(testo)) trovati << archivio[i];
    // A placeholder line instead of an empty result, so a search with no match still shows a line.
    if (trovati.isEmpty()) trovati << kCallNonTrovato;
    return trovati;
}

FinestraArchivio::FinestraArchivio(Contesto& ctx) : ctx_(ctx)
{
    // The name torna_menu_Click of the cross-check window passes to ctx_.finestre.caricata to hide
    // this window.
    nomina(this, QStringLiteral("VELK_19_lista_Unici"));
    setWindowTitle(QStringLiteral("Archivio"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    nomina(frame, QStringLiteral("Frame_archivio"));
    auto* g = new QGridLayout(frame);
    const QFont fisso(QStringLiteral("Courier New"));
    lista_archivio = new QListView(frame);
    nomina(lista_archivio, QStringLiteral("lista_archivio"));
    lista_archivio->setFont(fisso);
    // Equal row heights spare the view from measuring each of the many entries.
    lista_archivio->setUniformItemSizes(true);
    lista_archivio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modello_ = new QStringListModel(this);
    lista_archivio->setModel(modello_);
    auto* label13 = new QLabel(QStringLiteral("Call in archivio"), frame);
    nomina(label13, QStringLiteral("Label13"));
    tot_in_archivio = new QLineEdit(QStringLiteral("0"), frame);
    nomina(tot_in_archivio, QStringLiteral("tot_in_archivio"));
    auto* cerca = new QPushButton(QStringLiteral("cerca"), frame);
    nomina(cerca, QStringLiteral("cerca"));
    Lista_trovati = new QListWidget(frame);
    nomina(Lista_trovati, QStringLiteral("Lista_trovati"));
    Lista_trovati->setFont(fisso);
    auto* chiudi = new QPushButton(QStringLiteral("X"), frame);
    nomina(chiudi, QStringLiteral("Command1"));
    g->addWidget(lista_archivio, 0, 0, 4, 1);
    g->addWidget(label13, 0, 1);
    g->addWidget(tot_in_archivio, 1, 1);
    g->addWidget(cerca, 2, 1);
    g->addWidget(chiudi, 3, 1);
    g->addWidget(Lista_trovati, 4, 0, 1, 2);
    layout->addWidget(frame);
    connect(cerca, &QPushButton::clicked, this, &FinestraArchivio::cerca_Click);
    connect(chiudi, &QPushButton::clicked, this, &FinestraArchivio::Command1_Click);
    resize(460, 420);
}

void FinestraArchivio::mostraArchivio()
{
    const ListeMese& l = ctx_.prg.liste;
    // A negative counter shows nothing and one above the list's size shows the whole list; the
    // count box shows the clamped number.
    const qsizetype n = std::clamp<qsizetype>(l.contatore_archivio, 0, l.archivio_call.size());
    modello_->setStringList(l.archivio_call.mid(0, n));
    tot_in_archivio->setText(QString::number(n));
}

void FinestraArchivio::showEvent(QShowEvent* e)
{
    // Reloaded before the base handler, so the window appears with the archive as it now stands.
    mostraArchivio();
    QWidget::showEvent(e);
}

void FinestraArchivio::cerca_Click()
{
    Lista_trovati->clear();
    const auto risposta = ctx_.ui.inputBox(QStringLiteral(" Scrivi il CALL da cercare o LOCATOR "),
                                           QStringLiteral("Ricerca call"), ctx_.prg.liste.call_cercato);
    // Cancel or an empty answer leaves the found list cleared.
    if (!risposta || risposta->isEmpty()) return;
    // Upper-cased because cercaInArchivio matches exact characters; the unclamped
    // contatore_archivio is passed, and cercaInArchivio bounds it itself.
    Lista_trovati->addItems(cercaInArchivio(ctx_.prg.liste.archivio_call, ctx_.prg.liste.contatore_archivio, risposta->toUpper()));
}

void FinestraArchivio::Command1_Click()
{
    // Hidden, not closed, so the window and its model remain for the next show.
    hide();
}

}  // namespace velk
