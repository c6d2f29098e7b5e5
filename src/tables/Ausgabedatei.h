#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <QStringList>

namespace kinovark {

// Der Name, unter dem eine Ausgabe gespeichert wird: der Index des Eintrags in
// `filtereintraege` (wie "Excel-Datei (*.xls)") und der Dateiname. Eine getippte Endung, die
// ein Eintrag kennt, bestimmt die Art; ohne Endung gilt der gewählte Eintrag (ein unbekannter
// zählt als der erste), und der Name bekommt dessen Endung. Eine fremde Endung bleibt stehen,
// die Art kommt dann vom gewählten Eintrag.
struct Ausgabedatei {
    int art = 0;
    QString pfad;
};

Ausgabedatei AusgabedateiWaehlen(const QStringList& filtereintraege, const QString& gewaehlt,
                                 const QString& pfad);

// Jede Art von Ausgabe merkt sich ihren eigenen letzten Ordner.
enum class Ausgabeart { Tabelle, Diagramm, Druck };

// Wo der Speicherdialog einer Ausgabe beginnt: im Ordner der Projektdatei, ohne Projektdatei
// im zuletzt für diese Art benutzten Ordner, sonst beim Video oder im Benutzerordner; der
// Name ist der des Projekts (ohne Projekt der des Videos) mit `endung`.
QString Ausgabevorschlag(const Projektdaten& projekt, Ausgabeart art, const QString& endung);

// Merkt sich den Ordner von `pfad` für die nächste Ausgabe dieser Art, über das Programmende
// hinaus.
void AusgabeordnerMerken(Ausgabeart art, const QString& pfad);

} // namespace kinovark
