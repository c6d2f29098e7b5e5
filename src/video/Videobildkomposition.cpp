#include "video/Videobildkomposition.h"

#include "model/Koerper.h"
#include "video/Koordinatensystem.h"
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

// Erst die übrigen Körper in ihren Farben, dann der gewählte obenauf; der erste Körper in den
// gewohnten weißen Scheiben.
void ZeichneKoerper(QPainter& maler, const Projektdaten& projekt) {
    const auto farbe = [](uint32_t rgb) {
        return rgb == kKoerperfarben[0] ? Videofarben::Weiss : QColor(QRgb(rgb));
    };
    for (int k = 0; k < int(projekt.Koerper.size()); ++k)
        if (k != projekt.GewaehlterKoerper && !projekt.Koerper[size_t(k)].Punkte.empty())
            ZeichneMesspunkte(maler, projekt.Koerper[size_t(k)].Punkte,
                              farbe(projekt.Koerper[size_t(k)].Farbe));
    if (projekt.Messpunkte.empty())
        return;
    if (projekt.GewaehlterKoerper == kSchwerpunkt)
        ZeichneMesspunkte(maler, projekt.Messpunkte, QColor(QRgb(kSchwerpunktfarbe)));
    else if (projekt.Koerper.empty() ||
             projekt.Koerper[size_t(projekt.GewaehlterKoerper)].Farbe == kKoerperfarben[0])
        ZeichneMesspunkte(maler, projekt.Messpunkte);
    else
        ZeichneMesspunkte(maler, projekt.Messpunkte,
                          farbe(projekt.Koerper[size_t(projekt.GewaehlterKoerper)].Farbe));
}

} // namespace

void ZeichneUeberlagerungen(QImage& bild, const Projektdaten& projekt) {
    if (bild.isNull())
        return;
    const TProjektEinstellungen& e = projekt.Einstellungen;
    QPainter maler(&bild);
    Rahmen(maler, bild.width(), bild.height());
    if (IstGesetzt(e.UrsprungX, e.UrsprungY))
        ZeichneKoordinatensystem(maler, e.UrsprungX, e.UrsprungY, Videofarben::Schwarz,
                                 Videofarben::Weiss, e.Skalierung, e.Laengeneinheit);
    if (e.AlleMesspunkteZeigen)
        ZeichneKoerper(maler, projekt);
    MarkierterPunkt(maler, e, projekt.Messpunkte);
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

void ZeichneSofortmarke(QImage& bild, int x, int y) {
    if (bild.isNull())
        return;
    QPainter maler(&bild);
    ZeichneKreis(maler, x, y, 3, Pinselart::Voll, 1, Videofarben::Schwarz, Videofarben::Weiss);
}

} // namespace kinovark
