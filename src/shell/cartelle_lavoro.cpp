/*
 * Reads where the month's work stands from which files the program's folders hold. It looks at the
 * three work folders, at the monthly ranking workbooks in the program folder and at the monthly
 * copies in the annual store. It also builds the warnings shown when the review folders or work
 * folders are not as expected.
 */
#include "shell/cartelle_lavoro.h"

#include <QSet>

#include "contest/nomi_file.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

bool cartellaContieneFile(const QString& cartella)
{
    // The pattern "*" matches every name, so a file of any name counts.
    return contieneFile(cartella, QStringLiteral("*"));
}

QString messaggioLogDaRicontrollare()
{
    const QStringList pezzi = {
        QStringLiteral(" La cartella ' Log da ricontrolalre ', contiene file. Verifica."),
        QStringLiteral(" Eliminali se non sono file dello velk, se sono log errati correggili "),
        QStringLiteral(" e posizionali nella direcoty di competenza."),
        QStringLiteral(" "),
        QStringLiteral(" se sono file da ricalcolare vanno in '01_Log_da_RICALCOLARE'"),
        QStringLiteral(" Se sono file spostati durante l' inserimento log, vanno in '03_Log_da_inserire'"),
    };
    // Lines are joined by a bare carriage return, with no line feed.
    return pezzi.join(QLatin1Char('\r'));
}

QString messaggioCartelleLavoroEntrambe()
{
    const QString dodici(12, QLatin1Char(' '));
    const QStringList pezzi = {
        dodici + QStringLiteral("Attenzione ci sono dei file nella cartella :"),
        QStringLiteral("'01_Log_da_RICALCOLARE' e, nella cartella '02_Log_ricalcolati'"),
        dodici + QStringLiteral("Questa condizione non è normale. "),
        dodici + QStringLiteral("una delle directory deve essere vuota."),
    };
    return pezzi.join(QLatin1Char('\r'));
}

StatoCartelleLavoro testCartelleLavoro(const QString& cp)
{
    StatoCartelleLavoro s;
    // Each field is 1 when its folder holds a file, otherwise 0, so a missing folder gives 0.
    s.log_da_ricalcolare_presenti = cartellaContieneFile(unisci(cp, kCartellaDaRicalcolare)) ? 1 : 0;
    s.log_ricalcolati_presenti = cartellaContieneFile(unisci(cp, kCartellaRicalcolati)) ? 1 : 0;
    s.log_da_inserire_presenti = cartellaContieneFile(unisci(cp, kCartellaDaInserire)) ? 1 : 0;
    return s;
}

bool workbookMensilePresente(const QString& cartellaProgramma, const QString& mese)
{
    QSet<QString> presenti;
    // Both sides are lowered before comparing, so "ABC.xlsx" on disk matches a candidate named
    // "abc.XLSX".
    for (const QString& nome : elencaFile(cartellaProgramma, QStringLiteral("*.xlsx"))) presenti.insert(nome.toLower());
    for (const QString& nome : nomiCartelleClassificaMese(mese))
        if (presenti.contains(nome.toLower())) return true;
    return false;
}

bool copieAnnualiPresenti(const QString& anno, const QString& mese)
{
    // The pattern uses the lowered month: "Marzo" gives "*Classifica Mensile*marzo x annuale.txt",
    // which is the suffix nome_copia_annuale gives a copy that is not a power file.
    return contieneFile(cartellaAnnuale(anno),
                        QStringLiteral("*Classifica Mensile*") + mese.toLower() + QStringLiteral(" x annuale.txt"));
}

}  // namespace velk
