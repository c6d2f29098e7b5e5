/*
 * Converts between the texts of the parameter fields, their numbers and the whole-number slider
 * positions. The functions keep no state; a text is parsed anew on each call, and ten slider steps
 * make one parameter unit.
 */
#include "trend/Parametersteuerung.h"

#include "common/Zahlentext.h"

#include <algorithm>
#include <cmath>

namespace kinovark {

namespace {
constexpr double kPraktischNull = 1e-6;
constexpr float kSchrittweite = 0.01f;
constexpr double kReglerschritteJeEinheit = 10.0;
} // namespace

std::vector<double> FeldwerteLesen(const QStringList& texte) {
    std::vector<double> werte;
    werte.reserve(static_cast<size_t>(texte.size()));
    for (const QString& text : texte) {
        werte.push_back(LiesGleitkommawert(text));
    }
    return werte;
}

QString NullBereinigt(const QString& text) {
    return std::fabs(LiesGleitkommawert(text)) < kPraktischNull ? QStringLiteral("0") : text;
}

// With crossed limits the outer max wins: value 5 with limits 80 and 20 gives min(20, 50) = 20,
// then max(80, 20) = 80.
int32_t Reglerposition(double wert, int32_t untergrenze, int32_t obergrenze) {
    // Keine Prüfung, dass das Minimum unter dem Maximum liegt: dann gilt die Untergrenze.
    return std::max(untergrenze, std::min(obergrenze, Runden(wert * kReglerschritteJeEinheit)));
}

QString TextAusReglerposition(int32_t position) {
    // Geteilt statt mit 0,1 malgenommen: 3 / 10 ist genau die Zahl 0,3, 3 × 0,1 nicht.
    return KuerzesteDezimalform(position / kReglerschritteJeEinheit);
}

int32_t Reglergrenze(const QString& text) {
    return Runden(LiesGleitkommawert(text) * kReglerschritteJeEinheit);
}

QString Schritt(const QString& text, Schrittrichtung richtung, bool nichtNegativ) {
    float wert = static_cast<float>(LiesGleitkommawert(text));
    if (richtung == Schrittrichtung::Auf) {
        wert += kSchrittweite;
    } else {
        wert -= kSchrittweite;
        // Only the downward step is clamped: "0" stays at 0 instead of going to -0.01, while a
        // negative text stepped upwards may stay negative, "-0,05" becoming "-0,04".
        if (nichtNegativ && wert < 0.0f) {
            wert = 0.0f;
        }
    }
    return Festkomma(wert, 5, 2);
}

QString FeldtextBeimLaden(float wert) {
    return Festkomma(wert, 5, 2);
}

} // namespace kinovark
