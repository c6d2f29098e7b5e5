#pragma once

#include "model/Projektdaten.h"

#include <cstdint>
#include <functional>

namespace kinovark {

// Was ein Klick auf das Videobild bewirkt, ohne Fenster: die Ereignisse ändern Klickmodus,
// Lupe, Bezugslinie, Ursprung und Punkte des Projekts und sagen der Oberfläche, was sie danach
// zu tun hat.

enum class Maustaste { Links, Mitte, Rechts };

// Die modalen Dialoge, die ein Klick mitten in seiner Behandlung zeigt.
enum class Kalibrierdialog {
    Bezugslaenge,       // "Bitte geben Sie die reale Länge an:"
    Koordinatenursprung // "Schritt 2 von 2: Setzen des Koordinatenursprungs"
};
// Zeigt den Dialog modal und kehrt erst zurück, wenn er geschlossen ist.
using DialogZeigen = std::function<void(Kalibrierdialog)>;

// Was die Oberfläche nach dem Loslassen der Maustaste tut, in dieser Reihenfolge.
struct Klickfolge {
    bool Sofortmarke = false;         // ZeichneSofortmarke beim Klick
    bool WertetabelleFuellen = false; // FuelleWertetabelle
    bool MesspunkteZeichnen = false;  // die Punkte sofort zeigen
    bool VideoWeiter = false;         // Videozeit ist um die Schrittweite weiter: Video und Regler
                                      // dorthin setzen, der Regler begrenzt auf die Dauer
    bool SkalierungKnopfLoesen = false; // "Skalierung festlegen" springt heraus
    bool UrsprungKnopfLoesen = false;   // "Koordinatenursprung setzen" springt heraus
};

// Ein Video wurde geöffnet: die geführte Kalibrierung beginnt mit der Bezugslinie.
void VideoGeoeffnet(Projektdaten& projekt);
// Ein Projekt wurde geladen: Klicks nehmen Punkte auf.
void ProjektGeladen(Projektdaten& projekt);

// Jede Maustaste auf dem Videobild zeigt die Lupe, solange sie gedrückt ist.
void MausGedrueckt(Projektdaten& projekt);

// Loslassen bei (x, y): blendet die Lupe aus (der Knopf "Lupe einschalten" springt immer
// heraus) und behandelt bei linker und rechter Taste den Klick im aktuellen Klickmodus.
// `bildzeit` ist die Zeit des Bildes, das gerade zu sehen ist, in ganzen ms: ein Punkt gehört
// zu dem Bild, auf das geklickt wurde, nicht zur Stellung des Zeitreglers.
Klickfolge MausLosgelassen(Projektdaten& projekt, Maustaste taste, int32_t x, int32_t y,
                           int32_t bildzeit, const DialogZeigen& dialogZeigen);

// Die Knöpfe "Skalierung festlegen" und "Koordinatenursprung setzen": schalten den Modus ein
// oder, wenn er schon läuft, zurück auf Messen. Liefert, ob der Knopf danach gedrückt ist.
bool SkalierungFestlegen(Projektdaten& projekt);
bool KoordinatenursprungSetzen(Projektdaten& projekt);

// Der Knopf "Lupe einschalten": die Lupe folgt der Maus, solange er gedrückt ist.
void LupeUmschalten(Projektdaten& projekt, bool gedrueckt);

} // namespace kinovark
