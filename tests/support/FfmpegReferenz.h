#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// Was FFmpeg selbst aus einem Video macht, mit seinen eigenen Programmen ffmpeg und ffprobe:
// der Maßstab, an dem die Tests die Videoquelle messen. ffmpeg decodiert der Reihe nach und
// stellt das Bild nach der Drehmatrix aufrecht, so wie es jeder Abspieler zeigt.
namespace kinovark::ffmpegreferenz {

// Alle Bilder in der Reihenfolge, in der ffmpeg sie decodiert, aufrecht, als RGB32.
std::vector<QImage> Bilder(const QString& video);
// Die Zeit jedes decodierten Bildes (best_effort_timestamp) in ganzen ms ab dem ersten; hat
// ffmpeg für ein Bild keine Zeit, folgt es im Abstand der zwei Bilder davor.
std::vector<int32_t> Bildzeiten(const QString& video);
// Dieselben Zeiten ungerundet in ms (ffprobe gibt sie auf µs genau aus).
std::vector<double> GenaueBildzeiten(const QString& video);
// Ruft ffmpeg mit den Argumenten auf; wirft std::runtime_error, wenn es scheitert.
void Ffmpeg(const QStringList& argumente);
// Mittlere Abweichung je Farbkanal zweier gleich großer Bilder (0 bis 255), sonst 255.
double Abweichung(const QImage& a, const QImage& b);
// Die Nummer des Bildes aus `bilder`, das `bild` am nächsten kommt.
int AehnlichstesBild(const QImage& bild, const std::vector<QImage>& bilder);

} // namespace kinovark::ffmpegreferenz
