/*
 * Draws the diagram of a view, finds the measured point under the mouse and paints the crosshair
 * with its reading and the hit circle on top. ZeichneAnsichtsdiagramm hands the scaling to the
 * drawing code to be filled; hit test and reading only read it to convert between values and
 * pixels. They therefore need a preceding drawing and an image of the same size.
 */
#include "diagrams/Diagrammansicht.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "diagrams/Diagrammgroessen.h"
#include "diagrams/Diagrammschrift.h"
#include "diagrams/Diagrammzeichnung.h"
#include "diagrams/Hervorhebung.h"
#include "trend/Trendmodell.h"

#include <QPainter>
#include <cmath>

namespace kinovark {

namespace {
bool GueltigeAchsen(const QStringList& groessen, Achsen achsen) {
    const auto gueltig = [&](int32_t index) { return index >= 0 && index < groessen.size(); };
    return gueltig(achsen.Abszisse) && gueltig(achsen.Ordinate);
}
} // namespace

void ZeichneAnsichtsdiagramm(QImage& bild, QSize groesse, DiagrammSkalierung& skalierung,
                             const Projektdaten& projekt, Achsen achsen, Trendmodell modell,
                             const TMesspunktauswahl& auswahl) {
    // The buffer is replaced only when size or format differ, so repeated redraws reuse it.
    if (bild.size() != groesse || bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    const QStringList groessen = Achsengroessen(projekt);
    // An empty size gives a null image and ends here too; the scaling then keeps the values of the
    // previous drawing.
    if (projekt.Messpunkte.empty() || bild.isNull() || !GueltigeAchsen(groessen, achsen))
        return;
    // The chosen model goes into a copy, so the curve uses the stored parameters while the project
    // stays unchanged.
    TDiagrammEinstellungen kurve = projekt.Diagramm;
    kurve.Trendkurve = static_cast<int32_t>(modell);
    try {
        ZeichneDiagramm(bild, skalierung, projekt, groessen[achsen.Ordinate],
                        groessen[achsen.Abszisse], Qt::black, TrendfunktionAus(kurve));
    } catch (const Fehler&) {
        // Ein Parameter, der keine Zahl ist, nimmt nur die Kurve weg; Punkte und Achsen stehen
        // schon, und bei jeder Mausbewegung eine Meldung zu zeigen, hülfe niemandem.
    }
    if (auswahl.MesspunktHervorgehoben)
        ZeichneHervorhebung(bild, projekt.Messpunkte, auswahl.AusgewaehlterMesspunkt,
                            QPoint(auswahl.HervorhebungX, auswahl.HervorhebungY));
}

std::optional<Treffer> PunktTreffen(const Projektdaten& projekt, Achsen achsen,
                                    const DiagrammSkalierung& s, QSize bild, QPoint maus,
                                    float toleranz) {
    if (!GueltigeAchsen(Achsengroessen(projekt), achsen))
        return std::nullopt;
    const std::vector<float> u = Diagrammwerte(projekt, achsen.Abszisse);
    const std::vector<float> w = Diagrammwerte(projekt, achsen.Ordinate);
    std::optional<Treffer> treffer;
    for (size_t i = 0; i < u.size(); ++i) {
        // Without this check such a point could be hit at the image border, because the pixel
        // conversion clamps values beyond the image.
        if (u[i] == KeinWertF || w[i] == KeinWertF)
            continue;
        const QPoint lage(DatenZuPixelX(s, bild.width(), u[i]),
                          DatenZuPixelY(s, bild.height(), w[i]));
        const float dx = float(lage.x() - maus.x());
        const float dy = float(lage.y() - maus.y());
        // The loop runs on after a hit, so a later point replaces an earlier one even if it lies
        // farther away. With a tolerance of 5, offsets 3 and 4 give exactly 5 and count; 4 and 4
        // give 5.66 and do not.
        if (std::sqrt(dx * dx + dy * dy) <= toleranz)
            treffer = Treffer{int32_t(i), lage};
    }
    return treffer;
}

QPoint AblesungsLage(int bildbreite, QPoint maus) {
    // At width 400, x = 199 starts the text at 204, while x = 200 starts it at 145, away from the
    // right edge.
    const bool linkeHaelfte = maus.x() < bildbreite / 2.0;
    return QPoint(linkeHaelfte ? maus.x() + 5 : maus.x() - 55, maus.y() + 5);
}

void ZeichneFadenkreuz(QImage& bild, const DiagrammSkalierung& s, QPoint maus) {
    QPainter maler(&bild);
    maler.setPen(QColor(0, 255, 0, 96));
    // Der letzte Punkt einer Linie bleibt ungezeichnet.
    if (bild.width() > 0)
        maler.drawLine(0, maus.y(), bild.width() - 1, maus.y());
    if (bild.height() > 0)
        maler.drawLine(maus.x(), 0, maus.x(), bild.height() - 1);

    const QString text =
        QLatin1Char('(') + Festkomma(PixelZuDatenX(s, maus.x()), 3, 2) + QStringLiteral(" / ") +
        Festkomma(PixelZuDatenY(s, bild.height(), maus.y()), 3, 2) + QLatin1Char(')');
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.setFont(Diagrammschrift("Segoe UI", 10));
    maler.setPen(QColor(255, 0, 0, 176));
    const QPoint lage = AblesungsLage(bild.width(), maus);
    TextInZelle(maler, lage.x(), lage.y(), text);
}

void ZeichneTrefferkreis(QImage& bild, QPoint lage) {
    QPainter maler(&bild);
    maler.setPen(Qt::red);
    maler.setBrush(QColor(245, 245, 245));
    // Both corners belong to the QRect, so the box is 11 by 11 pixels with lage in its centre.
    maler.drawEllipse(QRect(lage - QPoint(5, 5), lage + QPoint(5, 5)));
}

} // namespace kinovark
