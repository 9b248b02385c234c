#include "programma/opzioni.h"

#include "programma/stato.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {
QString* opzione(VariabiliPrg& prg, int i)
{
    QString* v[kNumeroOpzioni] = {&prg.ini_controllo_orario, &prg.ini_not_in_log, &prg.ini_visualizza_messaggi,
                                  &prg.ini_assegna_errore_qso, &prg.ini_opz1, &prg.ini_opz2, &prg.ini_opz3,
                                  &prg.ini_opz4};
    return v[i];
}
}  // namespace

QString percorsoOpzioni(const QString& cartellaProgramma)
{
    return unisci(cartellaProgramma, kNomeFileOpzioni);
}

const QStringList& opzioniPredefinite()
{
    static const QStringList d = {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"};
    return d;
}

int leggiOpzioni(const QString& cartellaProgramma, VariabiliPrg& prg)
{
    QStringList righe;
    const int e = leggiRighe(percorsoOpzioni(cartellaProgramma), righe);
    if (e != err::nessuno) return e;
    prg.righe_ini = righe.mid(0, kNumeroOpzioni);
    for (int i = 0; i < kNumeroOpzioni; ++i) *opzione(prg, i) = prg.righe_ini.value(i);
    return err::nessuno;
}

int scriviOpzioniPredefinite(const QString& cartellaProgramma)
{
    return scriviRighe(percorsoOpzioni(cartellaProgramma), opzioniPredefinite());
}

void impostaFlagPredefiniti(VariabiliPrg& prg)
{
    prg.non_errore_attivo = 1;
    prg.not_in_log_attivo = 1;
    prg.opz1_nascondi_database = 1;
    prg.opz2_nascondi_unici_con_log = 1;
    prg.opz3_nascondi_due_presenze = 0;
    prg.opz4_nascondi_tre_presenze = 1;
}

QStringList valoriOpzioni(const VariabiliPrg& prg)
{
    return {prg.ini_controllo_orario, prg.ini_not_in_log, prg.ini_visualizza_messaggi, prg.ini_assegna_errore_qso,
            prg.ini_opz1, prg.ini_opz2, prg.ini_opz3, prg.ini_opz4};
}

int scriviOpzioni(const QString& cartellaProgramma, VariabiliPrg& prg)
{
    static const char* const vuote[kNumeroOpzioni] = {"NO", "SI", "NO", "NO", "SI", "SI", "NO", "SI"};
    for (int i = 0; i < kNumeroOpzioni; ++i)
        if (opzione(prg, i)->isEmpty()) *opzione(prg, i) = QString::fromLatin1(vuote[i]);
    if (prg.ini_opz3 == QLatin1String("NO")) {
        prg.ini_opz4 = QStringLiteral("SI");
        prg.opz4_nascondi_tre_presenze = 1;
    }
    return scriviRighe(percorsoOpzioni(cartellaProgramma), valoriOpzioni(prg));
}

}  // namespace velk
