#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <cstdint>

namespace kinovark {

// Länge der Bezugslinie in Pixeln, gerundet, mindestens 1 (zwei Klicks auf dasselbe Pixel).
int32_t BezugslaengeInPixeln(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Das Kürzel der Einheit zum Eintrag der Einheitenwahl: 0 "m", 1 "dm", 2 "cm", 3 "mm";
// ohne gültige Wahl Meter, wie der Dialog es beim Zeigen vorwählt.
QString Laengeneinheit(int einheit);

// "Okay" des Längendialogs: rechnet die Bezugslinie in Pixeln, die getippte Länge und die
// Skalierung (Längeneinheiten je Pixel) in die Einstellungen. Ist der Text keine Zahl, wirft es
// Fehler "Fehler bei der Zahleneingabe" und ändert nichts.
void BezugslaengeUebernehmen(TProjektEinstellungen& e, const QString& laenge, int einheit);

// Macht die Videoposition (in ms) zum Zeitnullpunkt t0.
void ZeitnullpunktSetzen(TProjektEinstellungen& e, int32_t videoposition);

} // namespace kinovark
