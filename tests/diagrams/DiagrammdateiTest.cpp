/*
 * Writes diagrams to temporary files and reads them back with independent means: raw bytes and
 * QImage for BMP, QImage for PNG, QSvgRenderer for SVG, and the pdfinfo and pdftotext tools for
 * PDF. BerechneterWurf supplies a project with computed points, and Exportdiagramm supplies the
 * picture that the bitmap must match pixel for pixel. Other tests cover blank diagrams, unknown
 * file extensions, replacing an existing file and the error for a path that cannot be written.
 */
#include "diagrams/Diagrammdatei.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"

#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Decodes little-endian whatever the byte order of the host and needs no alignment. The offset is
// not checked, so the size of the data must be established beforehand.
uint32_t Doppelwort(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<uint32_t>(daten.constData() + stelle);
}
uint16_t Wort(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<uint16_t>(daten.constData() + stelle);
}

Projektdaten BerechneterWurf() {
    Projektdaten projekt = ProjektMitWurf(30);
    BerechneAlleMesspunkte(projekt);
    return projekt;
}

} // namespace

// Die Bitmap Feld für Feld gelesen: Kopf, 32 Bit, Zeilen von unten; dazu liest QImage sie
// als dasselbe Bild, das gezeichnet wurde.
TEST(Diagrammdatei, BitmapMit32BitVonUntenNachOben) {
    const Projektdaten projekt = BerechneterWurf();
    for (const QSize groesse : {QSize(423, 290), QSize(640, 480), QSize(150, 3000)}) {
        SCOPED_TRACE(groesse.width());
        // A fresh folder for each size, removed at the end of the pass, so no bitmap of an earlier
        // size can be read by mistake.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("d.bmp");
        SchreibeDiagrammdatei(projekt, groesse, pfad, Diagrammformat::Bmp);
        const QByteArray daten = Dateiinhalt(pfad);
        const uint32_t w = static_cast<uint32_t>(groesse.width());
        const uint32_t h = static_cast<uint32_t>(groesse.height());
        // Four bytes per pixel make every row a multiple of four, so no padding is added: 423 x
        // 290 gives 54 + 490680 = 490734 bytes. The assertion also protects the fixed offsets read
        // below.
        ASSERT_EQ(daten.size(), qsizetype(54 + w * h * 4));
        EXPECT_EQ(daten.left(2), QByteArray("BM"));
        EXPECT_EQ(Doppelwort(daten, 2), 54 + w * h * 4);
        EXPECT_EQ(Doppelwort(daten, 6), 0u);
        // The pixels start right after the 14-byte file header and the 40-byte info header.
        EXPECT_EQ(Doppelwort(daten, 10), 54u);
        EXPECT_EQ(Doppelwort(daten, 14), 40u);
        EXPECT_EQ(Doppelwort(daten, 18), w);
        EXPECT_EQ(Doppelwort(daten, 22), h); // positiv: unterste Zeile zuerst
        EXPECT_EQ(Wort(daten, 26), 1);
        EXPECT_EQ(Wort(daten, 28), 32);
        // Compression 0 means plain, uncompressed pixels.
        EXPECT_EQ(Doppelwort(daten, 30), 0u);

        // Converted to RGB32 so that the later comparison with the file ignores any difference in
        // image format.
        const QImage gezeichnet =
            Exportdiagramm(projekt, groesse).convertToFormat(QImage::Format_RGB32);
        // Ein dunkles Pixel des Diagramms (Achse) an seiner Stelle in der Datei.
        QPoint dunkel(-1, -1);
        // The break leaves only the inner loop; the outer one ends through its condition once
        // dunkel.x() is no longer -1.
        for (int y = 0; y < gezeichnet.height() && dunkel.x() < 0; ++y)
            for (int x = 0; x < gezeichnet.width(); ++x)
                if (qGray(gezeichnet.pixel(x, y)) < 64) {
                    dunkel = {x, y};
                    break;
                }
        ASSERT_GE(dunkel.x(), 0);
        // Rows are stored bottom up, so row y lies h - 1 - y rows behind the header. At 423 x 290
        // the lowest row starts at byte 54 and the top row at 54 + 289 * 423 * 4 = 489042.
        const qsizetype stelle =
            54 + (qsizetype(h - 1 - uint32_t(dunkel.y())) * w + dunkel.x()) * 4;
        const QRgb pixel = gezeichnet.pixel(dunkel);
        // The channels are stored in the order blue, green, red; the fourth byte of the pixel is
        // not compared.
        EXPECT_EQ(uint8_t(daten[stelle]), qBlue(pixel));
        EXPECT_EQ(uint8_t(daten[stelle + 1]), qGreen(pixel));
        EXPECT_EQ(uint8_t(daten[stelle + 2]), qRed(pixel));

        const QImage gelesen(pfad);
        ASSERT_FALSE(gelesen.isNull());
        EXPECT_EQ(gelesen.size(), groesse);
        EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), gezeichnet);
    }
}

