#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

namespace kinovark {

// Wie ein Video geschrieben wird. Das Containerformat folgt der Endung der Datei.
struct Videoformat {
    QSize groesse;             // aufrecht, so wie das Bild gezeigt werden soll
    int bilderProSekunde = 25; // 0: jedes Bild hat seine eigene Dauer in ms
    // Bildrate bilderProSekunde / bildrateNenner, etwa 30000/1001 wie bei NTSC-Kameras.
    int bildrateNenner = 1;
    // Name des FFmpeg-Encoders; fehlt er in dieser FFmpeg-Ausgabe, wird es MPEG-4 Part 2.
    QString encoder = QStringLiteral("mpeg4");
    int schluesselabstand = 12;
    int bBilder = 0;
    // Grad im Uhrzeigersinn (0, 90, 180, 270), um die es beim Abspielen gedreht wird: codiert
    // wird das Bild entgegengesetzt gedreht, dazu kommt die Drehmatrix in den Strom.
    int drehung = 0;
    // Threads des Encoders; 0: so viele, wie er selbst wählt (x264 nach den Kernen).
    int faeden = 1;
};

// Schreibt Bilder als Video mit den Encodern, die FFmpeg selbst mitbringt: das Demovideo von
// kinovark-cli ebenso wie die Videos der Tests. Wirft kinovark::Fehler, wenn die Datei nicht
// entsteht.
class Videoschreiber {
public:
    Videoschreiber(const QString& pfad, const Videoformat& format);
    ~Videoschreiber();
    Videoschreiber(const Videoschreiber&) = delete;
    Videoschreiber& operator=(const Videoschreiber&) = delete;

    // Hängt ein aufrechtes Bild an, das `dauer` Schritte steht: Bilder bei fester Bildrate,
    // sonst ms. Ein Bild anderer Größe wird auf die Größe des Videos gebracht.
    void BildAnhaengen(const QImage& bild, int64_t dauer = 1);
    // Leert den Encoder und schließt die Datei ab.
    void Abschliessen();

private:
    struct Innen;
    void Senden(bool mitBild);

    std::unique_ptr<Innen> innen_;
};

} // namespace kinovark
