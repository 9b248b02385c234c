#include "crosscheck/call_probabile.h"

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/ricerca_qso.h"
#include "platform/files.h"

namespace velk {

QStringList righeNelLocatore(const QStringList& righeAltri, const QString& locatore)
{
    QStringList out;
    for (const QString& riga : righeAltri)
        if (Mid(riga, 25, 6) == locatore) out << riga;
    return out;
}

QString primoCallSimile(const QStringList& righeNelLocatore, const QString& call)
{
    for (const QString& riga : righeNelLocatore) {
        const QString candidato = Trim(Mid(riga, 13, 12));
        if (posizioneJolly(candidato, call, call.size()) > 0) return candidato;
    }
    return {};
}

QString EsitoCallProbabile::proposta() const
{
    return candidato == call ? QString() : candidato;
}

EsitoCallProbabile cercaCallProbabile(const QString& cartella_programma, const QString& categoria, const QString& call,
                                      const QString& locatore)
{
    EsitoCallProbabile e;
    e.call = call;
    QStringList altri;
    e.errore = leggiRighe(fileLibreriaTempDoppi(cartella_programma, categoria), altri);
    if (e.errore != err::nessuno) return e;
    const QStringList vicini = righeNelLocatore(altri, locatore);
    e.errore = scriviRighe(fileCallStessoLocatore(cartella_programma, categoria), vicini);
    if (e.errore != err::nessuno) return e;
    e.candidato = primoCallSimile(vicini, call);
    return e;
}

}  // namespace velk
