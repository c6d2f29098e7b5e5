#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace kinovark {

// Texte in Projektdateien und Tabellendateien stehen in der Codepage Windows-1252.
// Umgewandelt wird nur an der Dateigrenze; im Programm ist alles QString.

// Zeichen ohne Gegenstück in Windows-1252 werden zu '?'.
QByteArray NachWindows1252(const QString& text);
QString AusWindows1252(std::string_view bytes);

} // namespace kinovark
