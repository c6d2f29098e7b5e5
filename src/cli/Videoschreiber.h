#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace kinovark {

// Schreibt Bilder fester Größe als MPEG-4-Video in eine AVI-Datei, mit den Encodern, die
// FFmpeg selbst mitbringt. Wirft kinovark::Fehler, wenn die Datei nicht entsteht.
class Videoschreiber {
public:
    Videoschreiber(const QString& pfad, QSize groesse, int bilderProSekunde);
    ~Videoschreiber();
    Videoschreiber(const Videoschreiber&) = delete;
    Videoschreiber& operator=(const Videoschreiber&) = delete;

    void BildAnhaengen(const QImage& bild);
    // Leert den Encoder und schließt die Datei ab.
    void Abschliessen();

private:
    struct Innen;
    void Senden(bool mitBild);

    std::unique_ptr<Innen> innen_;
};

} // namespace kinovark
