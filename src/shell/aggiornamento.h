#pragma once
// The on-line update check: the program's web site publishes the number of the latest
// build in "orvan/versione_orvan_velk.txt"; a higher number than the running build's
// means that a newer version is out.

#include <QString>

namespace velk {

inline const QString kPercorsoVersione = QStringLiteral("orvan/versione_orvan_velk.txt");

// The address of the version file below a base address.
QString urlFileVersione(const QString& baseUrl);

enum class EsitoAggiornamento {
    NonInLinea,     // no address set, or the site does not answer
    Errore,         // the site answered but the file could not be fetched
    NessunaNovita,  // the published build is not higher
    NuovaVersione,  // a higher build is published
};

struct RisultatoAggiornamento {
    EsitoAggiornamento esito = EsitoAggiornamento::NonInLinea;
    QString testo;  // the downloaded text, as the system code page decodes it
};

// Asks the site; every failure ends the check quietly. Short time-outs keep a machine
// without network from waiting.
RisultatoAggiornamento controllaAggiornamento(const QString& baseUrl, const QString& numeroBuild);

// Whether the downloaded text names a higher build: its leading number against the
// running build's (a text that is no number is 0 and never newer).
bool versionePiuNuova(const QString& scaricato, const QString& numeroBuild);

// The two messages shown when a newer build is out.
QString messaggioNuovaVersione(const QString& versionePuntata, const QString& scaricato);
inline const QString kProgrammaTerminatoVersione = QStringLiteral("        Programma terminato        ");

}  // namespace velk
