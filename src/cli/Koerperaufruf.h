#pragma once

#include "model/Projektdaten.h"

#include <QStringList>
#include <optional>

namespace kinovark {

// Nimmt "--koerper N" (N ab 1) oder "--koerper schwerpunkt" aus den Argumenten und merkt sich
// die Wahl für ProjektFuerBefehlLesen; ein ungültiger Wert wirft Fehler.
QStringList KoerperwahlEntnehmen(const QStringList& argumente);
// Die Wahl der Befehlszeile als Index (kSchwerpunkt beim Schwerpunkt); nullopt: keine.
std::optional<int> KoerperwahlDerBefehlszeile();
// Führt den Befehl mit den Argumenten ohne "--koerper" aus; ein ungültiger Körper ergibt die
// Meldung und 1.
int MitKoerperwahl(int (*befehl)(const QStringList&), const QStringList& argumente);
// Liest das Projekt und wählt den Körper der Befehlszeile (ohne Wahl den ersten).
void ProjektFuerBefehlLesen(Projektdaten& projekt, const QString& pfad);

} // namespace kinovark
