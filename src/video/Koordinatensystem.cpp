/*
 * Draws a pair of axes with labelled ticks through a given origin onto a painter's device.
 * Skalenschritt chooses the tick spacing, BerechneSkalenteilung turns it into lists of ticks with
 * texts and text corners, and ZeichneKoordinatensystem paints these lists together with lines,
 * arrowheads and axis names. Between computing and painting sits a small cache for each thread,
 * ZuletztBerechnet. Computing and painting clamp the origin to the same limit, so ticks and axis
 * lines stay aligned.
 */
#include "video/Koordinatensystem.h"

#include "common/Zahlentext.h"
#include "video/Ueberlagerungen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kinovark {

namespace {

// Beschriftungen ragen höchstens so weit über ihren Strich hinaus; Striche weiter draußen
// sind unsichtbar und werden nicht erzeugt.
constexpr long double Sichtrand = 200.0L;

// Ursprünge jenseits davon liegen weit außerhalb jedes Videobildes; sie werden dorthin gerückt,
// damit alle Rechnungen mit Randabständen im Zahlbereich von int bleiben.
constexpr int Koordinatengrenze = 1 << 24;

// Die Schriftgrößen in Pixeln bei 96 dpi, damit sie nicht von der Auflösung des Bildes abhängen.
QFont Arial(int pixel, bool kursiv) {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(pixel);
    schrift.setItalic(kursiv);
    return schrift;
}

// Striche i = 1 … n bei ursprung + richtung · Round(i / (S / s)), nur die im sichtbaren Bereich
// [0, laenge] samt Rand.
struct Strichfolge {
    long double ursprung;
    int richtung;
    long double n;
    // S is the scale in length units per pixel and s the length units per tick, so neighbouring
    // ticks are s / S pixels apart.
    long double S, s;
};

template <typename Eintragen>
void FuerSichtbareStriche(const Strichfolge& f, int laenge, Eintragen eintragen) {
    // Written as a negation so that NaN ends here too, as do zero and negative counts.
    if (!(f.n >= 1.0L))
        return;
    // Sichtbar ist ursprung + richtung · i · s / S in [-Sichtrand, laenge + Sichtrand].
    const long double abstand = f.s / f.S;
    // Solves the position formula for i at both ends of the visible range. Since richtung is +1 or
    // -1, multiplying by it equals dividing by it; with -1 the two ends come out reversed, hence
    // the swap below.
    long double a = (-Sichtrand - f.ursprung) * f.richtung / abstand;
    long double b = (laenge + Sichtrand - f.ursprung) * f.richtung / abstand;
    if (a > b)
        std::swap(a, b);
    // Jumping straight to the visible section keeps the loop short even for a distant origin. With
    // ursprung 100, laenge 640, S = 0.05 and s = 1, ticks are 20 pixels apart, a is -15 and b is
    // 37. The limits 1 and n = 27 then apply, and the last tick lies at 640.
    const long double von = std::max(1.0L, std::floor(a));
    const long double bis = std::min(f.n, std::ceil(b));
    for (long double i = von; i <= bis; i += 1.0L) {
        // Each position is computed from i rather than by adding up distances, so rounding errors
        // do not accumulate along the axis.
        const long double lage = f.ursprung + f.richtung * std::nearbyint(i / (f.S / f.s));
        eintragen(static_cast<int>(lage), static_cast<long double>(f.richtung) * i);
    }
}

} // namespace

QFont Beschriftungsschrift() {
    return Arial(11, false);
}
QFont Achsennamenschrift() {
    return Arial(12, true);
}

float Skalenschritt(int bildbreite, float skalierung) {
    if (!std::isfinite(skalierung) || skalierung <= 0.0f)
        return 0.0f;
    const long double S = skalierung;
    // One unit is the step if it fits into half the image width, otherwise a tenth. At width 640,
    // S = 0.02 makes a unit 50 pixels long and gives 1; S = 0.001 makes it 1000 pixels long and
    // gives 0.1.
    float s = (bildbreite * 0.5L >= 1.0L / S) ? 1.0f : 0.1f;
    // With S = 0.5 a unit is only 2 pixels long, so s grows from 1 to 5 (10 pixels) and then to 25
    // (50 pixels).
    if (1.0L / S < 15.0L)
        while (s / S < 15.0L)
            s *= 5.0f; // endet spätestens, wenn s unendlich wird
    return std::isfinite(s) ? s : 0.0f;
}

