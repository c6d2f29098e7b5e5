/*
 * Exports the project's diagram as a BMP, PNG, SVG or PDF file. SchreibeDiagrammdatei opens the
 * target and chooses the path: BMP and PNG encode the image from Exportdiagramm, SVG and PDF are
 * painted by MaleVektoren directly onto the device. Both paths take their axes from Exportachsen
 * and use a local scaling, so an export leaves the scaling of the views on screen alone.
 */
#include "diagrams/Diagrammdatei.h"

#include "common/Fehler.h"
#include "diagrams/Diagrammgroessen.h"
#include "diagrams/Diagrammzeichnung.h"
#include "diagrams/Rasterung.h"
#include "trend/Trendmodell.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtEndian>

namespace kinovark {

namespace {

const QString kNichtErstellt = QStringLiteral("Datei %s kann nicht erstellt werden");

// Die Achsen des Exports; ohne Punkte oder ohne gültige Wahl bleibt das Diagramm weiß.
struct Achsen {
    QString abszisse, ordinate;
    bool zeichnen = false;
};

Achsen Exportachsen(const Projektdaten& projekt) {
    const QStringList groessen = Achsengroessen(projekt);
    // An index outside the list, such as -1, becomes an empty name, which switches drawing off
    // below.
    const auto name = [&](int index) {
        return index >= 0 && index < groessen.size() ? groessen[index] : QString();
    };
    Achsen achsen{name(AbszissenIndex(projekt)), name(OrdinatenIndex(projekt))};
    achsen.zeichnen =
        !projekt.Messpunkte.empty() && !achsen.abszisse.isEmpty() && !achsen.ordinate.isEmpty();
    return achsen;
}

// Appends the low byte first on any platform: 32 becomes 20 00 in hex.
void Wort(QByteArray& daten, uint16_t wert) {
    const uint16_t le = qToLittleEndian(wert);
    daten.append(reinterpret_cast<const char*>(&le), 2);
}

void Doppelwort(QByteArray& daten, uint32_t wert) {
    const uint32_t le = qToLittleEndian(wert);
    daten.append(reinterpret_cast<const char*>(&le), 4);
}

// Malt das Diagramm als Vektorzeichnung auf weißem Grund, ein Pixel je Einheit.
void MaleVektoren(QPaintDevice& geraet, const Projektdaten& projekt, QSize groesse) {
    QPainter maler;
    // Calling begin explicitly makes a device that cannot be painted on visible as an error.
    if (!maler.begin(&geraet)) {
        throw Fehler(QStringLiteral("Das Diagramm kann nicht gezeichnet werden."));
    }
    maler.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
    const Achsen achsen = Exportachsen(projekt);
    if (achsen.zeichnen) {
        DiagrammSkalierung skalierung;
        ZeichneDiagramm(maler, groesse, skalierung, projekt, achsen.ordinate, achsen.abszisse,
                        Qt::black, TrendfunktionAus(projekt.Diagramm));
    }
    // Ending the painter lets the SVG and PDF engines complete their output, which must happen
    // before the file is committed.
    maler.end();
}

void SvgSchreiben(const Projektdaten& projekt, QSize groesse, QIODevice& ziel) {
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    svg.setSize(groesse);
    svg.setResolution(96); // ein Pixel des Bildes ist ein CSS-Pixel
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(QStringLiteral("Diagramm"));
    MaleVektoren(svg, projekt, groesse);
}

// Eine Seite so groß wie das Diagramm, ein Pixel je Punkt (1/72 Zoll), ohne Rand.
void PdfSchreiben(const Projektdaten& projekt, QSize groesse, QIODevice& ziel) {
    QPdfWriter pdf(&ziel);
    // At 72 dpi one painter unit equals one point, so a diagram of 800 by 600 fills a page of 800
    // by 600 points exactly. Resolution, page size and margins must be set before painting begins.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(groesse), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Diagramm"));
    pdf.setCreator(QStringLiteral("Kinovark"));
    MaleVektoren(pdf, projekt, groesse);
}

} // namespace

Diagrammformat DiagrammformatNachEndung(const QString& dateiname) {
    // Only the part after the last dot counts, in any case: "a.b.PNG" gives png. A name without an
    // extension ends in the error below.
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == QLatin1String("bmp")) {
        return Diagrammformat::Bmp;
    }
    if (endung == QLatin1String("png")) {
        return Diagrammformat::Png;
    }
    if (endung == QLatin1String("svg")) {
        return Diagrammformat::Svg;
    }
    if (endung == QLatin1String("pdf")) {
        return Diagrammformat::Pdf;
    }
    throw Fehler(MitPlatzhalter(
        QStringLiteral("Das Diagrammformat von %s ist unbekannt (bmp, png, svg oder pdf)"),
        dateiname));
}

