#pragma once

#include "model/GenaueZeiten.h"
#include "model/Perspektive.h"
#include "model/Subpixel.h"

#include <QPointF>
#include <vector>

namespace kinovark {

// Was ein Punkt genauer weiß, als die Projektdatei in ihm festhält: die Zehntelpixel eines
// verfolgten Punktes, die genaue Zeit seines Bildes, für den berechneten Schwerpunkt den
// ungerundeten Bildort und die Entzerrung einer schräg gefilmten Ebene, wenn das Projekt eine hat.
// Einmal gelesen, gilt es für alle Punkte einer Berechnung oder Tabelle.
struct Feinwerte {
    std::vector<Subpixelpunkt> Pixel;
    std::vector<GenaueZeit> Zeiten;
    std::optional<Homographie> Ebene;
    std::vector<Feinort> Orte; // nach der Zeit geordnet
};

Feinwerte FeinwerteLesen(const std::vector<TZusatzblock>& bloecke);
// Dazu die Bildorte des Schwerpunkts, wenn er gewählt ist.
Feinwerte FeinwerteLesen(const Projektdaten& projekt);

// Die Bildstelle des Punktes: ungerundet beim Schwerpunkt, mit Zehnteln, wo er sie hat, sonst
// in ganzen Pixeln.
QPointF Bildstelle(const TMesspunkt& punkt, const Feinwerte& fein);

} // namespace kinovark
