#pragma once

#include "model/Feinwerte.h"
#include "model/Projektdaten.h"

namespace kinovark {

// Ort des Punktes in der Längeneinheit aus seinen Pixeln (mit Zehnteln, wo er sie hat) und dem
// Ursprung, in long double: durch die Entzerrung der Ebene, wenn `fein` eine hat, sonst mit dem
// Maßstab. Bildzeilen zählen nach unten, y nach oben. Die Tabellen rechnen mit demselben
// Ausdruck, damit ihre Werte Bit für Bit zu den gespeicherten x und y passen.
long double OrtX(const TMesspunkt& punkt, const TProjektEinstellungen& einstellungen,
                 const Feinwerte& fein);
long double OrtY(const TMesspunkt& punkt, const TProjektEinstellungen& einstellungen,
                 const Feinwerte& fein);

// Umkehrung: die Bildstelle in Pixeln (Zeilen nach unten), an der der Ort (x, y) in der
// Längeneinheit liegt, zum Zeichnen von Orten auf das Videobild. Ohne Entzerrung mit dem
// Maßstab; bei Skalierung 0 gibt es keine Umkehrung, dann der Ursprung. Die zweite Form liest
// die Zusatzblöcke bei jedem Aufruf; wer viele Orte umrechnet, liest die Feinwerte einmal.
QPointF BildstelleAusOrt(const TProjektEinstellungen& einstellungen, const Feinwerte& fein,
                         long double x, long double y);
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
