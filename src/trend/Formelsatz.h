#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace kinovark {

// Ein geschriebenes Textstück der Formel, für Prüfungen und zum Nachvollziehen des Satzes.
struct Formelstueck {
    QString text;
    int x = 0;
    int y = 0;
    int punkte = 0; // Schriftgröße in Punkt
    bool operator==(const Formelstueck&) const = default;
};

// Ein kleiner Formelsatz: schreibt Textstücke von links nach rechts auf ein Bild; jedes
// Stück gibt zurück, wo das nächste beginnt. Beim Messen wird nichts gemalt, die Positionen
// sind dieselben.
class Formelsatz {
public:
    enum class Art { Messen, Zeichnen };
    Formelsatz(QImage& bild, Art art);
    ~Formelsatz();

    void FormelHintergrund(const QColor& farbe);
    void FormelSchrift(const QString& name, int punkte, const QColor& farbe);
    int FormelText(int x, int y, const QString& text);
    int FormelIndex(int x, int y, const QString& text);
    int FormelExponent(int x, int y, const QString& text);
    int FormelZahl(int x, int y, long double wert);
    int FormelSummand(int x, int y, long double wert);
    // Das Zeichen einer der neun Größen (Index der Achsenauswahl), Komponenten mit tiefem
    // Index; ein Index außerhalb 0 bis 8 (keine Wahl) schreibt nichts.
    int FormelGroesse(int x, int y, int index);

    // Weiße Fläche mit abgerundeten Ecken über dem Hintergrund.
    void FormelRahmen();

    int Punkte() const { return punkte_; }
    const std::vector<Formelstueck>& Stuecke() const { return stuecke_; }

private:
    void SchriftSetzen();

    QImage& bild_;
    std::unique_ptr<QPainter> maler_; // leer beim Messen
    QString name_;
    int punkte_ = 0;
    QColor farbe_;
    QFont schrift_;
    std::vector<Formelstueck> stuecke_;
};

// Zahltext einer Formel: zwei Nachkommastellen nach Runden auf höchstens acht gültige Stellen.
QString Formelzahl(long double wert);

} // namespace kinovark
