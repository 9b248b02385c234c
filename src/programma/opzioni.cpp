#include "programma/opzioni.h"

#include "programma/stato.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {
QString* opzione(VariabiliPrg& prg, int i)
{
    QString* v[kNumeroOpzioni] = {&prg.opzioni.ini_controllo_orario, &prg.opzioni.ini_not_in_log, &prg.opzioni.ini_visualizza_messaggi,
                                  &prg.opzioni.ini_assegna_errore_qso, &prg.opzioni.ini_opz1, &prg.opzioni.ini_opz2, &prg.opzioni.ini_opz3,
                                  &prg.opzioni.ini_opz4};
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
    prg.opzioni.righe_ini = righe.mid(0, kNumeroOpzioni);
    for (int i = 0; i < kNumeroOpzioni; ++i) *opzione(prg, i) = prg.opzioni.righe_ini.value(i);
    return err::nessuno;
}

int scriviOpzioniPredefinite(const QString& cartellaProgramma)
{
    return scriviRighe(percorsoOpzioni(cartellaProgramma), opzioniPredefinite());
}

void impostaFlagPredefiniti(VariabiliPrg& prg)
{
    prg.opzioni.non_errore_attivo = 1;
    prg.opzioni.not_in_log_attivo = 1;
    prg.opzioni.opz1_nascondi_database = 1;
    prg.opzioni.opz2_nascondi_unici_con_log = 1;
    prg.opzioni.opz3_nascondi_due_presenze = 0;
    prg.opzioni.opz4_nascondi_tre_presenze = 1;
}

QStringList valoriOpzioni(const VariabiliPrg& prg)
{
    return {prg.opzioni.ini_controllo_orario, prg.opzioni.ini_not_in_log, prg.opzioni.ini_visualizza_messaggi, prg.opzioni.ini_assegna_errore_qso,
            prg.opzioni.ini_opz1, prg.opzioni.ini_opz2, prg.opzioni.ini_opz3, prg.opzioni.ini_opz4};
}

int scriviOpzioni(const QString& cartellaProgramma, VariabiliPrg& prg)
{
    static const char* const vuote[kNumeroOpzioni] = {"NO", "SI", "NO", "NO", "SI", "SI", "NO", "SI"};
    for (int i = 0; i < kNumeroOpzioni; ++i)
        if (opzione(prg, i)->isEmpty()) *opzione(prg, i) = QString::fromLatin1(vuote[i]);
    if (prg.opzioni.ini_opz3 == QLatin1String("NO")) {
        prg.opzioni.ini_opz4 = QStringLiteral("SI");
        prg.opzioni.opz4_nascondi_tre_presenze = 1;
    }
    return scriviRighe(percorsoOpzioni(cartellaProgramma), valoriOpzioni(prg));
}

}  // namespace velk
