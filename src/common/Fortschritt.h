#pragma once

#include <functional>

namespace kinovark {

// Erfährt während einer langen Arbeit (etwa dem Schreiben einer großen Datei), wie weit sie ist,
// als Anteil von 0 bis 1, und antwortet, ob sie weitergehen soll: false bittet um Abbruch.
using Fortschritt = std::function<bool(double anteil)>;

// Geworfen, wenn eine Arbeit auf Bitte ihres Fortschritts vorzeitig endet. Das ist kein Fehler
// mit Meldung, nur ein Ende ohne Ergebnis.
struct Abgebrochen {};

// Meldet den Anteil und wirft Abgebrochen, wenn der Fortschritt nicht weiter will; ohne
// Fortschritt geschieht nichts.
inline void FortschrittMelden(const Fortschritt& fortschritt, double anteil) {
    if (fortschritt && !fortschritt(anteil)) {
        throw Abgebrochen{};
    }
}

} // namespace kinovark
