#pragma once

#include "model/Projektdaten.h"
#include "tables/Tabellenspalten.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

namespace kinovark {

// Rolle mit dem Zahlenwert einer Zelle (double, NaN ohne Wert): die Vorzeichenfarben kommen
// aus dem Wert, nicht aus dem Zelltext.
inline constexpr int kWertRolle = Qt::UserRole + 1;
// Rolle, die sagt, ob die Spalte eine Achse des Diagramms zeigt (bool).
inline constexpr int kAchsenRolle = Qt::UserRole + 2;

// Die Punkte als Tabelle, Zeile i ist Punkt i, ohne eigene Kopie der Punkte: jede Zelle wird
// erst beim Zeichnen aus Messpunkte gelesen, so öffnen sich auch 100 000 Punkte sofort.
// Ohne Punkte gibt es eine leere Zeile. Eine Spalte ohne Größe (nullopt) ist ein schmaler
// leerer Trenner.
class Messwertmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    Messwertmodell(const Projektdaten& projekt, QObject* eltern = nullptr);

    // Welche Größe jede Spalte zeigt.
    void SpaltenSetzen(std::vector<std::optional<Spalte>> spalten);
    // Die beiden Größen des Diagramms (Index wie die Achsenwahl: 0 = t … 8 = ay).
    void AchsenSetzen(int32_t abszisse, int32_t ordinate);
    // Punkte oder Kalibrierung haben sich geändert: alles neu lesen, auch die Feinwerte.
    void Neu();

    std::optional<Spalte> SpalteBei(int spalte) const;
    bool IstAchse(int spalte) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    const Projektdaten& projekt_;
    // Einmal je Neu() gelesen: jede Zelle braucht sie.
    Feinwerte fein_;
    std::vector<std::optional<Spalte>> spalten_;
    int32_t abszisse_ = -1, ordinate_ = -1;
};

// Die Spalte einer Diagrammachse (0 = t … 8 = ay); außerhalb davon keine.
std::optional<Spalte> AchsenSpalte(int32_t achse);

} // namespace kinovark
