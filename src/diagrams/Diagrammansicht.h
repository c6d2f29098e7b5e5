#pragma once

#include "diagrams/DiagrammSkalierung.h"
#include "model/Groessenwahl.h"
#include "model/Messpunktauswahl.h"
#include "model/Projektdaten.h"
#include "trend/Trendmodell.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <optional>

namespace kinovark {

// Die beiden Größen eines Diagramms als Index der Achsenwahl (0 = t … 8 = ay, danach die
// berechneten; -1 = keine).
struct Achsen {
    int32_t Abszisse = -1;
    int32_t Ordinate = -1;
};

// Die Achsen, die das Projekt zeigt, berechnete Größen eingeschlossen.
inline Achsen AchsenVon(const Projektdaten& projekt) {
    return {AbszissenIndex(projekt), OrdinatenIndex(projekt)};
}

// Zeichnet das Diagramm einer Ansicht neu: Bild auf `groesse`, weiß; ohne Punkte oder ohne
// gewählte Achsen bleibt es leer. Sonst die Achsen mit der Kurve des in der Trendkurvenwahl
// gewählten Modells (mit den gespeicherten Parametern; "Keine" zeichnet keine) und, wenn ein
// Punkt hervorgehoben ist, die Hervorhebung an ihrer gespeicherten Pixelstelle. Eine Trendkurve,
// deren Parameter keine Zahl ist, fehlt im Bild; alles andere steht.
void ZeichneAnsichtsdiagramm(QImage& bild, QSize groesse, DiagrammSkalierung& skalierung,
                             const Projektdaten& projekt, Achsen achsen, Trendmodell modell,
                             const TMesspunktauswahl& auswahl);

// Ein getroffener Punkt: sein Index in Messpunkte und seine Pixelstelle im Diagramm.
struct Treffer {
    int32_t Index;
    QPoint Lage;
};

// Der letzte Punkt in Listenreihenfolge, dessen Marke höchstens `toleranz` Pixel von `maus`
// entfernt liegt, nach der Skalierung der letzten Zeichnung. Punkte mit KeinWert auf einer
// Achse zählen nicht.
std::optional<Treffer> PunktTreffen(const Projektdaten& projekt, Achsen achsen,
                                    const DiagrammSkalierung& s, QSize bild, QPoint maus,
                                    float toleranz);

// Fadenkreuz durch `maus` (halbdurchsichtig grün) und daneben die Werte dieser Stelle:
// rechts unten vom Zeiger in der linken Bildhälfte, links davon in der rechten.
void ZeichneFadenkreuz(QImage& bild, const DiagrammSkalierung& s, QPoint maus);

// Wo die Ablesung "(X / Y)" beginnt.
QPoint AblesungsLage(int bildbreite, QPoint maus);

// Der kleine Kreis, den ein Treffer im großen Diagramm sofort zeigt.
void ZeichneTrefferkreis(QImage& bild, QPoint lage);

} // namespace kinovark
