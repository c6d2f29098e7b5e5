/*
 * Computes and draws velocity and acceleration arrows at measured points. PunkteMitPfeil selects
 * point indices for a frame time, and ZeichnePfeile takes such indices, settles a scale for each
 * enabled vector and passes them to ZeichneVektor. There PfeilAmPunkt converts each value into
 * foot and tip in image coordinates, and Pfeilbuendel collects the shapes before painting them.
 * Scales are pixels per unit of the vector, either set by the user or derived from the longest
 * vector in the project.
 */
#include "video/Pfeile.h"

#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "model/Perspektive.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace kinovark {

namespace {

bool Vorhanden(float wert) {
    return wert != KeinWertF && std::isfinite(wert);
}

struct Werte {
    float x, y, betrag;
};

Werte WerteDes(const TMesspunkt& p, Vektor vektor) {
    return vektor == Vektor::Geschwindigkeit ? Werte{p.vx, p.vy, p.v} : Werte{p.ax, p.ay, p.a};
}

// 1, 2 oder 5 mal eine Zehnerpotenz, höchstens `wert`.
double Abgerundet(double wert) {
    // Needs a positive value, because of the logarithm. For 37 the power is 10, 50 is too large
    // and 20 is returned; 0.7 gives 0.5.
    const double potenz = std::pow(10.0, std::floor(std::log10(wert)));
    for (const double stufe : {5.0, 2.0})
        if (wert >= stufe * potenz)
            return stufe * potenz;
    return potenz;
}

// Längeneinheiten je Pixel an der Bildstelle: in der entzerrten Ebene dort, sonst der Maßstab.
long double EinheitenJePixel(const TProjektEinstellungen& e, const Feinwerte& fein,
                             QPointF stelle) {
    if (fein.Ebene)
        return MassstabBei(*fein.Ebene, stelle.x(), stelle.y());
    return e.Skalierung;
}

// Pfeile einer Farbe und Breite, gesammelt und in zwei Zügen gezeichnet: alle Schäfte als
// Linien, alle Spitzen als ein Pfad. Bei Tausenden Punkten kostet sonst jeder Wechsel von Stift
// und Pinsel mehr als das Zeichnen selbst.
struct Pfeilbuendel {
    QColor farbe;
    double breite;
    std::vector<QLineF> schaefte;
    QPainterPath spitzen;

    // Schaft und gefüllte Spitze; die Spitze höchstens 40 % des Pfeils lang.
    void Dazu(const Pfeil& pfeil) {
        const QLineF schaft(pfeil.Fuss, pfeil.Spitze);
        // Drops arrows too short to see and also keeps the division by the length below away from
        // zero.
        if (schaft.length() < 0.5)
            return;
        // At width 2.5 the head is 11.5 pixels long, but on a 20 pixel arrow the 40 % limit
        // reduces it to 8.
        const double kopf = std::min(4.0 + 3.0 * breite, 0.4 * schaft.length());
        const QPointF richtung = (pfeil.Spitze - pfeil.Fuss) / schaft.length();
        const QPointF quer(-richtung.y(), richtung.x());
        const QPointF basis = pfeil.Spitze - kopf * richtung;
        // The shaft stops at the base of the head; drawn to the tip, its blunt end would stick out
        // beside the point. The flat cap in Zeichnen keeps it from extending further.
        schaefte.emplace_back(pfeil.Fuss, basis);
        spitzen.addPolygon(
            QPolygonF{pfeil.Spitze, basis + 0.5 * kopf * quer, basis - 0.5 * kopf * quer});
    }

    void Zeichnen(QPainter& maler) const {
        maler.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::FlatCap));
        maler.drawLines(schaefte.data(), int(schaefte.size()));
        maler.fillPath(spitzen, farbe);
    }
};

