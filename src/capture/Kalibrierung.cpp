/*
 * Does the arithmetic of calibration on the project settings: pixel length of the reference line,
 * scale, unit and time zero. BezugslaengeUebernehmen reads the four endpoint coordinates, so both
 * clicks must already be stored when it runs.
 */
#include "capture/Kalibrierung.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kinovark {

int32_t BezugslaengeInPixeln(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Breit gerechnet, damit auch Endpunkte weit außerhalb des Bildes keinen Überlauf ergeben;
    // für Linien im Bild ist das Ergebnis dasselbe wie mit 32-Bit-Quadraten.
    const long double dx = static_cast<long double>(int64_t{x2} - x1);
    const long double dy = static_cast<long double>(int64_t{y2} - y1);
    const long double laenge = std::sqrt(dx * dx + dy * dy);
    // Capped before the cast, since converting a value beyond int32_t would be undefined. (0, 0)
    // to (3, 4) gives 5; two clicks on the same pixel give 0, raised to 1 below so that the scale
    // can be divided by it.
    const long double gerundet =
        std::min<long double>(std::nearbyint(laenge), std::numeric_limits<int32_t>::max());
    return std::max<int32_t>(1, static_cast<int32_t>(gerundet));
}

QString Laengeneinheit(int einheit) {
    static const std::array<QString, 4> kuerzel{QStringLiteral("m"), QStringLiteral("dm"),
                                                QStringLiteral("cm"), QStringLiteral("mm")};
    if (einheit < 0 || einheit >= static_cast<int>(kuerzel.size()))
        return kuerzel[0];
    return kuerzel[static_cast<std::size_t>(einheit)];
}

void BezugslaengeUebernehmen(TProjektEinstellungen& e, const QString& laenge, int einheit) {
    double zahl = 0.0;
    try {
        zahl = LiesGleitkommawert(laenge);
    } catch (const Fehler&) {
        throw Fehler(QStringLiteral("Fehler bei der Zahleneingabe"));
    }
    // A number can be finite as double and still overflow float, such as 1e39. Checked before the
    // first assignment, so e stays unchanged on error.
    if (!std::isfinite(static_cast<float>(zahl)))
        throw Fehler(QStringLiteral("Fehler bei der Zahleneingabe"));
    e.BezugslaengePixel = BezugslaengeInPixeln(e.BezugX1, e.BezugY1, e.BezugX2, e.BezugY2);
    e.Bezugslaenge = static_cast<float>(zahl);
    // Units per pixel: 2 m over 400 pixels gives 0.005.
    e.Skalierung =
        static_cast<float>(static_cast<long double>(e.Bezugslaenge) / e.BezugslaengePixel);
    e.Laengeneinheit = Laengeneinheit(einheit);
}

void ZeitnullpunktSetzen(TProjektEinstellungen& e, int32_t videoposition) {
    e.t0 = static_cast<float>(videoposition);
}

} // namespace kinovark
