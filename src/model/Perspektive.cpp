/*
 * Turns four image corners of a rectangle with known sides into a mapping between image and plane.
 * PerspektiveAus checks and orders the corners, HomographieAus solves for the mapping and its
 * inverse, and InEbene, InsBild and MassstabBei evaluate them at single places. PerspektiveLesen
 * and PerspektiveSchreiben keep corners and sides in an extra block, and reading runs through the
 * same checks as new input. The order top left, top right, bottom right, bottom left is shared by
 * the checks, the solver, the block and MassstabEintragen.
 */
#include "model/Perspektive.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Zusatzbloecke.h"

#include <Eigen/Dense>

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kinovark {

namespace {

using Lang = long double;

// Twice the signed area of the triangle. As rows count downwards, a positive value is a clockwise
// turn in the image: (0, 0), (1, 0), (1, 1) gives 1.
double Kreuz(QPointF a, QPointF b, QPointF c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

double Abstand(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Drei Punkte gelten als auf einer Geraden, wenn ihr Dreieck kaum Fläche hat: die Höhe auf
// die längste Seite unter einem Hundertstel dieser Seite (etwa 1° Knick). Zwei gleiche Punkte
// fallen ebenso darunter.
bool AufEinerGeraden(QPointF a, QPointF b, QPointF c) {
    const double laengste = std::max({Abstand(a, b), Abstand(b, c), Abstand(a, c)});
    // The cross product divided by the longest side is the height over it. For (0, 0), (100, 0),
    // (50, 0.5) that is 50 / 100 = 0.5, below the limit of 1, so the points count as a line.
    return laengste <= 0.0 || std::abs(Kreuz(a, b, c)) / laengste < 0.01 * laengste;
}

// Valid columns run from 0 to just below the width, so x = 640 is outside an image 640 wide.
// Without a size, only negative and non-finite corners are refused.
void InnerhalbPruefen(const std::array<QPointF, 4>& ecken, std::optional<QSize> bild) {
    for (const QPointF& e : ecken) {
        const bool innen = std::isfinite(e.x()) && std::isfinite(e.y()) && e.x() >= 0 &&
                           e.y() >= 0 &&
                           (!bild || (e.x() < bild->width() && e.y() < bild->height()));
        if (!innen)
            throw Fehler(QStringLiteral("Die Ecke (%1; %2) liegt außerhalb des Videobildes.")
                             .arg(KuerzesteDezimalform(e.x()), KuerzesteDezimalform(e.y())));
    }
}

// Expects corners already ordered by EckenOrdnen; the sign test below would reject a
// counterclockwise order.
void FormPruefen(const std::array<QPointF, 4>& g) {
    // Leaves out one corner at a time, which covers all four triples.
    for (int weg = 0; weg < 4; ++weg) {
        std::array<QPointF, 3> drei;
        for (int i = 0, j = 0; i < 4; ++i)
            if (i != weg)
                drei[size_t(j++)] = g[size_t(i)];
        if (AufEinerGeraden(drei[0], drei[1], drei[2]))
            throw Fehler(QStringLiteral(
                "Drei der vier Ecken liegen auf einer Geraden; sie können kein Rechteck zeigen."));
    }
    // Geordnet laufen die Ecken im Bild im Uhrzeigersinn; jede Biegung muss dieselbe Richtung
    // haben, sonst liegt eine Ecke im Dreieck der anderen, und jede Verbindung der vier kreuzt
    // sich oder springt nach innen.
    for (size_t i = 0; i < 4; ++i)
        if (Kreuz(g[i], g[(i + 1) % 4], g[(i + 2) % 4]) <= 0)
            throw Fehler(QStringLiteral(
                "Die vier Ecken bilden kein Viereck ohne überkreuzte Seiten: eine Ecke liegt "
                "innerhalb der drei anderen."));
}

void MassPruefen(double breite, double hoehe) {
    // Written as a negated condition so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(breite > 0 && hoehe > 0 && std::isfinite(breite) && std::isfinite(hoehe)))
        throw Fehler(QStringLiteral("Breite und Höhe des Rechtecks müssen größer als 0 sein."));
}

// Die Ecken in der Ebene, in der Reihenfolge der geordneten Bildecken.
std::array<QPointF, 4> Ebenenecken(double b, double h) {
    // Here the second coordinate points up, so the upper image corners get the height h and the
    // lower ones 0.
    return {QPointF(0, h), QPointF(b, h), QPointF(b, 0), QPointF(0, 0)};
}

// Die Homographie durch vier Punktpaare: acht lineare Gleichungen in den acht Unbekannten
// h0..h7 (h8 = 1).
std::array<Lang, 9> Loesen(const std::array<QPointF, 4>& von, const std::array<QPointF, 4>& nach) {
    using Matrix8 = Eigen::Matrix<Lang, 8, 8>;
    using Vektor8 = Eigen::Matrix<Lang, 8, 1>;
    Matrix8 a = Matrix8::Zero();
    Vektor8 b;
    for (int i = 0; i < 4; ++i) {
        const Lang x = von[size_t(i)].x(), y = von[size_t(i)].y();
        const Lang u = nach[size_t(i)].x(), v = nach[size_t(i)].y();
        // Each pair gives two rows. They come from u = (h0·x + h1·y + h2) / (h6·x + h7·y + 1),
        // multiplied out so that the unknowns appear linearly; the second row does the same for v.
        a.row(2 * i) << x, y, 1, 0, 0, 0, -x * u, -y * u;
        a.row(2 * i + 1) << 0, 0, 0, x, y, 1, -x * v, -y * v;
        b(2 * i) = u;
        b(2 * i + 1) = v;
    }
    const Vektor8 h = a.fullPivLu().solve(b);
    return {h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), 1};
}

std::array<Lang, 9> Umkehrung(const std::array<Lang, 9>& m) {
    // Row-major storage matches the array's layout; Eigen's default is column-major, and the plain
    // copy would then transpose the matrix.
    Eigen::Matrix<Lang, 3, 3, Eigen::RowMajor> h;
    std::copy(m.begin(), m.end(), h.data());
    Eigen::Matrix<Lang, 3, 3, Eigen::RowMajor> z = h.inverse();
    // A homography is fixed only up to a factor, so scaling the last element to 1 changes no
    // mapped place.
    z /= z(2, 2);
    std::array<Lang, 9> ergebnis;
    std::copy(z.data(), z.data() + 9, ergebnis.begin());
    return ergebnis;
}

void SchreibDouble(QByteArray& daten, double wert) {
    char stelle[8];
    qToLittleEndian(wert, stelle);
    daten.append(stelle, 8);
}

double LiesDouble(const char* stelle) {
    return qFromLittleEndian<double>(stelle);
}

// Ten doubles of 8 bytes make 80; PerspektiveLesen refuses any other length.
constexpr qsizetype kBlocklaenge = 10 * 8;

} // namespace

std::array<QPointF, 4> EckenOrdnen(const std::array<QPointF, 4>& ecken) {
    QPointF mitte;
    for (const QPointF& e : ecken)
        mitte += e / 4.0;
    std::array<QPointF, 4> g = ecken;
    // Bildzeilen zählen nach unten: steigender Winkel ist im Bild der Uhrzeigersinn.
    const auto winkel = [&](QPointF p) { return std::atan2(p.y() - mitte.y(), p.x() - mitte.x()); };
    std::sort(g.begin(), g.end(), [&](QPointF a, QPointF b) {
        const double wa = winkel(a), wb = winkel(b);
        // Equal angles are settled by x, then y, so that the result does not depend on the order
        // of the clicks.
        return wa != wb ? wa < wb : (a.x() != b.x() ? a.x() < b.x() : a.y() < b.y());
    });
    const auto linksOben = std::min_element(g.begin(), g.end(), [](QPointF a, QPointF b) {
        const double sa = a.x() + a.y(), sb = b.x() + b.y();
        return sa != sb ? sa < sb : a.y() < b.y();
    });
    // Rotating changes only the starting corner and keeps the clockwise sequence. Corners (10,
    // 10), (110, 10), (110, 60), (10, 60) have the sums 20, 120, 170 and 70, so (10, 10) comes
    // first.
    std::rotate(g.begin(), linksOben, g.end());
    return g;
}

Perspektive PerspektiveAus(const std::array<QPointF, 4>& ecken, double breite, double hoehe,
                           std::optional<QSize> bild) {
    // Comes first because it removes NaN, which would break the ordering that the sort in
    // EckenOrdnen relies on.
    InnerhalbPruefen(ecken, bild);
    const std::array<QPointF, 4> geordnet = EckenOrdnen(ecken);
    FormPruefen(geordnet);
    MassPruefen(breite, hoehe);
    return {geordnet, breite, hoehe};
}

Homographie HomographieAus(const Perspektive& p) {
    Homographie h;
    h.H = Loesen(p.Ecken, Ebenenecken(p.Breite, p.Hoehe));
    h.Zurueck = Umkehrung(h.H);
    return h;
}

Ebenenort InEbene(const Homographie& h, long double x, long double y) {
    // Eine Division je Stelle: sie kostet ein Vielfaches der Multiplikationen.
    const auto& m = h.H;
    const Lang k = 1 / (m[6] * x + m[7] * y + m[8]);
    return {(m[0] * x + m[1] * y + m[2]) * k, (m[3] * x + m[4] * y + m[5]) * k};
}

QPointF InsBild(const Homographie& h, long double u, long double v) {
    const auto& m = h.Zurueck;
    // The plane-to-image direction has its own denominator, which varies with the place and so
    // cannot be computed once for all.
    const Lang w = m[6] * u + m[7] * v + m[8];
    return QPointF(double((m[0] * u + m[1] * v + m[2]) / w),
                   double((m[3] * u + m[4] * v + m[5]) / w));
}

long double MassstabBei(const Homographie& h, long double x, long double y) {
    const auto& m = h.H;
    const Lang w = m[6] * x + m[7] * y + m[8];
    const Ebenenort o = InEbene(h, x, y);
    // Ableitungen von u und v nach den Pixeln; ihre Determinante ist die Flächenverzerrung.
    const Lang ux = (m[0] - o.u * m[6]) / w, uy = (m[1] - o.u * m[7]) / w;
    const Lang vx = (m[3] - o.v * m[6]) / w, vy = (m[4] - o.v * m[7]) / w;
    // v rises while image rows fall, so the determinant is normally negative and needs its
    // absolute value. For an undistorted view at 0.01 units per pixel it is -0.0001, and the root
    // gives 0.01 again.
    return std::sqrt(std::abs(ux * vy - uy * vx));
}

std::optional<Perspektive> PerspektiveLesen(const std::vector<TZusatzblock>& bloecke) {
    const std::optional<QByteArray> daten = ZusatzLesen(bloecke, kPerspektiveKennung);
    if (!daten || daten->size() != kBlocklaenge)
        return std::nullopt;
    const char* d = daten->constData();
    std::array<QPointF, 4> ecken;
    // A corner takes 16 bytes, x before y: corner 2 starts at byte 32 with its y at 40. The two
    // sides follow at 64 and 72.
    for (size_t i = 0; i < 4; ++i)
        ecken[i] = QPointF(LiesDouble(d + 16 * i), LiesDouble(d + 16 * i + 8));
    try {
        // The image size is not known here, so the upper bounds go unchecked.
        return PerspektiveAus(ecken, LiesDouble(d + 64), LiesDouble(d + 72), std::nullopt);
    } catch (const Fehler&) {
        return std::nullopt;
    }
}

void PerspektiveSchreiben(std::vector<TZusatzblock>& bloecke,
                          const std::optional<Perspektive>& perspektive) {
    if (!perspektive) {
        ZusatzSchreiben(bloecke, kPerspektiveKennung, std::nullopt);
        return;
    }
    // The order of writing must match the offsets in PerspektiveLesen.
    QByteArray daten;
    for (const QPointF& e : perspektive->Ecken) {
        SchreibDouble(daten, e.x());
        SchreibDouble(daten, e.y());
    }
    SchreibDouble(daten, perspektive->Breite);
    SchreibDouble(daten, perspektive->Hoehe);
    ZusatzSchreiben(bloecke, kPerspektiveKennung, daten);
}

void MassstabEintragen(TProjektEinstellungen& e, const Perspektive& p) {
    const Homographie h = HomographieAus(p);
    QPointF stelle(e.UrsprungX, e.UrsprungY);
    // Only when both coordinates are unset does the mean of the corners replace the origin.
    if (e.UrsprungX == KeinWert && e.UrsprungY == KeinWert)
        stelle = (p.Ecken[0] + p.Ecken[1] + p.Ecken[2] + p.Ecken[3]) / 4.0;
    e.Skalierung = float(MassstabBei(h, stelle.x(), stelle.y()));
    const QPointF lu = p.Ecken[3], ru = p.Ecken[2];
    e.BezugX1 = Runden(lu.x());
    e.BezugY1 = Runden(lu.y());
    e.BezugX2 = Runden(ru.x());
    e.BezugY2 = Runden(ru.y());
    // At least 1, so that a side shorter than half a pixel does not leave a reference length of 0.
    e.BezugslaengePixel = std::max(1, Runden(Abstand(lu, ru)));
    e.Bezugslaenge = float(p.Breite);
}

} // namespace kinovark
