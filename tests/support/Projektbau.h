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

// Drei Punkte, 40 ms auseinander, in Metern, noch nicht berechnet: (0 | 0), (0,1 | 0,1) und
// (-0,1 | 0,2). Der erste hat danach keine Geschwindigkeit, die ersten beiden keine
// Beschleunigung.
inline Projektdaten ProjektMitDreiPunkten() {
    Projektdaten projekt;
    auto& e = projekt.Einstellungen;
    e.Laengeneinheit = QStringLiteral("m");
    e.UrsprungX = 100;
    e.UrsprungY = 300;
    e.Skalierung = 0.01f;
    MesspunktSetzen(projekt, 100, 300, 0);
    MesspunktSetzen(projekt, 110, 290, 40);
    MesspunktSetzen(projekt, 90, 280, 80);
    return projekt;
}

// Ein Projekt zum Video mit 1 cm je Pixel und dem Ursprung in der linken unteren Ecke eines
// 240 Pixel hohen Bildes, wie die Szenen der Verfolgungstests es brauchen.
inline Projektdaten ZentimeterProjekt(const QString& video) {
    Projektdaten projekt;
    projekt.Einstellungen.Skalierung = 0.01f;
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 240;
    projekt.Video.VideoDatei = video;
    return projekt;
}

} // namespace kinovark
