#pragma once
// The reading and the insertion of logs on the program folder of the tests, as plain code:
// the month assigned, the contest dates of a few categories, the section and canton tables.

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <gtest/gtest.h>

#include "cartella_programma.h"
#include "insertion/controlli_log.h"
#include "insertion/inserimento_categoria.h"
#include "insertion/lettura_log.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk::test {

// The month, contest dates and tables that a reading needs.
void preparaLettura(CartellaProgramma& c);

// The plain reading, no window.
class LetturaDiProva : public CartellaProgramma {
public:
    LetturaDiProva() { preparaLettura(*this); }
    void logInArrivo(const QString& nome, const QStringList& righe);
    EsitoLettura leggi(const QString& nome);

    IndiceLibreria libreria;
};

// The plain reading of an inbox log followed by its insertion, as the panel runs them.
class InserimentoDiProva : public LetturaDiProva {
public:
    void daFixture(const QString& nome)
    {
        ASSERT_EQ(copiaFile(dati(QStringLiteral("insertion/categoria_2HB/inbox/") + nome), inbox(nome)), 0);
    }
    QString inbox(const QString& nome) const { return dir(QStringLiteral("03_Log_da_inserire/") + nome); }
    QString categoria(const QString& rel, const QString& cat = QStringLiteral("2HB")) const
    {
        return dir(QStringLiteral("Trofeo_VELK/") + cat + QLatin1Char('/') + rel);
    }

    // Reads the log of the inbox; true when the reading let it through.
    bool letto(const QString& nome)
    {
        lettura = leggi(nome);
        EXPECT_EQ(lettura.fine, FineLettura::Letto) << ui.texts().join(QStringLiteral(" | ")).toStdString();
        return lettura.fine == FineLettura::Letto;
    }
    EsitoInserimento inserisci()
    {
        const CaselleLog& c = lettura.caselle;
        return inserisciLog(ctx.prg.log, SezioneLog{c.cod_sez, c.nome_sez, c.club},
                            ambienteInserimento(ctx.prg, libreria), ui);
    }
    EsitoInserimento leggiEInserisci(const QString& nome)
    {
        if (!letto(nome)) return {};
        return inserisci();
    }

    // Every file below the contest folder, with its bytes.
    QMap<QString, QByteArray> istantanea() const
    {
        QMap<QString, QByteArray> m;
        const QString radice = dir(QStringLiteral("Trofeo_VELK"));
        QDirIterator it(radice, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QByteArray b;
            leggiByte(f, b);
            m.insert(QDir(radice).relativeFilePath(f), b);
        }
        return m;
    }

    EsitoLettura lettura;
};

}  // namespace velk::test
