#include "CliLauf.h"
#include "FfmpegReferenz.h"
#include "Verfolgungsszene.h"
#include "model/Projektdatei.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;
using namespace kinovark::testvideo;

namespace {

constexpr int kBilder = 13;

QPointF Bahn(double n) {
    return {40 + 18 * n, 60 + 9 * n};
}

// Was ffprobe über den Videostrom sagt: Breite, Höhe, Bildrate als Bruch, Zahl der Bilder.
QString Strom(const QString& video) {
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                   "stream=codec_name,width,height,r_frame_rate,"
                   "nb_read_frames",
                   "-of", "csv=p=0", video});
    EXPECT_TRUE(ffprobe.waitForFinished(60000));
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

struct Szene {
    QTemporaryDir ordner;
    QString projekt;
};

void Anlegen(Szene& szene) {
    const QString video =
        SchreibeSzene({.bilder = kBilder, .bahn = Bahn}, szene.ordner.filePath("scheibe.mp4")).pfad;
    Projektdaten projekt;
    projekt.Einstellungen.Skalierung = 0.01f;
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 240;
    projekt.Video.VideoDatei = video;
    for (int n = 0; n < kBilder; ++n)
        MesspunktSetzen(projekt, int(Bahn(n).x()), int(Bahn(n).y()), 40 * n);
    szene.projekt = szene.ordner.filePath("scheibe.Kinovark");
    ProjektdateiSchreiben(projekt, szene.projekt);
}

int Grau(const QImage& bild, QPointF stelle) {
    return qGray(bild.pixel(stelle.toPoint()));
}

// Alle Bilder in Größe und Rate des Videos; auf jedem späteren Bild steht an jedem
// gespeicherten Punkt seine weiße Marke, wo die Scheibe längst weitergezogen ist.
TEST(VideoExport, AlleBilderMitDenMarkenDerPunkte) {
    Szene szene;
    Anlegen(szene);
    const QString ausgabe = szene.ordner.filePath("export.mp4");
    const Lauf lauf = Cli({"video", szene.projekt, ausgabe, "--vektoren", "v,a"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(Strom(ausgabe), QStringLiteral("h264,320,240,25/1,13"));
    const std::vector<QImage> bilder = ffmpegreferenz::Bilder(ausgabe);
    ASSERT_EQ(bilder.size(), size_t(kBilder));
    for (const int m : {4, 8, 12})
        for (int n = 0; n + 2 <= m; n += 2)
            EXPECT_GT(Grau(bilder[size_t(m)], Bahn(n)), 225) << m << ' ' << n;
}

// Mit --spur nur die Punkte bis zum Bild; --von und --bis (ms) begrenzen die Bilder.
TEST(VideoExport, SpurUndZeitspanne) {
    Szene szene;
    Anlegen(szene);
    const QString ausgabe = szene.ordner.filePath("spur.mp4");
    const Lauf lauf =
        Cli({"video", szene.projekt, ausgabe, "--spur", "--von", "200", "--bis", "400"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(Strom(ausgabe), QStringLiteral("h264,320,240,25/1,6"));
    const std::vector<QImage> bilder = ffmpegreferenz::Bilder(ausgabe);
    ASSERT_EQ(bilder.size(), size_t(6));
    // Bild 0 der Ausgabe ist Bild 5 des Videos.
    EXPECT_GT(Grau(bilder[0], Bahn(2)), 225);
    EXPECT_LT(Grau(bilder[0], Bahn(8)), 180);
    EXPECT_GT(Grau(bilder[5], Bahn(8)), 225);
}

} // namespace
