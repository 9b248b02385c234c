/*
 * Reads and writes the eight-line options file and turns its "SI"/"NO" texts into the
 * cross-check's integer flags. opzione gives index access to the eight text fields in file order,
 * which leggiOpzioni and scriviOpzioni walk, and valoriOpzioni lists the same fields in the same
 * order for writing. The texts and the flags are kept apart: only impostaFlagPredefiniti and
 * applicaCopieOpzioni set flags from them, apart from the opz4 flag that scriviOpzioni sets when
 * it forces option 8.
 */
#include "programma/opzioni.h"

#include "programma/stato.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {
// The text field of option i, in the order of the file's lines; i must be 0 to 7, the array's only
// entries.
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
    // A read error returns before anything is assigned, so prg keeps its previous options.
    if (e != err::nessuno) return e;
    prg.opzioni.righe_ini = righe.mid(0, kNumeroOpzioni);
    // value(i) gives an empty string past the end of a short file, so missing lines leave their
    // options empty.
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
    // Fills only empty options; options 7 and 8 here are "NO" and "SI", the reverse of
    // opzioniPredefinite.
    static const char* const vuote[kNumeroOpzioni] = {"NO", "SI", "NO", "NO", "SI", "SI", "NO", "SI"};
    for (int i = 0; i < kNumeroOpzioni; ++i)
        if (opzione(prg, i)->isEmpty()) *opzione(prg, i) = QString::fromLatin1(vuote[i]);
    // Runs after the filling, so an empty option 7 becomes "NO" and then forces option 8 to "SI"
    // with its flag set to 1.
    if (prg.opzioni.ini_opz3 == QLatin1String("NO")) {
        prg.opzioni.ini_opz4 = QStringLiteral("SI");
        prg.opzioni.opz4_nascondi_tre_presenze = 1;
    }
    return scriviRighe(percorsoOpzioni(cartellaProgramma), valoriOpzioni(prg));
}

SpunteFiltri applicaCopieOpzioni(Opzioni& o)
{
    const auto copia = [](const QString& testo, int& valore) {
        if (testo == QLatin1String("SI")) valore = 1;
        else if (testo == QLatin1String("NO")) valore = 0;
    };
    copia(o.ini_controllo_orario, o.controllo_orario_attivo);
    copia(o.ini_not_in_log, o.not_in_log_attivo);
    copia(o.ini_visualizza_messaggi, o.visualizza_messaggi);
    copia(o.ini_assegna_errore_qso, o.assegna_errore_qso);
    SpunteFiltri s;
    const auto filtro = [](const QString& testo, int& valore, std::optional<bool>& spunta) {
        // Any other text returns early, leaving the flag as it was and the check mark unset.
        if (testo != QLatin1String("SI") && testo != QLatin1String("NO")) return;
        valore = testo == QLatin1String("SI") ? 1 : 0;
        spunta = valore == 1;
    };
    filtro(o.ini_opz1, o.opz1_nascondi_database, s.Check5);
    filtro(o.ini_opz2, o.opz2_nascondi_unici_con_log, s.Check6);
    // Option 8 is applied after option 7: it decides whenever it holds "SI" or "NO".
    const auto presenze = [&](bool dueOltre) {
        o.opz3_nascondi_due_presenze = dueOltre ? 1 : 0;
        o.opz4_nascondi_tre_presenze = dueOltre ? 0 : 1;
        s.Check7 = dueOltre;
        s.Check8 = !dueOltre;
    };
    if (o.ini_opz3 == QLatin1String("NO")) presenze(false);
    else if (o.ini_opz3 == QLatin1String("SI")) presenze(true);
    // Example: options 7 and 8 both "SI" give presenze(true) then presenze(false), ending with
    // opz3 0, opz4 1, Check7 false and Check8 true.
    if (o.ini_opz4 == QLatin1String("NO")) presenze(true);
    else if (o.ini_opz4 == QLatin1String("SI")) presenze(false);
    return s;
}

}  // namespace velk
