#pragma once

#include "model/Projektsteuerung.h"
#include "model/Zeitachse.h"

#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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

// "Skalierung festlegen" über einer entzerrten Perspektive ersetzt sie durch den einen Maßstab;
// dafür fragt die Oberfläche vorher nach.
bool SkalierungErsetztEntzerrung(const Projektdaten& projekt);

// Der Knopf "Perspektive entzerren ...": schaltet den Modus für die vier Eckenklicks ein oder,
// wenn er schon läuft, zurück auf Messen. Kein Schritt im Verlauf: erst die fertige Entzerrung
// ist einer.
void PerspektiveEntzerren(Projektsteuerung& steuerung);
bool PerspektiveKnopfGedrueckt(Klickmodus modus);

// Die Eckenklicks bis zur vierten. Liefert die vier, sobald sie beisammen sind, und leert dann
// die Liste; prüft sie schon vor der Frage nach dem Maß und wirft bei schlechten Ecken Fehler
// (die Liste ist dann leer, der Modus bleibt: der Benutzer klickt neu).
std::optional<std::array<QPointF, 4>> EckeSetzen(std::vector<QPoint>& ecken, QPoint klick,
                                                 QSize bild);

// "Okay" des Maßdialogs: die Entzerrung aus den Ecken und dem getippten Maß, die Einheit dazu,
// zurück zum Messen; ein Schritt im Verlauf. Ist ein Maß keine Zahl, wirft es Fehler "Fehler
// bei der Zahleneingabe", bei schlechten Ecken oder Maßen die Meldung von PerspektiveAus, und
// ändert nichts.
void PerspektiveFestlegen(Projektsteuerung& steuerung, const std::array<QPointF, 4>& ecken,
                          const QString& breite, const QString& hoehe, int einheit, QSize bild);

} // namespace kinovark
