#include "contest/nomi_file.h"

#include "contest/categorie.h"
#include "platform/paths.h"

namespace velk {

namespace {
QString inCategoria(const QString& trofeo, const QString& codice, const QString& nome)
{
    return unisci(unisci(trofeo, codice), nome);
}
}  // namespace

QString fileClassificaMensile(const QString& cartellaTrofeo, const QString& codice, const QString& mese)
{
    const Categoria* c = trovaCategoria(codice);
    if (!c) return {};
    return inCategoria(cartellaTrofeo, codice,
                       codice + QStringLiteral(" Classifica Mensile ") + c->parolaBanda + QLatin1Char(' ') +
                           mese.toLower() + QStringLiteral(".cla"));
}

QString filePartecipanti(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral(" partecipanti.par"));
}

QString fileLibreriaTotale(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, codice + QStringLiteral("libreria_totale.tot"));
}

QString fileSezioni001(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice,
                       codice + QStringLiteral("-sezioni/") + codice +
                           QStringLiteral(" 001 Sezioni dei partecipanti.sez"));
}

QString fileMese(const QString& cartellaTrofeo, const QString& codice)
{
    return inCategoria(cartellaTrofeo, codice, QStringLiteral("mese.dat"));
}

QString fileMeseVerifica(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("mese_verifica.dat"));
}

}  // namespace velk
