#pragma once

#include "model/Projektaenderungen.h"
#include "model/Zeitachse.h"
#include "model/Zeitlupe.h"

#include <optional>
#include <vector>

namespace kinovark {

// Alles, was sich mit der Zeitlupe ändert: ihr Block in den Zusatzdaten und jede Zeit des
// Projekts.
struct Zeitstand {
    std::vector<TZusatzblock> Zusatzdaten;
    std::vector<int32_t> Punktzeiten;
    // Zeiten und Zehntel der Körper, die gerade nicht gewählt sind.
    std::vector<std::vector<int32_t>> Koerperzeiten;
    std::vector<std::vector<Subpixelpunkt>> Koerperzehntel;
    float t0 = 0;
    int32_t Schrittweite = 0;
    int32_t Videozeit = 0;
    int32_t VideoDauer = 0;
};

// Die Zeiten des Projekts nach dem Wechsel von der Zeitachse `alt` auf `neu` desselben Videos:
// Punkte, Zeitnullpunkt und Videozeit bleiben bei ihrem Bild (siehe ZeitUmrechnen), so dass
// der Wechsel zurück die alten Zeiten genau wiederbringt; Schrittweite und Dauer werden
// gestreckt, eine Schrittweite über 0 bleibt über 0.
Zeitstand ZeitstandNachWechsel(const Projektdaten& projekt, const std::optional<Zeitlupe>& zeitlupe,
                               const Zeitachse& alt, const Zeitachse& neu);

// Setzt die Zeitlupe mit allen Zeiten, die sich mit ihr ändern; rückgängig kommen die alten
// Werte genau zurück.
class ZeitlupeAendern : public Projektaenderung {
public:
    ZeitlupeAendern(Projektsteuerung& steuerung, Zeitstand nachher);
    void redo() override;
    void undo() override;

private:
    void Uebernehmen(const Zeitstand& stand);

    Zeitstand vorher_, nachher_;
};

} // namespace kinovark
