#include "FfmpegReferenz.h"
#include "Testvideos.h"
#include "video/Videoquelle.h"
#include "video/Videoschreiber.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace kinovark;
using testvideo::Art;
namespace referenz = kinovark::ffmpegreferenz;

namespace {

// Was ffmpeg der Reihe nach aus einem Video decodiert: das n-te Bild und seine Zeit sind die
// Wahrheit, an der jedes Bild gemessen wird, das die Videoquelle zeigt.
struct Referenz {
    std::vector<QImage> bilder;
    std::vector<int32_t> zeiten;
};

const Referenz& ReferenzFuer(const QString& pfad) {
    static std::map<QString, Referenz> referenzen;
    auto ort = referenzen.find(pfad);
    if (ort == referenzen.end()) {
        ort = referenzen.emplace(pfad, Referenz{referenz::Bilder(pfad), referenz::Bildzeiten(pfad)})
                  .first;
    }
    return ort->second;
}

// Stellt die Quelle auf die Zeit des Bildes `n` und prüft Nummer, Zeit und Bild.
void Pruefe(Videoquelle& quelle, const Referenz& ref, int n, const char* weg) {
    quelle.VideoPositionSetzen(ref.zeiten[n]);
    QImage bild;
    ASSERT_TRUE(quelle.VideoBildHolen(bild)) << weg << " Bild " << n;
    EXPECT_EQ(quelle.AngezeigteBildnummer(), n) << weg;
    EXPECT_EQ(quelle.AngezeigteBildzeit(), ref.zeiten[n]) << weg << " Bild " << n;
    ASSERT_EQ(referenz::AehnlichstesBild(bild, ref.bilder), n) << weg << " Bild " << n;
}

// Gleich viele Bilder, jedes zu seiner Zeit; Schritte vorwärts, Schritte rückwärts vom Ende
// und Sprünge in einer frisch geöffneten Quelle (so wie kinovark-cli standbild) auf jedes Bild.
void PruefeGegenFfmpeg(const QString& pfad) {
    const Referenz& ref = ReferenzFuer(pfad);
    ASSERT_EQ(ref.bilder.size(), ref.zeiten.size());
    const int anzahl = int(ref.zeiten.size());
    {
        Videoquelle quelle;
        quelle.VideoOeffnen(pfad);
        quelle.VideoPositionSetzen(ref.zeiten.back() + 10000);
        EXPECT_EQ(quelle.AngezeigteBildnummer(), anzahl - 1) << "Anzahl der Bilder";
        for (int n = 0; n < anzahl; ++n) {
            ASSERT_NO_FATAL_FAILURE(Pruefe(quelle, ref, n, "vorwärts"));
        }
    }
    {
        Videoquelle quelle;
        quelle.VideoOeffnen(pfad);
        for (int n = anzahl - 1; n >= 0; --n) {
            ASSERT_NO_FATAL_FAILURE(Pruefe(quelle, ref, n, "rückwärts"));
        }
    }
    for (int n = 0; n < anzahl; ++n) {
        Videoquelle quelle;
        quelle.VideoOeffnen(pfad);
        ASSERT_NO_FATAL_FAILURE(Pruefe(quelle, ref, n, "Sprung"));
    }
}

class GegenFfmpeg : public ::testing::TestWithParam<Art> {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
};

TEST_P(GegenFfmpeg, JedesBildVorwaertsRueckwaertsUndImSprung) {
    PruefeGegenFfmpeg(Testvideos::Hole(GetParam()).pfad);
}

// Ein H.264-Transportstrom, der mitten in einer Bildgruppe beginnt, wie ein abgeschnittener
// Mitschnitt: die ersten Pakete lassen sich nicht decodieren, ffmpeg zeigt weniger Bilder, als
// Pakete da sind. Jedes gezeigte Bild muss seine eigene Zeit tragen.
TEST(GegenFfmpegAbgeschnitten, BeginntMitDemErstenDecodierbarenBild) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ordner;
    const QString ganz = ordner.filePath(QStringLiteral("ganz.ts"));
    const QSize groesse(160, 120);
    {
        Videoschreiber schreiber(ganz, {.groesse = groesse,
                                        .encoder = QStringLiteral("libx264"),
                                        .schluesselabstand = 25,
                                        .bBilder = 2});
        for (int i = 0; i < 80; ++i) {
            schreiber.BildAnhaengen(testvideo::Zeichne(i, 80, groesse));
        }
        schreiber.Abschliessen();
    }
    QFile quelle(ganz);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray inhalt = quelle.readAll();
    // Ab einem Paket des Transportstroms (188 Byte) nach dem ersten Fünftel.
    const qsizetype schnitt = inhalt.size() / 5 / 188 * 188;
    const QString pfad = ordner.filePath(QStringLiteral("abgeschnitten.ts"));
    QFile ziel(pfad);
    ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
    ziel.write(inhalt.mid(schnitt));
    ziel.close();
    const Referenz& ref = ReferenzFuer(pfad);
    ASSERT_GT(ref.bilder.size(), 20u);
    ASSERT_LT(ref.bilder.size(), 80u);
    PruefeGegenFfmpeg(pfad);
}

