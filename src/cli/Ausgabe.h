#pragma once

#include <QString>

namespace kinovark {

// Schreibt Text als UTF-8 auf die Standardausgabe bzw. die Fehlerausgabe.
void Ausgeben(const QString& text);
void FehlerAusgeben(const QString& text);

} // namespace kinovark
