#pragma once

#include "model/Projektdaten.h"

#include <optional>
#include <vector>

namespace kinovark {

// Ein Video, das mit mehr (oder weniger) Bildern je Sekunde aufgenommen wurde, als es abspielt:
// die Aufnahmerate, wie der Benutzer sie angab, und der Zeitlupenfaktor Bildrate der Datei /
// Aufnahmerate, mit dem jede Zeit der Datei zur Zeit der Aufnahme wird.
struct Zeitlupe {
    double aufnahmerate = 0;
    double faktor = 1;
    bool operator==(const Zeitlupe&) const = default;
};

// Die Kennung des Zusatzblocks, in dem ein Projekt seine Zeitlupe trägt.
inline constexpr const char* kZeitlupenKennung = "KVAUFNRT";

// Die Zeitlupe des Projekts; ohne Block (oder mit unbrauchbarem) keine.
std::optional<Zeitlupe> ZeitlupeLesen(const std::vector<TZusatzblock>& bloecke);
// Der Faktor des Projekts: 1 ohne Zeitlupe.
long double Zeitlupenfaktor(const Projektdaten& projekt);
// Schreibt die Zeitlupe in ihren Block; ohne Zeitlupe verschwindet er.
void ZeitlupeSchreiben(std::vector<TZusatzblock>& bloecke, const std::optional<Zeitlupe>& zeitlupe);

} // namespace kinovark
