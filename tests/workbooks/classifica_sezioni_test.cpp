// The section ranking workbook, without its window: the month's two section files turned
// into "Sezioni DUNO", "Mensile" and "Dettagli", read back by another program, and the
// ways the export ends early.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "contest/righe_sezioni.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "rilettura.h"
#include "strumenti_esterni.h"
#include "workbooks/classifica_sezioni.h"

using namespace velk;
using namespace velk::test;

namespace {

class AvanzamentoRegistratoSezioni : public AvanzamentoSezioni {
public:
    void stato(const QString& testo) override { stati << testo; }
    void mostraStato(bool visibile) override { statoVisibile = visibile; }
    void barra(int valore) override { barre.push_back(valore); }
    void tempo(const QString& testo) override { tempoTesto = testo; }
    void nascondiEsportazione() override { pulsanteNascosto = true; }

    QStringList stati;
    bool statoVisibile = false;
    std::vector<int> barre;
    QString tempoTesto;
    bool pulsanteNascosto = false;
};

struct BancoSezioni {
    BancoSezioni()
    {
        meseDelleProve(p);
        QDir().mkpath(sezioni());
        for (const QString& f : {kFileSezioniMensile, kFileSezioniDettaglio})
            EXPECT_EQ(copiaFile(dati(QStringLiteral("sezioni/attesi/") + f), unisci(sezioni(), f)), 0);
    }
    EsitoClassificaSezioni esegui() { return esportaClassificaSezioni(p.ctx.prg, p.ui, opzioni, avanzamento); }
    QString sezioni() const { return cartellaSezioniDuno(p.ctx.prg.percorsi.cartella_trofeo); }
    QString cartella() const { return unisci(sezioni(), QStringLiteral("VELK - Classifica Sezioni marzo 2024.xlsx")); }
    void conserva(const QString& nome) const
    {
        const QString c = cartellaDaConservare();
        if (!c.isEmpty()) QFile::copy(cartella(), c + QLatin1Char('/') + nome);
    }

    CartellaProgramma p;
    OpzioniClassificaSezioni opzioni;
    AvanzamentoRegistratoSezioni avanzamento;
};

}  // namespace

TEST(ClassificaSezioni, IlMeseRilettoDaUnAltroProgramma)
{
    if (pythonConOpenpyxl().isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    BancoSezioni b;
    const EsitoClassificaSezioni esito = b.esegui();
    ASSERT_TRUE(esito.terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    b.conserva(QStringLiteral("sezioni.xlsx"));
    const QStringList righe = rileggiCartella(
        b.cartella(),
        QStringLiteral(R"({"Sezioni DUNO": ["A1", "A2", "A4", "A5", "B5", "D5", "E5", "G5", "A8", "P11", "S11", "P12",
                                            "S13", "U13", "S15", "T15", "U15", "P16", "U16", "P17", "S41"],
                           "Mensile": ["A1", "A2", "A3", "A4", "B4", "G4", "A5", "B5", "C5", "D5", "E5", "F5", "G5",
                                       "A8", "G8"],
                           "Dettagli": ["P1", "P2", "P3", "P5", "S5", "P6", "S6", "U6", "P7", "R7", "S7", "T7", "U7",
                                        "T8", "U8"]})"),
        QStringLiteral(R"({"Sezioni DUNO": [1, 2, 3, 4, 5, 11, 15, 300], "Mensile": [1, 2, 3, 4, 5, 300],
                           "Dettagli": [1, 2, 3, 4, 5, 9]})"));
    for (const QString& r : righe) printf("%s\n", r.toStdString().c_str());
}
