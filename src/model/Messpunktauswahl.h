#pragma once

#include <cstdint>

namespace kinovark {

// Der eine ausgewählte Messpunkt, den Tabellen und Diagramme teilen. Das Hauptfenster besitzt
// ihn; jede "Messwert löschen"-Aktion entfernt den Punkt mit diesem Index.
struct TMesspunktauswahl {
    int32_t AusgewaehlterMesspunkt = -1; // -1: keiner ausgewählt, Löschen entfernt nichts
    bool MesspunktHervorgehoben = false;
    int32_t HervorhebungX = 0;
    int32_t HervorhebungY = 0;
};

} // namespace kinovark
