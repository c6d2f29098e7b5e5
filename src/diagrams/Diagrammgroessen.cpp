#include "diagrams/Diagrammgroessen.h"

#include "common/Fehler.h"

#include <cmath>

namespace kinovark {

namespace {

float Groesse(const TMesspunkt& punkt, float t0, int index) {
    switch (index) {
    case 0:
        // In double gerechnet, damit große Videozeiten nicht schon vor dem Teilen runden.
        return static_cast<float>((static_cast<double>(punkt.t) - static_cast<double>(t0)) /
                                  1000.0);
    case 1:
        return punkt.x;
    case 2:
        return punkt.y;
    case 3:
        return punkt.v;
    case 4:
        return punkt.vx;
    case 5:
        return punkt.vy;
    case 6:
        return punkt.a;
    case 7:
        return punkt.ax;
    default:
        return punkt.ay;
    }
}

} // namespace

int DiagrammgroessenIndex(const QString& name) {
    for (int i = 0; i < static_cast<int>(kDiagrammgroessen.size()); ++i) {
        if (name == QLatin1String(kDiagrammgroessen[static_cast<size_t>(i)])) {
            return i;
        }
    }
    throw Fehler(MitPlatzhalter(
        QStringLiteral("'%s' ist keine Diagrammgröße (t, x, y, v, vx, vy, a, ax oder ay)"), name));
}

std::vector<float> Diagrammwerte(const Projektdaten& projekt, int index) {
    std::vector<float> werte;
    werte.reserve(projekt.Messpunkte.size());
    for (const auto& punkt : projekt.Messpunkte) {
        const float wert = Groesse(punkt, projekt.Einstellungen.t0, index);
        werte.push_back(std::isfinite(wert) ? wert : KeinWertF);
    }
    return werte;
}

} // namespace kinovark
