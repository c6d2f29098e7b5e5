#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kinovark {

// Markiert ein Feld ohne Wert; wird auf exakte Gleichheit geprüft.
inline constexpr int32_t KeinWert = -9999;
inline constexpr float KeinWertF = -9999.0f;

// Ein Messpunkt (328 Byte in der Projektdatei).
struct TMesspunkt {
    int32_t Reserve1 = 0;
    int32_t Reserve2 = 0;
    int32_t Nr = 0;
    int32_t t = 0; // Videoposition in ms, ohne Abzug von t0
    int32_t PixelX = 0;
    int32_t PixelY = 0;
    float x = 0, y = 0;
    float Deltat = 0, Deltax = 0, Deltay = 0, s = 0;
    float vx = 0, vy = 0, v = 0;
    float ax = 0, ay = 0, a = 0;
    QString Kommentar; // höchstens 255 Zeichen Windows-1252
};

// Kalibrierung, Wiedergabe- und Anzeigeeinstellungen (128 Byte).
struct TProjektEinstellungen {
    int32_t Videozeit = 0;
    int32_t Bildnummer = 0;
    uint8_t AutomatischerFortschritt = 1;
    uint8_t AlleMesspunkteZeigen = 1;
    std::array<uint8_t, 2> Fuellbytes1{};
    int32_t BezugslaengePixel = 0;
    float Bezugslaenge = 0.0f;
    float Skalierung = 1.0f;
    QString Laengeneinheit; // höchstens 23 Zeichen
    int32_t Schrittweite = 40;
    QString Zeiteinheit = QStringLiteral("Millisekunden"); // höchstens 23 Zeichen
    float t0 = 0.0f;
    uint8_t MesspunktMarkiert = 0;
    std::array<uint8_t, 3> Fuellbytes2{};
    int32_t MarkierterMesspunkt = 0;
    int32_t UrsprungX = KeinWert, UrsprungY = KeinWert;
    int32_t BezugX1 = KeinWert, BezugY1 = KeinWert;
    int32_t BezugX2 = KeinWert, BezugY2 = KeinWert;
    int32_t MessstreckeX1 = KeinWert, MessstreckeY1 = KeinWert;
    int32_t MessstreckeX2 = KeinWert, MessstreckeY2 = KeinWert;
    bool operator==(const TProjektEinstellungen&) const = default;
};

// Das Video, zu dem die Punkte gehören (272 Byte).
struct TVideoDaten {
    QString VideoDatei; // höchstens 255 Zeichen Windows-1252
    int32_t Reserve1 = 0;
    int32_t Reserve2 = 0;
    int32_t VideoDauer = 0;
    int32_t BilderProSekunde = 25;
};

// Diagrammachsen und Trendkurve (148 Byte).
struct TDiagrammEinstellungen {
    int32_t Abszisse = 1; // Index in t, x, y, v, vx, vy, a, ax, ay
    int32_t Ordinate = 2;
    uint8_t TrendkurveUebernehmen = 0;
    std::array<uint8_t, 3> Fuellbytes{};
    int32_t Trendkurve = 0;
    int32_t Reserviert1 = 0;
    float LinearM = 0, LinearB = 0;
    float QuadratischA = 0, QuadratischB = 0, QuadratischC = 0;
    std::array<uint8_t, 60> Reserviert2{};
    float SinusA = 0, SinusB = 0, SinusC = 0, SinusD = 0;
    float SinusGedaempftA = 0, SinusGedaempftB = 0, SinusGedaempftC = 0, SinusGedaempftD = 0;
    float SinusGedaempftK = 0;
    std::array<uint8_t, 12> Reserviert3{};
    bool operator==(const TDiagrammEinstellungen&) const = default;
};

using TZusatzblock = std::array<uint8_t, 256>;

// Ganze Pixel und Zehntel eines verfolgten Punktes zur Zeit t (siehe Subpixel.h).
struct Subpixelpunkt {
    int32_t t = 0;
    int32_t PixelX = 0, PixelY = 0;
    int8_t ZehntelX = 0, ZehntelY = 0;
    bool operator==(const Subpixelpunkt&) const = default;
};

// Ein Ort im Bild, der nicht auf Zehntel gerundet ist: der berechnete Schwerpunkt zur Zeit t.
struct Feinort {
    int32_t t = 0;
    QPointF Pixel;
};

// Ein Körper des Projekts: Name, Farbe, Masse und, solange er nicht gewählt ist, seine Punkte
// mit ihren Zehntelpixeln. Die Punkte des gewählten Körpers stehen in Projektdaten::Messpunkte
// und seine Zehntel im Zusatzblock, damit jede Ansicht und jeder Befehl auf ihm arbeitet.
struct TKoerper {
    QString Name;
    uint32_t Farbe = 0; // 0xRRGGBB
    double Masse = 0;   // in kg; 0: nicht gesetzt
    std::vector<TMesspunkt> Punkte;
    std::vector<Subpixelpunkt> Zehntel;
};

// GewaehlterKoerper, wenn der berechnete Schwerpunkt gewählt ist.
inline constexpr int32_t kSchwerpunkt = -1;

// Was ein Klick auf das Videobild bewirkt.
enum class Klickmodus : uint8_t {
    KeinModus,
    Messen,
    SkalierungSchritt1,
    UrsprungSchritt2,
    SkalierungSetzen,
    UrsprungSetzen,
    PerspektiveSetzen, // die vier Ecken eines Rechtecks in der Ebene der Bewegung
};

// Das eine Projekt des Programms. Das Hauptfenster besitzt die einzige Instanz und reicht sie
// als Referenz weiter; keine Ansicht hält eine Kopie der Punkte.
struct Projektdaten {
    int32_t Dateiversion = 120;
    TProjektEinstellungen Einstellungen;
    TVideoDaten Video;
    TDiagrammEinstellungen Diagramm;
    std::vector<TMesspunkt> Messpunkte;
    std::vector<TZusatzblock> Zusatzdaten;
    QString Projektdatei;

    // Weitere Körper (gespeichert in einem eigenen Zusatzblock, siehe Koerper.h). Leer: ein
    // Körper mit den Vorgaben, wie in jedem Projekt ohne diesen Block.
    std::vector<TKoerper> Koerper;
    int32_t GewaehlterKoerper = 0;  // Index in Koerper oder kSchwerpunkt
    bool AlleKoerperJeBild = false; // nach einem Klick erst den nächsten Körper desselben Bildes
    bool AlleKoerperZeigen = false; // Diagramm mit den Reihen aller Körper
    // Die genauen Bildorte des Schwerpunkts, solange er gewählt ist.
    std::vector<Feinort> Schwerpunktorte;

    // Nicht gespeichert:
    bool Ladevorgang = false;
    bool VorzeichenHervorheben = true;
    bool LupeAktiv = false;
    Klickmodus Modus = Klickmodus::KeinModus;
};

// Setzt alle gespeicherten Werte und die Merker auf ihre Vorgaben; der Klickmodus bleibt.
void ResetProjektdaten(Projektdaten& projekt);

// Nimmt einen Klick zur Zeit t auf (oder verschiebt den Punkt mit genau dieser Zeit),
// sortiert nach der Zeit und nummeriert neu.
void MesspunktSetzen(Projektdaten& projekt, int32_t PixelX, int32_t PixelY, int32_t t);

// Entfernt den Punkt an Position index; ein Index außerhalb lässt die Liste, wie sie ist.
void MesspunktEntfernen(Projektdaten& projekt, int32_t index);

} // namespace kinovark
