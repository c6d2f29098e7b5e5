#pragma once

#include "model/Projektdaten.h"

#include <QColor>
#include <QString>
#include <vector>

class QPainter;

namespace kinovark {

// Die Farben der Überlagerungen auf dem Videobild.
namespace Videofarben {
inline const QColor Schwarz{0, 0, 0};
inline const QColor Weiss{255, 255, 255};
inline const QColor Hellgruen{0, 255, 0};
inline const QColor Rahmenfarbe{69, 87, 135};
} // namespace Videofarben

enum class Pinselart { Voll, Leer };

// Ellipse im Rechteck (links, oben) bis (rechts, unten), rechter und unterer Rand ausgeschlossen,
// mit der Stift- und Pinseleinstellung, die der Maler gerade hat.
void ZeichneEllipse(QPainter& maler, int links, int oben, int rechts, int unten);

// Kreis vom Radius r um (x, y): die Ellipse im Rechteck (x - r, y - r) bis (x + r + 1, y + r + 1).
void ZeichneKreis(QPainter& maler, int x, int y, int r, Pinselart pinsel, int stiftbreite,
                  const QColor& stiftfarbe, const QColor& pinselfarbe);

// Alle Punkte als weiße Scheiben mit schwarzem Rand; der letzte (jüngste) Punkt der Liste in
// einem um ein Pixel kleineren Rechteck, damit er sich von den übrigen abhebt.
void ZeichneMesspunkte(QPainter& maler, const std::vector<TMesspunkt>& messpunkte);
// Dasselbe mit Scheiben in der Farbe eines Körpers.
void ZeichneMesspunkte(QPainter& maler, const std::vector<TMesspunkt>& messpunkte,
                       const QColor& fuellung);

// Die Bezugslinie und ihr Gummiband: hellgrün, 3 Pixel breit.
void ZeichneBezugslinie(QPainter& maler, int x1, int y1, int x2, int y2);

// Text mit der linken oberen Ecke bei (x, y) in der Farbe t, umrandet von einem Pixel in der
// Farbe e, damit er auf jedem Videobild lesbar bleibt. Nutzt die Schrift des Malers.
void TextMitRand(QPainter& maler, int x, int y, const QColor& e, const QColor& t,
                 const QString& text);

// Wie TextMitRand, aber jedes umrandete Textbild wird nur einmal gesetzt und danach als Bild
// kopiert: die Achsenbeschriftungen sind bei jeder Auffrischung dieselben, und zehnmal Text zu
// setzen kostet je Beschriftung ein Vielfaches des Kopierens.
void GepufferterTextMitRand(QPainter& maler, int x, int y, const QColor& e, const QColor& t,
                            const QString& text);

} // namespace kinovark