// Ohne Punkte oder ohne gültige Achsenwahl ist das Diagramm ein weißes Bild.
TEST(Diagrammdatei, OhnePunkteOderAchsenWeiss) {
    Projektdaten ohneAchse = BerechneterWurf();
    // This project keeps its points, so the invalid ordinate alone must be enough to leave the
    // picture white.
    ohneAchse.Diagramm.Ordinate = -1;
    for (const Projektdaten& projekt : {Projektdaten(), ohneAchse}) {
        const QImage bild = Exportdiagramm(projekt, QSize(200, 160));
        QImage weiss(200, 160, QImage::Format_RGB32);
        weiss.fill(Qt::white);
        EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32), weiss);
    }
    QImage weiss(200, 160, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    // Counter-check: without it, an Exportdiagramm that drew nothing at all would pass the loop
    // above.
    EXPECT_NE(
        Exportdiagramm(BerechneterWurf(), QSize(200, 160)).convertToFormat(QImage::Format_RGB32),
        weiss); // mit Punkten und Achsen wird gezeichnet
}

// PNG über QImage, SVG über QSvgRenderer, PDF über pdfinfo: jede Datei in der Größe des Bildes.
TEST(Diagrammdatei, PngSvgUndPdfInIhrenLesern) {
    const Projektdaten projekt = BerechneterWurf();
    QTemporaryDir ordner;
    const QSize groesse(640, 480);

    const QString png = ordner.filePath("d.png");
    SchreibeDiagrammdatei(projekt, groesse, png, DiagrammformatNachEndung(png));
    EXPECT_EQ(QImage(png).size(), groesse);

    const QString svg = ordner.filePath("d.svg");
    SchreibeDiagrammdatei(projekt, groesse, svg, DiagrammformatNachEndung(svg));
    QSvgRenderer leser(svg);
    ASSERT_TRUE(leser.isValid());
    EXPECT_EQ(leser.viewBox(), QRect(QPoint(0, 0), groesse));
    // Eine Zeichnung, kein eingebettetes Bild: Texte bleiben Texte.
    const QByteArray svgInhalt = Dateiinhalt(svg);
    EXPECT_FALSE(svgInhalt.contains("<image"));
    EXPECT_TRUE(svgInhalt.contains("<text"));

    // The upper-case extension shows that the format is chosen regardless of case.
    const QString pdf = ordner.filePath("d.PDF");
    SchreibeDiagrammdatei(projekt, groesse, pdf, DiagrammformatNachEndung(pdf));
    const QString info = QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // One pixel of the requested size becomes one PDF point, so 640 x 480 pixels give a page of
    // 640 x 480 pts.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+640 x 480 pts")))
        << info.toStdString();
    // Die Beschriftung der Achsen liest pdftotext als Text: die Namen und die Teilung.
    const QString text = QString::fromUtf8(Werkzeugausgabe("pdftotext", {pdf, "-"}));
    EXPECT_TRUE(text.contains(QRegularExpression("\\d")) && text.contains("x") &&
                text.contains("y"))
        << text.toStdString();
}

TEST(Diagrammdatei, UnbekannteEndungWirft) {
    // Only the last extension counts: "d.bmp.txt" must not pass as a bitmap, and a name without
    // any extension is refused as well.
    for (const char* name : {"d.jpg", "d", "d.bmp.txt"}) {
        EXPECT_THROW(DiagrammformatNachEndung(QString::fromLatin1(name)), Fehler) << name;
    }
}

// Eine vorhandene Datei wird ersetzt; lässt sich nicht schreiben, bleibt nichts zurück.
TEST(Diagrammdatei, ErsetztVorhandeneUndHinterlaesstBeiFehlerNichts) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("d.bmp");
    // The old content is no image, so the size read back below can only come from the new file.
    LegeDateiAn(pfad, "alt");
    SchreibeDiagrammdatei(Projektdaten(), QSize(150, 150), pfad, Diagrammformat::Bmp);
    EXPECT_EQ(QImage(pfad).size(), QSize(150, 150));

    // The folder "fehlt" does not exist and must not be created silently; the error has to name
    // the full path.
    const QString ohneOrdner = ordner.filePath("fehlt/d.bmp");
    try {
        SchreibeDiagrammdatei(Projektdaten(), QSize(150, 150), ohneOrdner, Diagrammformat::Bmp);
        ADD_FAILURE() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_EQ(fehler.text(), "Datei " + ohneOrdner + " kann nicht erstellt werden");
    }
    EXPECT_FALSE(QFile::exists(ohneOrdner));
}
