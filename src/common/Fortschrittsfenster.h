#pragma once

#include "common/Fortschritt.h"

#include <QDialog>
#include <functional>

class QProgressBar;

namespace kinovark {

// Ein Fortschrittsbalken mit dem Knopf "Abbrechen", modal zu seinem Fenster. "Abbrechen",
// Escape und Schließen lehnen den Dialog ab (rejected).
class Fortschrittsfenster : public QDialog {
    Q_OBJECT
public:
    Fortschrittsfenster(const QString& titel, const QString& text, QWidget* eltern);
    // Der Anteil von 0 bis 1 in Promille des Balkens.
    void AnteilZeigen(double anteil);

private:
    QProgressBar* ProgressBarFortschritt;
};

// So lange darf eine Arbeit dauern, bevor ihr Fortschrittsfenster erscheint.
inline constexpr int kFortschrittNachMs = 500;

// Führt `arbeit` auf einem eigenen Thread aus, während die Oberfläche weiterläuft und sich
// neu zeichnet. Dauert die Arbeit länger als kFortschrittNachMs, erscheint ein
// Fortschrittsfenster modal zu `fenster`; sein "Abbrechen" bittet die Arbeit über ihren
// Fortschritt, bald zu enden. Liefert true, wenn die Arbeit fertig wurde, false nach einem
// Abbruch; wirft die Arbeit einen Fehler, kommt er hier im Thread der Oberfläche wieder heraus.
// Solange sie läuft, nimmt das Fenster von `fenster` keine Eingaben an und schließt sich nicht.
// Die Arbeit darf nichts lesen, was die Oberfläche derweil ändern kann: sie bekommt eine Kopie.
bool ImHintergrund(QWidget* fenster, const QString& titel, const QString& text,
                   const std::function<void(const Fortschritt&)>& arbeit);

} // namespace kinovark