Skalenteilung BerechneSkalenteilung(QSize bild, int x0, int y0, float skalierung) {
    Skalenteilung teilung;
    x0 = std::clamp(x0, -Koordinatengrenze, Koordinatengrenze);
    y0 = std::clamp(y0, -Koordinatengrenze, Koordinatengrenze);
    teilung.Schritt = Skalenschritt(bild.width(), skalierung);
    // The exact comparison is sound because Skalenschritt returns a literal 0 when no division is
    // possible. Both lists then stay empty.
    if (teilung.Schritt == 0.0f)
        return teilung;
    const long double S = skalierung;
    const long double s = teilung.Schritt;
    const long double W = bild.width(), H = bild.height();
    const QFontMetrics masse(Beschriftungsschrift());

    const auto beschriftung = [&](long double faktor) {
        const long double wert = faktor * s;
        return std::pair{Festkomma(wert, 5, 2), masse.horizontalAdvance(Festkomma(wert, 5, 1))};
    };
    const auto waagrecht = [&](int x, long double faktor) {
        auto [text, w] = beschriftung(faktor);
        teilung.Waagrecht.push_back({x, text, QPoint(x - Runden(w / 2.0L), y0 + 5)});
    };
    const auto senkrecht = [&](int y, long double faktor) {
        auto [text, w] = beschriftung(-faktor); // Bildzeilen zählen abwärts, y aufwärts
        teilung.Senkrecht.push_back({y, text, QPoint(x0 - w - 12, y - 6)});
    };
    const long double X0 = x0, Y0 = y0;
    // The count is the number of whole steps between the origin and the image edge. If the origin
    // lies beyond that edge the count is negative or zero, and this half of the axis gets no
    // ticks.
    FuerSichtbareStriche({X0, +1, std::trunc((W - X0) * S / s), S, s}, bild.width(), waagrecht);
    FuerSichtbareStriche({X0, -1, std::trunc(X0 * S / s), S, s}, bild.width(), waagrecht);
    // Upward ticks run with direction -1 and so pass negative factors; senkrecht negates them,
    // which labels the upper half positive.
    FuerSichtbareStriche({Y0, -1, std::trunc(Y0 * S / s), S, s}, bild.height(), senkrecht);
    FuerSichtbareStriche({Y0, +1, std::trunc((H - Y0) * S / s), S, s}, bild.height(), senkrecht);
    return teilung;
}

