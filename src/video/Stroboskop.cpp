/*
 * Builds a stroboscopic picture: the frame at the first measured point is the background, and
 * soft-edged discs cut from the frames of the selected points are laid over it. Axes and arrows
 * stay out of that raster and are drawn only on output, so a PDF can hold them as vectors while a
 * PNG has them painted into its pixels. Creating the whole picture checks the arrows first, then
 * opens the video, composes the raster and writes it.
 */
#include "video/Stroboskop.h"

#include "common/DateiSchreiben.h"
#include "common/Fehler.h"
#include "model/Feinwerte.h"
#include "model/Pfeiloptionen.h"
#include "model/Videosuche.h"
#include "model/Zeitlupe.h"
#include "video/Pfeile.h"
#include "video/Videobildkomposition.h"
#include "video/Videoquelle.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace kinovark {

namespace {

// Legt die Scheibe um `mitte` aus `bild` über `ziel`, mit linear auslaufendem Rand.
void ScheibeEinlegen(QImage& ziel, const QImage& bild, QPointF mitte, double radius) {
    // With radius 20 the rim is 5 pixels wide: up to distance 15 the disc covers fully, at 17
    // alpha is 0.6, and from 20 on the target stays as it is.
    const double rand = std::max(2.0, radius / 4);
    // The box is clipped to the target. For a disc wholly outside, the upper bound falls below the
    // lower one and the loops do not run: centre x = -50 with radius 20 gives 0 to -30.
    const int links = std::max(0, int(std::floor(mitte.x() - radius)));
    const int rechts = std::min(ziel.width() - 1, int(std::ceil(mitte.x() + radius)));
    const int oben = std::max(0, int(std::floor(mitte.y() - radius)));
    const int unten = std::min(ziel.height() - 1, int(std::ceil(mitte.y() + radius)));
    for (int y = oben; y <= unten; ++y) {
        auto* z = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        // Reading rows as QRgb needs 32-bit pixels in both images, and the bounds come from the
        // target alone, so both must have the same size. StroboskopRaster ensures both before
        // calling.
        const auto* q = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = links; x <= rechts; ++x) {
            const double abstand = std::hypot(x - mitte.x(), y - mitte.y());
            const double alpha = std::clamp((radius - abstand) / rand, 0.0, 1.0);
            if (alpha <= 0)
                continue;
            const auto mische = [alpha](int a, int b) {
                return int(std::lround(a + (b - a) * alpha));
            };
            z[x] = qRgb(mische(qRed(z[x]), qRed(q[x])), mische(qGreen(z[x]), qGreen(q[x])),
                        mische(qBlue(z[x]), qBlue(q[x])));
        }
    }
}

// Die Maßstäbe und Komponenten, wie das Projekt sie für das Videobild hat; welche Pfeile,
// sagt der Auftrag.
Pfeiloptionen PfeileDes(const Projektdaten& projekt, const Stroboskopauftrag& auftrag) {
    Pfeiloptionen pfeile = PfeileLesen(projekt.Zusatzdaten);
    pfeile.Geschwindigkeit = auftrag.Geschwindigkeit;
    pfeile.Beschleunigung = auftrag.Beschleunigung;
    return pfeile;
}

void PdfSchreiben(const QImage& raster, const Projektdaten& projekt,
                  const Stroboskopauftrag& auftrag, const QString& ausgabe) {
    // 150 Punkte je Zoll: ein 640 Pixel breites Bild wird gut 10 cm breit.
    constexpr int aufloesung = 150;
    QPdfWriter pdf(ausgabe);
    pdf.setResolution(aufloesung);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The page is sized so that one raster pixel is one unit of the writer: 640 pixels become 640
    // * 25.4 / 150, about 108.4 mm. The overlays can therefore use the same pixel coordinates as
    // in the PNG.
    pdf.setPageSize(
        QPageSize(QSizeF(raster.width() * 25.4 / aufloesung, raster.height() * 25.4 / aufloesung),
                  QPageSize::Millimeter));
    QPainter maler;
    if (!maler.begin(&pdf))
        throw Fehler(
            MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), ausgabe));
    maler.drawImage(QPointF(0, 0), raster);
    ZeichneStroboskopUeberlagerungen(maler, projekt, auftrag, raster.width());
    maler.end();
}

} // namespace

std::vector<int> StroboskopPunkte(const Projektdaten& projekt, int jedes) {
    std::vector<int> indizes;
    // A step below 1 counts as 1, since a step of 0 would never end the loop. Seven points with
    // step 3 give 0, 3 and 6.
    for (size_t i = 0; i < projekt.Messpunkte.size(); i += size_t(std::max(1, jedes)))
        indizes.push_back(int(i));
    return indizes;
}

