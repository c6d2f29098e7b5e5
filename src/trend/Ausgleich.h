#pragma once

#include "trend/Kurvenguete.h"
#include "trend/Messreihe.h"
#include "trend/Trendmodell.h"

#include <QString>
#include <vector>

namespace kinovark {

// Ergebnis von "Ausgleichen": die Parameter der Kurve mit der kleinsten Quadratsumme der
// Ordinatenabweichungen, oder warum es keine gibt.
struct Ausgleichsergebnis {
    bool gelungen = false;
    QString meldung;               // deutscher Grund, wenn nicht gelungen
    std::vector<double> parameter; // in der Reihenfolge des Modells
    Kurvenguete guete;
};

// Grenzen der iterativen Rechnung der Sinusmodelle.
struct Ausgleichsgrenzen {
    int hoechsteAuswertungen = 2000; // Auswertungen der Kurve auf allen Punkten, je Startwert
};

// Linear und quadratisch durch eine lineare Ausgleichsrechnung (QR-Zerlegung), die Sinusmodelle
// nach Levenberg-Marquardt ab Startwerten, die aus den Punkten geschätzt werden. Eine Kurve gibt
// es nur, wenn sie mit den gespeicherten float-Parametern wenigstens so gut auf den Punkten
// liegt wie deren Mittelwert (R² ≥ 0). Ein Sinus muss zudem wenigstens die Hälfte der Streuung
// erklären (R² ≥ 0,5), langsamer schwingen, als die Abstände der Punkte zeigen können, und darf
// nicht anwachsen (k ≥ 0). Zu wenige Punkte mit
// verschiedenen Abszissenwerten, keine Konvergenz oder keine solche Kurve ergeben eine Meldung.
Ausgleichsergebnis Ausgleichen(Trendmodell modell, const Messreihe& reihe,
                               Ausgleichsgrenzen grenzen = {});

// Gleicht aus und speichert die Parameter nur, wenn es gelungen ist; sonst bleibt alles, wie es
// war.
Ausgleichsergebnis TrendkurveAusgleichen(TDiagrammEinstellungen& einstellungen, Trendmodell modell,
                                         const Messreihe& reihe, Ausgleichsgrenzen grenzen = {});

} // namespace kinovark
