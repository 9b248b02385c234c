/*
 * Creates, finds and unloads the program's work windows by name, and sets controls inside them.
 * finestraLavoro first asks trovaFinestra for a loaded window and only otherwise builds one with
 * crea, recording the new window in ctx.finestre. scaricaFinestra hides the window, clears its
 * object name so the name lookup stops finding it, and schedules its deletion, so the next
 * finestraLavoro builds it again. The impostaX helpers find a control through trovaOggetto and act
 * only when it has the expected widget type.
 */
#include "shell/finestre_lavoro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/nomi.h"
#include "preparation/finestra_ricalcolo.h"
#include "preparation/finestra_rinomina.h"
#include "programma/contesto.h"
#include "shell/finestra_archivio.h"
#include "shell/finestra_config.h"
#include "shell/finestra_info.h"
#include "shell/finestra_mese.h"

namespace velk {

namespace {

// The windows of the program; those built here are created by their own class, every
// other one is a placeholder until its subsystem replaces it in this list.
QWidget* crea(Contesto& ctx, const QString& nome)
{
    // The names are compared exactly and with case, so "VELK_00_mese" would fall through to a
    // placeholder.
    if (nome == QLatin1String("VELK_00_Mese")) return new FinestraMese(ctx);
    if (nome == QLatin1String("VELK_00_Config")) return new FinestraConfig(ctx);
    if (nome == QLatin1String("VELK_17_info")) return new FinestraInfo(ctx);
    if (nome == QLatin1String("VELK_19_lista_Unici")) return new FinestraArchivio(ctx);
    // Log preparation.
    if (nome == QLatin1String("VELK_14_restore_1km")) return new FinestraRicalcolo(ctx);
    if (nome == QLatin1String("VELK_05_rinomin_ITA")) return new FinestraRinomina(ctx);
    // A name that no row matches still gets a window, so crea never returns nullptr.
    return new FinestraSegnaposto(ctx, nome);
}

}  // namespace

QWidget* finestraCaricata(const QString& nome)
{
    return trovaFinestra(nome);
}

QWidget* finestraLavoro(Contesto& ctx, const QString& nome)
{
    // A second call with the same name returns the widget already found and does not append it to
    // ctx.finestre again.
    if (QWidget* w = finestraCaricata(nome)) return w;
    QWidget* w = crea(ctx, nome);
    ctx.finestre.emplace_back(w);
    return w;
}

void scaricaFinestra(const QString& nome)
{
    QWidget* w = finestraCaricata(nome);
    // A window that is not loaded, or was already unloaded, leaves nothing to do.
    if (!w) return;
    w->hide();
    // Out of reach by its name at once; deleted when the event loop comes round.
    w->setObjectName(QString());
    w->deleteLater();
}

void mostraFinestra(QWidget* finestra)
{
    if (!finestra) return;
    // Raising and activating come after show, since they act on a window that is shown.
    finestra->setEnabled(true);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

void impostaVisibile(QWidget* finestra, const QString& controllo, bool visibile)
{
    // qobject_cast gives nullptr for a missing control or one that is not a widget, and then
    // nothing is changed.
    if (auto* w = qobject_cast<QWidget*>(trovaOggetto(finestra, controllo))) w->setVisible(visibile);
}

void impostaSpunta(QWidget* finestra, const QString& controllo, bool spunta)
{
    if (auto* b = qobject_cast<QAbstractButton*>(trovaOggetto(finestra, controllo))) b->setChecked(spunta);
}

void impostaTesto(QWidget* finestra, const QString& controllo, const QString& testo)
{
    QObject* o = trovaOggetto(finestra, controllo);
    // The types are tried in this order, and a control of any other type keeps its text.
    if (auto* l = qobject_cast<QLabel*>(o)) l->setText(testo);
    else if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(testo);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(testo);
}

FinestraSegnaposto::FinestraSegnaposto(Contesto& ctx, const QString& nome) : ctx_(ctx)
{
    // The placeholder takes the window's name so that finestraCaricata finds it again and
    // scaricaFinestra can unload it.
    nomina(this, nome);
    setWindowTitle(nome);
    auto* l = new QVBoxLayout(this);
    auto* testo = new QLabel(nome, this);
    l->addWidget(testo);
    auto* esci = new QPushButton(QStringLiteral("Exit - torna menu "), this);
    // Named so that the impostaX helpers can reach the exit by name.
    nomina(esci, QStringLiteral("torna_menu"));
    l->addWidget(esci);
    connect(esci, &QPushButton::clicked, this, &FinestraSegnaposto::torna_menu_Click);
    resize(360, 120);
}

void FinestraSegnaposto::torna_menu_Click()
{
    hide();
    ctx_.tornaAlMenu();
}

void FinestraSegnaposto::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the widget loaded; the exit then hides it and brings back the menu.
    e->ignore();
    torna_menu_Click();
}

}  // namespace velk
