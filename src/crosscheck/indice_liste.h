#pragma once
// What a check derives from a list the program holds in memory (the month's entrants, the
// call archive, a category's total library), derived once and kept while the program hands
// over the same list: every station's check asks the same of it.

#include <QMutex>
#include <QStringList>
#include <memory>

namespace velk {

template <class T>
class IndiceDiLista {
public:
    // The index of `lista`, made by `costruisci(lista)` when the list is not the one indexed
    // last. The list indexed is kept (shared, not copied): a list that shares its lines with
    // it holds the same lines, since changing either would have made it a copy; another list
    // is compared line by line before it is indexed anew.
    template <class F>
    std::shared_ptr<const T> per(const QStringList& lista, F&& costruisci)
    {
        QMutexLocker lock(&mutex_);
        const bool stessa = indice_ && ((lista.constData() == lista_.constData() && lista.size() == lista_.size()) ||
                                        lista == lista_);
        if (!stessa) indice_ = std::make_shared<const T>(costruisci(lista));
        lista_ = lista;
        return indice_;
    }

private:
    QMutex mutex_;
    QStringList lista_;
    std::shared_ptr<const T> indice_;
};

}  // namespace velk
