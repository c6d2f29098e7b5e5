#include "video/Videobildkomposition.h"

#include "model/Koerper.h"
#include "model/Perspektive.h"
#include "video/Koordinatensystem.h"
#include "video/Pfeile.h"
#include "video/Ueberlagerungen.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace kinovark {

namespace {

bool IstGesetzt(int32_t a, int32_t b) {
    return a != KeinWert && b != KeinWert;
}

// Kopiert das Einzelbild ohne neuen Speicher, wenn es schon das Format des Ziels hat.
void KopiereEinzelbild(QImage& ziel, const QImage& einzelbild) {
    if (ziel.size() != einzelbild.size() || ziel.format() != QImage::Format_RGB32)
        ziel = QImage(einzelbild.size(), QImage::Format_RGB32);
    const auto f = einzelbild.format();
    if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
        f == QImage::Format_ARGB32_Premultiplied) {
        const auto zeilenlaenge =
            static_cast<std::size_t>(std::min(ziel.bytesPerLine(), einzelbild.bytesPerLine()));
        for (int zeile = 0; zeile < ziel.height(); ++zeile)
            std::memcpy(ziel.scanLine(zeile), einzelbild.constScanLine(zeile), zeilenlaenge);
        return;
    }
    QPainter maler(&ziel);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(0, 0, einzelbild);
}

void Rahmen(QPainter& maler, int w, int h) {
    maler.fillRect(0, 0, w, 1, Videofarben::Rahmenfarbe);
    maler.fillRect(0, h - 1, w, 1, Videofarben::Rahmenfarbe);
    maler.fillRect(0, 0, 1, h, Videofarben::Rahmenfarbe);
    maler.fillRect(w - 1, 0, 1, h, Videofarben::Rahmenfarbe);
}

void MarkierterPunkt(QPainter& maler, const TProjektEinstellungen& e,
                     const std::vector<TMesspunkt>& messpunkte) {
    const int32_t k = e.MarkierterMesspunkt;
    if (!e.MesspunktMarkiert || k < 0 || static_cast<std::size_t>(k) >= messpunkte.size())
        return;
    const TMesspunkt& p = messpunkte[static_cast<std::size_t>(k)];
    ZeichneKreis(maler, p.PixelX, p.PixelY, 10, Pinselart::Leer, 5, Videofarben::Hellgruen,
                 Videofarben::Hellgruen);
}

// Scheiben in der Farbe eines Körpers; der erste Körper behält die gewohnten weißen.
void ZeichneScheiben(QPainter& maler, const std::vector<TMesspunkt>& punkte, uint32_t farbe) {
    if (farbe == kKoerperfarben[0])
        ZeichneMesspunkte(maler, punkte);
    else
        ZeichneMesspunkte(maler, punkte, QColor(QRgb(farbe)));
}

// Erst die übrigen Körper in ihren Farben, dann der gewählte obenauf.
void ZeichneKoerper(QPainter& maler, const Projektdaten& projekt) {
    for (int k = 0; k < int(projekt.Koerper.size()); ++k)
        if (k != projekt.GewaehlterKoerper)
            ZeichneScheiben(maler, projekt.Koerper[size_t(k)].Punkte,
                            projekt.Koerper[size_t(k)].Farbe);
    ZeichneScheiben(maler, projekt.Messpunkte, KoerperFarbe(projekt, projekt.GewaehlterKoerper));
}

// Eine Gerade der Ebene von (u1, v1) nach (u2, v2) im Bild. Geraden bleiben unter der
// Homographie Geraden; ein Stück, dessen Enden hinter dem Horizont liegen, entfällt.
void Ebenenlinie(QPainter& maler, const Homographie& h, QPointF von, QPointF nach) {
    const auto vorDemHorizont = [&](QPointF p) {
        const auto& m = h.Zurueck;
        return m[6] * p.x() + m[7] * p.y() + m[8] > 0;
    };
    if (!vorDemHorizont(von) || !vorDemHorizont(nach))
        return;
    maler.drawLine(InsBild(h, von.x(), von.y()), InsBild(h, nach.x(), nach.y()));
}

// Das Rechteck der Entzerrung (hellgrün) und ein Gitter in Zehnteln seiner Seiten, eine
// Rechteckgröße über jede Seite hinaus verlängert (weiß, halb durchsichtig): liegt das Gitter
// auf den Linien des Bodens oder Tisches, passt die Entzerrung.
void Entzerrungsgitter(QPainter& maler, const Perspektive& p) {
    const Homographie h = HomographieAus(p);
    const double b = p.Breite, hh = p.Hoehe;
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(255, 255, 255, 110), 1));
    for (int i = -10; i <= 20; ++i) {
        Ebenenlinie(maler, h, {i * b / 10, -hh}, {i * b / 10, 2 * hh});
        Ebenenlinie(maler, h, {-b, i * hh / 10}, {2 * b, i * hh / 10});
    }
    // Das Rechteck ohne Glättung: rein hellgrün, wo der Benutzer die Ecken gesetzt hat.
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(QPen(Videofarben::Hellgruen, 2));
    maler.drawPolygon(p.Ecken.data(), 4);
}

