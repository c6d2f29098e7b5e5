#pragma once

#include "model/Projektdaten.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

namespace kinovark {

// Verfolgte Punkte liegen auf Zehntelpixel genau; die Projektdatei hält nur ganze Pixel. Die
// Zehntel stehen im Zusatzblock "KVSUBPIX": je Punkt 14 Byte, little endian: t, PixelX,
// PixelY (int32) und die Zehntel dazu in x und y (int8, -5 bis 5). Ein Eintrag gilt nur für
// den Punkt mit genau dieser Zeit und diesen ganzen Pixeln; wer den Punkt verschiebt, auch ein
// Programm, das den Block nicht kennt, nimmt ihm so seine Zehntel.
inline constexpr char kSubpixelKennung[] = "KVSUBPIX";

// Ganze Pixel (Hälften zur geraden Zahl) und Zehntel eines Ortes zur Zeit t.
Subpixelpunkt SubpixelAus(int32_t t, QPointF ort);

// Die Einträge des Blocks nach der Zeit geordnet; leer ohne Block oder bei beschädigtem Block.
std::vector<Subpixelpunkt> SubpixelLesen(const std::vector<TZusatzblock>& bloecke);
// Ersetzt den Block; eine leere Liste entfernt ihn.
void SubpixelSchreiben(std::vector<TZusatzblock>& bloecke,
                       const std::vector<Subpixelpunkt>& punkte);
// Entfernt den Eintrag zur Zeit t; liefert, ob es einen gab.
bool SubpixelEntfernen(std::vector<TZusatzblock>& bloecke, int32_t t);

// Der Ort des Punktes in Pixeln mit Zehnteln, wenn `punkte` (nach der Zeit geordnet, wie
// SubpixelLesen sie liefert) einen Eintrag für genau ihn hat.
std::optional<QPointF> Feinpixel(const TMesspunkt& punkt, const std::vector<Subpixelpunkt>& punkte);

} // namespace kinovark
