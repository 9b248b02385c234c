#pragma once
// The bench of the workbook run: the program folder with the month of the tests, the
// window's choices, and what the run shows, recorded.

#include <gtest/gtest.h>

#include "cartella_programma.h"
#include "mese_di_prova.h"
#include "scoring/classifica_annuale.h"
#include "workbooks/classifica_mensile.h"

namespace velk::test {

class AvanzamentoRegistrato : public AvanzamentoClassifica {
public:
    void stato(const QString& testo) override { stati << testo; }
    void barra(int valore) override { barre.push_back(valore); }
    void tempo(const QString& testo) override { tempoTesto = testo; }
    void avvisoPdf() override { avviso = true; }

    QStringList stati;
    std::vector<int> barre;
    QString tempoTesto;
    bool avviso = false;
};

// The program of `p` at the month of the tests: month, English month, contest, spreadsheet,
// and the contest's contact address of the tests in its velk.conf.
void meseDelleProve(CartellaProgramma& p);
void indirizzoDelleProve(CartellaProgramma& p);

struct BancoClassifica {
    BancoClassifica();
    EsitoClassificaMensile esegui() { return creaClassificaMensile(p.ctx.prg, p.ui, opzioni, avanzamento); }
    QString trofeo() const { return p.ctx.prg.percorsi.cartella_trofeo; }
    // The month's workbook in the program folder, with every group of the month of the tests.
    QString cartellaMese() const;

    CartellaProgramma p;
    OpzioniClassificaMensile opzioni;
    AvanzamentoRegistrato avanzamento;
};

// A generated year of about `stazioni` stations a category in its first three months, taken
// through the six annual runs of 144 MHz (national, foreign, the power classes) and sorted,
// the annual store in `annuale`: what the annual workbook of 144 MHz is made from.
::testing::AssertionResult anno144Generato(const QString& trofeo, const QString& annuale, int stazioni);
// Those six runs, in the order of the workbook's sheets.
std::vector<CorsaAnnuale> corseAnnuali144();

// The files of a folder whose names start with `inizio`.
QStringList fileCheIniziano(const QString& cartella, const QString& inizio);

}  // namespace velk::test
