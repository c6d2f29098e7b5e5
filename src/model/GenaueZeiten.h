#pragma once

#include "model/Projektdaten.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kinovark {

// Die Projektdatei hält die Zeit eines Punktes in ganzen ms; die Bilder eines Videos liegen aber
// selten auf ganzen ms (30 Bilder je Sekunde: 33⅓ ms auseinander), und Geschwindigkeiten aus
// gerundeten Zeiten schwanken von Punkt zu Punkt. Die genaue Zeit des Bildes, auf dem ein Punkt
// liegt, steht daher im Zusatzblock "KVZEITEN": je Punkt 12 Byte, little endian: t (int32, die
// ganzen ms des Punktes) und die genaue Zeit in ns (int64), beide ab dem ersten Bild und in der
// Zeit der Aufnahme (mit Zeitlupe gestreckt). Ein Eintrag gilt nur für den Punkt mit genau dieser
// Zeit; wer einen Punkt auf eine andere Zeit legt, auch ein Programm, das den Block nicht kennt,
// nimmt ihm so die genaue Zeit.
inline constexpr char kGenaueZeitenKennung[] = "KVZEITEN";

struct GenaueZeit {
    int32_t t = 0;
    int64_t Nanosekunden = 0;
    bool operator==(const GenaueZeit&) const = default;
};

// Der Eintrag zur genauen Zeit `ms`: t ist sie auf ganze ms gerundet (Hälften zur geraden Zahl).
GenaueZeit GenaueZeitAus(long double ms);
// Die genaue Zeit in ms.
long double InMillisekunden(const GenaueZeit& zeit);

// Die Einträge nach der Zeit geordnet, je Zeit einer; leer ohne Block oder bei beschädigtem
// Block. Ein Eintrag, der mehr als eine halbe ms neben seinen ganzen ms liegt, gilt nicht.
std::vector<GenaueZeit> GenaueZeitenLesen(const std::vector<TZusatzblock>& bloecke);
// Ersetzt den Block; eine leere Liste entfernt ihn.
void GenaueZeitenSchreiben(std::vector<TZusatzblock>& bloecke,
                           const std::vector<GenaueZeit>& zeiten);
// Trägt die Zeiten ein (jede ersetzt einen Eintrag mit denselben ganzen ms); liefert, ob sich
// der Block dadurch geändert hat.
bool GenaueZeitenEintragen(std::vector<TZusatzblock>& bloecke, const std::vector<GenaueZeit>& neue);

// Die genaue Zeit des Punktes in ms aus `zeiten` (geordnet, wie GenaueZeitenLesen sie liefert),
// sonst seine ganzen ms.
long double Punktzeit(const TMesspunkt& punkt, const std::vector<GenaueZeit>& zeiten);
// Punktzeit aller Punkte in ihrer Reihenfolge; in Zeitfolge geordnete Punkte werden in einem
// Durchgang zugeordnet, statt jeden einzeln zu suchen.
std::vector<long double> Punktzeiten(const std::vector<TMesspunkt>& punkte,
                                     const std::vector<GenaueZeit>& zeiten);

} // namespace kinovark