// Die Achsen der entzerrten Ebene durch den Ursprung, entlang der Seiten des Rechtecks und so
// weit wie das Gitter: ein Band hell in der Mitte mit dunklen Rändern wie die geraden Achsen.
// Ihre Teilung zeigt das Gitter; die Namen stehen dort, wo die Achsen das Rechteck verlassen.
void Ebenenachsen(QPainter& maler, const Perspektive& p, QPoint ursprung, const QString& einheit) {
    const Homographie h = HomographieAus(p);
    const Ebenenort o = InEbene(h, ursprung.x(), ursprung.y());
    const double b = p.Breite, hh = p.Hoehe;
    const QPointF xVon(-b, double(o.v)), xBis(2 * b, double(o.v));
    const QPointF yVon(double(o.u), -hh), yBis(double(o.u), 2 * hh);
    for (const auto& [farbe, breite] :
         {std::pair(Videofarben::Schwarz, 3), {Videofarben::Weiss, 1}}) {
        maler.setPen(QPen(farbe, breite));
        Ebenenlinie(maler, h, xVon, xBis);
        Ebenenlinie(maler, h, yVon, yBis);
    }
    maler.setFont(Achsennamenschrift());
    const QPoint xName = InsBild(h, b, o.v).toPoint() + QPoint(4, 4);
    const QPoint yName = InsBild(h, o.u, hh).toPoint() + QPoint(7, -16);
    TextMitRand(maler, xName.x(), xName.y(), Videofarben::Schwarz, Videofarben::Weiss,
                QStringLiteral("x in ") + einheit);
    TextMitRand(maler, yName.x(), yName.y(), Videofarben::Schwarz, Videofarben::Weiss,
                QStringLiteral("y in ") + einheit);
}

} // namespace

void ZeichneUeberlagerungen(QImage& bild, const Projektdaten& projekt) {
    if (bild.isNull())
        return;
    const TProjektEinstellungen& e = projekt.Einstellungen;
    QPainter maler(&bild);
    Rahmen(maler, bild.width(), bild.height());
    if (const std::optional<Perspektive> p = PerspektiveLesen(projekt.Zusatzdaten))
        Entzerrungsgitter(maler, *p);
    ZeichneAchsen(maler, projekt);
    if (e.AlleMesspunkteZeigen)
        ZeichneKoerper(maler, projekt);
    const Pfeiloptionen pfeile = PfeileLesen(projekt.Zusatzdaten);
    if (pfeile.Geschwindigkeit || pfeile.Beschleunigung)
        ZeichnePfeile(maler, projekt, pfeile, PunkteMitPfeil(projekt, e.Videozeit), bild.width());
    MarkierterPunkt(maler, e, projekt.Messpunkte);
}

void ZeichneAchsen(QPainter& maler, const Projektdaten& projekt) {
    const TProjektEinstellungen& e = projekt.Einstellungen;
    if (!IstGesetzt(e.UrsprungX, e.UrsprungY))
        return;
    if (const std::optional<Perspektive> p = PerspektiveLesen(projekt.Zusatzdaten))
        Ebenenachsen(maler, *p, QPoint(e.UrsprungX, e.UrsprungY), e.Laengeneinheit);
    else
        ZeichneKoordinatensystem(maler, e.UrsprungX, e.UrsprungY, Videofarben::Schwarz,
                                 Videofarben::Weiss, e.Skalierung, e.Laengeneinheit);
}

void Videobildkomposition(QImage& ziel, const QImage& einzelbild, const Projektdaten& projekt) {
    if (einzelbild.isNull()) {
        ziel = QImage();
        return;
    }
    KopiereEinzelbild(ziel, einzelbild);
    ZeichneUeberlagerungen(ziel, projekt);
}

void ZeichneMausRueckmeldung(QImage& bild, const Projektdaten& projekt, int x, int y) {
    if (bild.isNull())
        return;
    const TProjektEinstellungen& e = projekt.Einstellungen;
    switch (projekt.Modus) {
    case Klickmodus::UrsprungSetzen:
    case Klickmodus::UrsprungSchritt2: {
        QPainter maler(&bild);
        ZeichneKoordinatensystem(maler, x, y, Videofarben::Schwarz, Videofarben::Hellgruen,
                                 e.Skalierung, e.Laengeneinheit);
        break;
    }
    case Klickmodus::SkalierungSetzen:
    case Klickmodus::SkalierungSchritt1:
        if (IstGesetzt(e.BezugX1, e.BezugY1)) {
            QPainter maler(&bild);
            ZeichneBezugslinie(maler, e.BezugX1, e.BezugY1, x, y);
        }
        break;
    default:
        break;
    }
}

void ZeichneEckenRueckmeldung(QImage& bild, const std::vector<QPoint>& ecken, int x, int y) {
    if (bild.isNull())
        return;
    QPainter maler(&bild);
    std::vector<QPoint> linie = ecken;
    linie.emplace_back(x, y);
    maler.setPen(QPen(Videofarben::Hellgruen, 1));
    maler.drawPolyline(linie.data(), int(linie.size()));
    for (const QPoint& e : ecken)
        ZeichneKreis(maler, e.x(), e.y(), 4, Pinselart::Leer, 2, Videofarben::Hellgruen,
                     Videofarben::Hellgruen);
}

void ZeichneSofortmarke(QImage& bild, int x, int y) {
    if (bild.isNull())
        return;
    QPainter maler(&bild);
    ZeichneKreis(maler, x, y, 3, Pinselart::Voll, 1, Videofarben::Schwarz, Videofarben::Weiss);
}

} // namespace kinovark
