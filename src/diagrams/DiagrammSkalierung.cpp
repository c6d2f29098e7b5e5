#include "diagrams/DiagrammSkalierung.h"

#include "common/Zahlentext.h"
#include "model/Projektdaten.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kinovark {

namespace {

struct Bereich {
    float min = 0, max = 0;
};

Bereich Wertebereich(const std::vector<float>& werte) {
    Bereich b;
    for (float wert : werte) {
        if (wert != KeinWertF) {
            b.min = std::min(b.min, wert);
            b.max = std::max(b.max, wert);
        }
    }
    if (std::fabs(static_cast<double>(b.max) - b.min) < 0.00001) {
        b.max += 0.0001f;
    }
    return b;
}

float Faktor(int pixel, const Bereich& b) {
    return static_cast<float>(pixel / (static_cast<double>(b.max) - b.min));
}

// Rundet halbe zur geraden Nachbarzahl und hält das Ergebnis im Bereich von int32, damit
// auch Werte jenseits jeder Bildgröße (KeinWert, ein steiler Kurvenast) sicher umgerechnet
// werden. Ein Produkt, das keine Zahl ist (0 · unendlich bei einer Zeichenfläche ohne Breite),
// zählt als 0.
double Gerundet(double z) {
    if (std::isnan(z)) {
        return 0.0;
    }
    return std::nearbyint(std::clamp(z, -2.0e9, 2.0e9));
}

int32_t Begrenzt(double z, int grenze) {
    return static_cast<int32_t>(std::clamp(z, 0.0, static_cast<double>(std::max(grenze, 0))));
}

// So viele Nachkommastellen, wie der Schritt braucht, mindestens zwei: bei 0,025 drei, damit
// kein Strich mit dem Text eines Nachbarwertes beschriftet wird ("0,03" statt 0,025).
int Nachkommastellen(double schritt) {
    int stellen = 2;
    for (double skaliert = schritt * 100.0;
         stellen < 9 && std::fabs(skaliert - std::nearbyint(skaliert)) > 1e-5 * skaliert;
         skaliert *= 10.0) {
        ++stellen;
    }
    return stellen;
}

// k · s für k = von, von + richtung, … solange der Wert im Bereich [min, max] liegt.
void Teilung(std::vector<Teilstrich>& striche, double schritt, int von, int richtung, double min,
             double max) {
    const int stellen = Nachkommastellen(schritt);
    for (int k = von;; k += richtung) {
        const double wert = k * schritt;
        if (wert > max || wert < min) {
            return;
        }
        striche.push_back({wert, Festkomma(wert, 5, stellen)});
    }
}

// Erst 0 (oder 1) und die positive Seite, dann die negative; ohne Schritt keine Teilung.
std::vector<Teilstrich> Achsenteilung(float min, float max, int ersterStrich) {
    std::vector<Teilstrich> striche;
    const float schritt = Teilungsschritt(max - min);
    if (schritt > 0.0f) {
        Teilung(striche, schritt, ersterStrich, 1, min, max);
        Teilung(striche, schritt, -1, -1, min, max);
    }
    return striche;
}

} // namespace

DiagrammSkalierung BerechneSkalierung(const std::vector<float>& abszisse,
                                      const std::vector<float>& ordinate, QSize bild) {
    DiagrammSkalierung s;
    const Bereich x = Wertebereich(abszisse);
    const Bereich y = Wertebereich(ordinate);
    s.MinX = x.min;
    s.MaxX = x.max;
    s.MinY = y.min;
    s.MaxY = y.max;
    s.FaktorX = Faktor(bild.width() - s.RandLinks - s.RandRechts, x);
    s.FaktorY = Faktor(bild.height() - s.RandOben - s.RandUnten, y);
    return s;
}

// Jedes Produkt zweier float ist in double exakt und wird für sich gerundet.
int32_t DatenZuPixelX(const DiagrammSkalierung& s, int breite, float wert) {
    const double ursprung = Gerundet(std::fabs(static_cast<double>(s.MinX)) * s.FaktorX);
    return Begrenzt(ursprung + s.RandLinks + Gerundet(static_cast<double>(s.FaktorX) * wert),
                    breite);
}

int32_t DatenZuPixelY(const DiagrammSkalierung& s, int hoehe, float wert) {
    const double ursprung = Gerundet(std::fabs(static_cast<double>(s.MinY)) * s.FaktorY);
    return Begrenzt(static_cast<double>(hoehe) - s.RandUnten - ursprung -
                        Gerundet(static_cast<double>(s.FaktorY) * wert),
                    hoehe);
}

float PixelZuDatenX(const DiagrammSkalierung& s, int32_t pixel) {
    const double ursprung = std::fabs(static_cast<double>(s.MinX)) * s.FaktorX;
    return static_cast<float>((pixel - s.RandLinks - ursprung) / s.FaktorX);
}

float PixelZuDatenY(const DiagrammSkalierung& s, int hoehe, int32_t pixel) {
    const double ursprung = std::fabs(static_cast<double>(s.MinY)) * s.FaktorY;
    return static_cast<float>((static_cast<double>(hoehe) - pixel - s.RandUnten - ursprung) /
                              s.FaktorY);
}

// Die Schwellen werden wie der Bereich als float genommen und gelten bis auf wenige Einheiten der
// letzten Stelle: ein Bereich von 0,0001 (alle Werte 0) erreicht so genau die Schwelle 10^-4 und
// bekommt den Schritt 0,00001, und ein Bereich 0,2, den die float-Rechnung um eine Stelle über
// 0,2 gehoben hat, zählt noch als 0,2.
float Teilungsschritt(float bereich) {
    constexpr double toleranz = 1.0 + 4.0 * FLT_EPSILON;
    float schritt = 0.0f;
    for (int e = 8; e >= -6; --e) {
        const double zehn = std::pow(10.0, e);
        const auto stufe = [&](double schwelle, double teil) {
            if (static_cast<float>(schwelle * zehn) * toleranz >= bereich) {
                schritt = static_cast<float>(teil * zehn);
            }
        };
        stufe(5.0, 0.5);
        stufe(2.0, 0.25);
        stufe(1.0, 0.1);
    }
    return schritt;
}

std::vector<Teilstrich> AbszissenTeilung(const DiagrammSkalierung& s) {
    return Achsenteilung(s.MinX, s.MaxX, 0);
}

std::vector<Teilstrich> OrdinatenTeilung(const DiagrammSkalierung& s) {
    return Achsenteilung(s.MinY, s.MaxY, 1);
}

} // namespace kinovark
