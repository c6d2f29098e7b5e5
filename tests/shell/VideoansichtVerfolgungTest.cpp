#include "Verfolgungsszene.h"
#include "VideoansichtFixture.h"
#include "model/Subpixel.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineF>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace kinovark::test {
namespace {

QPointF Wurf(double n) {
    return {40 + 6.1 * n, 200 - 9.3 * n + 0.23 * n * n};
}

// Zu schnell für einen Klick allein: 75 Pixel je Bild sind mehr als ein Viertel der Bildhöhe.
QPointF Schuss(double n) {
    return {30 + 75 * n, 120 + 3 * n};
}

const QString kUnsicher = QStringLiteral(
    "Der Körper wurde in diesem Bild nicht sicher gefunden. Bitte klicken Sie ihn an, um die "
    "Verfolgung fortzusetzen.");

// Ein Wurf über 30 Bilder bei 25 Bildern je Sekunde; im zweiten Video verdeckt ein Hindernis
// den Körper in Bild 12; im dritten fliegt ein Körper schnell quer durchs Bild.
class VideoansichtVerfolgung : public VideoansichtTest {
protected:
    static void SetUpTestSuite() {
        ordner_ = new QTemporaryDir;
        frei_ =
            testvideo::SchreibeSzene({.bilder = 30, .bahn = Wurf}, ordner_->filePath("frei.mp4"))
                .pfad;
        verdeckt_ = testvideo::SchreibeSzene(
                        {.bilder = 30, .bahn = Wurf, .verdecktAb = 12, .verdecktBilder = 1},
                        ordner_->filePath("verdeckt.mp4"))
                        .pfad;
        schnell_ = testvideo::SchreibeSzene({.groesse = {640, 240}, .bilder = 8, .bahn = Schuss},
                                            ordner_->filePath("schnell.mp4"))
                       .pfad;
    }
    static void TearDownTestSuite() { delete ordner_; }

    // Öffnet das Video und kalibriert es: 1 Pixel = 1 cm, Ursprung unten links.
    void KalibriertOeffnen(const QString& pfad) {
        rueckfragen.dateien = {pfad};
        fenster->SpeedButtonVideoLadenClick();
        QApplication::processEvents();
        EinstellungenAendern([](TProjektEinstellungen& e) {
            e.BezugX1 = 0, e.BezugY1 = 0, e.BezugX2 = 100, e.BezugY2 = 0;
            e.Skalierung = 0.01f;
            e.UrsprungX = 0, e.UrsprungY = 240;
        });
        ProjektGeladen(fenster->Steuerung());
        QApplication::processEvents();
    }

    QPushButton& Knopf() { return Im<QPushButton>("SpeedButtonAutomatischVerfolgen"); }
    bool Laeuft() { return Knopf().isChecked(); }
    static bool LangeWarten(const std::function<bool()>& bedingung) {
        return QTest::qWaitFor(bedingung, 60000);
    }
    void Starten(QPoint koerper) {
        QTest::mouseClick(&Knopf(), Qt::LeftButton);
        ASSERT_TRUE(Laeuft());
        Klick(koerper);
    }
    static QPoint Gerundet(QPointF ort) {
        return {int(std::lround(ort.x())), int(std::lround(ort.y()))};
    }

    static inline QTemporaryDir* ordner_ = nullptr;
    static inline QString frei_, verdeckt_, schnell_;
};

TEST_F(VideoansichtVerfolgung, ErstNachKalibrierungFrei) {
    EXPECT_FALSE(Knopf().isEnabled());
    rueckfragen.dateien = {frei_};
    fenster->SpeedButtonVideoLadenClick();
    QApplication::processEvents();
    EXPECT_FALSE(Knopf().isEnabled());
    KalibriertOeffnen(frei_);
    EXPECT_TRUE(Knopf().isEnabled());
}

TEST_F(VideoansichtVerfolgung, EinLaufIstEinSchrittMitZehntelpixeln) {
    KalibriertOeffnen(frei_);
    const int schritteVorher = fenster->Steuerung().Verlauf().count();
    Starten(Gerundet(Wurf(0)));
    ASSERT_TRUE(LangeWarten([&] { return !Laeuft(); }));

    ASSERT_EQ(Punkte().size(), 30u);
    EXPECT_EQ(fenster->Steuerung().Verlauf().count(), schritteVorher + 1);
    const auto fein = SubpixelLesen(fenster->Projekt().Zusatzdaten);
    EXPECT_EQ(fein.size(), 29u); // alle außer dem angeklickten Startpunkt
    for (size_t i = 0; i < Punkte().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Punkte()[i].t, int32_t(40 * i));
        const auto genau = Feinpixel(Punkte()[i], fein);
        ASSERT_EQ(genau.has_value(), i > 0);
        if (genau) {
            EXPECT_LE(QLineF(*genau, Wurf(double(i))).length(), 0.3);
        }
    }
    EXPECT_EQ(Einstellungen().Videozeit, 29 * 40);

