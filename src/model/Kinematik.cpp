#include "model/Kinematik.h"

#include <cmath>

namespace kinovark {

namespace {

using Lang = long double;

bool Leer(float wert) {
    return wert == KeinWertF;
}

// Differenz gespeicherter Werte; fehlt einer, fehlt auch die Differenz.
float Differenz(float jetzt, float vorher) {
    if (Leer(jetzt) || Leer(vorher)) {
        return KeinWertF;
    }
    return static_cast<float>(Lang{jetzt} - Lang{vorher});
}

// Änderung pro Sekunde über das Intervall, das am Punkt endet.
float ProSekunde(float aenderung, float Deltat) {
    if (Deltat == 0.0f || Leer(aenderung)) {
        return KeinWertF;
    }
    return static_cast<float>(Lang{aenderung} / (Lang{Deltat} / 1000.0L));
}

// Ort zu einer Bildstelle in Pixeln, ganz oder mit Zehnteln, mit dem einen Maßstab.
Lang XAusPixel(Lang pixelX, const TProjektEinstellungen& e) {
    return (pixelX - e.UrsprungX) * e.Skalierung;
}

Lang YAusPixel(Lang pixelY, const TProjektEinstellungen& e) {
    return (Lang(e.UrsprungY) - pixelY) * e.Skalierung;
}

// Durch die Entzerrung: die Stelle in die Ebene, dann ihr Abstand vom Ursprung dort. Die Achsen
// laufen so entlang der Seiten des Rechtecks, y nach oben.
Ebenenort EntzerrtAusPixel(QPointF pixel, const Ebenenort& ursprung, const Homographie& h) {
    const Ebenenort stelle = InEbene(h, pixel.x(), pixel.y());
    return {stelle.u - ursprung.u, stelle.v - ursprung.v};
}

// Der Ursprung in der Ebene; eine Rechnung braucht ihn nur einmal für alle Punkte.
std::optional<Ebenenort> UrsprungInEbene(const TProjektEinstellungen& e, const Feinwerte& fein) {
    if (!fein.Ebene)
        return std::nullopt;
    return InEbene(*fein.Ebene, e.UrsprungX, e.UrsprungY);
}

// Verfolgte Punkte rechnen mit ihren Zehntelpixeln, damit Geschwindigkeiten aus einem Lauf
// nicht auf ganze Pixel gerundet sind. `ursprung`: UrsprungInEbene, gesetzt mit fein.Ebene.
void BerechneOrt(TMesspunkt& punkt, const TProjektEinstellungen& e, const Feinwerte& fein,
                 const std::optional<Ebenenort>& ursprung) {
    const QPointF pixel = Bildstelle(punkt, fein);
    if (ursprung) {
        const Ebenenort ort = EntzerrtAusPixel(pixel, *ursprung, *fein.Ebene);
        punkt.x = static_cast<float>(ort.u);
        punkt.y = static_cast<float>(ort.v);
        return;
    }
    punkt.x = static_cast<float>(XAusPixel(pixel.x(), e));
    punkt.y = static_cast<float>(YAusPixel(pixel.y(), e));
}

// Der Zeitabstand aus den genauen Bildzeiten: aus ganzen ms wären die Abstände bei 30 Bildern
// je Sekunde 33 oder 34 ms, und die Geschwindigkeit einer gleichförmigen Bewegung schwankte.
void BerechneVerschiebung(TMesspunkt& punkt, const TMesspunkt& vorher, Lang zeitabstand) {
    punkt.Deltat = static_cast<float>(zeitabstand);
    punkt.Deltax = static_cast<float>(Lang{punkt.x} - Lang{vorher.x});
    punkt.Deltay = static_cast<float>(Lang{punkt.y} - Lang{vorher.y});
    punkt.s = static_cast<float>(
        std::sqrt(Lang{punkt.Deltax} * punkt.Deltax + Lang{punkt.Deltay} * punkt.Deltay));
}

void BerechneGeschwindigkeit(TMesspunkt& punkt) {
    punkt.vx = ProSekunde(punkt.Deltax, punkt.Deltat);
    punkt.vy = ProSekunde(punkt.Deltay, punkt.Deltat);
    punkt.v = ProSekunde(punkt.s, punkt.Deltat);
}

// Die Geschwindigkeitsdifferenz wird als float gerundet, bevor sie geteilt wird. Hat einer
// der beiden Punkte keine Geschwindigkeit (gleiche Zeit wie sein Vorgänger in einer
// geladenen Datei), gibt es auch keine Beschleunigung, statt mit -9999 zu rechnen.
void BerechneBeschleunigung(TMesspunkt& punkt, const TMesspunkt& vorher) {
    punkt.ax = ProSekunde(Differenz(punkt.vx, vorher.vx), punkt.Deltat);
    punkt.ay = ProSekunde(Differenz(punkt.vy, vorher.vy), punkt.Deltat);
    punkt.a = ProSekunde(Differenz(punkt.v, vorher.v), punkt.Deltat);
}

void OhneVorgaenger(TMesspunkt& punkt) {
    punkt.Deltat = punkt.Deltax = punkt.Deltay = punkt.s = KeinWertF;
    punkt.vx = punkt.vy = punkt.v = KeinWertF;
}

} // namespace

long double OrtX(const TMesspunkt& punkt, const TProjektEinstellungen& e, const Feinwerte& fein) {
    if (fein.Ebene)
        return EntzerrtAusPixel(Bildstelle(punkt, fein), *UrsprungInEbene(e, fein), *fein.Ebene).u;
    return XAusPixel(Bildstelle(punkt, fein).x(), e);
}

long double OrtY(const TMesspunkt& punkt, const TProjektEinstellungen& e, const Feinwerte& fein) {
    if (fein.Ebene)
        return EntzerrtAusPixel(Bildstelle(punkt, fein), *UrsprungInEbene(e, fein), *fein.Ebene).v;
    return YAusPixel(Bildstelle(punkt, fein).y(), e);
}

QPointF BildstelleAusOrt(const TProjektEinstellungen& e, const Feinwerte& fein, long double x,
                         long double y) {
    if (const std::optional<Ebenenort> ursprung = UrsprungInEbene(e, fein))
        return InsBild(*fein.Ebene, ursprung->u + x, ursprung->v + y);
    if (e.Skalierung == 0.0f)
        return QPointF(e.UrsprungX, e.UrsprungY);
    return QPointF(double(e.UrsprungX + x / e.Skalierung), double(e.UrsprungY - y / e.Skalierung));
}

QPointF BildstelleAusOrt(const Projektdaten& projekt, long double x, long double y) {
    return BildstelleAusOrt(projekt.Einstellungen, FeinwerteLesen(projekt.Zusatzdaten), x, y);
}

namespace {

// `zeitabstand`: genaue Zeit des Punktes minus die seines Vorgängers, in ms.
void BerechneMit(Projektdaten& projekt, int32_t index, const Feinwerte& fein,
                 const std::optional<Ebenenort>& ursprung, Lang zeitabstand) {
    auto& punkte = projekt.Messpunkte;
    TMesspunkt& punkt = punkte[index];
    BerechneOrt(punkt, projekt.Einstellungen, fein, ursprung);
    if (index < 1) {
        OhneVorgaenger(punkt);
    } else {
        BerechneVerschiebung(punkt, punkte[index - 1], zeitabstand);
        BerechneGeschwindigkeit(punkt);
    }
    if (index < 2) {
        punkt.ax = punkt.ay = punkt.a = KeinWertF;
    } else {
        BerechneBeschleunigung(punkt, punkte[index - 1]);
    }
}

} // namespace

void BerechneMesspunkt(Projektdaten& projekt, int32_t index) {
    const auto& punkte = projekt.Messpunkte;
    if (index < 0 || static_cast<size_t>(index) >= punkte.size()) {
        return;
    }
    const Feinwerte fein = FeinwerteLesen(projekt);
    const Lang abstand = index < 1 ? 0
                                   : Punktzeit(punkte[size_t(index)], fein.Zeiten) -
                                         Punktzeit(punkte[size_t(index) - 1], fein.Zeiten);
    BerechneMit(projekt, index, fein, UrsprungInEbene(projekt.Einstellungen, fein), abstand);
}

void BerechneAlleMesspunkte(Projektdaten& projekt) {
    const Feinwerte fein = FeinwerteLesen(projekt);
    const std::vector<Lang> zeiten = Punktzeiten(projekt.Messpunkte, fein.Zeiten);
    const std::optional<Ebenenort> ursprung = UrsprungInEbene(projekt.Einstellungen, fein);
    for (size_t i = 0; i < zeiten.size(); ++i) {
        BerechneMit(projekt, int32_t(i), fein, ursprung, i < 1 ? 0 : zeiten[i] - zeiten[i - 1]);
    }
}

} // namespace kinovark