// Die Pfeile eines Vektors an allen Punkten: erst die dünnen Komponenten, darüber der Vektor.
void ZeichneVektor(QPainter& maler, const Projektdaten& projekt, const Feinwerte& fein,
                   const std::vector<int>& indizes, Vektor vektor, double massstab,
                   bool komponenten) {
    const QColor farbe = vektor == Vektor::Geschwindigkeit ? Pfeilfarben::Geschwindigkeit
                                                           : Pfeilfarben::Beschleunigung;
    QColor hell = farbe;
    hell.setAlpha(200);
    Pfeilbuendel ganze{farbe, 2.5, {}, {}}, teile{hell, 1.0, {}, {}};
    // All heads share one path, and the default odd-even rule would leave holes where two overlap.
    // They are all wound the same way, so this rule fills the overlaps.
    ganze.spitzen.setFillRule(Qt::WindingFill);
    teile.spitzen.setFillRule(Qt::WindingFill);
    const TProjektEinstellungen& e = projekt.Einstellungen;
    for (const int i : indizes) {
        const TMesspunkt& p = projekt.Messpunkte[size_t(i)];
        const Werte w = WerteDes(p, vektor);
        // Each component is drawn as a vector whose other part is zero. A missing component drops
        // only its own arrow, and one of zero length is discarded in Dazu.
        if (komponenten)
            for (const auto& [wx, wy] : {std::pair(w.x, 0.0f), {0.0f, w.y}})
                if (const auto pfeil = PfeilAmPunkt(e, fein, p, wx, wy, massstab))
                    teile.Dazu(*pfeil);
        if (const auto pfeil = PfeilAmPunkt(e, fein, p, w.x, w.y, massstab))
            ganze.Dazu(*pfeil);
    }
    teile.Zeichnen(maler);
    ganze.Zeichnen(maler);
}

} // namespace

bool FuerPfeileKalibriert(const Projektdaten& projekt) {
    const TProjektEinstellungen& e = projekt.Einstellungen;
    // A stored perspective counts as calibration by itself, without a look at length unit or
    // scale.
    if (PerspektiveLesen(projekt.Zusatzdaten))
        return true;
    return !e.Laengeneinheit.isEmpty() && std::isfinite(e.Skalierung) && e.Skalierung > 0;
}

// Reports a missing calibration as an exception, whereas ZeichnePfeile silently draws nothing in
// that case.
void PfeileMoeglichPruefen(const Projektdaten& projekt) {
    if (!FuerPfeileKalibriert(projekt))
        throw Fehler(QStringLiteral(
            "Pfeile brauchen eine Kalibrierung: bitte zuerst die Bezugslänge setzen."));
}

double VorgabeMassstab(const Projektdaten& projekt, Vektor vektor, int bildbreite) {
    double laengster = 0;
    for (const TMesspunkt& p : projekt.Messpunkte) {
        const Werte w = WerteDes(p, vektor);
        if (Vorhanden(w.x) && Vorhanden(w.y))
            laengster = std::max(laengster, std::hypot(double(w.x), double(w.y)));
    }
    // Without any usable vector, or with only zero vectors, 1 is returned, which avoids dividing
    // by zero.
    if (!(laengster > 0) || bildbreite <= 0)
        return 1;
    // The longest arrow may take up at most a fifth of the image width. At width 640 and a longest
    // vector of 3.7, 128 / 3.7 is about 34.6, rounded down to 20, so that arrow becomes 74 pixels
    // long.
    return Abgerundet(bildbreite / 5.0 / laengster);
}

double PfeilMassstab(const Projektdaten& projekt, const Pfeiloptionen& optionen, Vektor vektor,
                     int bildbreite) {
    const double gesetzt =
        vektor == Vektor::Geschwindigkeit ? optionen.MassstabV : optionen.MassstabA;
    // A stored scale of 0 or less means that the default is computed from the measured points.
    return gesetzt > 0 ? gesetzt : VorgabeMassstab(projekt, vektor, bildbreite);
}

