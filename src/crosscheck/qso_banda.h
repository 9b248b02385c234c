#pragma once
// The QSO lines of a band as the checks hold them: a table of lines cut into their pieces
// (`QsoBanda`, the examined station's lines), the band's lines indexed once for every
// station of the band (`IndiceBanda`), and the other stations' lines of a check as a view of
// that index without the examined station's own (`QsoAltri`).
//
// A month's checks go from station to station of a band: copying the other stations' lines
// out of the band for each of them, and walking them for each QSO, made every check cost as
// much as its band. The index answers what the checks ask of the other stations (who gave
// this call, with which locator, how often; who worked in this locator) in proportion to the
// answer.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <utility>
#include <vector>

#include "contest/righe_librerie.h"

namespace velk {

// The QSOs of one side of the band, as the band library splits them: the whole library line,
// the line without its owner, the worked call (12 characters), the worked locator and what
// follows the locator (column 32 of the library line on).
struct QsoBanda {
    QStringList righe;
    QStringList qso;
    QStringList call;
    QStringList locatori;
    QStringList code;
    int numero() const { return int(righe.size()); }
    void svuota()
    {
        righe.clear();
        qso.clear();
        call.clear();
        locatori.clear();
        code.clear();
    }
};

// The pieces of a library line as the checks keep them.
void aggiungiQso(QsoBanda& q, QStringView riga);

// The lines of a band, in file order, with what the checks look them up by. Built once and
// never changed: every station of the band shares it. The lines are views of texts that the
// index keeps, cut into their pieces only when asked.
class IndiceBanda {
public:
    // The lines `righe`, in order.
    explicit IndiceBanda(const QStringList& righe);
    // The lines `righe`, views of the texts `testi`, which the index keeps.
    IndiceBanda(QStringList testi, std::vector<QStringView> righe);
    IndiceBanda(const IndiceBanda&) = delete;
    IndiceBanda& operator=(const IndiceBanda&) = delete;

    int numero() const { return int(righe_.size()); }
    // A line and the pieces the index looks it up by: the worked call (columns 13-24) and
    // locator (25-30).
    QStringView riga(int r) const { return righe_[size_t(r)]; }
    QStringView call(int r) const { return callLibreria(riga(r)); }
    QStringView locatore(int r) const { return locatoreLibreria(riga(r)); }

    // ---- owners: a line's owner is its first 12 characters without trailing blanks
    int proprietario(int r) const { return proprietari_[size_t(r)]; }
    // The number of an owner, -1 when no line has it.
    int numeroProprietario(QStringView call) const { return perProprietario_.value(call, -1); }
    // The lines of an owner, in file order (none for -1).
    const std::vector<int>& righeDi(int proprietario) const;

    // ---- worked calls: the 12 columns as they stand, each with its lines in file order
    struct Call {
        QStringView colonne;      // columns 13-24
        QStringView senzaFinali;  // without trailing blanks
        QStringView pulito;       // without leading and trailing blanks
        std::vector<int> righe;
    };
    const std::vector<Call>& calls() const { return calls_; }
    const Call& callNumero(int numero) const { return calls_[size_t(numero)]; }
    const std::vector<int>& righeConCall(QStringView colonne) const;
    // How many lines give the call with this locator (6 columns).
    int conLocatore(QStringView colonne, QStringView locatore) const;
    // The numbers of the calls that are `testo` without trailing blanks (one, unless lines
    // shorter than a library line cut their calls short), and without blanks at either end.
    const std::vector<int>& callSenzaFinali(QStringView testo) const;
    const std::vector<int>& callPuliti(QStringView testo) const;
    // The calls without trailing blanks that hold a "/" and contain `testo`, another call
    // without trailing blanks (looked up when it is one of the band's, else sought).
    std::vector<QStringView> barrateCheContengono(QStringView testo) const;

    // ---- worked locators: the 6 columns as they stand
    const std::vector<int>& righeNelLocatore(QStringView locatore) const;

private:
    QStringList testi_;
    std::vector<QStringView> righe_;
    std::vector<int> proprietari_;
    QHash<QStringView, int> perProprietario_;
    std::vector<std::vector<int>> righeDi_;
    std::vector<Call> calls_;
    QHash<QStringView, int> perCall_;
    QHash<std::pair<QStringView, QStringView>, int> conLocatore_;
    QHash<QStringView, std::vector<int>> perSenzaFinali_;
    QHash<QStringView, std::vector<int>> perPulito_;
    std::vector<QStringView> barrate_;                                   // every call with a "/"
    QHash<QStringView, std::vector<QStringView>> barratePerCall_;        // under each call they contain
    QHash<QStringView, std::vector<int>> perLocatore_;
};

// The other stations' lines of a check: the band's lines without those of the examined
// station, in file order, on the band's own index.
class QsoAltri {
public:
    // No line.
    QsoAltri();
    // Every line of `righe`, indexed for this use alone (a table made by hand, or kept apart
    // from its band).
    QsoAltri(const QsoBanda& righe);  // NOLINT(google-explicit-constructor): a table is other lines
    // The band's lines without those of the owner `esaminato` (compared exactly).
    QsoAltri(std::shared_ptr<const IndiceBanda> banda, const QString& esaminato);

    const IndiceBanda& banda() const { return *banda_; }
    int numero() const { return banda_->numero() - int(banda_->righeDi(escluso_).size()); }
    // Whether line `riga` of the band is one of these.
    bool tiene(int riga) const { return banda_->proprietario(riga) != escluso_; }
    // The first of `righe` (lines of the band, in order) that is one of these; -1 when none.
    int prima(const std::vector<int>& righe) const;

    // Lines that give the call (12 columns), and those that give it with the locator.
    int conCall(QStringView colonne) const;
    int conLocatore(QStringView colonne, QStringView locatore) const;

    // These lines as a table of their own.
    QsoBanda tabella() const;

private:
    // The lines of `righe` (of the band, in order) that are the examined station's: its lines
    // stand in a few runs (a log is inserted whole), each found by bisection.
    template <class F>
    void perOgniPropria(const std::vector<int>& righe, F&& f) const;

    std::shared_ptr<const IndiceBanda> banda_;
    int escluso_ = -1;
    std::vector<std::pair<int, int>> blocchi_;  // the examined station's runs of lines, [first, last]
};

}  // namespace velk
