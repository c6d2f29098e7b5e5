#pragma once

#include <QPointF>
#include <array>
#include <cmath>
#include <numbers>

namespace kinovark {

// Eine Lochkamera über einer Ebene, um die Kippung gegen die Senkrechte und die Drehung um die
// Blickachse geneigt, unabhängig von der Entzerrung des Programms gerechnet: Ebenenpunkte
// (X, Y in Metern, Y im Bild nach oben) werden zu Bildstellen und Bildstellen über den Sehstrahl
// zurück zu Ebenenpunkten. Der Ebenenpunkt (0, 0) liegt in der Bildmitte.
class Schraegkamera {
public:
    Schraegkamera(double kippungGrad, double drehungGrad, double abstand = 3.0,
                  double brennweite = 1000.0, double breite = 1280.0, double hoehe = 720.0)
        : f_(brennweite), cx_(breite / 2), cy_(hoehe / 2) {
        const double k = kippungGrad * std::numbers::pi / 180,
                     d = drehungGrad * std::numbers::pi / 180;
        // Senkrecht von oben: Bild-x = X, Bild-y = -Y, Blick = -Z; dann kippen (um die Bild-x-
        // Achse), dann um die Blickachse drehen.
        const M gerade{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
        const M kippen{{{1, 0, 0}, {0, std::cos(k), std::sin(k)}, {0, -std::sin(k), std::cos(k)}}};
        const M drehen{{{std::cos(d), -std::sin(d), 0}, {std::sin(d), std::cos(d), 0}, {0, 0, 1}}};
        r_ = Mal(drehen, Mal(kippen, gerade));
        // Die Kamera steht `abstand` vor (0, 0, 0) entgegen der Blickrichtung.
        for (int i = 0; i < 3; ++i)
            c_[i] = -abstand * r_[2][i];
    }

    QPointF Bildstelle(double X, double Y) const {
        const V p{X - c_[0], Y - c_[1], -c_[2]};
        const V k = Anwenden(r_, p);
        return QPointF(f_ * k[0] / k[2] + cx_, f_ * k[1] / k[2] + cy_);
    }

    QPointF Ebenenpunkt(QPointF bild) const {
        const V strahlKamera{(bild.x() - cx_) / f_, (bild.y() - cy_) / f_, 1};
        V strahl{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                strahl[i] += r_[j][i] * strahlKamera[j];
        const double lambda = -c_[2] / strahl[2];
        return QPointF(c_[0] + lambda * strahl[0], c_[1] + lambda * strahl[1]);
    }

    // Meter je Pixel an einer Bildstelle, aus der Fläche eines kleinen Quadrats in der Ebene.
    double MassstabBei(QPointF bild) const {
        const double h = 0.5;
        const QPointF a = Ebenenpunkt(bild), b = Ebenenpunkt(bild + QPointF(h, 0)),
                      c = Ebenenpunkt(bild + QPointF(0, h));
        const QPointF u = (b - a) / h, v = (c - a) / h;
        return std::sqrt(std::abs(u.x() * v.y() - u.y() * v.x()));
    }

private:
    using V = std::array<double, 3>;
    using M = std::array<V, 3>;
    static M Mal(const M& a, const M& b) {
        M m{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    m[i][j] += a[i][k] * b[k][j];
        return m;
    }
    static V Anwenden(const M& m, const V& v) {
        return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
                m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
                m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
    }

    double f_, cx_, cy_;
    M r_{};
    V c_{};
};

} // namespace kinovark
