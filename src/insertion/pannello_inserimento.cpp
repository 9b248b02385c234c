#include "insertion/pannello_inserimento.h"

#include <QGridLayout>
#include <QLineEdit>

#include "platform/liste_file.h"
#include "platform/nomi.h"

namespace velk {

PannelloInserimento::PannelloInserimento(Contesto& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    nomina(this, QStringLiteral("pannello_inserimento"));
    auto* g = new QGridLayout(this);
    Drive1 = new ListaUnita(this);
    nomina(Drive1, QStringLiteral("Drive1"));
    Dir1 = new ListaCartelle(this);
    nomina(Dir1, QStringLiteral("Dir1"));
    File1 = new ListaFile(this);
    nomina(File1, QStringLiteral("File1"));
    num_file2 = new QLineEdit(this);
    nomina(num_file2, QStringLiteral("num_file2"));
    num_file2->setReadOnly(true);
    g->addWidget(Drive1, 0, 0);
    g->addWidget(Dir1, 1, 0);
    g->addWidget(File1, 0, 1, 2, 1);
    g->addWidget(num_file2, 2, 1);

    // A new folder refreshes the file list, as the linked controls did.
    connect(Drive1, &ListaUnita::cambiata, Dir1, &ListaCartelle::setPath);
    connect(Dir1, &ListaCartelle::cambiata, File1, &ListaFile::setPath);
}

void PannelloInserimento::apri_Click() {}

void PannelloInserimento::Marcatura_Click() {}

void PannelloInserimento::aggiorna_categoria_Click() {}

}  // namespace velk
