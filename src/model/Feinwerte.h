#pragma once

#include "model/GenaueZeiten.h"
#include "model/Perspektive.h"
#include "model/Subpixel.h"

#include <QPointF>
#include <vector>

namespace kinovark {

// Was ein Punkt genauer weiß, als die Projektdatei in ihm festhält: die Zehntelpixel eines
// verfolgten Punktes und die genaue Zeit seines Bildes; dazu die Entzerrung einer schräg
// gefilmten Ebene, wenn das Projekt eine hat. Einmal aus den Zusatzblöcken gelesen, gilt es für
// alle Punkte einer Berechnung oder Tabelle.
struct Feinwerte {
    std::vector<Subpixelpunkt> Pixel;
    std::vector<GenaueZeit> Zeiten;
    std::optional<Homographie> Ebene;
};

Feinwerte FeinwerteLesen(const std::vector<TZusatzblock>& bloecke);

// Die Bildstelle des Punktes mit Zehnteln, wo er sie hat, sonst in ganzen Pixeln.
QPointF Bildstelle(const TMesspunkt& punkt, const Feinwerte& fein);

} // namespace kinovark
