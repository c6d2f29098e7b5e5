/*
 * Checks what a Videoschreiber leaves on disk: no file and a clear error when the path cannot be
 * written, otherwise frames that a Videoquelle reads back with the right size, times and colours.
 */
#include "video/Videoschreiber.h"
#include "common/Fehler.h"
#include "video/Videoquelle.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

TEST(Videoschreiber, UnmoeglicheDateiGibtDeutschenFehlerUndKeineDatei) {
    QTemporaryDir ordner;
    for (const QString& pfad :
         {ordner.filePath("gibt/es/nicht/wurf.avi"), ordner.filePath("wurf.unbekannteendung")}) {
        try {
            Videoschreiber schreiber(pfad, {.groesse = {160, 120}});
            // Reached only if the constructor did not throw; an exception of another type passes
            // the catch and fails the test too.
            ADD_FAILURE() << "kein Fehler für " << pfad.toStdString();
        } catch (const Fehler& f) {
            EXPECT_EQ(f.text(), QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad));
        }
        EXPECT_FALSE(QFileInfo::exists(pfad)) << pfad.toStdString();
    }
}

// Bilder anderer Größe werden auf die Größe des Videos gebracht; FFMS2 liest sie in der
// Reihenfolge und mit den Zeiten zurück, in denen sie geschrieben wurden.
TEST(Videoschreiber, KleinereBilderFuellenDasVideo) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("farben.avi");
    const QColor farben[] = {Qt::red, Qt::green, Qt::blue};
    Videoschreiber schreiber(pfad, {.groesse = {160, 120}, .bilderProSekunde = 25});
    for (const QColor& farbe : farben) {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(farbe);
        schreiber.BildAnhaengen(bild);
    }
    // The writer still exists while the file is read below, so the file has to be finished here
    // and not in a destructor.
    schreiber.Abschliessen();

    Videoquelle quelle;
    quelle.VideoOeffnen(pfad);
    EXPECT_EQ(quelle.VideoGroesseLesen(), QSize(160, 120));
    EXPECT_EQ(quelle.VideoDauerLesen(), 120);
    for (int i = 0; i < 3; ++i) {
        quelle.VideoPositionSetzen(40 * i);
        QImage bild;
        ASSERT_TRUE(quelle.VideoBildHolen(bild));
        // Points near two opposite corners show that the 40x30 image was enlarged fourfold;
        // unscaled it could not cover both. The tolerance of 12 leaves room for encoding and
        // colour conversion.
        for (const QPoint ecke : {QPoint(2, 2), QPoint(157, 117)}) {
            const QColor gelesen = bild.pixelColor(ecke);
            EXPECT_NEAR(gelesen.red(), farben[i].red(), 12) << i;
            EXPECT_NEAR(gelesen.green(), farben[i].green(), 12) << i;
            EXPECT_NEAR(gelesen.blue(), farben[i].blue(), 12) << i;
        }
    }
}

} // namespace