    fenster->Steuerung().Rueckgaengig();
    EXPECT_TRUE(Punkte().empty());
    EXPECT_TRUE(SubpixelLesen(fenster->Projekt().Zusatzdaten).empty());
}

TEST_F(VideoansichtVerfolgung, AbbrechenWirktSofortUndRueckgaengigNimmtDenGanzenLauf) {
    KalibriertOeffnen(frei_);
    Starten(Gerundet(Wurf(0)));
    auto& fortschritt = Im<QProgressBar>("ProgressBarVerfolgung");
    EXPECT_EQ(fortschritt.text().toStdString(), "1 Bild");
    ASSERT_TRUE(LangeWarten([&] { return fortschritt.value() >= 5; }));
    EXPECT_TRUE(Laeuft());
    EXPECT_EQ(fortschritt.text().toStdString(), std::to_string(fortschritt.value()) + " Bilder");

    QElapsedTimer uhr;
    uhr.start();
    QTest::mouseClick(&Im<QPushButton>("ButtonVerfolgungAbbrechen"), Qt::LeftButton);
    EXPECT_FALSE(Laeuft());
    EXPECT_LT(uhr.elapsed(), 100);
    const size_t gefunden = Punkte().size();
    EXPECT_GE(gefunden, 5u);
    EXPECT_LT(gefunden, 30u);
    QTest::qWait(100); // danach kommt nichts mehr hinzu
    EXPECT_EQ(Punkte().size(), gefunden);

    fenster->Steuerung().Rueckgaengig();
    EXPECT_TRUE(Punkte().empty());
}

// Ein anderes Video, während der Lauf auf eine Berichtigung wartet: seine Punkte gehörten zum
// alten Video und kommen nicht ins neue Projekt.
TEST_F(VideoansichtVerfolgung, NeuesVideoVerwirftDenLauf) {
    KalibriertOeffnen(verdeckt_);
    Starten(Gerundet(Wurf(0)));
    ASSERT_TRUE(LangeWarten([&] { return Im<QLabel>("LabelVerfolgung").text() == kUnsicher; }));
    KalibriertOeffnen(frei_);
    EXPECT_FALSE(Laeuft());
    EXPECT_TRUE(Punkte().empty());
    QTest::qWait(50);
    EXPECT_TRUE(Punkte().empty());
}

TEST_F(VideoansichtVerfolgung, UnsicheresBildFragtUndEinKlickSetztFort) {
    KalibriertOeffnen(verdeckt_);
    auto& meldung = Im<QLabel>("LabelVerfolgung");
    Starten(Gerundet(Wurf(0)));
    ASSERT_TRUE(LangeWarten([&] { return meldung.text() == kUnsicher; }));
    // Angehalten auf dem verdeckten Bild, ohne dort einen Punkt zu setzen.
    EXPECT_EQ(Einstellungen().Videozeit, 12 * 40);
    EXPECT_TRUE(Punkte().empty());
    // Der Benutzer klickt, wo der Körper hinter dem Hindernis ist, und die Verfolgung geht
    // weiter bis zum Ende.
    Klick(Gerundet(Wurf(12)));
    ASSERT_TRUE(LangeWarten([&] { return !Laeuft(); }));
    ASSERT_EQ(Punkte().size(), 30u);
    for (size_t i = 0; i < Punkte().size(); ++i)
        EXPECT_LE(QLineF(QPointF(Punkte()[i].PixelX, Punkte()[i].PixelY), Wurf(double(i))).length(),
                  1.0)
            << i;
    fenster->Steuerung().Rueckgaengig();
    EXPECT_TRUE(Punkte().empty());
}

// Der Benutzer klickt das erste Bild von Hand und startet die Verfolgung im zweiten: sein Punkt
// sagt ihr, wohin der Körper fliegt.
TEST_F(VideoansichtVerfolgung, PunktVonHandDavorGibtDieRichtung) {
    KalibriertOeffnen(schnell_);
    Klick(Gerundet(Schuss(0)));
    ASSERT_EQ(Einstellungen().Videozeit, 40);
    Starten(Gerundet(Schuss(1)));
    auto& meldung = Im<QLabel>("LabelVerfolgung");
    ASSERT_TRUE(LangeWarten([&] { return !Laeuft() || meldung.text() == kUnsicher; }));
    EXPECT_FALSE(Laeuft());
    ASSERT_EQ(Punkte().size(), 8u);
    for (size_t i = 0; i < Punkte().size(); ++i)
        EXPECT_LE(
            QLineF(QPointF(Punkte()[i].PixelX, Punkte()[i].PixelY), Schuss(double(i))).length(),
            1.0)
            << i;
}

} // namespace
} // namespace kinovark::test
