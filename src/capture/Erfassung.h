#pragma once

#include "model/Projektsteuerung.h"
#include "model/Zeitachse.h"

#include <cstdint>
#include <functional>

namespace kinovark {

// Was ein Klick auf das Videobild bewirkt, ohne Fenster: die Ereignisse ändern Klickmodus,
// Lupe, Bezugslinie, Ursprung und Punkte über die Projektsteuerung; die Ansichten folgen
// deren Meldungen.

enum class Maustaste { Links, Mitte, Rechts };

// Die modalen Dialoge, die ein Klick mitten in seiner Behandlung zeigt.
enum class Kalibrierdialog {
    Bezugslaenge,       // "Bitte geben Sie die reale Länge an:"
    Koordinatenursprung // "Schritt 2 von 2: Setzen des Koordinatenursprungs"
};
// Zeigt den Dialog modal und kehrt erst zurück, wenn er geschlossen ist.
using DialogZeigen = std::function<void(Kalibrierdialog)>;

// Ein Video wurde geöffnet: die geführte Kalibrierung beginnt mit der Bezugslinie.
void VideoGeoeffnet(Projektsteuerung& steuerung);
// Ein Projekt wurde geladen: Klicks nehmen Punkte auf.
void ProjektGeladen(Projektsteuerung& steuerung);

// Jede Maustaste auf dem Videobild zeigt die Lupe, solange sie gedrückt ist.
void MausGedrueckt(Projektsteuerung& steuerung);

// Loslassen bei (x, y): blendet die Lupe aus und behandelt bei linker und rechter Taste den
// Klick im aktuellen Klickmodus. `bildzeit` ist die Zeit des Bildes, das gerade zu sehen ist,
// in ganzen ms: ein Punkt gehört zu dem Bild, auf das geklickt wurde, nicht zur Stellung des
// Zeitreglers. `achse` sind die Bildzeiten des Videos (genaue Zeit, nächstes Bild; leer ohne
// Video). Liefert, ob ein Punkt aufgenommen wurde (die Oberfläche zeigt ihn sofort).
bool MausLosgelassen(Projektsteuerung& steuerung, Maustaste taste, int32_t x, int32_t y,
                     int32_t bildzeit, const Zeitachse& achse, const DialogZeigen& dialogZeigen);

// Die Knöpfe "Skalierung festlegen" und "Koordinatenursprung setzen": schalten den Modus ein
// oder, wenn er schon läuft, zurück auf Messen. Ob ein Knopf gedrückt ist, folgt dem Modus
// (KnopfGedrueckt).
void SkalierungFestlegen(Projektsteuerung& steuerung);
void KoordinatenursprungSetzen(Projektsteuerung& steuerung);
bool SkalierungKnopfGedrueckt(Klickmodus modus);
bool UrsprungKnopfGedrueckt(Klickmodus modus);

} // namespace kinovark
