/*
 * Checks that a Videoquelle shows the right frame for a position in milliseconds, using videos
 * whose frames carry a number that can be read back from the pixels. A test sets a position,
 * fetches the image and compares its number with the one that follows from the video's frame
 * times. The parameterised tests repeat this for each kind of small test video, with steps, jumps
 * and tiny caches. The last two tests open no video and check a rounding rule and an empty source.
 */
#include "video/Videoquelle.h"
#include "Testvideos.h"

#include <QStandardPaths>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace kinovark;
using testvideo::Art;

namespace {

// Die Nummer des Bildes, das zur Position t gehört: das letzte, dessen Zeit nicht nach t liegt.
int ErwartetesBild(const testvideo::Testvideo& video, int32_t t) {
    // upper_bound finds the first frame later than t, so the one before it is due. With times 0,
    // 40, 80, t = 79 gives index 2 and so frame 1, while t = 80 gives frame 2. A negative t would
    // give -1, which max lifts to frame 0.
    const auto danach = std::upper_bound(video.bildzeiten.begin(), video.bildzeiten.end(), t);
    return std::max(0, int(danach - video.bildzeiten.begin()) - 1);
}

// Der Schwerpunkt der roten Scheibe.
QPointF Scheibe(const QImage& bild) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) {
                // The half moves from the pixel's corner to its centre: a disc covering only
                // columns 3 and 4 has its middle at 4.0.
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

class VideoquelleArten : public ::testing::TestWithParam<Art> {
protected:
    // Qt's test mode sends QStandardPaths to separate directories, so files placed there stay
    // apart from the user's own.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override {
        quelle.VideoAktivieren();
        quelle.VideoOeffnen(video().pfad);
    }
    const testvideo::Testvideo& video() const { return Testvideos::Hole(GetParam()); }

    // Setzt die Position und prüft, dass das gezeigte Bild das richtige ist.
    void PruefePosition(int32_t t) {
        quelle.VideoPositionSetzen(t);
        QImage bild;
        ASSERT_TRUE(quelle.VideoBildHolen(bild)) << "t = " << t;
        const int erwartet = ErwartetesBild(video(), t);
        // Pixels and reported values are checked separately, since either could be wrong alone. A
        // failed ASSERT leaves only this method; a calling loop goes on with its next position.
        ASSERT_EQ(testvideo::LiesBildnummer(bild), erwartet) << "t = " << t;
        ASSERT_EQ(quelle.AngezeigteBildnummer(), erwartet);
        ASSERT_EQ(quelle.AngezeigteBildzeit(), video().bildzeiten[erwartet]);
    }

    Videoquelle quelle;
};

TEST_P(VideoquelleArten, DauerGroesseUndErstesBild) {
    EXPECT_EQ(quelle.VideoDauerLesen(), video().dauer);
    EXPECT_EQ(quelle.VideoGroesseLesen(), video().groesse);
    EXPECT_EQ(quelle.VideoPositionLesen(), 0);
    QImage bild;
    ASSERT_TRUE(quelle.VideoBildHolen(bild));
    EXPECT_EQ(bild.size(), video().groesse);
    EXPECT_EQ(testvideo::LiesBildnummer(bild), 0);
    EXPECT_EQ(quelle.AngezeigteBildzeit(), 0);
}

TEST_P(VideoquelleArten, JedesBildZuSeinerZeitUndEineMillisekundeDavor) {
    const auto& zeiten = video().bildzeiten;
    for (int i = int(zeiten.size()) - 1; i >= 0; --i) {
        PruefePosition(zeiten[i]);
        // One millisecond early the previous frame still has to show; frame 0 has none before it.
        if (i > 0) {
            PruefePosition(zeiten[i] - 1);
        }
    }
    PruefePosition(video().dauer);
    PruefePosition(video().dauer + 500);
    PruefePosition(-20);
}

TEST_P(VideoquelleArten, ZufaelligeSpruengeVorUndZurueck) {
    // The fixed seed keeps the jumps repeatable; the range includes the duration itself, where the
    // last frame is expected.
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int32_t> zeit(0, video().dauer);
    for (int i = 0; i < 120; ++i) {
        PruefePosition(zeit(zufall));
    }
}

