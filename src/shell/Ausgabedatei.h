#pragma once

#include <QString>
#include <QStringList>

namespace kinovark {

// Der Name, unter dem eine Ausgabe gespeichert wird: der Index des gewählten Eintrags in
// `filtereintraege` (wie "Excel-Datei (*.xls)"; ein unbekannter zählt als der erste) und der
// Dateiname, der die Endung dieses Eintrags bekommt, wenn er keine eigene trägt.
struct Ausgabedatei {
    int art = 0;
    QString pfad;
};

Ausgabedatei AusgabedateiWaehlen(const QStringList& filtereintraege, const QString& gewaehlt,
                                 const QString& pfad);

} // namespace kinovark
