#include "insertion/inserimento_categoria.h"

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "contest/riga_classifica.h"
#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

QString rigaClassifica(const LogInLettura& l)
{
    return scriviRigaClassifica(rigaInserimento(l.call_stazione, l.locatore_dichiarato, l.cantone_trasmesso,
                                                l.colonna_antenna, l.colonna_potenza, l.colonna_qso_dichiarati,
                                                l.colonna_punteggio_dichiarato, l.colonna_call_dx, l.colonna_qrb_dx,
                                                l.somma_qrb_finale_testo, l.marca_potenza));
}

QString fileClassifica(const VariabiliPrg& p)
{
    return unisci(cartellaCategoria(p.percorsi.cartella_trofeo, p.log.categoria), p.log.categoria + p.log.nome_classifica + QStringLiteral(".cla"));
}

int scriviLogNellaCategoria(const VariabiliPrg& p, const QStringList& records)
{
    const QString call = colonna(p.log.call_stazione, 12);
    QStringList libreria;
    for (const QString& r : records) libreria << call + r;
    int e = aggiungiRighe(fileLibreria(p.percorsi.cartella_trofeo, p.log.categoria), libreria);
    if (e == err::nessuno) e = aggiungiRighe(fileLibreriaTotale(p.percorsi.cartella_trofeo, p.log.categoria), libreria);
    if (e != err::nessuno) return e;

    const QString cla = fileClassifica(p);
    if (!esisteFile(cla)) e = scriviRighe(cla, {intestazioneCla()});
    if (e == err::nessuno) e = aggiungiRighe(cla, {rigaClassifica(p.log)});
    if (e != err::nessuno) return e;

    const QString sezioni = fileSezioniSeElencata(p.percorsi.cartella_trofeo, p.log.categoria);
    if (!sezioni.isEmpty()) {
        const QString clubCall = colonna(Left(p.log.club_dichiarato, 6), 6);
        e = aggiungiRighe(sezioni, {call + QLatin1Char(' ') + clubCall + QLatin1Char(' ') + p.log.banda_log});
        if (e != err::nessuno) return e;
    }
    const Categoria* c = trovaCategoria(p.log.categoria);
    return aggiungiRighe(filePartecipanti(p.percorsi.cartella_trofeo, p.log.categoria),
                         {call + colonna(p.log.locatore_stazione, 6) + QLatin1Char(' ') + p.log.categoria + QLatin1Char(' ') +
                          (c ? c->parolaBanda : QString())});
}

}  // namespace velk
