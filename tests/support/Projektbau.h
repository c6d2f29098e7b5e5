#pragma once

#include "model/Projektdaten.h"

#include <cmath>

namespace kinovark {

// Ein kalibriertes Projekt mit `anzahl` Punkten eines schrägen Wurfs, alle 40 ms einer,
// für Tests und Messungen, die viele Punkte brauchen.
inline Projektdaten ProjektMitWurf(int anzahl) {
    Projektdaten projekt;
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
    projekt.Einstellungen.UrsprungX = 20;
    projekt.Einstellungen.UrsprungY = 460;
    projekt.Einstellungen.Skalierung = 0.0025f;
    projekt.Video.VideoDatei = QStringLiteral("/home/lehrer/Videos/wurf.avi");
    projekt.Messpunkte.resize(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        auto& punkt = projekt.Messpunkte[static_cast<size_t>(i)];
        const double zeit = (i % 50) * 0.04;
        punkt.Nr = i + 1;
        punkt.t = i * 40;
        punkt.PixelX = 20 + static_cast<int32_t>(std::lround(1200 * zeit));
        punkt.PixelY = 460 - static_cast<int32_t>(std::lround(1500 * zeit - 1962 * zeit * zeit));
    }
    return projekt;
}

} // namespace kinovark