INSTANTIATE_TEST_SUITE_P(Alle, GegenFfmpeg, ::testing::ValuesIn(testvideo::KleineArten()),
                         [](const auto& info) {
                             std::string name = testvideo::Name(info.param);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Gedrehte Videos: das Bild, das die Videoquelle zeigt, gleicht dem, das ffmpeg aufrecht
// ausgibt. Die Drehmatrix kommt einmal von ffmpeg selbst (Metadatum rotate beim Umverpacken)
// und einmal vom eigenen Videoschreiber.
struct Drehfall {
    const char* name;
    int grad;
    bool vonFfmpeg;
};

class GedrehtGegenFfmpeg : public ::testing::TestWithParam<Drehfall> {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
};

TEST_P(GedrehtGegenFfmpeg, ZeigtDasBildWieFfmpeg) {
    const Drehfall& fall = GetParam();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gedreht.mp4"));
    if (fall.vonFfmpeg) {
        referenz::Ffmpeg({"-i", Testvideos::Hole(Art::H264Mp4).pfad, "-c", "copy",
                          "-metadata:s:v:0", QStringLiteral("rotate=%1").arg(fall.grad), pfad});
    } else {
        const QSize groesse(160, 120);
        const QSize aufrecht = fall.grad % 180 ? groesse.transposed() : groesse;
        Videoschreiber schreiber(
            pfad,
            {.groesse = aufrecht, .encoder = QStringLiteral("libx264"), .drehung = fall.grad});
        for (int i = 0; i < 3; ++i) {
            schreiber.BildAnhaengen(testvideo::Zeichne(i, 3, aufrecht));
        }
        schreiber.Abschliessen();
    }
    const std::vector<QImage> soll = referenz::Bilder(pfad);
    ASSERT_FALSE(soll.empty());
    if (!fall.vonFfmpeg) {
        // Auch ffmpeg zeigt das Bild so aufrecht, wie es dem Schreiber gegeben wurde.
        const QImage gezeichnet = testvideo::Zeichne(0, 3, soll[0].size());
        EXPECT_LT(referenz::Abweichung(soll[0], gezeichnet), 6.0);
    }
    Videoquelle quelle;
    quelle.VideoOeffnen(pfad);
    QImage bild;
    ASSERT_TRUE(quelle.VideoBildHolen(bild));
    EXPECT_EQ(quelle.VideoGroesseLesen(), soll[0].size());
    ASSERT_EQ(bild.size(), soll[0].size());
    // Ein falsch gedrehtes Bild weicht um Dutzende Stufen ab, die Farbwandlung um wenige.
    EXPECT_LT(referenz::Abweichung(bild, soll[0]), 6.0);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, GedrehtGegenFfmpeg,
    ::testing::Values(Drehfall{"ffmpeg90", 90, true}, Drehfall{"ffmpeg180", 180, true},
                      Drehfall{"ffmpeg270", 270, true}, Drehfall{"schreiber90", 90, false},
                      Drehfall{"schreiber180", 180, false}, Drehfall{"schreiber270", 270, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Farbräume, wie Kameras sie in den Strom schreiben: das Bild der Videoquelle gleicht dem, das
// ffmpeg nach denselben Angaben (Matrix, Bereich, Farbauflösung) nach RGB wandelt. Richtig
// gewandelt liegt das Mittel der Abweichung hier unter 1,1 Stufen; die Matrix von BT.601 statt
// BT.709 gibt 9, der begrenzte statt des vollen Bereichs bei yuvj420p 1,3.
struct Farbfall {
    const char* name;
    QStringList angaben; // Pixelformat und Farbangaben für libx264
};

class FarbraumGegenFfmpeg : public ::testing::TestWithParam<Farbfall> {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
};

TEST_P(FarbraumGegenFfmpeg, GleichtFfmpegsWandlung) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("farbe.mp4"));
    referenz::Ffmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-frames:v",
                                 "2", "-c:v", "libx264"} +
                     GetParam().angaben + QStringList{pfad});
    const std::vector<QImage> soll = referenz::Bilder(pfad);
    ASSERT_FALSE(soll.empty());
    Videoquelle quelle;
    quelle.VideoOeffnen(pfad);
    QImage bild;
    ASSERT_TRUE(quelle.VideoBildHolen(bild));
    ASSERT_EQ(bild.size(), soll[0].size());
    EXPECT_LT(referenz::Abweichung(bild, soll[0]), 1.25);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, FarbraumGegenFfmpeg,
    ::testing::Values(Farbfall{"ohneAngabe", {"-pix_fmt", "yuv420p"}},
                      Farbfall{"bt601", {"-pix_fmt", "yuv420p", "-colorspace", "bt470bg"}},
                      Farbfall{"bt709", {"-pix_fmt", "yuv420p", "-colorspace", "bt709"}},
                      Farbfall{
                          "bt709voll",
                          {"-pix_fmt", "yuv420p", "-colorspace", "bt709", "-color_range", "pc"}},
                      Farbfall{"bt2020", {"-pix_fmt", "yuv420p", "-colorspace", "bt2020nc"}},
                      Farbfall{"jpegVoll", {"-pix_fmt", "yuvj420p"}},
                      Farbfall{"yuv422", {"-pix_fmt", "yuv422p", "-colorspace", "bt709"}},
                      Farbfall{"yuv444", {"-pix_fmt", "yuv444p"}},
                      Farbfall{"smpte240m", {"-pix_fmt", "yuv420p", "-colorspace", "smpte240m"}}),
    [](const auto& info) { return std::string(info.param.name); });
