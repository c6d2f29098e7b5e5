#pragma once

#include <QColor>
#include <QTableWidget>

namespace kinovark {

struct Projektdaten;

// Die Wertetabelle neben dem Video (Nr., t, x, y im kurzen Format). Sie hält keinen eigenen
// Zustand außer ihren Zellen und wird von FuelleWertetabelle ganz neu aufgebaut.
// Tabellenzeile r (ab 1) ist hier Zeile r − 1 unter der Kopfzeile.
class Wertetabelle : public QTableWidget {
    Q_OBJECT
public:
    explicit Wertetabelle(QWidget* eltern = nullptr);

    // Überschriften "t", "x", "y" und eine leere Zeile, wie vor dem ersten Füllen.
    void Vorbereiten();
    // Breite der Spalte 0 ist 30; die übrigen teilen sich (Breite − 30 − 30) / 3.
    void SpaltenbreitenSetzen();
    // Die Nummer in Spalte 0 der Zeile (0, wenn leer).
    int NummerInZeile(int zeile) const;

signals:
    // Der Benutzer hat eine Zeile gewählt (Maus oder Tastatur).
    void ZeileGewaehlt(int zeile);
    // Entf oder "Messwert löschen" im Kontextmenü.
    void LoeschenVerlangt();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    bool hatPunkte_ = false;
    bool fuellend_ = false;
    friend void FuelleWertetabelle(Wertetabelle& grid, const Projektdaten& projekt);
};

// Farben einer Datenzelle: Hintergrund nach Zeile (ungerade weiß, gerade grau, gewählt
// orange), Schrift bei x und y nach dem Vorzeichen des Zellwerts.
struct Zellfarben {
    QColor hintergrund;
    QColor schrift;
};
Zellfarben WertetabellenZellfarben(int tabellenzeile, int spalte, const QString& text,
                                   bool gewaehlt);

// Füllt die Tabelle aus den Punkten und der aktuellen Kalibrierung; Auswahl und
// Bildlauf bleiben, wo sie waren.
void FuelleWertetabelle(Wertetabelle& grid, const Projektdaten& projekt);

} // namespace kinovark
