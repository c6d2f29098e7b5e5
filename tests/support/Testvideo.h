#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

// Schreibt kurze Testvideos über die Encoder von FFmpeg: eine Scheibe auf bekannter Bahn, und
// in jedes Bild ist seine Nummer als Reihe schwarzer und weißer Blöcke eingezeichnet, die die
// Tests aus dem decodierten Bild zurücklesen.
namespace kinovark::testvideo {

enum class Art {
    Mpeg1Mpg,         // MPEG-1 im Programmstrom, Zeitstempel beginnen nicht bei 0
    Mpeg1OhneB,       // MPEG-1 im Programmstrom ohne B-Bilder: manchen Paketen fehlt die
                      // Anzeigezeit, auch um ein Schlüsselbild herum
    Mpeg4Avi,         // MPEG-4 Part 2 mit B-Bildern in AVI
    Wmv2Wmv,          // WMV2 in ASF
    H264Mp4,          // H.264 mit B-Bildern und langem Schlüsselbildabstand
    Hochkant,         // H.264 quer codiert, mit Drehmatrix um 90° für ein Hochformat
    Bildrate30,       // 30 Bilder je Sekunde
    VariableBildrate, // Bilddauern wechseln von Bild zu Bild (ohne B-Bilder: MP4 kennt dann
                      // die Dauer des letzten Bildes)
    FullHd,           // 1920 x 1080 H.264, B-Bilder, Schlüsselbild alle 250 Bilder
    Gross,            // 416 x 512 MPEG-1, wenige Bilder: Platz für Klicks bis (400, 500)
    // Wie Telefone filmen:
    HevcMp4Hochkant, // HEVC in MP4, B-Bilder, Drehmatrix um 90°
    HevcMov60,       // HEVC in MOV, 60 Bilder je Sekunde, B-Bilder, Drehmatrix um 270°
    H264Mov60,       // H.264 in MOV, 60 Bilder je Sekunde, B-Bilder
    Ntsc,            // H.264 in MP4 mit 30000/1001 Bildern je Sekunde
};

// Alle kleinen Arten für die Tests (ohne FullHd, das die Messungen brauchen).
std::vector<Art> KleineArten();
const char* Name(Art art);

struct Testvideo {
    QString pfad;
    QSize groesse;                             // aufrecht, so wie das Bild gezeigt wird
    std::vector<int32_t> bildzeiten;           // ms ab dem ersten Bild, gerundet, je Bildnummer
    int32_t dauer = 0;                         // Ende des letzten Bildes in ms
    std::vector<long double> genaueBildzeiten; // die Bildzeiten ungerundet
};

// Schreibt das Video der Art in den Ordner und beschreibt es.
Testvideo Schreibe(Art art, const QString& ordner);

// Das aufrechte Bild Nummer `nummer` von `anzahl`, wie es in das Video geschrieben wird. Mit
// `bewegterHintergrund` zieht eine feine Struktur durchs Bild, so dass der Decoder so viel zu
// tun hat wie bei einer Aufnahme aus einer Kamera.
QImage Zeichne(int nummer, int anzahl, QSize groesse, bool bewegterHintergrund = false);
// Die Mitte der Scheibe im Bild Nummer `nummer`.
QPointF Scheibenmitte(int nummer, int anzahl, QSize groesse);
// Liest die eingezeichnete Bildnummer aus einem decodierten, aufrechten Bild.
int LiesBildnummer(const QImage& bild);

} // namespace kinovark::testvideo
