/*
 * Draws one diagram either into the pixels of an image or as vectors through a painter. Both
 * ZeichneDiagramm functions first collect the series of the two axes, then set the scale from all
 * of them, and then hand over to Zeichne, which runs the same steps for both targets. Lines and
 * marks go through Flaeche, while texts go straight to the painter, so the two must belong to the
 * same target. The Zeichnung struct carries the scale, size and origin from step to step.
 */
#include "diagrams/Diagrammzeichnung.h"

#include "diagrams/Diagrammgroessen.h"
#include "diagrams/Diagrammschrift.h"
#include "diagrams/Ellipse.h"
#include "diagrams/Rasterung.h"
#include "model/Koerper.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <optional>

namespace kinovark {

namespace {

// An alpha of 32 out of 255 keeps the grid faint, so it can be drawn across ticks and labels
// without hiding them.
const QColor kGitterfarbe(0, 0, 0, 32);
const QColor kPunktfarbe(64, 63, 80, 255);
const QColor kPunktumriss(64, 63, 80, 200);
const QColor kKommentarpunktfarbe(255, 0, 0, 255);
const QColor kTrendkurvenfarbe(255, 0, 0, 255);

// Wohin Linien und Punktmarken gehen: in die Pixel eines Bildes oder als Vektoren an einen
// Maler (SVG, PDF). Die Lage ist in beiden Fällen dieselbe, ganze Zahlen sind Pixelmitten.
class Flaeche {
public:
    virtual ~Flaeche() = default;
    virtual void Linie(int x1, int y1, int x2, int y2, const QColor& farbe) = 0;
    virtual void Marke(int p, int q, bool kommentiert) = 0;
    // Die Marke eines weiteren Körpers in seiner Farbe.
    virtual void FarbigeMarke(int p, int q, const QColor& farbe) = 0;
};

class Pixelflaeche final : public Flaeche {
public:
    // The two usual stamps are computed once per drawing and then reused for each point. A
    // commented point has a red filling and a slightly stronger outline.
    explicit Pixelflaeche(QImage& bild)
        : feld_(bild), marke_(BerechneEllipsenstempel(4, 3, true, true, kPunktumriss, kPunktfarbe)),
          kommentarmarke_(
              BerechneEllipsenstempel(4, 3, true, true, kPunktfarbe, kKommentarpunktfarbe)) {}
    void Linie(int x1, int y1, int x2, int y2, const QColor& farbe) override {
        LinieGeglaettet(feld_, x1, y1, x2, y2, Mischfarbe(farbe));
    }
    void Marke(int p, int q, bool kommentiert) override {
        Stemple(feld_, p, q, kommentiert ? kommentarmarke_ : marke_);
    }
    void FarbigeMarke(int p, int q, const QColor& farbe) override {
        // One stamp per colour, computed at its first use: a body with hundreds of points costs
        // one computation. The key includes alpha, so colours that differ only in opacity get
        // separate stamps.
        auto stempel = farbmarken_.find(farbe.rgba());
        if (stempel == farbmarken_.end()) {
            QColor umriss = farbe;
            umriss.setAlpha(200);
            stempel =
                farbmarken_
                    .emplace(farbe.rgba(), BerechneEllipsenstempel(4, 3, true, true, umriss, farbe))
                    .first;
        }
        Stemple(feld_, p, q, stempel->second);
    }

private:
    Pixelfeld feld_;
    Ellipsenstempel marke_, kommentarmarke_;
    std::map<QRgb, Ellipsenstempel> farbmarken_;
};

class Vektorflaeche final : public Flaeche {
public:
    explicit Vektorflaeche(QPainter& maler) : maler_(maler) {}
    void Linie(int x1, int y1, int x2, int y2, const QColor& farbe) override {
        maler_.save();
        maler_.setPen(QPen(farbe, 1.0));
        // For a painter, whole numbers are the edges between pixels. Pixel 10 covers 10 to 11, so
        // its centre is 10.5; without the half, the vector drawing would sit half a pixel up and
        // to the left of the bitmap.
        maler_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        maler_.restore();
    }
    void Marke(int p, int q, bool kommentiert) override {
        maler_.save();
        maler_.setPen(QPen(kommentiert ? kPunktfarbe : kPunktumriss, 1.0));
        maler_.setBrush(kommentiert ? kKommentarpunktfarbe : kPunktfarbe);
        // The radii 4 and 3 match the stamps of Pixelflaeche and the margins checked before a mark
        // is drawn; change them together.
        maler_.drawEllipse(QPointF(p + 0.5, q + 0.5), 4.0, 3.0);
        maler_.restore();
    }
    void FarbigeMarke(int p, int q, const QColor& farbe) override {
        maler_.save();
        maler_.setPen(QPen(farbe, 1.0));
        maler_.setBrush(farbe);
        maler_.drawEllipse(QPointF(p + 0.5, q + 0.5), 4.0, 3.0);
        maler_.restore();
    }

private:
    QPainter& maler_;
};

// Alles, was die Schritte einer Zeichnung gemeinsam brauchen.
struct Zeichnung {
    // Only references are held here, so a Zeichnung must not outlive the call that builds it.
    // Zeichne fills the members by position, so their order matters.
    Flaeche& feld;
    QPainter& maler;
    const DiagrammSkalierung& s;
    int W, H;
    int x0, y0; // Spalte der Abszisse 0, Zeile der Ordinate 0
    QColor farbe;

