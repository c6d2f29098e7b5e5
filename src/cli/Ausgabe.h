#pragma once

#include <QString>
#include <string_view>

namespace kinovark {

// Schreibt Text als UTF-8 auf die Standardausgabe bzw. die Fehlerausgabe.
void Ausgeben(const QString& text);
// Schreibt Bytes, die schon UTF-8 sind, unverändert auf die Standardausgabe.
void Ausgeben(std::string_view utf8);
void FehlerAusgeben(const QString& text);

} // namespace kinovark
