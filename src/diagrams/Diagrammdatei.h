#pragma once

#include "common/Fortschritt.h"
#include "model/Projektdaten.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace kinovark {

// Die Dateiarten eines exportierten Diagramms: Bitmap mit 32 Bit je Pixel, PNG, und SVG und
// PDF für Arbeitsblätter, die in jeder Größe scharf gedruckt werden sollen.
enum class Diagrammformat { Bmp, Png, Svg, Pdf };

// Die Dateiart nach der Endung (bmp, png, svg, pdf, gleich in welcher Schreibweise); eine
// andere Endung wirft Fehler.
Diagrammformat DiagrammformatNachEndung(const QString& dateiname);

// Das Diagramm, wie es exportiert wird: deckend weiß, ohne Punkte oder ohne gültige
// Achsenwahl nichts weiter; sonst die Größen der Achsenwahl mit Punkten und Trendkurve in
// Schwarz, nie mit Hervorhebung. Die Punkte müssen berechnet sein.
QImage Exportdiagramm(const Projektdaten& projekt, QSize groesse);

// Das Bild als Windows-Bitmap: 14 Bytes Dateikopf, 40 Bytes Infokopf, 32 Bit je Pixel ohne
// Kompression, Zeilen von unten nach oben, je Pixel Blau, Grün, Rot und ein viertes Byte 255.
QByteArray BmpDaten(const QImage& bild);

// Schreibt das Exportdiagramm in der Größe `groesse` als Datei der Art `format`, SVG und PDF
// als Vektorzeichnung desselben Diagramms (eine PDF-Seite so groß wie das Bild in Punkt).
// Geschrieben wird über eine temporäre Datei: misslingt es, bleibt eine vorhandene Datei
// unverändert und es entsteht keine halbe. Fehler mit deutschem Text. Will `fortschritt`
// nach dem Zeichnen nicht weiter, endet es mit Abgebrochen, ohne die Datei zu ersetzen.
void SchreibeDiagrammdatei(const Projektdaten& projekt, QSize groesse, const QString& dateiname,
                           Diagrammformat format, const Fortschritt& fortschritt = {});

} // namespace kinovark
