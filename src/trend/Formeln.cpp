#include "trend/Formeln.h"

#include "common/Zahlentext.h"
#include "trend/Parametersteuerung.h"

#include <cmath>
#include <functional>

namespace kinovark {

namespace {

const QString kSchrift = QStringLiteral("Segoe UI");
constexpr int kZeile = 4; // Oberkante der Hauptzeile
constexpr int kLinksBeimMessen = 5;
const QColor kSchwarz = Qt::black;

// Setzt die Stücke einer Formel ab x und gibt zurück, wo das letzte endet.
using Setzer = std::function<int(Formelsatz&, int x)>;

// Erst messen, dann mittig zeichnen: der Beginn ist (W − Breite ab x = 5) div 2, eine zu
// breite Formel beginnt links außerhalb und wird an beiden Seiten abgeschnitten.
std::vector<Formelstueck> ZweiDurchgaenge(QImage& bild, const QColor& hintergrund, int punkte,
                                          const Setzer& setzen) {
    Formelsatz messen(bild, Formelsatz::Art::Messen);
    messen.FormelSchrift(kSchrift, punkte, kSchwarz);
    const int ende = setzen(messen, kLinksBeimMessen);

    Formelsatz satz(bild, Formelsatz::Art::Zeichnen);
    satz.FormelHintergrund(hintergrund);
    satz.FormelRahmen();
    satz.FormelSchrift(kSchrift, punkte, kSchwarz);
    setzen(satz, (bild.width() - ende) / 2);
    return satz.Stuecke();
}

QString Mal() {
    return QStringLiteral(" \u00B7 ");
}

QString MalRechts() {
    return QStringLiteral("\u00B7 ");
}

// Das Zeichen einer Achse: die neun festen Größen über den Formelsatz, eine berechnete mit
// ihrem ersten Buchstaben und dem Rest als Index ("Ekin": E mit Index kin).
int Zeichen(Formelsatz& satz, int x, int y, const Formelachsen& achsen, int index) {
    const int k = index - kFesteAchsen;
    if (k < 0 || k >= int(achsen.berechnete.size()))
        return satz.FormelGroesse(x, y, index);
    const QString& name = achsen.berechnete[k];
    x = satz.FormelText(x, y, name.left(1));
    return name.size() > 1 ? satz.FormelIndex(x, y, name.mid(1)) : x;
}

// Beide Sinusmodelle enden gleich: "b· x + c) + d" ab dem Wert von b.
int SinusRest(Formelsatz& satz, int x, const std::vector<double>& w, const Formelachsen& achsen) {
    x = satz.FormelZahl(x, kZeile, w.at(1));
    x = satz.FormelText(x, kZeile, MalRechts());
    x = Zeichen(satz, x, kZeile, achsen, achsen.abszisse);
    x = satz.FormelSummand(x, kZeile, w.at(2));
    x = satz.FormelText(x, kZeile, QStringLiteral(")"));
    return satz.FormelSummand(x, kZeile, w.at(3));
}

} // namespace

std::vector<Formelstueck> FormelZeichnenLinear(QImage& bild, const QStringList& felder,
                                               Formelachsen achsen) {
    const std::vector<double> werte = FeldwerteLesen(felder);
    const double b = werte.at(1);
    // m steht so in der Formel, wie es getippt wurde; b mit höchstens fünf gültigen Stellen.
    const QString summand =
        (b >= 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + Festkomma(std::fabs(b), 5, 2);
    const QString steigung = QStringLiteral(" = ") + felder.at(0) + Mal();
    return ZweiDurchgaenge(bild, Formelgruen, 20, [&](Formelsatz& satz, int x) {
        x = Zeichen(satz, x, kZeile, achsen, achsen.ordinate);
        x = satz.FormelText(x, kZeile, steigung);
        x = Zeichen(satz, x, kZeile, achsen, achsen.abszisse);
        return satz.FormelText(x, kZeile, summand);
    });
}

std::vector<Formelstueck> FormelZeichnenQuadratisch(QImage& bild, const QStringList& felder,
                                                    Formelachsen achsen) {
    const std::vector<double> w = FeldwerteLesen(felder);
    const double a = w.at(0), b = w.at(1), c = w.at(2);
    return ZweiDurchgaenge(bild, Qt::white, 25, [&](Formelsatz& satz, int x) {
        x = Zeichen(satz, x, kZeile, achsen, achsen.ordinate);
        x = satz.FormelText(x, kZeile, QStringLiteral(" = "));
        x = satz.FormelZahl(x, kZeile, a);
        x = satz.FormelText(x, kZeile, MalRechts());
        x = Zeichen(satz, x, kZeile, achsen, achsen.abszisse);
        x = satz.FormelText(x, kZeile, QStringLiteral("\u00B2"));
        x = satz.FormelSummand(x, kZeile, b);
        x = satz.FormelText(x, kZeile, MalRechts());
        x = Zeichen(satz, x, kZeile, achsen, achsen.abszisse);
        return satz.FormelSummand(x, kZeile, c);
    });
}

std::vector<Formelstueck> FormelZeichnenSinus(QImage& bild, const QStringList& felder,
                                              Formelachsen achsen) {
    const std::vector<double> w = FeldwerteLesen(felder);
    const double a = w.at(0);
    return ZweiDurchgaenge(bild, Qt::white, 25, [&](Formelsatz& satz, int x) {
        x = Zeichen(satz, x, kZeile, achsen, achsen.ordinate);
        x = satz.FormelText(x, kZeile, QStringLiteral(" = "));
        x = satz.FormelZahl(x, kZeile, a);
        x = satz.FormelText(x, kZeile, QStringLiteral(" \u00B7 sin("));
        return SinusRest(satz, x, w, achsen);
    });
}

std::vector<Formelstueck> FormelZeichnenSinusGedaempft(QImage& bild, const QStringList& felder,
                                                       Formelachsen achsen) {
    const std::vector<double> w = FeldwerteLesen(felder);
    const double a = w.at(0);
    // k steht im Exponenten so, wie es getippt wurde.
    const QString exponent = QStringLiteral("-") + felder.at(4);
    return ZweiDurchgaenge(bild, Qt::white, 25, [&](Formelsatz& satz, int x) {
        x = Zeichen(satz, x, kZeile, achsen, achsen.ordinate);
        x = satz.FormelText(x, kZeile, QStringLiteral(" = "));
        x = satz.FormelZahl(x, kZeile, a) + 6;
        x = satz.FormelText(x, kZeile, QStringLiteral("\u00B7 e"));
        x = satz.FormelExponent(x, 8, exponent);
        // Die Abszisse im Exponenten in 15 pt, so wird ihr Index 10 pt groß.
        satz.FormelSchrift(kSchrift, 15, kSchwarz);
        x = Zeichen(satz, x + 2, 1, achsen, achsen.abszisse);
        satz.FormelSchrift(kSchrift, 25, kSchwarz);
        x = satz.FormelText(x, kZeile, QStringLiteral(" sin("));
        return SinusRest(satz, x, w, achsen);
    });
}

std::vector<Formelstueck> FormelZeichnen(QImage& bild, Trendmodell modell,
                                         const QStringList& felder, Formelachsen achsen) {
    switch (modell) {
    case Trendmodell::Keine:
        break;
    case Trendmodell::Linear:
        return FormelZeichnenLinear(bild, felder, achsen);
    case Trendmodell::Quadratisch:
        return FormelZeichnenQuadratisch(bild, felder, achsen);
    case Trendmodell::Sinus:
        return FormelZeichnenSinus(bild, felder, achsen);
    case Trendmodell::SinusGedaempft:
        return FormelZeichnenSinusGedaempft(bild, felder, achsen);
    }
    return {};
}

} // namespace kinovark
