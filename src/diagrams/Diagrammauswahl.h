#pragma once

#include "diagrams/Diagrammansicht.h"
#include "model/Projektsteuerung.h"

#include <optional>

namespace kinovark {

// Wählt den Punkt `index` für Tabellen, Diagramme und Löschen; mit `lage` wird er dort im
// Diagramm hervorgehoben, ohne nicht. Das Video springt auf die Zeit des Punktes und umkreist
// ihn, damit "Videodaten" das Bild zeigt, auf dem er gesetzt wurde.
void PunktWaehlen(Projektsteuerung& steuerung, int32_t index, std::optional<QPoint> lage);

// Wie PunktTreffen auf dem gewählten Körper; trifft `maus` dort nichts, aber mit "Alle Körper
// zeigen" einen Punkt eines anderen Körpers (oder des Schwerpunkts), wird jener gewählt und der
// Treffer in ihm geliefert.
std::optional<Treffer> TreffenInAllenKoerpern(Projektsteuerung& steuerung, Achsen achsen,
                                              const DiagrammSkalierung& s, QSize bild, QPoint maus,
                                              float toleranz);

// Nimmt die Hervorhebung weg; die Auswahl bleibt.
void HervorhebungAus(Projektsteuerung& steuerung);

// Kein Treffer: keine Auswahl, keine Hervorhebung.
void AuswahlAufheben(Projektsteuerung& steuerung);

// Die Pixelstelle des Punktes `index` im zuletzt gezeichneten Diagramm; keine, wenn eine
// seiner beiden Größen KeinWert ist.
std::optional<QPoint> DiagrammLage(const Projektdaten& projekt, Achsen achsen,
                                   const DiagrammSkalierung& s, QSize bild, int32_t index);

} // namespace kinovark
