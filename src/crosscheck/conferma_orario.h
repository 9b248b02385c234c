#pragma once
// The confirmation of a time error of the station under check, or of an error in the number
// it received: one line on the station's error list, then the penalty on the station's score
// and its ranking line rebuilt for the score update. The penalty counts only once its line
// stands on the list: a list that cannot be written leaves the score as it was.

#include <QString>

#include "contest/lista_errori.h"
#include "crosscheck/controllo_orario.h"

namespace velk {

struct StatoControllo;

// The header of a station's error list written again because the list went missing: the
// station's own call, locator, declared score and band.
DatiIntestazioneErrori intestazioneListaRigenerata(const StatoControllo& c, const QString& call_esaminato,
                                                   const QString& categoria, const QString& titolo_contest,
                                                   const QString& mese_contest);

enum class ModoConferma {
    Tempo,     // "errore time": the two times and the minutes between them
    Rapporto,  // "errore num ric.": the last three characters of the two values
};

struct ConfermaErrore {
    enum class Esito {
        Registrata,  // the line is written, the penalty counted
        Doppia,      // the call already stands on the list: nothing changed
        Fallita,     // the list could not be read or written: nothing changed
    };
    Esito esito = Esito::Fallita;
    int errore = 0;  // the file error of a failure
    QString call;    // the worked call, as the duplicate message names it
};

// Records the entry as an error of `file_errori`. A missing list is written again with
// `intestazione` before the line. A worked call already on the list refuses the error,
// unless every line that names it marks a unique call.
ConfermaErrore confermaErroreOrario(StatoControllo& c, double punti_qrb_stazione, const QString& file_errori,
                                    const DatiIntestazioneErrori& intestazione, const VoceErroreOrario& voce,
                                    ModoConferma modo);

// The message that refuses a call already on the list.
QString messaggioCallGiaPresente(const QString& call);

}  // namespace velk
