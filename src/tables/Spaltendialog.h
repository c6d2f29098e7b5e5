#pragma once

#include "model/Projektsteuerung.h"
#include "tables/Auswahltabelle.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kinovark {

// Was die Dialoge zum Exportieren und Drucken der Tabelle gemeinsam haben: der weiße Streifen
// mit der Aufforderung, die Liste der zehn Spalten zum Anhaken und die Tabelle der gewählten
// Spalten, die nach jedem Haken neu gefüllt wird. Die Knöpfe trägt jeder Dialog selbst.
class Spaltendialog : public QDialog {
    Q_OBJECT
public:
    const Auswahltabelle& Tabelle() const { return tabelle_; }
    Spaltenauswahl Auswahl() const;
    // Die angehakten berechneten Größen, in der Reihenfolge der Liste.
    QStringList BerechneteAuswahl() const;

    // Hakt alle Spalten an, füllt die Tabelle und zeigt den Dialog modal.
    int Zeigen();

protected:
    Spaltendialog(const Projektsteuerung& steuerung, const QString& titel,
                  const QString& aufforderung, int breite, QWidget* eltern);

    virtual void FormShow();
    // Ein Knopf der unteren Reihe, 133 × 30 Pixel, mit der linken Kante bei `links`.
    QPushButton* Knopf(const QString& text, const char* name, int links, int oben = 267);
    // Ob mindestens eine Spalte gewählt ist; ohne Spalte gibt es nichts auszugeben.
    virtual void SpaltenGewaehlt(bool etwas) = 0;

    const Projektsteuerung& steuerung_;

private:
    void CheckListBoxAuswahlSpaltenClickCheck();
    void Eintrag(const QString& name, bool angehakt);
    void ListeAnordnen();

    QListWidget* CheckListBoxAuswahlSpalten;
    Auswahltabelle tabelle_;
};

} // namespace kinovark
