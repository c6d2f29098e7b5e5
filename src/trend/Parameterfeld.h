#pragma once

#include "trend/Trendmodell.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace kinovark {

// Das Parameterfeld einer Trendkurve (544 × 239): oben der Titelstreifen mit der Gleichung und
// dem Knopf "Ausgleichen", darunter je Parameter eine Zeile aus Wertefeld, Auf/Ab-Paar,
// Minimumfeld, Schieberegler und Maximumfeld. Das Feld kennt weder Projekt noch Steuerung: es
// meldet, dass sich ein Wert geändert hat, und lässt sich Texte und Reglerstellungen setzen.
class Parameterfeld : public QWidget {
    Q_OBJECT
public:
    Parameterfeld(Trendmodell modell, QWidget* eltern = nullptr);

    // Woher eine Änderung eines Wertefeldes kommt.
    enum class Anlass {
        Tippen,    // der Benutzer tippt, der Text kann eine halbe Zahl sein
        Enter,     // die Eingabe ist abgeschlossen
        Bedienung, // Regler oder Auf/Ab-Paar haben den Text geschrieben
    };

    Trendmodell Modell() const { return modell_; }
    // Die Texte der Wertefelder in der Reihenfolge der Parameter.
    QStringList Texte() const;
    // Setzt die Texte, ohne dass die Änderungsbehandlung anläuft; ein geänderter Text wird von
    // seinem Anfang an gezeigt, damit ein Vorzeichen nie links aus dem Feld geschoben ist.
    void TexteSetzen(const QStringList& texte);
    // Ob `text` in ein Wertefeld passt, ohne dass es ihn verschieben muss.
    bool PasstInsWertefeld(const QString& text) const;
    // Stellt die Regler auf die Werte, ohne einen Feldtext zu ändern.
    void ReglerSetzen(const std::vector<double>& werte);

signals:
    // Ein Wertefeld hat sich geändert.
    void WertGeaendert(Parameterfeld::Anlass anlass);
    void AusgleichenVerlangt();

private:
    struct Zeile {
        QLineEdit* wert;
        QToolButton* auf;
        QToolButton* ab;
        QLineEdit* minimum;
        QSlider* regler;
        QLineEdit* maximum;
        bool nichtNegativ;
    };

    void ZeileAnlegen(int index, const QString& name, const QString& beschriftung);
    void Schritt(const Zeile& zeile, bool aufwaerts);
    void GrenzeUebernehmen(const Zeile& zeile, QLineEdit* feld, bool enter);
    void ReglerBewegt(const Zeile& zeile, int position);

    Trendmodell modell_;
    std::vector<Zeile> zeilen_;
    QPushButton* ButtonAusgleichen;
    bool intern_ = false;    // Texte und Regler werden vom Programm gesetzt
    bool bedienung_ = false; // Regler oder Auf/Ab-Paar schreiben das Wertefeld
};

// Der Namensteil der Bedienelemente eines Modells ("LineareRegression", "SinusRegression", ...).
QString Regressionsname(Trendmodell modell);

} // namespace kinovark
