#include "platform/errors.h"

namespace velk {

QString messaggioErroreImprevisto(int numero, int linea, const QString& luogo,
                                  const QString& versionePuntata)
{
    return QStringLiteral(" errore imprevisto numero: ") + QString::number(numero) +
           QStringLiteral(" nella linea : ") + QString::number(linea) + luogo + versionePuntata;
}

QString messaggioErroreImprevistoContatta(int numero, int linea, const QString& luogo,
                                          const QString& versionePuntata)
{
    return messaggioErroreImprevisto(numero, linea,
                                     luogo + QStringLiteral(" Contatta l' autore del software_"),
                                     versionePuntata);
}

}  // namespace velk
