#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace kinovark {

// Wie das zuletzt gezeichnete Diagramm Werte in Pixel umrechnet. Jede Zeichnung überschreibt
// den Satz; alle Umrechnungen, auch die der Maus und der Tabellenauswahl, lesen ihn.
struct DiagrammSkalierung {
    int32_t RandLinks = 20;
    int32_t RandRechts = 25;
    int32_t RandOben = 30;
    int32_t RandUnten = 30;
    float MinX = 0, MaxX = 0; // MinX <= 0 <= MaxX
    float MinY = 0, MaxY = 0; // MinY <= 0 <= MaxY
    float FaktorX = 0;        // Pixel je Einheit der Abszisse
    float FaktorY = 0;        // Pixel je Einheit der Ordinate
};

// Bereiche und Faktoren für ein Bild der Größe `bild`. Beide Bereiche enthalten die 0;
// KeinWert zählt nicht zum Minimum. Ein Bereich ohne Breite wird um 0,0001 verlängert.
DiagrammSkalierung BerechneSkalierung(const std::vector<float>& abszisse,
                                      const std::vector<float>& ordinate, QSize bild);

// Pixelspalte bzw. -zeile eines Wertes, begrenzt auf 0 … breite bzw. 0 … hoehe.
int32_t DatenZuPixelX(const DiagrammSkalierung& s, int breite, float wert);
int32_t DatenZuPixelY(const DiagrammSkalierung& s, int hoehe, float wert);
// Wert einer Pixelspalte bzw. -zeile, ungerundet und unbegrenzt.
float PixelZuDatenX(const DiagrammSkalierung& s, int32_t pixel);
float PixelZuDatenY(const DiagrammSkalierung& s, int hoehe, int32_t pixel);

// Schrittweite der Teilung für eine Achse der Breite `bereich`: 4 bis 10 Abschnitte in
// Stufen 1, 2,5 und 5; ein Bereich wenige Einheiten der letzten float-Stelle über einer Schwelle
// zählt noch zu ihr. Über 5·10^8 gibt es keine Stufe mehr; dann 0, und die Achse bleibt
// ohne Teilung.
float Teilungsschritt(float bereich);

struct Teilstrich {
    double Wert;  // k · Schritt, in double gebildet
    QString Text; // Festkomma mit 5 gültigen Stellen und den Nachkommastellen des Schritts,
                  // mindestens 2 (Schritt 0,025: "0,075")
};

// Teilstriche der Abszisse: 0 und die positive Seite, dann die negative Seite.
std::vector<Teilstrich> AbszissenTeilung(const DiagrammSkalierung& s);
// Teilstriche der Ordinate: die 0 fehlt, ihre Beschriftung kommt von der Abszisse.
std::vector<Teilstrich> OrdinatenTeilung(const DiagrammSkalierung& s);

} // namespace kinovark
