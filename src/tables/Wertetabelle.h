#pragma once

#include "tables/Messwerttabelle.h"

namespace kinovark {

// Die Wertetabelle neben dem Video (Nr., t, x, y im kurzen Format): eine Messwerttabelle, die
// wie ein Gitter aussieht. Sie hält keine Kopie der Punkte; Zeile i zeigt Punkt i, ohne Punkte
// gibt es eine leere Zeile.
class Wertetabelle : public Messwerttabelle {
    Q_OBJECT
public:
    explicit Wertetabelle(const Projektdaten& projekt, QWidget* eltern = nullptr);

    // Überschriften "t", "x", "y" ohne Einheit und die erste Zeile gewählt, wie vor dem ersten
    // Füllen.
    void Vorbereiten();
    // Breite der Spalte 0 ist 30; die übrigen teilen sich (Breite − 30 − 30) / 3.
    void SpaltenbreitenSetzen();
    // Liest Punkte und Kalibrierung neu, mit Einheiten in den Überschriften; Auswahl und
    // Bildlauf bleiben, wo sie waren.
    void Fuellen();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    Loeschmenue* PopupMenuVideodaten;
};

} // namespace kinovark
