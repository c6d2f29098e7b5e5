#pragma once

#include "model/Projektdaten.h"
#include "tables/Tabellenspalten.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <vector>

namespace kinovark {

// Rolle mit dem Zahlenwert einer Zelle, gerundet auf die Nachkommastellen ihres Textes (double,
// NaN ohne Wert): die Vorzeichenfarben kommen aus dem Wert, nicht aus dem Zelltext, und passen
// doch zu ihm ("0,000" ist grau, auch wenn der Wert knapp darüber liegt).
inline constexpr int kWertRolle = Qt::UserRole + 1;
// Rolle, die sagt, ob die Spalte eine Achse des Diagramms zeigt (bool).
inline constexpr int kAchsenRolle = Qt::UserRole + 2;

// Wie die Überschriften lauten: "Nr." und die Größen mit Einheit; oder, wie in der Wertetabelle
// der Videoansicht, die Nummernspalte ohne Überschrift und die Größen mit oder (vor dem ersten
// Füllen) ohne Einheit.
enum class Kopfzeile { Vollstaendig, OhneNummer, OhneEinheiten };

// Die Punkte als Tabelle, Zeile i ist Punkt i, ohne eigene Kopie der Punkte: jede Zelle wird
// erst beim Zeichnen aus Messpunkte gelesen, so öffnen sich auch 100 000 Punkte sofort.
// Ohne Punkte gibt es eine leere Zeile. Eine Spalte ohne Größe (nullopt) ist ein schmaler
// leerer Trenner.
class Messwertmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    Messwertmodell(const Projektdaten& projekt, Zahlformat format = Zahlformat::Lang,
                   QObject* eltern = nullptr);

    // Welche Größe jede Spalte zeigt.
    void SpaltenSetzen(std::vector<std::optional<Spalte>> spalten);
    void KopfzeileSetzen(Kopfzeile kopf);
    // Berechnete Größen (Energie, Impuls, eigene) als weitere Spalten nach den festen; ihre
    // Werte werden bei jedem Neu() einmal für alle Punkte gerechnet.
    void BerechneteSetzen(const QStringList& namen);
    const QStringList& Berechnete() const { return berechnet_; }
    // Die beiden Größen des Diagramms (Index wie die Achsenwahl: 0 = t … 8 = ay, danach die
    // berechneten).
    void AchsenSetzen(int32_t abszisse, int32_t ordinate);
    // Punkte oder Kalibrierung haben sich geändert: alles neu lesen, auch die Feinwerte. Zeilen
    // kommen am Ende hinzu oder fallen dort weg, wie bei einem Gitter, dessen Zeilenzahl sich
    // ändert: Auswahl und Bildlauf bleiben, wo sie waren, und es wird nur gelesen, was zu sehen
    // ist.
    void Neu();

    // Die feste Größe einer Spalte; nullopt für Trenner und berechnete Spalten.
    std::optional<Spalte> SpalteBei(int spalte) const;
    bool IstAchse(int spalte) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    int SollZeilen() const;
    void BerechneteRechnen();
    // Die berechnete Größe einer Spalte nach den festen, -1 sonst.
    int BerechneteBei(int spalte) const;
    QVariant BerechneteDaten(int groesse, size_t zeile, int rolle) const;

    const Projektdaten& projekt_;
    const Zahlformat format_;
    // Einmal je Neu() gelesen: jede Zelle braucht sie.
    Feinwerte fein_;
    // Die Zeilenzahl, die die Ansichten zuletzt gemeldet bekamen.
    int zeilen_;
    Kopfzeile kopf_ = Kopfzeile::Vollstaendig;
    std::vector<std::optional<Spalte>> spalten_;
    int32_t abszisse_ = -1, ordinate_ = -1;
    QStringList berechnet_;
    std::vector<std::vector<float>> berechneteWerte_;
    QString achsennamen_[2];
};

// Die Spalte einer Diagrammachse (0 = t … 8 = ay); außerhalb davon keine.
std::optional<Spalte> AchsenSpalte(int32_t achse);

} // namespace kinovark
