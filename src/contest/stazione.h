#pragma once

#include <QString>

namespace velk {

// Whether a call (already upper case) begins with one of the association's 18 national
// prefixes HB1-HB9 and HE1-HE9. HB0 and HE0 are not national.
bool stazioneSvizzera(const QString& call);

}  // namespace velk
