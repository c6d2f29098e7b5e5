#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kinovark {

// Das Bildformat nach der Endung der Ausgabedatei (png, ppm, bmp, jpg, jpeg); eine andere
// Endung wirft Fehler.
QByteArray Bildformat(const QString& ausgabe);

// Schreibt das Bild über eine temporäre Datei: misslingt es, bleibt die alte Datei erhalten.
void BildSpeichern(const QImage& bild, const QString& ausgabe, const QByteArray& format);

} // namespace kinovark
