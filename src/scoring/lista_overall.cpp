/*
 * Finds the stored log of an overall-ranking entry and deletes the work lists of both categories.
 * The deletion stops at the first real failure and reports it.
 */
#include "scoring/lista_overall.h"

#include "contest/file_overall.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

// "IK2ABC/P" gives "IK2ABC", and "F/IK2ABC/P" gives "IK2ABC". A call with no "/" (even an empty
// one) is returned as it is, and four or more parts give an empty string.
QString callDelLog(const QString& call)
{
    const QStringList parti = call.split(QLatin1Char('/'));
    switch (parti.size()) {
    case 1:
        return call;
    case 2:
        return parti[0];
    case 3:
        return parti[1];
    default:
        return {};
    }
}

QString fileLogVoce(const QString& cartellaTrofeo, const QString& voce)
{
    // The call column is right-trimmed before it is split, so the padding of the fixed-width field
    // does not get into the file name.
    const QString call = callDelLog(RTrim(Mid(voce, ovr::call.inizio, ovr::call.larghezza)));
    const QString banda = Mid(voce, ovr::banda.inizio, ovr::banda.larghezza);
    return unisci(cartellaCategoria(cartellaTrofeo, banda), banda + QLatin1Char('_') + call + QStringLiteral(".edi"));
}

EsitoPuliziaOverall cancellaListeOverall(const QString& cartellaTrofeo)
{
    // The steps run from 41 for the first list of the foreign category (estera true comes first)
    // to 48 for the last list of the other. A "not found" result counts as done and moves on to
    // the next step.
    constexpr int kPrimoPasso = 41;
    int passo = kPrimoPasso;
    for (const bool estera : {true, false}) {
        const CategoriaOverall& c = categoriaOverall(estera);
        for (const QString& nome : {c.lista01, c.lista02, c.lista03, c.lista04}) {
            const QString file = fileOverallLista(cartellaTrofeo, nome);
            const int e = cancellaFile(file);
            if (e != err::nessuno && e != err::file_non_trovato) return {e, passo, file};
            ++passo;
        }
    }
    return {};
}

}  // namespace velk
