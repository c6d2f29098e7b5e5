// Der Dialog "Aufnahmerate" über das Programmmenü: ein Video mit 30 Bildern je Sekunde, das mit
// 240 aufgenommen wurde, zeigt und speichert danach die Zeiten der Aufnahme.
#include "VideoansichtFixture.h"

#include "model/Zeitlupe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kinovark::test {
namespace {

using testvideo::Art;

class VideoansichtZeitlupe : public VideoansichtTest {
protected:
    // Öffnet den Dialog über das Menü; `eingabe` bedient ihn, solange er gezeigt wird.
    void DialogBedienen(const std::function<void(QDialog&)>& eingabe) {
        rueckfragen.beiModal = [&](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            eingabe(dialog);
            const int ergebnis = dialog.result();
            dialog.hide();
            return ergebnis;
        };
        ASSERT_TRUE(Menue().Aufnahmerate->isEnabled());
        Menue().Aufnahmerate->trigger();
        QApplication::processEvents();
    }

    static QLineEdit& Ratenfeld(QDialog& d) { return Element<QLineEdit>(d, "EditAufnahmerate"); }
    static QCheckBox& Haken(QDialog& d) { return Element<QCheckBox>(d, "CheckBoxZeitlupe"); }
    static void Okay(QDialog& d) { Element<QPushButton>(d, "ButtonOkay").click(); }
    QString Text(const char* label) { return Im<QLabel>(label).text(); }
};

TEST_F(VideoansichtZeitlupe, AufnahmerateAusDemMenueStrecktAlleZeitenUndLaesstSichZuruecknehmen) {
    const testvideo::Testvideo& video = VideoOeffnen(Art::Bildrate30);
    ASSERT_EQ(video.dauer, 2000);
    EXPECT_EQ(Text("LabelMaxVideoTime"), QStringLiteral(" 2,000 s"));

    QString vorgabe;
    bool vorherAngehakt = true;
    DialogBedienen([&](QDialog& dialog) {
        vorgabe = Ratenfeld(dialog).text();
        vorherAngehakt = Haken(dialog).isChecked();
        Ratenfeld(dialog).selectAll();
        QTest::keyClicks(&Ratenfeld(dialog), QStringLiteral("240"));
        EXPECT_TRUE(Haken(dialog).isChecked()) << "Tippen einer Rate hakt die Zeitlupe an";
        Okay(dialog);
    });
    EXPECT_EQ(vorgabe, QStringLiteral("30"));
    EXPECT_FALSE(vorherAngehakt);
    EXPECT_EQ(rueckfragen.modaleDialoge.last(), QStringLiteral("Aufnahmerate"));
    EXPECT_EQ(ZeitlupeLesen(fenster->Projekt().Zusatzdaten), (Zeitlupe{240, 0.125}));

    // 2000 ms der Datei sind 250 ms der Aufnahme; der Schritt von 40 ms wird 5 ms.
    EXPECT_EQ(Text("LabelMaxVideoTime"), QStringLiteral(" 0,250 s"));
    EXPECT_EQ(Regler().maximum(), 250);
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,005"));

    // Bild 12 liegt in der Datei bei 400 ms, in der Aufnahme bei 50 ms.
    Regler().setValue(50);
    ASSERT_TRUE(Warte([&] {
        return testvideo::LiesBildnummer(Bild().Bild()) == 12 &&
               Text("LabelCurrentVideoTime") == QStringLiteral("0,050 s");
    }));
    Klick(testvideo::Scheibenmitte(12, int(video.bildzeiten.size()), video.groesse).toPoint());
    ASSERT_EQ(Punkte().size(), 1u);
    EXPECT_EQ(Punkte()[0].t, 50);

    // Dialog noch einmal: er zeigt die gespeicherte Rate; ohne Haken gilt die Datei wieder.
    DialogBedienen([&](QDialog& dialog) {
        EXPECT_EQ(Ratenfeld(dialog).text(), QStringLiteral("240"));
        EXPECT_TRUE(Haken(dialog).isChecked());
        Haken(dialog).click();
        Okay(dialog);
    });
    EXPECT_EQ(Punkte()[0].t, 400);
    EXPECT_EQ(Text("LabelMaxVideoTime"), QStringLiteral(" 2,000 s"));
    EXPECT_FALSE(ZeitlupeLesen(fenster->Projekt().Zusatzdaten));

    Menue().Rueckgaengig->trigger();
    EXPECT_EQ(Punkte()[0].t, 50);
    EXPECT_EQ(Regler().maximum(), 250);
    EXPECT_DOUBLE_EQ(double(fenster->Video().Zeitfaktor()), 0.125);
}

// Eine unbrauchbare Rate meldet der Dialog und bleibt offen; Abbrechen ändert nichts.
TEST_F(VideoansichtZeitlupe, UngueltigeRateOderAbbrechenAendertNichts) {
    VideoOeffnen(Art::Bildrate30);
    struct Fall {
        const char* eingabe;
        const char* meldung; // nullptr: Abbrechen statt Okay
    };
    for (const Fall fall : {Fall{"0", "Die Aufnahmerate muss größer als 0 sein."},
                            Fall{",", "',' ist kein gültiger Gleitkommawert"},
                            Fall{"5000", "Bei dieser Aufnahmerate fielen Bilder des Videos auf "
                                         "dieselbe Millisekunde."},
                            Fall{"240", nullptr}}) {
        SCOPED_TRACE(fall.eingabe);
        rueckfragen.meldungen.clear();
        bool offen = false;
        DialogBedienen([&](QDialog& dialog) {
            Ratenfeld(dialog).setText(QString::fromUtf8(fall.eingabe));
            Haken(dialog).setChecked(true);
            if (fall.meldung)
                Okay(dialog);
            else
                Element<QPushButton>(dialog, "ButtonAbbrechen").click();
            offen = dialog.isVisible();
        });
        EXPECT_EQ(offen, fall.meldung != nullptr);
        EXPECT_EQ(rueckfragen.meldungen,
                  fall.meldung ? QStringList{QString::fromUtf8(fall.meldung)} : QStringList{});
        EXPECT_FALSE(ZeitlupeLesen(fenster->Projekt().Zusatzdaten));
        EXPECT_EQ(Regler().maximum(), 2000);
        EXPECT_FALSE(fenster->Steuerung().Geaendert());
    }
}

} // namespace
} // namespace kinovark::test
