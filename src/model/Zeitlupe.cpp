/*
 * Keeps the slow motion of a project as two doubles in an extra block, factor first and recording
 * rate second. Reading and writing must agree on this order, which differs from the order of the
 * fields in Zeitlupe. A missing, short or unusable block reads as no slow motion, which
 * Zeitlupenfaktor turns into 1.
 */
#include "model/Zeitlupe.h"

#include "model/Zusatzbloecke.h"

#include <QtEndian>
#include <bit>
#include <cmath>

namespace kinovark {

namespace {

// Nutzdaten: Faktor und Aufnahmerate als IEEE-754-Doppelwörter, little endian.
constexpr qsizetype kLaenge = 16;

// The caller must make sure that 8 bytes follow stelle; nothing is checked here.
double LiesDouble(const QByteArray& daten, qsizetype stelle) {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(daten.constData() + stelle));
}

void SchreibDouble(QByteArray& daten, double wert) {
    char bytes[8];
    qToLittleEndian(std::bit_cast<quint64>(wert), bytes);
    daten.append(bytes, 8);
}

// Also rejects NaN and infinity. The factor later serves as a divisor when times are converted, so
// 0 must not get through.
bool Brauchbar(double wert) {
    return std::isfinite(wert) && wert > 0;
}

} // namespace

std::optional<Zeitlupe> ZeitlupeLesen(const std::vector<TZusatzblock>& bloecke) {
    const auto daten = ZusatzLesen(bloecke, kZeitlupenKennung);
    if (!daten || daten->size() < kLaenge)
        return std::nullopt;
    const Zeitlupe zeitlupe{.aufnahmerate = LiesDouble(*daten, 8), .faktor = LiesDouble(*daten, 0)};
    if (!Brauchbar(zeitlupe.faktor) || !Brauchbar(zeitlupe.aufnahmerate))
        return std::nullopt;
    return zeitlupe;
}

long double Zeitlupenfaktor(const Projektdaten& projekt) {
    const auto zeitlupe = ZeitlupeLesen(projekt.Zusatzdaten);
    return zeitlupe ? zeitlupe->faktor : 1.0L;
}

void ZeitlupeSchreiben(std::vector<TZusatzblock>& bloecke,
                       const std::optional<Zeitlupe>& zeitlupe) {
    if (!zeitlupe) {
        ZusatzSchreiben(bloecke, kZeitlupenKennung, std::nullopt);
        return;
    }
    QByteArray daten;
    SchreibDouble(daten, zeitlupe->faktor);
    SchreibDouble(daten, zeitlupe->aufnahmerate);
    ZusatzSchreiben(bloecke, kZeitlupenKennung, daten);
}

} // namespace kinovark
