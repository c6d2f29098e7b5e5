#pragma once

#include "model/Feinwerte.h"
#include "model/Pfeiloptionen.h"
#include "model/Projektdaten.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace kinovark {

enum class Vektor { Geschwindigkeit, Beschleunigung };

namespace Pfeilfarben {
inline const QColor Geschwindigkeit{0, 200, 0};
inline const QColor Beschleunigung{230, 0, 0};
} // namespace Pfeilfarben

// Pfeile zeigen Längen in der Ebene der Bewegung: ohne Maßstab (Bezugslänge oder Entzerrung)
// stünden dort Pixel/s, die nirgends hin zeigen.
bool FuerPfeileKalibriert(const Projektdaten& projekt);
// Wirft Fehler mit der Bitte, zuerst zu kalibrieren, wenn FuerPfeileKalibriert nicht gilt.
void PfeileMoeglichPruefen(const Projektdaten& projekt);

// Der Maßstab (Pixel je Längeneinheit/s bzw. /s²), bei dem der längste Pfeil des
// durchgerechneten Projekts etwa ein Fünftel von `bildbreite` misst, abgerundet auf 1, 2 oder
// 5 mal eine Zehnerpotenz, damit er sich im Eingabefeld lesen lässt. Ohne Werte 1.
double VorgabeMassstab(const Projektdaten& projekt, Vektor vektor, int bildbreite);
// Der Maßstab der Optionen, bei 0 die Vorgabe.
double PfeilMassstab(const Projektdaten& projekt, const Pfeiloptionen& optionen, Vektor vektor,
                     int bildbreite);

struct Pfeil {
    QPointF Fuss, Spitze;
};

// Der Pfeil des Vektors (wx, wy) in Längeneinheiten je s bzw. s² am Punkt: er beginnt an der
// Bildstelle des Punktes, und seine Spitze ist die Bildstelle des Ortes + Maßstab × Vektor in
// der Ebene. Ohne Entzerrung liegt sie damit `massstab` × (wx, −wy) Pixel vom Fuß entfernt;
// mit Entzerrung gilt der Maßstab der Ebene am Punkt. Fehlt ein Wert (KeinWertF), nullopt.
std::optional<Pfeil> PfeilAmPunkt(const TProjektEinstellungen& einstellungen, const Feinwerte& fein,
                                  const TMesspunkt& punkt, float wx, float wy, double massstab);

// Die Punkte, an denen Pfeile stehen: mit "Alle Messpunkte zeigen" alle, sonst der Punkt auf
// dem Bild zur Zeit `bildzeit` (höchstens eine halbe Bilddauer daneben), wenn es ihn gibt.
std::vector<int> PunkteMitPfeil(const Projektdaten& projekt, int32_t bildzeit);

// Zeichnet die eingeschalteten Pfeile an den Punkten `indizes` von Messpunkte des
// durchgerechneten Projekts: v grün, a rot, mit Komponenten als dünne Pfeile. Ohne
// Kalibrierung zeichnet es nichts.
void ZeichnePfeile(QPainter& maler, const Projektdaten& projekt, const Pfeiloptionen& optionen,
                   const std::vector<int>& indizes, int bildbreite);

} // namespace kinovark
