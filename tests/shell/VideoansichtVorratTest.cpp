// Der Balken unter dem Zeitregler zeigt, welcher Teil des Videos im Vorrat liegt.
#include "VideoansichtFixture.h"

#include "capture/Vorratsbalken.h"
#include "video/Videoquelle.h"

#include <QStyle>

namespace kinovark::test {
namespace {

using testvideo::Art;

using VideoansichtVorrat = VideoansichtTest;

TEST_F(VideoansichtVorrat, BalkenUnterDemReglerIstNachDemDurchlaufGanzVorraetig) {
    VideoOeffnen(Art::H264Mp4);
    auto& balken = Im<Vorratsbalken>("BalkenVorrat");
    EXPECT_EQ(balken.y(), Regler().geometry().bottom() + 1);
    EXPECT_EQ(balken.x(), Regler().x());
    EXPECT_EQ(balken.width(), Regler().width());

    fenster->Video().VorratFortsetzen();
    fenster->Video().VorratAbwarten();
    ASSERT_EQ(fenster->Video().VorratStand().bilder, fenster->Video().Zeiten().Anzahl());
    balken.Auffrischen();
    const QImage bild = balken.grab().toImage();
    // Von der Mitte des Griffs am Anfang bis zu der am Ende, ohne Lücke.
    const int griff = Regler().style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &Regler());
    for (int x = griff / 2; x < balken.width() - griff + griff / 2; ++x)
        ASSERT_EQ(bild.pixelColor(x, 1), Vorratsbalken::Vorraetig()) << x;
}

} // namespace
} // namespace kinovark::test
