#pragma once

#include "tables/Messwertmodell.h"

#include <QMenu>
#include <QTableView>

namespace kinovark {

// Wie eine Messwerttabelle aussieht: die ausführliche neben dem kleinen Diagramm, die
// schmale Wertetabelle neben dem großen oder die Wertetabelle neben dem Video.
enum class Tabellenart { Ausfuehrlich, Vergroessert, Videodaten };

// Die Tabelle über einem Messwertmodell, mit selbst gezeichneten Zellen und Überschriften
// (Achsenspalten fett, Vorzeichenfarben aus dem Wert, tiefgestellte Indizes). Zeile i zeigt
// Punkt i.
class Messwerttabelle : public QTableView {
    Q_OBJECT
public:
    Messwerttabelle(Tabellenart art, const Projektdaten& projekt, QWidget* eltern = nullptr);

    Messwertmodell& Modell() { return modell_; }
    // Wählt die Zeile des Punktes `index` und rollt sie ins Bild, ohne ZeileGewaehlt
    // auszulösen; -1 hebt jede Auswahl auf.
    void MarkiereMesspunktZeile(int32_t index);
    // Liest alle Zellen neu; die Auswahl bleibt dabei stumm.
    void Neu();
    // Zeigt die berechneten Größen `namen` als weitere Spalten, so breit wie die festen.
    void BerechneteSetzen(const QStringList& namen);
    // Ob die Vorzeichen der Achsenwerte farbig hinterlegt werden (nur die schmale Tabelle).
    void VorzeichenSetzen(bool an);
    bool Vorzeichen() const { return vorzeichen_; }
    Tabellenart Art() const { return art_; }

signals:
    // Der Benutzer hat mit Maus oder Tastatur die Zeile des Punktes `index` gewählt.
    void ZeileGewaehlt(int32_t index);
    // Die Entf-Taste.
    void LoeschenVerlangt();
    // Rechtsklick: die Ansicht zeigt ihr Menü "Messwert löschen" an `global`.
    void MenueVerlangt(QPoint global);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    // Der Punkt, den eine Zeile meint: wie im Gitter zählt die Nummer in Spalte 0, also der
    // letzte Punkt mit ihr, sonst 0.
    int32_t IndexInZeile(int zeile) const;
    const Projektdaten& Projekt() const { return projekt_; }
    // Setzt die aktuelle Zeile, ohne ZeileGewaehlt auszulösen.
    void StummWaehlen(const QModelIndex& ziel);

private:
    void AktuelleZeileGeaendert(const QModelIndex& aktuell);

    Tabellenart art_;
    const Projektdaten& projekt_;
    Messwertmodell modell_;
    bool stumm_ = false;
    bool vorzeichen_ = true;
};

// Das Kontextmenü der Diagramme und Tabellen mit dem einen Eintrag "Messwert löschen", der nur
// mit Punkten wählbar ist.
class Loeschmenue : public QMenu {
    Q_OBJECT
public:
    Loeschmenue(const QString& name, QWidget* eltern);
    void Zeigen(QPoint global, bool mitPunkten);

    QAction* MesswertLoeschen;
};

} // namespace kinovark