// Ein Speicher für nur wenige Bilder: Schritte vorwärts decodieren voraus, Schritte rückwärts
// holen Läufe vom Schlüsselbild, und beides verdrängt sich gegenseitig. Fasst er nur ein Bild,
// darf das Vorausdecodieren nicht den Platz des gezeigten Bildes nehmen.
TEST_P(VideoquelleArten, EinzelschritteVorUndZurueckMitKleinemSpeicher) {
    const QSize groesse = video().groesse;
    const auto& zeiten = video().bildzeiten;
    const int anzahl = int(zeiten.size());
    for (const int bilder : {1, 5}) {
        Videoquelle klein(std::size_t(groesse.width()) * groesse.height() * 2 * bilder);
        klein.VideoOeffnen(video().pfad);
        std::vector<int> weg;
        for (int i = 0; i < anzahl; ++i) {
            weg.push_back(i);
        }
        // Goes back 4 * bilder * bilder steps, or to frame 0 if that comes first. Of 60 frames, a
        // cache for one gives 58 down to 55, a cache for five the whole way to 0.
        for (int i = anzahl - 2; i >= std::max(0, anzahl - 1 - 4 * bilder * bilder); --i) {
            weg.push_back(i);
        }
        for (int i = weg.back() + 1; i < std::min(anzahl, weg.back() + 12); ++i) {
            weg.push_back(i);
        }
        QImage bild;
        for (int nummer : weg) {
            klein.VideoPositionSetzen(zeiten[nummer]);
            ASSERT_TRUE(klein.VideoBildHolen(bild)) << "Bild " << nummer;
            ASSERT_EQ(testvideo::LiesBildnummer(bild), nummer) << bilder << " Bilder im Speicher";
        }
    }
}

// Nach einem Schritt decodiert ein Thread die nächsten Bilder voraus. Kurze Sprünge vorwärts
// landen mitten in diesem Lauf, an seinem Ende oder knapp dahinter; ein Schritt zurück danach
// trifft den Speicher. Jedes Mal muss genau das verlangte Bild kommen.
TEST_P(VideoquelleArten, KurzeSpruengeInDenVorauslauf) {
    const auto& zeiten = video().bildzeiten;
    const int anzahl = int(zeiten.size());
    std::vector<int> weg = {0, 1, 2};
    // With 60 frames the path goes on 4, 7, 15, 24, 25, 40, 39, 40, 47, 57, 53. In a shorter video
    // the clamp holds it at the last frame.
    for (const int sprung : {2, 3, 8, 9, 1, 15, -1, 1, 7, 10, -4}) {
        weg.push_back(std::clamp(weg.back() + sprung, 0, anzahl - 1));
    }
    QImage bild;
    for (const int nummer : weg) {
        quelle.VideoPositionSetzen(zeiten[nummer]);
        ASSERT_TRUE(quelle.VideoBildHolen(bild)) << "Bild " << nummer;
        ASSERT_EQ(testvideo::LiesBildnummer(bild), nummer);
    }
}

TEST_P(VideoquelleArten, ScheibeAnIhremOrt) {
    const int anzahl = int(video().bildzeiten.size());
    for (int i : {0, anzahl / 3, anzahl - 1}) {
        quelle.VideoPositionSetzen(video().bildzeiten[i]);
        QImage bild;
        ASSERT_TRUE(quelle.VideoBildHolen(bild));
        const QPointF soll = testvideo::Scheibenmitte(i, anzahl, video().groesse);
        const QPointF ist = Scheibe(bild);
        EXPECT_NEAR(ist.x(), soll.x(), 1.5) << "Bild " << i;
        EXPECT_NEAR(ist.y(), soll.y(), 1.5) << "Bild " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, VideoquelleArten, ::testing::ValuesIn(testvideo::KleineArten()),
                         [](const auto& info) {
                             std::string name = testvideo::Name(info.param);
                             // Googletest accepts only letters, digits and underscores in these
                             // names, so dots have to go.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(ZeitZuBildnummer, RundetHaelftenZurGeradenZahl) {
    struct Fall {
        int32_t ms, bilderProSekunde, bild;
    };
    // 20 ms at 25 frames per second is 0.5 and goes to 0, while 60 ms is 1.5 and goes to 2.
    // Rounding halves up would give 1 in the first case.
    for (const Fall& f : {Fall{20, 25, 0}, Fall{60, 25, 2}, Fall{1000, 25, 25}, Fall{0, 25, 0},
                          Fall{1000, 30, 30}, Fall{50, 30, 2}}) {
        EXPECT_EQ(ZeitZuBildnummer(f.ms, f.bilderProSekunde), f.bild) << f.ms;
    }
}

TEST(VideoquelleOhneQuelle, LiefertNullenUndKeinBild) {
    Videoquelle quelle;
    quelle.VideoPositionSetzen(500);
    EXPECT_FALSE(quelle.VideoAktiv());
    EXPECT_EQ(quelle.VideoPositionLesen(), 0);
    EXPECT_EQ(quelle.VideoGroesseLesen(), QSize(0, 0));
    QImage bild;
    EXPECT_FALSE(quelle.VideoBildHolen(bild));
    // Activating alone opens nothing: the duration stays 0, and the failed fetches leave the image
    // null.
    quelle.VideoAktivieren();
    EXPECT_TRUE(quelle.VideoAktiv());
    EXPECT_EQ(quelle.VideoDauerLesen(), 0);
    EXPECT_FALSE(quelle.VideoBildHolen(bild));
    EXPECT_TRUE(bild.isNull());
}

} // namespace
