#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

namespace kinovark {

// Was die Verfolgung sucht: die Kantenlänge der quadratischen Vorlage um den angeklickten Punkt
// (9 bis 101 Pixel; eine gerade Zahl wird zur nächsten ungeraden, damit der Punkt in der Mitte
// liegt) und die Korrelation, unter der ein Fund nicht mehr als sicher gilt.
struct Verfolgungsvorgaben {
    int Vorlagengroesse = 21;
    double Schwelle = 0.8;
};
inline constexpr int kKleinsteVorlage = 9;
inline constexpr int kGroessteVorlage = 101;

// Wirft Fehler mit deutschem Text, wenn Größe oder Schwelle außerhalb des Erlaubten liegen.
void VorgabenPruefen(const Verfolgungsvorgaben& vorgaben);

enum class Befund {
    Gefunden,      // sicher gefunden; der Ort gilt
    Unsicher,      // auch im größten Suchfenster keine Stelle über der Schwelle
    BildVerlassen, // die Vorhersage oder der beste Fund liegt am oder jenseits des Bildrands
};

// Ein Ort des Körpers zu einer Zeit (ms).
struct Bahnpunkt {
    int32_t Zeit = 0;
    QPointF Ort;
};

struct Suchergebnis {
    Befund befund = Befund::Gefunden;
    QPointF Ort;           // Mitte des Körpers in Bildpixeln, auf Zehntel gerundet
    double Sicherheit = 0; // Korrelation an der Spitze (-1 bis 1)
    QRect Vorlagenfeld;    // die Vorlage am gefundenen (oder vorhergesagten) Ort
    QRect Suchfeld;        // der zuletzt durchsuchte Bereich
};

// Verfolgt einen Körper von Bild zu Bild durch normierte Kreuzkorrelation (OpenCV): sucht die
// Vorlage in einem Fenster um den Ort, den die letzten beiden Punkte bei gleicher
// Geschwindigkeit erwarten lassen, vergrößert das Fenster bei schwachem Fund und verfeinert die
// Spitze durch Parabeln in x und y. Vor dem ersten Fund wächst das Fenster, bis es einen Körper
// fasst, der sich um ein Viertel der kürzeren Bildseite bewegt. Nur sichere Funde fließen
// langsam in die Vorlage ein, so dass ein Körper, der sich dreht oder kleiner wird, verfolgt
// bleibt, ohne dass ein schlechter Fund die Vorlage verdirbt. Die Bilder sind aufrecht, wie das
// Fenster sie zeigt.
class Verfolger {
public:
    // `vorher`: ein früherer Ort desselben Körpers, etwa von Hand angeklickt; mit dem Start
    // ergibt er die Geschwindigkeit für die erste Vorhersage.
    Verfolger(const QImage& bild, QPointF start, int32_t zeit, const Verfolgungsvorgaben& vorgaben,
              std::optional<Bahnpunkt> vorher = std::nullopt);
    ~Verfolger();
    Verfolger(const Verfolger&) = delete;
    Verfolger& operator=(const Verfolger&) = delete;

    // Wo der Körper zur Zeit `zeit` erwartet wird.
    QPointF Vorhersage(int32_t zeit) const;
    // Die Vorlage um `ort`, wie sie im Bild liegt.
    QRect Vorlagenfeld(QPointF ort) const;
    // Sucht den Körper im Bild zur Zeit `zeit`. Ein sicherer Fund wird der neue letzte Punkt.
    Suchergebnis Suche(const QImage& bild, int32_t zeit);
    // Der Benutzer hat den Körper in diesem Bild angeklickt: die Bahn geht mit diesem Punkt
    // weiter. Wirft Fehler, wenn die Vorlage dort nicht ins Bild passt.
    void Korrigieren(const QImage& bild, QPointF ort, int32_t zeit);

private:
    struct Innen;
    std::unique_ptr<Innen> innen_;
};

} // namespace kinovark
