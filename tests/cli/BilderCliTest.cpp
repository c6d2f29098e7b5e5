#include "CliLauf.h"
#include "FfmpegReferenz.h"
#include "Projektbau.h"
#include "Verfolgungsszene.h"
#include "model/Kinematik.h"
#include "model/Pfeiloptionen.h"
#include "model/Projektdatei.h"
#include "model/Zeitlupe.h"
#include "video/Videoexport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kinovark;
using namespace kinovark::testvideo;

namespace {

// Eine Scheibe mit gleichförmiger Geschwindigkeit: 18 Pixel nach rechts und 9 nach unten je
// Bild, bei 25 Bildern je Sekunde und 1 cm je Pixel also vx = 4,5 m/s und vy = -2,25 m/s.
constexpr int kBilder = 13;
constexpr double kProBildX = 18, kProBildY = 9;
constexpr double kSkalierung = 0.01;
constexpr int kBilderProSekunde = 25;

QPointF Bahn(double n) {
    return {40 + kProBildX * n, 60 + kProBildY * n};
}

struct Szene {
    QTemporaryDir ordner;
    QString video, projekt;
};

// Das Video und ein Projekt mit den wahren Orten als Punkten (die Bahn trifft ganze Pixel),
// kalibriert mit dem Ursprung in der linken unteren Ecke, so dass die Achsen am Rand liegen.
void Anlegen(Szene& szene, bool kalibriert, const Pfeiloptionen& pfeile = {}) {
    szene.video =
        SchreibeSzene({.bilder = kBilder, .bilderProSekunde = kBilderProSekunde, .bahn = Bahn},
                      szene.ordner.filePath("scheibe.mp4"))
            .pfad;
    Projektdaten projekt = ZentimeterProjekt(szene.video);
    if (!kalibriert)
        projekt.Einstellungen = {};
    for (int n = 0; n < kBilder; ++n) {
        const QPointF ort = Bahn(n);
        MesspunktSetzen(projekt, int(ort.x()), int(ort.y()), n * 1000 / kBilderProSekunde);
    }
    PfeileSchreiben(projekt.Zusatzdaten, pfeile);
    szene.projekt = szene.ordner.filePath("scheibe.Kinovark");
    ProjektdateiSchreiben(projekt, szene.projekt);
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

int Grau(const QImage& bild, QPointF stelle) {
    return qGray(bild.pixel(stelle.toPoint()));
}

TEST(Stroboskop, ScheibeAnJederKtenStelleSonstHintergrund) {
    Szene szene;
    Anlegen(szene, true);
    const QString ausgabe = szene.ordner.filePath("strobo.png");
    const int k = 3;
    const Lauf lauf = Cli({"stroboskop", szene.projekt, ausgabe, "--jedes", QString::number(k)});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QImage bild(ausgabe);
    ASSERT_EQ(bild.size(), QSize(320, 240));
    // Der Hintergrund, wie ffmpeg das erste Bild decodiert: dort liegt die Scheibe nur am
    // ersten Ort.
    const QImage erstes = ffmpegreferenz::Bilder(szene.video).front();
    for (int n = 0; n < kBilder; ++n) {
        SCOPED_TRACE(n);
        const QPointF hell = Bahn(n) + QPointF(0, 5); // unter dem dunklen Balken
        const QPointF balken = Bahn(n);
        if (n % k == 0) {
            EXPECT_GT(Grau(bild, hell), 205);
            EXPECT_LT(Grau(bild, balken), 75);
        } else {
            EXPECT_NEAR(Grau(bild, hell), Grau(erstes, hell), 12);
            EXPECT_NEAR(Grau(bild, balken), Grau(erstes, balken), 12);
            EXPECT_LT(Grau(bild, hell), 170);
        }
    }
}

// Die Spitze des v-Pfeils liegt bei Punkt + Maßstab × (vx, -vy) Pixel, mit v aus der Bahn.
TEST(Stroboskop, PfeilspitzeNachGeschwindigkeitUndMassstab) {
    Szene szene;
    Pfeiloptionen pfeile;
    pfeile.MassstabV = 10; // Pixel je m/s
    Anlegen(szene, true, pfeile);
    const QString ausgabe = szene.ordner.filePath("pfeile.png");
    const Lauf lauf =
        Cli({"stroboskop", szene.projekt, ausgabe, "--jedes", "4", "--vektoren", "v"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QImage bild(ausgabe);
    const double vx = kProBildX * kSkalierung * kBilderProSekunde;  // m/s
    const double vy = -kProBildY * kSkalierung * kBilderProSekunde; // m/s, y nach oben
    const QPointF versatz(pfeile.MassstabV * vx, -pfeile.MassstabV * vy);
    const QPointF richtung = versatz / std::hypot(versatz.x(), versatz.y());
    const auto gruen = [&](QPointF stelle) {
        const QRgb farbe = bild.pixel(stelle.toPoint());
        return qGreen(farbe) > 150 && qRed(farbe) < 90 && qBlue(farbe) < 90;
    };
    for (const int n : {4, 8, 12}) {
        SCOPED_TRACE(n);
        const QPointF spitze = Bahn(n) + versatz;
        EXPECT_TRUE(gruen(spitze - 4 * richtung));
        EXPECT_TRUE(gruen(Bahn(n) + 0.6 * versatz));
        EXPECT_FALSE(gruen(spitze + 3 * richtung));
    }
}

TEST(Stroboskop, OhneKalibrierungKeinePfeileSondernDieBitte) {
    Szene szene;
    Anlegen(szene, false);
    const QString ausgabe = szene.ordner.filePath("ohne.png");
    const Lauf lauf = Cli({"stroboskop", szene.projekt, ausgabe, "--vektoren", "v,a"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, QStringLiteral("Pfeile brauchen eine Kalibrierung: bitte zuerst die "
                                          "Bezugslänge setzen.\n"));
    EXPECT_FALSE(QFile::exists(ausgabe));
}

// Alle Bilder in Größe und Rate des Videos; auf jedem späteren Bild steht an jedem
// gespeicherten Punkt seine weiße Marke, wo die Scheibe längst weitergezogen ist.
TEST(VideoExport, AlleBilderMitDenMarkenDerPunkte) {
    Szene szene;
    Anlegen(szene, true);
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
    Anlegen(szene, true);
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

// Ein Zeitlupenvideo (aufgenommen mit 100 Bildern je Sekunde, abgespielt mit 25) behält die
// Bildrate der Datei; die Punkte stehen in den Zeiten der Aufnahme.
TEST(VideoExport, ZeitlupeBehaeltDieBildrateDerDatei) {
    Szene szene;
    Anlegen(szene, true);
    Projektdaten projekt;
    ProjektdateiLesen(projekt, szene.projekt);
    ZeitlupeSchreiben(projekt.Zusatzdaten, Zeitlupe{100, 0.25});
    for (TMesspunkt& punkt : projekt.Messpunkte)
        punkt.t /= 4;
    ProjektdateiSchreiben(projekt, szene.projekt);
    const QString ausgabe = szene.ordner.filePath("zeitlupe.mp4");
    const Lauf lauf = Cli({"video", szene.projekt, ausgabe});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(Strom(ausgabe), QStringLiteral("h264,320,240,25/1,13"));
    const std::vector<QImage> bilder = ffmpegreferenz::Bilder(ausgabe);
    ASSERT_EQ(bilder.size(), size_t(kBilder));
    EXPECT_GT(Grau(bilder[10], Bahn(4)), 225);
}

// "Abbrechen" im Fortschritt endet vor dem letzten Bild ohne halbe Datei; eine alte Ausgabe
// bleibt unverändert.
TEST(VideoExport, AbbruchHinterlaesstKeineHalbeDatei) {
    Szene szene;
    Anlegen(szene, true);
    Projektdaten projekt;
    ProjektdateiLesen(projekt, szene.projekt);
    const QString ausgabe = szene.ordner.filePath("abbruch.mp4");
    QFile alt(ausgabe);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    int gemeldet = 0;
    EXPECT_THROW(VideoExportieren(Durchgerechnet(projekt), {}, ausgabe,
                                  [&](double) { return ++gemeldet < 4; }),
                 Abgebrochen);
    QFile gelesen(ausgabe);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelesen.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(szene.ordner.path()).entryList({"*.teil.mp4"}), QStringList());
}

} // namespace
