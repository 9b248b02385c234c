#include "banco_classifica.h"

#include <QDir>

#include "contest/categorie.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {

void meseDelleProve(CartellaProgramma& p)
{
    p.meseAssegnato(kMeseProva);
    VariabiliPrg& prg = p.ctx.prg;
    prg.mese.mese_inglese = kMeseInglese;
    prg.mese.titolo_contest = titoloContest();
    prg.versione.numero_versione_excel = 16;
    prg.versione.mso_presente = 1;
    indirizzoDelleProve(p);
}

void indirizzoDelleProve(CartellaProgramma& p)
{
    ASSERT_EQ(scriviRighe(p(QStringLiteral("velk.conf")), {QStringLiteral("contact_email=gare@example.net")}), 0);
}

BancoClassifica::BancoClassifica()
{
    meseDelleProve(p);
    scriviMeseDiProva(trofeo());
}

QString BancoClassifica::cartellaMese() const
{
    return p(QStringLiteral("1HB 2HB 3HB 4HB 5HB Classifica Mese di marzo 2024.xlsx"));
}

QStringList fileCheIniziano(const QString& cartella, const QString& inizio)
{
    return QDir(cartella).entryList({inizio + QLatin1Char('*')}, QDir::Files, QDir::Name);
}

}  // namespace velk::test
