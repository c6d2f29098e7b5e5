#pragma once

#include "model/Feinwerte.h"
#include "model/Projektdaten.h"

namespace kinovark {

// Ort des Punktes in der Längeneinheit aus seinen Pixeln (mit Zehnteln, wo er sie hat), dem
// Ursprung und dem Maßstab, in long double. Bildzeilen zählen nach unten, y nach oben. Die
// Tabellen rechnen mit demselben Ausdruck, damit ihre Werte Bit für Bit zu den gespeicherten x
// und y passen.
long double OrtX(const TMesspunkt& punkt, const TProjektEinstellungen& einstellungen,
                 const Feinwerte& fein);
long double OrtY(const TMesspunkt& punkt, const TProjektEinstellungen& einstellungen,
                 const Feinwerte& fein);

// Die Bildstelle in Pixeln zum Ort (x, y) in der Längeneinheit: die Umkehrung von OrtX/OrtY.
QPointF BildstelleAusOrt(const Projektdaten& projekt, long double x, long double y);

// Berechnet Ort, Verschiebung, Strecke, Geschwindigkeiten und Beschleunigungen des Punktes
// `index` aus seinen Rohdaten und dem bereits berechneten Vorgänger. Zeitabstände kommen aus
// den genauen Bildzeiten, wo die Punkte sie haben. Gerechnet wird in
// long double aus den gespeicherten float-Werten; gespeichert wird als float.
void BerechneMesspunkt(Projektdaten& projekt, int32_t index);

// Berechnet alle Punkte in aufsteigender Reihenfolge; jeder Punkt braucht seinen Vorgänger.
void BerechneAlleMesspunkte(Projektdaten& projekt);

// Das Projekt mit aktuellen abgeleiteten Größen. Im Fenster rechnet sie allein die Steuerung
// vor jeder Meldung nach; Befehle ohne Fenster werten damit ein gelesenes Projekt aus.
inline Projektdaten Durchgerechnet(Projektdaten projekt) {
    BerechneAlleMesspunkte(projekt);
    return projekt;
}

} // namespace kinovark
