#pragma once

#include "diagrams/DiagrammSkalierung.h"
#include "model/Projektdaten.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

class QPainter;

namespace kinovark {

// Die Trendkurve als Funktion der Abszisse; leer, wenn keine Kurve gewählt ist.
using Kurvenfunktion = std::function<long double(long double)>;

// Zeichnet das Diagramm der Größe `ordinatenName` über `abszissenName` (Namen wie in
// Achsengroessen) in das zuvor auf Größe gebrachte und weiß gefüllte Bild: Achsen mit
// Pfeilen und Namen, Teilung mit Beschriftung und Gitter, eine Marke je Punkt und die
// Trendkurve. `farbe` gilt für Achsen, Teilstriche und Texte. Die Umrechnung des Bildes steht
// in `skalierung`, bevor gezeichnet wird: wirft die Trendkurve (ein Parameter ist keine Zahl),
// bleiben Skalierung und alles zuvor Gezeichnete gültig. Ein unbekannter Name wirft Fehler,
// bevor etwas geändert ist. Das Bild wird, wenn nötig, nach ARGB32_Premultiplied gewandelt.
void ZeichneDiagramm(QImage& bild, DiagrammSkalierung& skalierung, const Projektdaten& projekt,
                     const QString& ordinatenName, const QString& abszissenName,
                     const QColor& farbe, const Kurvenfunktion& trendkurve = {});

// Dasselbe Diagramm als Vektorzeichnung auf `maler` (SVG, PDF) in der Fläche (0, 0) bis
// `groesse`, ein Pixel je Einheit: gleiche Lage von Achsen, Texten, Marken und Kurve,
// kantengeglättet vom Maler statt Pixel für Pixel. Den weißen Grund malt der Aufrufer.
void ZeichneDiagramm(QPainter& maler, QSize groesse, DiagrammSkalierung& skalierung,
                     const Projektdaten& projekt, const QString& ordinatenName,
                     const QString& abszissenName, const QColor& farbe,
                     const Kurvenfunktion& trendkurve = {});

} // namespace kinovark
