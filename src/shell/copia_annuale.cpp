#include "shell/copia_annuale.h"

#include "programma/deposito_annuale.h"
#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "shell/guardie_menu.h"

namespace velk {

namespace {
// Numbers of the actions, shown by the unexpected-error message.
constexpr int kProvaDestinazione = 20;
constexpr int kCopia = 30;
constexpr int kSostituisci = 60;

// The action number of each phase of the deposit, in the order of FaseDeposito.
int azione(FaseDeposito fase)
{
    constexpr int azioni[] = {kProvaDestinazione, kCopia, kSostituisci};
    return azioni[int(fase)];
}

// A failure ends the step and takes back what it had copied (the caller does): the message
// names the file, why it failed, and that the store is as it was.
EsitoCopiaFile errore(VariabiliPrg& prg, Dialogs& ui, Modifica& modifica, int numero, int azione,
                      const QString& sorgente, const QString& guasto)
{
    if (numero == err::file_non_trovato && (azione == kCopia || azione == kSostituisci)) {
        ui.msgBox(QStringLiteral(" Non è stato trovato il file di classifica mensile : ") + QLatin1Char('\r') +
                  QStringLiteral("   ") + QLatin1Char('\r') + QLatin1Char(' ') + sorgente);
        return EsitoCopiaFile::Saltato;
    }
    const QString testo =
        numero == err::accesso_percorso || numero == err::permesso_negato
            ? QStringLiteral(" Attenzione si sta tentando di copiare un file di sola lettura")
            : messaggioErroreImprevisto(numero, azione,
                                        QStringLiteral("  mod. copia esteri    Contatta l' autore del software_"),
                                        prg.versione.versione_puntata);
    const QStringList nonRipristinati = modifica.annulla();
    const QChar CR = QLatin1Char('\r');
    ui.msgBox(testo + CR + rigaFileFallito(guasto, numero) + CR +
              (nonRipristinati.isEmpty()
                   ? kCopiaAnnullata
                   : QStringLiteral(" Copia annullata, ma questi file non sono stati riportati come prima:") + CR +
                         QLatin1Char(' ') + nonRipristinati.join(CR + QLatin1Char(' '))));
    return EsitoCopiaFile::Fermato;
}
}  // namespace

const std::vector<FileAnnuale>& fileAnnuali()
{
    static const std::vector<FileAnnuale> t = {
        {"1HB", "1HB Classifica Mensile 50M ", " 1 HB", false},
        {"2HB", "2HB Classifica Mensile 144 ", " 2 HB", false},
        {"3HB", "3HB Classifica Mensile 432 ", " 3 HB", false},
        {"4HB", "4HB Classifica Mensile 1K3 ", " 4 HB", false},
        {"1EC", "1EC Classifica Mensile 50M ", " 1 EC", false},
        {"2EC", "2EC Classifica Mensile 144 ", " 2 EC", false},
        {"3EC", "3EC Classifica Mensile 432 ", " 3 EC", false},
        {"4EC", "4EC Classifica Mensile 1K3 ", " 4 EC", false},
        {"2EC", "2EC HI-Power ", " 2 EC  HI-Power", true},
        {"2EC", "2EC LO-Power ", " 2 EC LO-Power", true},
        {"2HB", "2HB HI-Power ", " 2 HB  HI-Power", true},
        {"2HB", "2HB LO-Power ", " 2 HB LO-Power", true},
        {"3HB", "3HB HI-Power ", " 3 HB  HI-Power", true},
        {"3HB", "3HB LO-Power ", " 3 HB LO-Power", true},
        {"3EC", "3EC HI-Power ", " 3 EC  HI-Power", true},
        {"3EC", "3EC LO-Power ", " 3 EC LO-Power", true},
    };
    return t;
}

QString sorgenteAnnuale(const QString& cartellaTrofeo, const FileAnnuale& f, const QString& mese)
{
    return unisci(unisci(cartellaTrofeo, f.cartella), f.inizio + mese.toLower() + QStringLiteral(".cla"));
}

QString nome_copia_annuale(const QString& sorgente, bool potenza)
{
    QString nome = sorgente.mid(sorgente.lastIndexOf(QLatin1Char('/')) + 1);
    if (!potenza) nome = Left(nome, nome.size() - 4);
    nome = Trim(Left(nome, 42));
    return potenza ? nome : nome + QStringLiteral(" x annuale.txt");
}

QString testoVoceCopiaAnnuale(const QString& anno)
{
    // An "&" of the path is a letter of the caption, not the mark of its shortcut.
    QString cartella = cartellaAnnuale(anno);
    cartella.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("7) Copia i file mensili in ") + cartella + QLatin1Char(' ');
}

QString messaggioCopiaAnnuale(const VariabiliPrg& prg)
{
    const QString ottanta(80, QLatin1Char(' '));
    const QStringList righe = {
        QStringLiteral(" Questa procedura copia tutti i file delle classifiche mensili attuali, e cioè, "),
        QStringLiteral(" del mese di ") + prg.mese.mese_contest + QStringLiteral(", nel deposito annuale --> ") +
            cartellaAnnuale(prg.mese.anno_contest) + QStringLiteral("  "),
        QStringLiteral(" In questa directory sono conservati i file di tutti i mesi per tutto l' anno   "),
        QStringLiteral(" in modo da poter generare la classifica annuale aggiornata al mese corrente.   "),
        QStringLiteral(" Se i file non esistono saranno copiati,  in caso contrario ti sarà chiesta     "),
        QStringLiteral(" conferma per sostituirli e sovrascriverli.                    "),
        ottanta,
        QStringLiteral(" ATTENZIONE: sovrascrivere un file esistente significa alterare la futura       "),
        QStringLiteral(" classifica annuale che verrà generata. ASSICURATI che i nuovi file siano       "),
        QStringLiteral(" dei file CORRETTI e SICURI e non frutto di prove o test di programma.          "),
        ottanta,
        QStringLiteral(" Saranno copiati i file 1HB, 2HB, 3HB, 4HB, gli H e L ed esteri presenti nel pc."),
        QStringLiteral(" I file: 'Sezioni' e 'Microonde 5HB' sono copiati in altra parte del programma. "),
    };
    return righe.join(QLatin1Char('\r'));
}

EsitoCopiaFile copia_file_annuale(VariabiliPrg& prg, Dialogs& ui, Modifica& modifica, const QString& sorgente,
                                  const QString& nome, const FileAnnuale& f)
{
    const QString domanda = QStringLiteral(" Un file mensile della categoria (") + f.etichetta +
                            (f.potenza ? QStringLiteral(") esiste già.") : QStringLiteral(") esite già.")) +
                            QLatin1Char('\r') + QStringLiteral(" vuoi sostituirlo ?");
    const Deposito d = depositaInAnnuale(ui, sorgente, unisci(cartellaAnnuale(prg.mese.anno_contest), nome), domanda);
    switch (d.esito) {
    case EsitoDeposito::Copiato:
        return EsitoCopiaFile::Copiato;
    case EsitoDeposito::Tenuto:
        return EsitoCopiaFile::Tenuto;
    case EsitoDeposito::Annullato:
        return EsitoCopiaFile::Annullato;
    case EsitoDeposito::Errore:
        break;
    }
    return errore(prg, ui, modifica, d.errore, azione(d.fase), sorgente, d.file);
}

EsitoCopiaAnnuale copiaRisultatiAnnuali(VariabiliPrg& prg, Dialogs& ui)
{
    const QString rifiuto = rifiutoCopiaAnnuale(prg);
    if (!rifiuto.isEmpty()) {
        ui.msgBox(rifiuto);
        return EsitoCopiaAnnuale::Rifiutato;
    }
    ui.msgBox(messaggioCopiaAnnuale(prg));
    // The copies are one change: an annual ranking built from a store that holds some of the
    // month's rankings and not the others would publish the month short. A program stopped
    // half-way finds the store as it was at its next start, and says to copy again; a copy
    // that fails takes back those made before it.
    Modifica modifica(prg.percorsi.cartella_programma,
                      QStringLiteral("copia dei file mensili nel deposito annuale ") +
                          cartellaAnnuale(prg.mese.anno_contest),
                      QStringLiteral("il deposito annuale è com'era prima della copia: esegui di nuovo il passo 7"));
    for (const FileAnnuale& f : fileAnnuali()) {
        const QString sorgente = sorgenteAnnuale(prg.percorsi.cartella_trofeo, f, prg.mese.mese_contest);
        if (!esisteFile(sorgente)) continue;
        const EsitoCopiaFile e =
            copia_file_annuale(prg, ui, modifica, sorgente, nome_copia_annuale(sorgente, f.potenza), f);
        // Cancel keeps the copies made so far: the user chose to stop there.
        if (e == EsitoCopiaFile::Annullato) return modifica.concludi() == err::nessuno ? EsitoCopiaAnnuale::Annullato
                                                                                         : EsitoCopiaAnnuale::Fermato;
        if (e == EsitoCopiaFile::Fermato) return EsitoCopiaAnnuale::Fermato;
    }
    // Every copy is on disk, with the store's names, before the step says it is done.
    if (const int e = modifica.concludi()) {
        ui.msgBox(messaggioErroreImprevisto(e, kCopia,
                                            QStringLiteral("  mod. copia esteri    Contatta l' autore del software_"),
                                            prg.versione.versione_puntata));
        return EsitoCopiaAnnuale::Fermato;
    }
    ui.msgBox(kFileAnnualiPronti, Buttons::Ok, {}, Icon::Information);
    return EsitoCopiaAnnuale::Completato;
}

}  // namespace velk
