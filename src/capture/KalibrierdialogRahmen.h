#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kinovark {

// Gemeinsamer Rahmen der drei Kalibrierdialoge: weißer Kopfstreifen mit der Überschrift,
// der umbrochene Hinweistext, darunter Platz für Eingaben und rechts unten "Okay".
// Fest 449 Pixel breit, bildschirmmittig, ohne Knöpfe in der Titelleiste.
class KalibrierdialogRahmen : public QDialog {
    Q_OBJECT
public:
    KalibrierdialogRahmen(const QString& titel, const QString& ueberschrift, const QString& text,
                          QWidget* eltern = nullptr);

    QPushButton* ButtonOkay() const { return buttonOkay_; }

protected:
    // Nimmt die Eingaben eines abgeleiteten Dialogs zwischen Text und Knopf auf.
    QVBoxLayout* Eingabebereich() const { return eingaben_; }
    void GroesseFestlegen();

private:
    QLabel* ueberschrift_;
    QLabel* text_;
    QVBoxLayout* eingaben_;
    QPushButton* buttonOkay_;
};

// Schritt 1: bittet um die zwei Klicks der Bezugslänge; "Okay" schließt nur.
class TDialogBezugslaengeSetzen1 : public KalibrierdialogRahmen {
    Q_OBJECT
public:
    explicit TDialogBezugslaengeSetzen1(QWidget* eltern = nullptr);
};

// Schritt 2: bittet um den Klick auf den Koordinatenursprung; "Okay" schließt nur.
class TDialogKoordinatenursprungSetzen : public KalibrierdialogRahmen {
    Q_OBJECT
public:
    explicit TDialogKoordinatenursprungSetzen(QWidget* eltern = nullptr);
};

} // namespace kinovark
