#pragma once

#include "model/Groessenwahl.h"
#include "trend/Formelsatz.h"
#include "trend/Trendmodell.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <vector>

namespace kinovark {

// Hintergrund der Formel der linearen Trendkurve.
inline const QColor Formelgruen{200, 240, 189};

// Die Größen auf den Achsen, als Index der Achsenauswahl (t, x, y, v, vx, vy, a, ax, ay, danach
// die berechneten Größen mit ihren Namen in `berechnete`); -1, solange nichts gewählt ist.
struct Formelachsen {
    int abszisse = -1;
    int ordinate = -1;
    QStringList berechnete;
};

// Schreibt die Gleichung des Modells mit den Texten seiner Wertefelder mittig in das Bild
// (erst gemessen, dann gezeichnet) und gibt die gezeichneten Stücke zurück. Ein Feldtext, der
// keine Zahl ist, wirft Fehler, bevor etwas gezeichnet ist; das Bild bleibt dann, wie es war.
std::vector<Formelstueck> FormelZeichnenLinear(QImage& bild, const QStringList& felder,
                                               Formelachsen achsen);
std::vector<Formelstueck> FormelZeichnenQuadratisch(QImage& bild, const QStringList& felder,
                                                    Formelachsen achsen);
std::vector<Formelstueck> FormelZeichnenSinus(QImage& bild, const QStringList& felder,
                                              Formelachsen achsen);
std::vector<Formelstueck> FormelZeichnenSinusGedaempft(QImage& bild, const QStringList& felder,
                                                       Formelachsen achsen);

// Die Formel des gewählten Modells; bei "Keine" bleibt das Bild unverändert.
std::vector<Formelstueck> FormelZeichnen(QImage& bild, Trendmodell modell,
                                         const QStringList& felder, Formelachsen achsen);

} // namespace kinovark