    int Spalte(double wert) const { return DatenZuPixelX(s, W, static_cast<float>(wert)); }
    int Zeile(double wert) const { return DatenZuPixelY(s, H, static_cast<float>(wert)); }
};

// Lage eines Achsennamens: ohne Index, oder Buchstabe und tiefer gestellter Index.
struct Titellage {
    // yMitIndex replaces y when the name has an index. The index stands further right after a wide
    // letter, hence one x for names starting with v and one for all others.
    int x, y, yMitIndex;
    int xIndexV, xIndexA, yIndex;
};

// A name of one character is drawn whole. A longer one is split after the first: vx becomes a v in
// 13 points and an x in 10 points, placed at xIndexV and yIndex.
void ZeichneTitel(QPainter& maler, const QString& name, const Titellage& lage) {
    const bool mitIndex = name.size() > 1;
    maler.setFont(Diagrammschrift("Segoe UI", 13));
    TextInZelle(maler, lage.x, mitIndex ? lage.yMitIndex : lage.y, mitIndex ? name.left(1) : name);
    if (mitIndex) {
        maler.setFont(Diagrammschrift("Segoe UI", 10));
        const int x = name.front() == QLatin1Char('v') ? lage.xIndexV : lage.xIndexA;
        TextInZelle(maler, x, lage.yIndex, name.mid(1));
    }
}

void ZeichneAchsen(Zeichnung& z, const QString& ordinatenName, const QString& abszissenName) {
    const int W = z.W, H = z.H, x0 = z.x0, y0 = z.y0;
    // The shaft stops where the arrowhead begins. With W = 423 it runs from column 20 to 398, and
    // the closed triangle reaches its tip at 405; the name follows from 407.
    z.feld.Linie(20, y0, W - 25, y0, z.farbe);
    z.feld.Linie(W - 18, y0, W - 25, y0 - 3, z.farbe);
    z.feld.Linie(W - 25, y0 - 3, W - 25, y0 + 3, z.farbe);
    z.feld.Linie(W - 25, y0 + 3, W - 18, y0, z.farbe);
    ZeichneTitel(z.maler, abszissenName, {W - 16, y0 - 11, y0 - 10, W - 8, W - 6, y0 - 2});

    // The same arrow turned upwards: rows count from the top, so the tip at 23 lies above the base
    // at 30.
    z.feld.Linie(x0, 30, x0, H - 30, z.farbe);
    z.feld.Linie(x0, 23, x0 - 3, 30, z.farbe);
    z.feld.Linie(x0 - 3, 30, x0 + 3, 30, z.farbe);
    z.feld.Linie(x0 + 3, 30, x0, 23, z.farbe);
    ZeichneTitel(z.maler, ordinatenName, {x0 + 10, 9, 9, x0 + 18, x0 + 20, 17});
}

// Je Teilstrich: Strich, Beschriftung, dann die Gitterlinie darüber.
void ZeichneTeilung(Zeichnung& z) {
    const QColor gitter(kGitterfarbe);
    z.maler.setFont(Diagrammschrift("Segoe UI", 9));
    for (const Teilstrich& strich : AbszissenTeilung(z.s)) {
        const int p = z.Spalte(strich.Wert);
        // The tick is centred on the axis, the label starts just below it, and the grid line spans
        // the same rows as the ordinate axis.
        z.feld.Linie(p, z.y0 - 3, p, z.y0 + 4, z.farbe);
        TextInZelle(z.maler, p + 2, z.y0 + 4, strich.Text);
        z.feld.Linie(p, z.H - 30, p, 30, gitter);
    }
    for (const Teilstrich& strich : OrdinatenTeilung(z.s)) {
        const int q = z.Zeile(strich.Wert);
        z.feld.Linie(z.x0 - 3, q, z.x0 + 3, q, z.farbe);
        TextInZelle(z.maler, z.x0 + 5, q - 4, strich.Text);
        z.feld.Linie(20, q, z.W - 25, q, gitter);
    }
}

// Eine Marke je Punkt mit beiden Werten, nur wenn sie ganz ins Bild passt.
// Mit den Reihen anderer Körper trägt auch der gewählte seine Farbe, damit man sie unterscheidet.
void ZeichnePunkte(Zeichnung& z, const Projektdaten& projekt, const std::vector<float>& abszisse,
                   const std::vector<float>& ordinate, bool mitAnderen) {
    std::optional<QColor> eigeneFarbe;
    // Stays empty when the body is shown alone; its points then get the usual mark.
    if (mitAnderen)
        eigeneFarbe = QColor(QRgb(KoerperFarbe(projekt, projekt.GewaehlterKoerper)));
    for (size_t i = 0; i < abszisse.size(); ++i) {
        // Diagrammwerte turns every missing or non-finite value into exactly KeinWertF, so a plain
        // comparison is enough here.
        if (abszisse[i] == KeinWertF || ordinate[i] == KeinWertF) {
            continue;
        }
        const int p = DatenZuPixelX(z.s, z.W, abszisse[i]);
        const int q = DatenZuPixelY(z.s, z.H, ordinate[i]);
        // 4 and 3 are half the width and height of a mark. With W = 423, columns 4 to 419 are
        // accepted; points beyond are left out, not clipped.
        if (p - 4 < 0 || q - 3 < 0 || p + 4 > z.W || q + 3 > z.H) {
            continue;
        }
        // The series follow the order of Messpunkte, so i finds the point that belongs to the
        // value. A comment wins over the body's colour, so commented points stay recognisable
        // among several bodies.
        const bool kommentiert = !projekt.Messpunkte[i].Kommentar.isEmpty();
        if (eigeneFarbe && !kommentiert)
            z.feld.FarbigeMarke(p, q, *eigeneFarbe);
        else
            z.feld.Marke(p, q, kommentiert);
    }
}

// Die Reihen der übrigen Körper, unter denen des gewählten.
void ZeichneWeitereReihen(Zeichnung& z, const std::vector<Koerperreihe>& reihen) {
    for (const Koerperreihe& reihe : reihen) {
        for (size_t i = 0; i < reihe.Abszisse.size(); ++i) {
            // Both series of a body have the same length, so one index serves both.
            if (reihe.Abszisse[i] == KeinWertF || reihe.Ordinate[i] == KeinWertF)
                continue;
            const int p = DatenZuPixelX(z.s, z.W, reihe.Abszisse[i]);
            const int q = DatenZuPixelY(z.s, z.H, reihe.Ordinate[i]);
            if (p - 4 < 0 || q - 3 < 0 || p + 4 > z.W || q + 3 > z.H)
                continue;
            z.feld.FarbigeMarke(p, q, reihe.Farbe);
        }
    }
}

// Mit "Alle Körper zeigen" bestimmen alle Reihen die Teilung der Achsen.
DiagrammSkalierung SkalierungAllerReihen(std::vector<float> abszisse, std::vector<float> ordinate,
                                         const std::vector<Koerperreihe>& weitere, QSize groesse) {
    // The two vectors are copies. Appending to them widens the range for the scale, but the series
    // drawn later keep only the selected body's points. Both grow in the same order, so the pairs
    // stay aligned.
    for (const Koerperreihe& reihe : weitere) {
        abszisse.insert(abszisse.end(), reihe.Abszisse.begin(), reihe.Abszisse.end());
        ordinate.insert(ordinate.end(), reihe.Ordinate.begin(), reihe.Ordinate.end());
    }
    return BerechneSkalierung(abszisse, ordinate, groesse);
}

// Über die ganze Bildbreite, Ränder eingeschlossen: je Spalte ein Stück zur nächsten. Jeder
// Funktionswert dient als Ende des einen und Anfang des nächsten Stücks. Wo die Kurve keine
// Zahl ergibt, fehlt das Stück.
void ZeichneTrendkurve(Zeichnung& z, const Kurvenfunktion& f) {
    const QColor rot(kTrendkurvenfarbe);
    // Goes from a column to its data value on the abscissa and evaluates the curve there, so the
    // curve follows the scale and not the measured points.
    const auto wert = [&](int spalte) { return static_cast<float>(f(PixelZuDatenX(z.s, spalte))); };
    float y1 = wert(0);
    // With W = 423 this makes 424 pieces from 425 function values, the last at column 424. A NaN
    // at column 10 drops the pieces 9 to 10 and 10 to 11, and the curve resumes at 11.
    for (int i = 0; i <= z.W; ++i) {
        const float y2 = wert(i + 1);
        if (!std::isnan(y1) && !std::isnan(y2)) {
            z.feld.Linie(i, DatenZuPixelY(z.s, z.H, y1), i + 1, DatenZuPixelY(z.s, z.H, y2), rot);
        }
        y1 = y2;
    }
}

// Achsen, Teilung, Punkte und Kurve auf eine Fläche der Größe W × H; die Texte setzt `maler`.
void Zeichne(Flaeche& flaeche, QPainter& maler, int W, int H, const DiagrammSkalierung& skalierung,
             const Projektdaten& projekt, const std::vector<float>& abszisse,
             const std::vector<float>& ordinate, const std::vector<Koerperreihe>& weitere,
             const QString& ordinatenName, const QString& abszissenName, const QColor& farbe,
             const Kurvenfunktion& trendkurve) {
    // This pen is for the texts; lines and marks bring their own colours.
    maler.setPen(farbe);
    Zeichnung z{flaeche,
                maler,
                skalierung,
                W,
                H,
                DatenZuPixelX(skalierung, W, 0.0f),
                DatenZuPixelY(skalierung, H, 0.0f),
                farbe};
    // The order is the layering: later steps cover earlier ones, so the selected body lies above
    // the others. The trend curve comes last because its function may throw, and by then all the
    // rest is already drawn.
    ZeichneAchsen(z, ordinatenName, abszissenName);
    ZeichneTeilung(z);
    ZeichneWeitereReihen(z, weitere);
    ZeichnePunkte(z, projekt, abszisse, ordinate, !weitere.empty());
    // Calling an empty std::function would throw, and empty means that no curve is chosen.
    if (trendkurve) {
        ZeichneTrendkurve(z, trendkurve);
    }
}

} // namespace

void ZeichneDiagramm(QImage& bild, DiagrammSkalierung& skalierung, const Projektdaten& projekt,
                     const QString& ordinatenName, const QString& abszissenName,
                     const QColor& farbe, const Kurvenfunktion& trendkurve) {
    // All series are collected before the scale or the image is touched, so an exception up to
    // here leaves both as they were.
    const std::vector<float> abszisse =
        Diagrammwerte(projekt, AchsenindexAusName(projekt, abszissenName));
    const std::vector<float> ordinate =
        Diagrammwerte(projekt, AchsenindexAusName(projekt, ordinatenName));
    const std::vector<Koerperreihe> weitere =
        WeitereKoerperreihen(projekt, AchsenindexAusName(projekt, abszissenName),
                             AchsenindexAusName(projekt, ordinatenName));
    // Set even for an image without pixels, so the caller gets a scale that fits the current data.
    skalierung = SkalierungAllerReihen(abszisse, ordinate, weitere, bild.size());
    if (bild.isNull()) {
        return; // ein Bild ohne Pixel, etwa ein Fenster, das noch keine Größe hat
    }
    if (bild.format() != QImage::Format_ARGB32_Premultiplied) {
        bild.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    // Surface and painter are created only after the conversion, because it can replace the pixel
    // storage they draw into.
    Pixelflaeche flaeche(bild);
    QPainter maler(&bild);
    Zeichne(flaeche, maler, bild.width(), bild.height(), skalierung, projekt, abszisse, ordinate,
            weitere, ordinatenName, abszissenName, farbe, trendkurve);
}

void ZeichneDiagramm(QPainter& maler, QSize groesse, DiagrammSkalierung& skalierung,
                     const Projektdaten& projekt, const QString& ordinatenName,
                     const QString& abszissenName, const QColor& farbe,
                     const Kurvenfunktion& trendkurve) {
    const std::vector<float> abszisse =
        Diagrammwerte(projekt, AchsenindexAusName(projekt, abszissenName));
    const std::vector<float> ordinate =
        Diagrammwerte(projekt, AchsenindexAusName(projekt, ordinatenName));
    const std::vector<Koerperreihe> weitere =
        WeitereKoerperreihen(projekt, AchsenindexAusName(projekt, abszissenName),
                             AchsenindexAusName(projekt, ordinatenName));
    // As with the image, the scale is set before an empty size ends the call.
    skalierung = SkalierungAllerReihen(abszisse, ordinate, weitere, groesse);
    if (groesse.isEmpty()) {
        return;
    }
    Vektorflaeche flaeche(maler);
    // Drawing changes the pen, the font and the render hint; restore gives the caller's settings
    // back afterwards.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    Zeichne(flaeche, maler, groesse.width(), groesse.height(), skalierung, projekt, abszisse,
            ordinate, weitere, ordinatenName, abszissenName, farbe, trendkurve);
    maler.restore();
}

} // namespace kinovark
