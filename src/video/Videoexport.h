#pragma once

#include "common/Fortschritt.h"
#include "model/Projektdaten.h"

#include <QImage>
#include <QString>
#include <optional>

namespace kinovark {

struct Videoexportauftrag {
    std::optional<int32_t> Von,
        Bis;                      // ms in den Zeiten des Projekts; ohne: vom Anfang, bis zum Ende
    bool Geschwindigkeit = false; // Pfeil für v am Punkt des Bildes
    bool Beschleunigung = false;  // Pfeil für a
    bool Spur = false;            // nur die Punkte bis zum Bild, verbunden zur Spur
};

// Die Überlagerungen eines Bildes zur Zeit `bildzeit` (ms in den Zeiten des Projekts): Achsen,
// die Punkte (mit Spur nur die bis zu dieser Zeit, als Linie verbunden), die Pfeile am Punkt
// des Bildes und oben rechts die Zeit in s ab t0.
void ZeichneExportbild(QImage& bild, const Projektdaten& projekt, const Videoexportauftrag& auftrag,
                       int32_t bildzeit);

// Schreibt jedes Bild des Videos (oder die zwischen Von und Bis) mit seinen Überlagerungen als
// H.264 in MP4, in der Größe und Bildrate des Videos. In der Zeitlupe bleibt die Bildrate der
// Datei; die Zeit im Bild ist die der Aufnahme. Wirft Fehler; nach einem Abbruch bleibt keine
// halbe Datei zurück.
void VideoExportieren(const Projektdaten& projekt, const Videoexportauftrag& auftrag,
                      const QString& ausgabe, const Fortschritt& fortschritt = {});

} // namespace kinovark
