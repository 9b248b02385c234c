#pragma once
// Which towns a map picture names, and where their names go: the heaviest towns first, each
// with its dot and its name beside it, and a town left out when its dot would come too close
// to a dot already placed, or when its name finds no place that stays on the picture and
// clear of the names already written (the grid's square names among them).

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace velk::cartine {

struct CittaCandidata {
    QString nome;
    QPointF punto;  // pixel of the picture
    double peso = 0;  // the order of choice: the heaviest first
    bool maggiore = false;  // written larger
};

struct RegoleCitta {
    QSizeF quadro;           // the picture
    double raggio = 2.5;     // the dot of a town
    double raggio_maggiore = 3;
    double distanza = 30;    // the least distance between two dots
    QFont font;              // the name of a town
    QFont font_maggiore;
};

struct CittaCollocata {
    QString nome;
    QPointF punto;
    double raggio = 0;
    bool maggiore = false;
    QFont font;
    QRectF testo;  // the box of the name (a pixel of room around the letters)
    QPointF base;  // where the name's baseline starts
};

// The towns drawn, in the order of choice. `ostacoli` are boxes no name may cover.
std::vector<CittaCollocata> collocaCitta(std::vector<CittaCandidata> candidate, const std::vector<QRectF>& ostacoli,
                                         const RegoleCitta& regole);

}  // namespace velk::cartine
