#pragma once

#include "common/Fortschritt.h"
#include "model/Projektdaten.h"

#include <QDialog>
#include <functional>

class QFormLayout;

namespace kinovark {

// Grundlage der Dialoge, die aus dem Projekt eine Bild- oder Videodatei machen: Felder über
// einem Knopf mit eigenem Text und "Abbrechen".
class Ausgabeauftragsdialog : public QDialog {
    Q_OBJECT
protected:
    Ausgabeauftragsdialog(const QString& titel, const QString& knopf, QWidget* eltern);

    using Arbeit =
        std::function<void(const Projektdaten& projekt, const QString& pfad, const Fortschritt&)>;
    // Was nach dem Knopf aus den Feldern folgt (im Thread der Oberfläche gelesen).
    struct Wahl {
        bool mitPfeilen = false;
        Arbeit arbeit;
    };

    // Zeigt den Dialog modal; nach dem Knopf liest `wahl` die Felder, es prüft, ob das Projekt
    // Pfeile zeichnen kann (wenn welche gewählt sind), fragt nach der Datei und lässt die Arbeit
    // mit einer Kopie des Projekts im Hintergrund laufen, mit Fortschritt und "Abbrechen".
    void Ausfuehren(const Projektdaten& projekt, const QString& filter, const QString& endung,
                    const QString& text, const std::function<Wahl()>& wahl);

    QFormLayout* Felder;
};

} // namespace kinovark
