#pragma once

#include "model/Projektdaten.h"

#include <QPointF>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace kinovark {

// Schräg gefilmte Ebene: vier Bildstellen der Ecken eines Rechtecks, das in der Ebene der
// Bewegung liegt, und seine wahre Breite und Höhe in der Längeneinheit des Projekts. Daraus
// entsteht die Homographie vom Bild in die Ebene, die jeden Ort statt des einen Maßstabs
// rechnet. Gespeichert im Zusatzblock "KVPERSP": zehn double, little endian: x und y der vier
// Ecken in der Reihenfolge links oben, rechts oben, rechts unten, links unten (im Bild), dann
// Breite und Höhe.
inline constexpr char kPerspektiveKennung[] = "KVPERSP";

struct Perspektive {
    std::array<QPointF, 4> Ecken; // links oben, rechts oben, rechts unten, links unten
    double Breite = 0.0;          // Seite links oben – rechts oben in der Ebene
    double Hoehe = 0.0;           // Seite links unten – links oben in der Ebene
    bool operator==(const Perspektive&) const = default;
};

// Die Abbildung einer Bildstelle (Pixel, Zeilen nach unten) auf die Ebene des Rechtecks: u
// entlang der Breite, v entlang der Höhe nach oben, (0, 0) in der linken unteren Ecke. H ist
// zeilenweise, H[8] = 1; Zurueck die Umkehrung von der Ebene ins Bild.
struct Homographie {
    std::array<long double, 9> H{};
    std::array<long double, 9> Zurueck{};
};

struct Ebenenort {
    long double u = 0, v = 0;
};

// Ordnet vier Klicks in beliebiger Reihenfolge zu links oben, rechts oben, rechts unten, links
// unten: nach dem Winkel um ihren Schwerpunkt, beginnend mit der Ecke kleinster Summe x + y.
std::array<QPointF, 4> EckenOrdnen(const std::array<QPointF, 4>& ecken);

// Prüft die Ecken und das Maß und liefert die geordnete Perspektive. Wirft Fehler mit deutscher
// Meldung, wenn eine Ecke außerhalb des Bildes liegt (negativ, oder jenseits von `bild`, wenn
// die Größe bekannt ist), drei auf einer Geraden liegen, die vier kein konvexes Viereck bilden
// oder Breite oder Höhe nicht größer als 0 sind.
Perspektive PerspektiveAus(const std::array<QPointF, 4>& ecken, double breite, double hoehe,
                           std::optional<QSize> bild);

Homographie HomographieAus(const Perspektive& perspektive);

Ebenenort InEbene(const Homographie& h, long double pixelX, long double pixelY);
QPointF InsBild(const Homographie& h, long double u, long double v);

// Längeneinheiten je Pixel an einer Bildstelle: die Wurzel der Flächenverzerrung dort, das
// Mittel der beiden Richtungen.
long double MassstabBei(const Homographie& h, long double pixelX, long double pixelY);

// Der Block; nullopt ohne Block, bei beschädigtem Block oder Ecken, die keine Abbildung geben.
std::optional<Perspektive> PerspektiveLesen(const std::vector<TZusatzblock>& bloecke);
// Ersetzt den Block; nullopt entfernt ihn.
void PerspektiveSchreiben(std::vector<TZusatzblock>& bloecke,
                          const std::optional<Perspektive>& perspektive);

// Hält die Felder der Einstellungen, die Leser ohne den Block auswerten, stimmig: die
// Skalierung ist der Maßstab am Ursprung (ohne Ursprung in der Mitte des Rechtecks), die
// Bezugslinie die untere Seite mit der wahren Breite als Länge.
void MassstabEintragen(TProjektEinstellungen& e, const Perspektive& perspektive);

} // namespace kinovark