QImage StroboskopRaster(const Projektdaten& projekt, const Stroboskopauftrag& auftrag,
                        const std::function<QImage(int32_t)>& bildBei,
                        const Fortschritt& fortschritt) {
    if (projekt.Messpunkte.empty())
        throw Fehler(QStringLiteral("Für ein Stroboskopbild braucht das Projekt Messpunkte."));
    // The negated comparison also rejects a radius that is NaN, which a plain "<= 0" would let
    // through.
    if (auftrag.Jedes < 1 || !(auftrag.Radius > 0))
        throw Fehler(QStringLiteral("Jedes K-te Bild braucht K ab 1 und einen Radius über 0."));
    const auto einzelbild = [&](int32_t t) {
        QImage bild = bildBei(t);
        if (bild.isNull())
            throw Fehler(MitPlatzhalter(QStringLiteral("Das Bild bei %s ms fehlt im Video."),
                                        QString::number(t)));
        return bild.convertToFormat(QImage::Format_RGB32);
    };
    QImage raster = einzelbild(projekt.Messpunkte.front().t);
    const Feinwerte fein = FeinwerteLesen(projekt);
    const std::vector<int> indizes = StroboskopPunkte(projekt, auftrag.Jedes);
    for (size_t n = 0; n < indizes.size(); ++n) {
        // Reported before each point is processed, so four points give 0, 0.25, 0.5 and 0.75; the
        // value 1 is not reported here.
        FortschrittMelden(fortschritt, double(n) / indizes.size());
        const TMesspunkt& p = projekt.Messpunkte[size_t(indizes[n])];
        // The first index is always 0, whose frame is already the background, so it is not fetched
        // again. Later discs are blended over earlier ones where they overlap.
        const QImage bild = n == 0 ? raster.copy() : einzelbild(p.t);
        // A frame of another size is left out: its rows could end before the columns and lines
        // that the disc reads.
        if (bild.size() == raster.size())
            ScheibeEinlegen(raster, bild, Bildstelle(p, fein), auftrag.Radius);
    }
    return raster;
}

void ZeichneStroboskopUeberlagerungen(QPainter& maler, const Projektdaten& projekt,
                                      const Stroboskopauftrag& auftrag, int bildbreite) {
    ZeichneAchsen(maler, projekt);
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung)
        ZeichnePfeile(maler, projekt, PfeileDes(projekt, auftrag),
                      StroboskopPunkte(projekt, auftrag.Jedes), bildbreite);
}

void StroboskopSchreiben(const QImage& raster, const Projektdaten& projekt,
                         const Stroboskopauftrag& auftrag, const QString& ausgabe) {
    // Checked before either format is written, so an uncalibrated project with arrows requested
    // throws without creating an output file.
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung)
        PfeileMoeglichPruefen(projekt);
    const QString endung = QFileInfo(ausgabe).suffix().toLower();
    if (endung == QLatin1String("pdf")) {
        PdfSchreiben(raster, projekt, auftrag, ausgabe);
        return;
    }
    if (endung != QLatin1String("png"))
        throw Fehler(MitPlatzhalter(
            QStringLiteral("Ein Stroboskopbild wird PNG oder PDF, nicht %s"), ausgabe));
    // Shares its pixels with the raster until the painter detaches it, so the caller's raster
    // stays free of overlays.
    QImage bild = raster;
    {
        // The inner block ends the painter before the image is encoded.
        QPainter maler(&bild);
        ZeichneStroboskopUeberlagerungen(maler, projekt, auftrag, bild.width());
    }
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    DateiSicherSchreiben(ausgabe, png);
}

QString VideoDesProjekts(const Projektdaten& projekt) {
    const QString& gespeichert = projekt.Video.VideoDatei;
    const QString daneben = PfadNebenProjektdatei(projekt.Projektdatei, gespeichert);
    // The neighbouring file is chosen only if the stored path does not exist and the neighbour
    // does. If both are absent the stored path is returned, and opening is attempted with that
    // one.
    return QFile::exists(gespeichert) || !QFile::exists(daneben) ? gespeichert : daneben;
}

void ProjektvideoOeffnen(Videoquelle& quelle, const Projektdaten& projekt) {
    quelle.VideoAktivieren();
    const QString pfad = VideoDesProjekts(projekt);
    try {
        quelle.VideoOeffnen(pfad);
    } catch (const Fehler& fehler) {
        throw Fehler(QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden. ") +
                     fehler.text());
    }
    quelle.ZeitfaktorSetzen(Zeitlupenfaktor(projekt));
}

void StroboskopbildErstellen(const Projektdaten& projekt, const Stroboskopauftrag& auftrag,
                             const QString& ausgabe, const Fortschritt& fortschritt) {
    // Tested here as well as on writing, so that the error comes before the video is opened and
    // frames are decoded.
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung)
        PfeileMoeglichPruefen(projekt);
    // Nur die Bilder der Punkte: ein Vorrat des ganzen Videos lohnt hier nicht.
    Videoquelle quelle(Videoquelle::StandardSpeicherbudget(), 0, Vorratseinstellung::Aus());
    ProjektvideoOeffnen(quelle, projekt);
    const QImage raster = StroboskopRaster(
        projekt, auftrag,
        [&](int32_t t) {
            // Times outside the video use its nearest end: in a video of 5000 ms, a point at 5010
            // ms gets the position 5000.
            quelle.VideoPositionSetzen(std::clamp(t, 0, quelle.VideoDauerLesen()));
            QImage bild;
            // A failed fetch becomes a null image, which StroboskopRaster turns into an error
            // naming the time.
            return quelle.VideoBildHolen(bild) ? bild : QImage();
        },
        fortschritt);
    StroboskopSchreiben(raster, projekt, auftrag, ausgabe);
}

} // namespace kinovark
