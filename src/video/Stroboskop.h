#pragma once

#include "common/Fortschritt.h"
#include "model/Projektdaten.h"

#include <QImage>
#include <QString>
#include <functional>

class QPainter;

namespace kinovark {

class Videoquelle;

// Ohne bekannte Größe der Vorlage schneidet das Stroboskopbild Scheiben dieses Radius aus.
inline constexpr double kStroboskopRadius = 20;

struct Stroboskopauftrag {
    int Jedes = 1;                     // jeder K-te Punkt, ab dem ersten
    double Radius = kStroboskopRadius; // Pixel
    bool Geschwindigkeit = false;      // Pfeile für v
    bool Beschleunigung = false;       // Pfeile für a
};

// Die Indizes der Punkte im Bild: 0, K, 2K, ...
std::vector<int> StroboskopPunkte(const Projektdaten& projekt, int jedes);

// Das Rasterbild: das Bild zur Zeit des ersten Punktes als Hintergrund, darauf aus dem Bild
// jedes K-ten Punktes eine Scheibe vom Radius r um seine Bildstelle, mit weichem Rand (die
// äußeren max(2, r/4) Pixel laufen linear aus). `bildBei` liefert das Einzelbild zu einer Zeit
// in ms. Ohne Punkte wirft es Fehler.
QImage StroboskopRaster(const Projektdaten& projekt, const Stroboskopauftrag& auftrag,
                        const std::function<QImage(int32_t)>& bildBei,
                        const Fortschritt& fortschritt = {});

// Achsen mit Teilung und die gewählten Pfeile an den Punkten des Bildes, als Zeichnung.
void ZeichneStroboskopUeberlagerungen(QPainter& maler, const Projektdaten& projekt,
                                      const Stroboskopauftrag& auftrag, int bildbreite);

// Schreibt das Bild mit seinen Überlagerungen nach der Endung: PNG gerastert, PDF mit dem
// Raster als Hintergrund und Achsen und Pfeilen als Vektoren. Eine andere Endung wirft Fehler.
void StroboskopSchreiben(const QImage& raster, const Projektdaten& projekt,
                         const Stroboskopauftrag& auftrag, const QString& ausgabe);

// Das Video des Projekts: am gespeicherten Pfad, sonst neben der Projektdatei.
QString VideoDesProjekts(const Projektdaten& projekt);
// Öffnet das Video des Projekts in `quelle` in der Zeitlupe des Projekts; wirft Fehler.
void ProjektvideoOeffnen(Videoquelle& quelle, const Projektdaten& projekt);

// Alles in einem: das durchgerechnete Projekt, sein Video, das Bild in `ausgabe`.
void StroboskopbildErstellen(const Projektdaten& projekt, const Stroboskopauftrag& auftrag,
                             const QString& ausgabe, const Fortschritt& fortschritt = {});

} // namespace kinovark
