#include "insertion/inserimento_categoria.h"

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

QString cartellaCategoria(const VariabiliPrg& p)
{
    return unisci(p.percorsi.cartella_trofeo, p.log.categoria);
}

}  // namespace

QString intestazioneCla()
{
    return QStringLiteral("  Call       Locator Cant  Antenna             Pwr  Qso Declared ODX        DX    Ricalc.  Err  "
                          "ErrQRB  P.QRB       %   H/L   finale  Nb  Pbon   Mese");
}

QString rigaClassifica(const VariabiliPrg& p, const QStringList& records)
{
    double somma = 0;
    for (const QString& r : records)
        if (!qsoConErrore(r) && !qsoDoppioDichiarato(r) && !qsoCancellato(r)) somma += Val(campoGrezzo(r, 11));
    const QString punti = colonna(Str(somma), 10);
    return colonna(p.log.call_stazione, 12) + QLatin1Char(' ') + colonna(p.log.locatore_dichiarato, 6) + QStringLiteral("  ") +
           colonna(p.log.cantone_trasmesso, 5) + colonna(p.log.colonna_antenna, 20) + colonna(p.log.colonna_potenza, 5) +
           QLatin1Char(' ') + colonna(p.log.colonna_qso_dichiarati, 5) + colonna(p.log.colonna_punteggio_dichiarato, 8) +
           colonna(p.log.colonna_call_dx, 10) + QLatin1Char(' ') + colonna(p.log.colonna_qrb_dx, 5) + punti +
           QString(13, QLatin1Char(' ')) + punti + QStringLiteral(" 0.0%  ") + colonna(p.log.marca_potenza, 1);
}

QString fileClassifica(const VariabiliPrg& p)
{
    return unisci(cartellaCategoria(p), p.log.categoria + p.log.nome_classifica + QStringLiteral(".cla"));
}

int scriviLogNellaCategoria(const VariabiliPrg& p, const QStringList& records)
{
    const QString cartella = cartellaCategoria(p);
    const QString call = colonna(p.log.call_stazione, 12);
    QStringList libreria;
    for (const QString& r : records) libreria << call + r;
    int e = aggiungiRighe(unisci(cartella, p.log.categoria + QStringLiteral("libreria.qso")), libreria);
    if (e == err::nessuno) e = aggiungiRighe(fileLibreriaTotale(p.percorsi.cartella_trofeo, p.log.categoria), libreria);
    if (e != err::nessuno) return e;

    const QString cla = fileClassifica(p);
    if (!esisteFile(cla)) e = scriviRighe(cla, {intestazioneCla()});
    if (e == err::nessuno) e = aggiungiRighe(cla, {rigaClassifica(p, records)});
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