QImage Exportdiagramm(const Projektdaten& projekt, QSize groesse) {
    QImage bild = NeuesDiagrammbild(groesse);
    const Achsen achsen = Exportachsen(projekt);
    if (achsen.zeichnen) {
        DiagrammSkalierung skalierung;
        // Unlike in ZeichneAnsichtsdiagramm, a Fehler is not caught here, so it aborts the export
        // instead of just dropping the curve.
        ZeichneDiagramm(bild, skalierung, projekt, achsen.ordinate, achsen.abszisse, Qt::black,
                        TrendfunktionAus(projekt.Diagramm));
    }
    return bild;
}

QByteArray BmpDaten(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const uint32_t breite = static_cast<uint32_t>(rgb.width());
    const uint32_t hoehe = static_cast<uint32_t>(rgb.height());
    // Four bytes per pixel keep each row a multiple of 4, as BMP demands, without padding. 800 by
    // 600 gives 1,920,000 pixel bytes and a file of 1,920,054 bytes.
    const uint32_t pixelbytes = breite * hoehe * 4;
    constexpr uint32_t kKopf = 14 + 40;
    QByteArray daten;
    daten.reserve(static_cast<qsizetype>(kKopf + pixelbytes));
    daten.append("BM", 2);
    Doppelwort(daten, kKopf + pixelbytes);
    Wort(daten, 0);
    Wort(daten, 0);
    // Offset of the pixel data, directly after the two headers of 14 and 40 bytes.
    Doppelwort(daten, kKopf);
    Doppelwort(daten, 40);
    Doppelwort(daten, breite);
    Doppelwort(daten, hoehe); // positiv: die unterste Zeile zuerst
    Wort(daten, 1);
    Wort(daten, 32);
    Doppelwort(daten, 0); // keine Kompression
    Doppelwort(daten, pixelbytes);
    Doppelwort(daten, 3780); // 96 dpi in Pixeln je Meter
    Doppelwort(daten, 3780);
    Doppelwort(daten, 0);
    Doppelwort(daten, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // BMP stores blue, green, red; the fourth byte is fixed at 255.
            const char pixel[4] = {static_cast<char>(qBlue(zeile[x])),
                                   static_cast<char>(qGreen(zeile[x])),
                                   static_cast<char>(qRed(zeile[x])), static_cast<char>(255)};
            daten.append(pixel, 4);
        }
    }
    return daten;
}

void SchreibeDiagrammdatei(const Projektdaten& projekt, QSize groesse, const QString& dateiname,
                           Diagrammformat format, const Fortschritt& fortschritt) {
    // QSaveFile writes to a temporary file, so an exception before commit leaves an existing
    // target as it was.
    QSaveFile datei(dateiname);
    if (!datei.open(QIODevice::WriteOnly)) {
        throw Fehler(MitPlatzhalter(kNichtErstellt, dateiname));
    }
    // Only BMP and PNG report their result here; for SVG and PDF a failed write shows up when
    // commit returns false.
    bool geschrieben = true;
    switch (format) {
    case Diagrammformat::Bmp: {
        const QByteArray daten = BmpDaten(Exportdiagramm(projekt, groesse));
        geschrieben = datei.write(daten) == daten.size();
        break;
    }
    case Diagrammformat::Png:
        geschrieben = Exportdiagramm(projekt, groesse).save(&datei, "png");
        break;
    case Diagrammformat::Svg:
        SvgSchreiben(projekt, groesse, datei);
        break;
    case Diagrammformat::Pdf:
        PdfSchreiben(projekt, groesse, datei);
        break;
    }
    // Ein Abbruch während des Zeichnens greift hier, bevor die Datei eine alte ersetzt.
    FortschrittMelden(fortschritt, 1.0);
    // After a failed write commit is skipped, and the temporary file is discarded when datei is
    // destroyed.
    if (!geschrieben || !datei.commit()) {
        throw Fehler(MitPlatzhalter(kNichtErstellt, dateiname));
    }
}

} // namespace kinovark