std::optional<Pfeil> PfeilAmPunkt(const TProjektEinstellungen& e, const Feinwerte& fein,
                                  const TMesspunkt& punkt, float wx, float wy, double massstab) {
    if (!Vorhanden(wx) || !Vorhanden(wy))
        return std::nullopt;
    const QPointF fuss = Bildstelle(punkt, fein);
    const long double x = OrtX(punkt, e, fein), y = OrtY(punkt, e, fein);
    // Converts the vector into a displacement in length units. With 0.01 units per pixel and scale
    // 20, k is 0.2; a component of 3 moves the tip by 0.6 units, which is 60 pixels.
    const long double k = massstab * EinheitenJePixel(e, fein, fuss);
    // Die Spitze relativ zur Rückrechnung des Ortes selbst: so heben sich Rundungen der
    // Rückrechnung auf, und der Pfeil beginnt genau am Punkt.
    const QPointF spitze =
        fuss + BildstelleAusOrt(e, fein, x + k * wx, y + k * wy) - BildstelleAusOrt(e, fein, x, y);
    return Pfeil{fuss, spitze};
}

std::vector<int> PunkteMitPfeil(const Projektdaten& projekt, int32_t bildzeit) {
    const auto& punkte = projekt.Messpunkte;
    std::vector<int> indizes;
    if (projekt.Einstellungen.AlleMesspunkteZeigen) {
        indizes.resize(punkte.size());
        for (size_t i = 0; i < punkte.size(); ++i)
            indizes[i] = int(i);
        return indizes;
    }
    const int32_t fps = projekt.Video.BilderProSekunde;
    // Half a frame in milliseconds, 20 at 25 frames per second; an unknown rate uses the same 20.
    const double halbeDauer = fps > 0 ? 500.0 / fps : 20.0;
    // The binary search requires the points to be sorted by ascending time.
    const auto naechster = std::lower_bound(punkte.begin(), punkte.end(), bildzeit,
                                            [](const TMesspunkt& p, int32_t t) { return p.t < t; });
    int besterIndex = -1;
    double besterAbstand = halbeDauer;
    // Only the first point at or after the frame time and the one before it can be nearest. At the
    // start of the list the same point is simply tested twice, and an empty list or a time past
    // the last point is caught by the end check.
    for (auto it : {naechster, naechster == punkte.begin() ? naechster : naechster - 1}) {
        if (it == punkte.end())
            continue;
        // Subtracting as double avoids an int32_t overflow for times far apart.
        const double abstand = std::abs(double(it->t) - bildzeit);
        // Because equality counts, a point exactly half a frame away is accepted and a tie goes to
        // the earlier point, tested second. With points at 0 and 40 ms and frame time 20 at 25
        // frames per second, the one at 0 wins.
        if (abstand <= besterAbstand) {
            besterAbstand = abstand;
            besterIndex = int(it - punkte.begin());
        }
    }
    if (besterIndex >= 0)
        indizes.push_back(besterIndex);
    return indizes;
}

void ZeichnePfeile(QPainter& maler, const Projektdaten& projekt, const Pfeiloptionen& optionen,
                   const std::vector<int>& indizes, int bildbreite) {
    if (!FuerPfeileKalibriert(projekt) || indizes.empty())
        return;
    const Feinwerte fein = FeinwerteLesen(projekt);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    // Mit Kantenglättung liegt die Koordinate x auf dem linken Rand des Pixels x; ein Punkt
    // meint die Mitte seines Pixels.
    maler.translate(0.5, 0.5);
    // Acceleration comes first so that velocity arrows lie on top where both overlap.
    for (const Vektor vektor : {Vektor::Beschleunigung, Vektor::Geschwindigkeit}) {
        const bool an =
            vektor == Vektor::Geschwindigkeit ? optionen.Geschwindigkeit : optionen.Beschleunigung;
        if (!an)
            continue;
        ZeichneVektor(maler, projekt, fein, indizes, vektor,
                      PfeilMassstab(projekt, optionen, vektor, bildbreite), optionen.Komponenten);
    }
    maler.restore();
}

} // namespace kinovark
