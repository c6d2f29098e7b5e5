#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace kinovark {

// Ein Teilstrich einer Achse mit seiner Beschriftung.
struct Skalenstrich {
    int Position = 0;     // x des Strichs auf der waagrechten, y auf der senkrechten Achse
    QString Beschriftung; // der Wert mit zwei Nachkommastellen ("0,10", "-0,10")
    QPoint Textecke;      // linke obere Ecke der Beschriftung
};

// Die Teilung beider Achsen für ein Bild, einen Ursprung und eine Skalierung.
struct Skalenteilung {
    float Schritt = 0.0f; // Abstand zweier Striche in Längeneinheiten; 0: keine Striche
    std::vector<Skalenstrich> Waagrecht;
    std::vector<Skalenstrich> Senkrecht;
};

// Die Schrift der Beschriftungen (8 pt) und der Achsennamen (9 pt kursiv).
QFont Beschriftungsschrift();
QFont Achsennamenschrift();

// Abstand der Teilstriche in Längeneinheiten: 1 oder 0,1, bei weniger als 15 Pixeln je Einheit
// so oft mal 5, bis die Striche mindestens 15 Pixel auseinander liegen. Liefert 0, wenn die
// Skalierung keine Teilung zulässt (0, negativ, unendlich, keine Zahl).
float Skalenschritt(int bildbreite, float skalierung);

// Die Teilstriche beider Achsen durch (x0, y0). Striche weit außerhalb des Bildes entfallen,
// so bleibt ihre Zahl durch die Bildgröße beschränkt, wo auch immer der Ursprung liegt.
Skalenteilung BerechneSkalenteilung(QSize bild, int x0, int y0, float skalierung);

// Achsen durch (x0, y0) auf dem ganzen Gerät des Malers: e die Randfarbe, l die Linienfarbe.
// Ohne gültige Skalierung entfallen nur die Teilstriche; Achsen und Namen erscheinen trotzdem.
void ZeichneKoordinatensystem(QPainter& maler, int x0, int y0, const QColor& e, const QColor& l,
                              float skalierung, const QString& laengeneinheit);

} // namespace kinovark