namespace {

void WaagrechteAchse(QPainter& maler, int W, int y0, const QColor& e, const QColor& l) {
    // The line is one pixel thick with an edge line on either side, and leaves one pixel free at
    // both ends of the image.
    maler.fillRect(1, y0, W - 2, 1, l);
    maler.fillRect(1, y0 - 1, W - 2, 1, e);
    maler.fillRect(1, y0 + 1, W - 2, 1, e);
}

void SenkrechteAchse(QPainter& maler, int H, int x0, const QColor& e, const QColor& l) {
    maler.fillRect(x0, 1, 1, H - 2, l);
    maler.fillRect(x0 - 1, 1, 1, H - 2, e);
    maler.fillRect(x0 + 1, 1, 1, H - 2, e);
}

void Pfeil(QPainter& maler, const QPolygon& dreieck, const QColor& e, const QColor& l) {
    maler.setPen(QPen(e, 1));
    maler.setBrush(l);
    maler.drawPolygon(dreieck);
}

void WaagrechteStriche(QPainter& maler, const Skalenteilung& teilung, int y0, const QColor& e,
                       const QColor& l) {
    maler.setFont(Beschriftungsschrift());
    for (const Skalenstrich& strich : teilung.Waagrecht) {
        // Nine pixels from y0 - 4 to y0 + 4, centred on the axis.
        maler.fillRect(strich.Position, y0 - 4, 1, 9, l);
        GepufferterTextMitRand(maler, strich.Textecke.x(), strich.Textecke.y(), e, l,
                               strich.Beschriftung);
    }
}

void SenkrechteStriche(QPainter& maler, const Skalenteilung& teilung, int x0, const QColor& e,
                       const QColor& l) {
    maler.setFont(Beschriftungsschrift());
    for (const Skalenstrich& strich : teilung.Senkrecht) {
        maler.fillRect(x0 - 4, strich.Position, 9, 1, l);
        GepufferterTextMitRand(maler, strich.Textecke.x(), strich.Textecke.y(), e, l,
                               strich.Beschriftung);
    }
}

void NameDerWaagrechten(QPainter& maler, int W, int y0, const QColor& e,
                        const QString& laengeneinheit) {
    maler.setFont(Achsennamenschrift());
    maler.setBrush(Qt::NoBrush);
    const QString einheit = QStringLiteral("in ") + laengeneinheit;
    GepufferterTextMitRand(maler, W - 11, y0 + 4, e, Videofarben::Weiss, QStringLiteral("x"));
    // The unit is placed by its measured width so that it ends 4 pixels before the right edge,
    // however long the text is.
    GepufferterTextMitRand(maler, W - 4 - maler.fontMetrics().horizontalAdvance(einheit), y0 + 17,
                           e, Videofarben::Weiss, einheit);
}

void NameDerSenkrechten(QPainter& maler, int x0, const QColor& e, const QString& laengeneinheit) {
    maler.setFont(Achsennamenschrift());
    maler.setBrush(Qt::NoBrush);
    GepufferterTextMitRand(maler, x0 + 7, 4, e, Videofarben::Weiss,
                           QStringLiteral("y in ") + laengeneinheit);
}

// Die Teilung der kalibrierten Achsen ist bei jeder Auffrischung dieselbe; ihre Texte und
// Breiten neu zu bestimmen kostete mehr als das Zeichnen. Zwei Plätze: die Achsen und die
// Vorschau, die der Maus folgt.
const Skalenteilung& ZuletztBerechnet(QSize bild, int x0, int y0, float skalierung) {
    struct Eintrag {
        QSize bild;
        int x0 = 0, y0 = 0;
        uint32_t skalierung = 0; // Bitmuster, damit auch NaN einen Eintrag trifft
        Skalenteilung teilung;
        bool gueltig = false;
    };
    thread_local std::array<Eintrag, 2> plaetze;
    thread_local std::size_t naechster = 0;
    // Comparing floats would never find a NaN again, as NaN is unequal to itself; equal bits do
    // match.
    const auto bits = std::bit_cast<uint32_t>(skalierung);
    for (const Eintrag& e : plaetze)
        if (e.gueltig && e.bild == bild && e.x0 == x0 && e.y0 == y0 && e.skalierung == bits)
            return e.teilung;
    // The slots are overwritten in turn, and a hit does not change which one is next. The returned
    // reference therefore holds only until a later miss in the same thread reuses its slot.
    Eintrag& neu = plaetze[naechster];
    naechster = (naechster + 1) % plaetze.size();
    neu = {bild, x0, y0, bits, BerechneSkalenteilung(bild, x0, y0, skalierung), true};
    return neu.teilung;
}

} // namespace

void ZeichneKoordinatensystem(QPainter& maler, int x0, int y0, const QColor& e, const QColor& l,
                              float skalierung, const QString& laengeneinheit) {
    const QSize bild(maler.device()->width(), maler.device()->height());
    // The lookup uses the unclamped origin as its key, and BerechneSkalenteilung clamps for
    // itself. The clamping below repeats this for the lines and arrowheads drawn here.
    const Skalenteilung& teilung = ZuletztBerechnet(bild, x0, y0, skalierung);
    x0 = std::clamp(x0, -Koordinatengrenze, Koordinatengrenze);
    y0 = std::clamp(y0, -Koordinatengrenze, Koordinatengrenze);
    const int W = bild.width(), H = bild.height();

    maler.save();
    // Without smoothing, the one-pixel lines and the small arrowheads stay sharp.
    maler.setRenderHint(QPainter::Antialiasing, false);
    WaagrechteAchse(maler, W, y0, e, l);
    // Ticks follow their axis line so that they cross its edge lines instead of being cut by them.
    WaagrechteStriche(maler, teilung, y0, e, l);
    Pfeil(maler, QPolygon({QPoint(W - 2, y0), QPoint(W - 6, y0 - 4), QPoint(W - 6, y0 + 4)}), e, l);
    NameDerWaagrechten(maler, W, y0, e, laengeneinheit);
    SenkrechteAchse(maler, H, x0, e, l);
    SenkrechteStriche(maler, teilung, x0, e, l);
    Pfeil(maler, QPolygon({QPoint(x0, 1), QPoint(x0 - 4, 5), QPoint(x0 + 4, 5)}), e, l);
    NameDerSenkrechten(maler, x0, e, laengeneinheit);
    maler.restore();
}

} // namespace kinovark
