#pragma once

#include "tables/Messwerttabelle.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace kinovark {

// Zeichnet die Datenzellen einer Messwerttabelle selbst: Zeilenfarben, die gewählte Zeile und
// die Vorzeichen der Achsenwerte, die aus dem Wert (kWertRolle) kommen.
class Messwertzellen : public QStyledItemDelegate {
public:
    explicit Messwertzellen(Messwerttabelle& tabelle);
    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    Messwerttabelle& tabelle_;
};

// Die Überschriften; vx, vy, ax und ay mit tiefgestelltem Index, in der ausführlichen Tabelle
// fett, wenn die Spalte eine Achse zeigt. Die Wertetabelle der Videoansicht hat graue Felder mit
// hellen Trennlinien.
class Messwertkopf : public QHeaderView {
public:
    Messwertkopf(Tabellenart art, QWidget* eltern);

protected:
    void paintSection(QPainter* maler, const QRect& feld, int abschnitt) const override;

private:
    void VideokopfZeichnen(QPainter& maler, const QRect& feld, const QString& kopf) const;

    Tabellenart art_;
};

// Farben einer Datenzelle, von außen prüfbar.
struct Zellaussehen {
    QColor Hintergrund;
    QColor Schrift;
    bool Fett = false;
};
// Ausführliche Tabelle; `zeile` zählt ab 0 (Punkt 0), `wert` ist NaN ohne Zahl.
Zellaussehen AusfuehrlicheZelle(int zeile, bool achse, bool gewaehlt, double wert);
// Schmale Tabelle; `spalte` 0 ist die feste Nummernspalte.
Zellaussehen VergroesserteZelle(int zeile, int spalte, bool gewaehlt, bool vorzeichen,
                                bool mitPunkten, double wert, const QPalette& palette);
// Wertetabelle der Videoansicht; Nummer und t schreiben schwarz, x und y nach dem Vorzeichen.
Zellaussehen VideotabellenZelle(int zeile, int spalte, bool gewaehlt, double wert);

} // namespace kinovark
