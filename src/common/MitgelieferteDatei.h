#pragma once

#include <QString>

namespace kinovark {

// Wo eine Datei liegt, die mit dem Programm kommt (die Hilfe): im Bauordner gleich neben dem
// Programm, installiert im Datenordner des Programms, der relativ zum Programmordner gesucht
// wird (../share/kinovark). So findet auch ein Paket, das in einen beliebigen Ordner entpackt
// wurde, seine Dateien. Fehlt die Datei an beiden Orten, gilt der Ort neben dem Programm.
QString MitgelieferteDatei(const QString& programmordner, const QString& name);

} // namespace kinovark
