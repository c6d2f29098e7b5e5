// Die Bedienung der Trendkurve mit echten Tasten- und Mausereignissen: Wertefelder, Regler,
// Auf/Ab-Paare, Grenzfelder, Tastenfilter, Laden, Gütezeile und "Ausgleichen".
#include "trend/Trendbedienung.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "shell/Element.h"
#include "support/SkriptRueckfragen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace kinovark::test {
namespace {

// Each test gets its own Projektsteuerung and its own visible widget, sends it key and mouse
// events, and then checks both sides: what the widget shows and what ended up in the project's
// Diagramm settings.
class Trendbedienungstest : public ::testing::Test {
protected:
    void SetUp() override {
        bedienung = std::make_unique<Trendbedienung>(steuerung);
        bedienung->show();
        bedienung->activateWindow();
        // Keyboard focus only counts in an active window. If activation fails, the fatal assertion
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(bedienung.get()));
    }

    template <class T> T& Im(const char* name) { return Element<T>(*bedienung, name); }
    QLineEdit& Feld(const char* name) { return Im<QLineEdit>(name); }
    const TDiagrammEinstellungen& Gespeichert() { return steuerung.Daten().Diagramm; }

    // Leert das Feld mit Strg+A und Rücktaste und tippt `text` Taste für Taste.
    static void Tippen(QLineEdit& feld, const char* text) {
        // The field passes through the empty text and each prefix: 2,54 arrives as "", "2", "2,",
        // "2,5" and "2,54". Half-typed input is therefore part of each test that types.
        QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QTest::keyClicks(&feld, QString::fromUtf8(text));
    }

    // Ein Projekt mit Punkten, deren x genau 4·t ist: t = 0; 0,25; ... 1 s, x = 0 ... 4 m.
    static Projektdaten Geradenprojekt() {
        Projektdaten projekt;
        // Point i lies at pixel 2·i, which at 0.5 m per pixel is i metres, and at 250·i ms. For i
        // = 3 that is 3 m at 0.75 s, hence the slope 4.
        projekt.Einstellungen.Skalierung = 0.5f;
        projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
        projekt.Einstellungen.UrsprungX = 0;
        projekt.Einstellungen.UrsprungY = 0;
        for (int i = 0; i <= 4; ++i)
            MesspunktSetzen(projekt, 2 * i, 0, 250 * i);
        // These axis choices make the diagram plot x over t, so a fitted line must come out as m =
        // 4 and b = 0.
        projekt.Diagramm.Abszisse = 0;
        projekt.Diagramm.Ordinate = 1;
        return projekt;
    }

    // Übernimmt ein Projekt so, wie das Öffnen es tut: mit gesetztem Ladevorgang.
    void Laden(Projektdaten projekt) {
        // Ersetzen has to run between the two flag changes so that the fields are refilled as when
        // a file is opened. The project is taken by value, so a caller's named copy stays
        // untouched.
        steuerung.LadevorgangSetzen(true);
        steuerung.Ersetzen(std::move(projekt));
        steuerung.LadevorgangSetzen(false);
    }

    SkriptRueckfragen rueckfragen;
    // Declared before bedienung, which is built on it: members are destroyed in reverse order, so
    // the widget goes first and does not outlive the steuerung it was given.
    Projektsteuerung steuerung;
    std::unique_ptr<Trendbedienung> bedienung;
};

TEST_F(Trendbedienungstest, ReglerSchreibtSeinWertefeldInKuerzesterForm) {
    struct Fall {
        Qt::Key taste;
        int anzahl;
        const char* text;
    };
    // One key press moves the slider by one tick of 0.1: 25 presses from 0 give 2.5 and the text
    // 2,5, while 30 give 3 without a trailing ",0".
    const Fall faelle[] = {
        {Qt::Key_Right, 25, "2,5"}, {Qt::Key_Left, 1, "-0,1"}, {Qt::Key_Right, 30, "3"}};
    bedienung->TrendkurveWaehlen(1);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        QSlider& regler = Im<QSlider>("TrackBarLineareRegressionM");
        // Typing 0 puts the slider back to 0, so the key count of each case starts there and not
        // where the last case ended.
        Tippen(Feld("EditLineareRegressionM"), "0");
        regler.setFocus();
        ASSERT_TRUE(regler.hasFocus());
        for (int i = 0; i < fall.anzahl; ++i)
            QTest::keyClick(&regler, fall.taste);
        EXPECT_EQ(Feld("EditLineareRegressionM").text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(Gespeichert().LinearM, QString::fromUtf8(fall.text).replace(',', '.').toFloat());
    }
}

TEST_F(Trendbedienungstest, GetippterWertStelltReglerUndWirdGespeichert) {
    struct Fall {
        const char* getippt;
        const char* text; // danach im Feld
        int regler;       // round(Wert × 10), Hälften zur geraden Zahl, in −100 … 100
        float gespeichert;
    };
    // 0,75 gives 7.5 and rounds to the even 8; -1,25 gives -12.5 and rounds to -12. 12 would be
    // 120 and stops at the slider's end 100, yet field and project keep 12: a slider moved by
    // typing must not write its clamped or rounded value back.
    const Fall faelle[] = {
        {"2,54", "2,54", 25, 2.54f},
        {"0,0000001", "0", 0, 0.0f},
        {"-1,25", "-1,25", -12, -1.25f},
        {"12", "12", 100, 12.0f},
        {"0,75", "0,75", 8, 0.75f},
        // Lauter Nullen bleiben beim Tippen stehen: sie können der Anfang von -0,5 sein.
        {"-0", "-0", 0, 0.0f},
        {"-0,5", "-0,5", -5, -0.5f},
        {"0,00", "0,00", 0, 0.0f}};
    bedienung->TrendkurveWaehlen(1);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        Tippen(Feld("EditLineareRegressionB"), fall.getippt);
        EXPECT_EQ(Feld("EditLineareRegressionB").text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(Im<QSlider>("TrackBarLineareRegressionB").value(), fall.regler);
        EXPECT_EQ(Gespeichert().LinearB, fall.gespeichert);
    }
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(Trendbedienungstest, AufAbPaarSchrittInEinfacherGenauigkeit) {
    struct Fall {
        const char* feld;
        const char* paar;
        const char* vorher;
        const char* knopf;
        const char* nachher;
    };
    // Each click moves the value by 0.01. k stops at 0 when lowered, whereas a goes on below zero,
    // from -1,23 to -1,24. One step up from -0,01 must read 0, with no minus sign and no rounding
    // remainder.
    const Fall faelle[] = {
        {"EditSinusGedaempftRegressionK", "UpDownSinusGedaempftRegressionK", "0", "Ab", "0"},
        {"EditSinusGedaempftRegressionK", "UpDownSinusGedaempftRegressionK", "0", "Auf", "0,01"},
        {"EditSinusGedaempftRegressionA", "UpDownSinusGedaempftRegressionA", "0", "Auf", "0,01"},
        {"EditSinusGedaempftRegressionA", "UpDownSinusGedaempftRegressionA", "-1,23", "Ab",
         "-1,24"},
        {"EditSinusGedaempftRegressionB", "UpDownSinusGedaempftRegressionB", "-0,01", "Auf", "0"},
    };
    bedienung->TrendkurveWaehlen(4);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " " + fall.vorher + " " + fall.knopf);
        Tippen(Feld(fall.feld), fall.vorher);
        // The button names Auf and Ab recur in the pairs, so a button is looked up inside its pair
        // and not in the whole widget.
        QWidget& paar = Im<QWidget>(fall.paar);
        QTest::mouseClick(&Element<QToolButton>(paar, fall.knopf), Qt::LeftButton);
        EXPECT_EQ(Feld(fall.feld).text(), QString::fromUtf8(fall.nachher));
    }
    EXPECT_EQ(Gespeichert().SinusGedaempftK, 0.01f);
    EXPECT_EQ(Gespeichert().SinusGedaempftB, 0.0f);
}

TEST_F(Trendbedienungstest, TastenfilterLaesstNurEineZahlZu) {
    struct Fall {
        const char* feld;
        const char* getippt;
        const char* text;
    };
    // A point turns into a comma. A second separator is dropped but the digits after it stay, so
    // 1.2.3 becomes 1,23. A minus counts only at the start, and the value field of k refuses it
    // altogether, though the field for its upper bound accepts -3.
    const Fall faelle[] = {
        {"EditSinusGedaempftRegressionA", ".", ","},
        {"EditSinusGedaempftRegressionA", "1,2,3", "1,23"},
        {"EditSinusGedaempftRegressionA", "1.2.3", "1,23"},
        {"EditSinusGedaempftRegressionA", "1,2.3", "1,23"},
        {"EditSinusGedaempftRegressionA", "-5-", "-5"},
        {"EditSinusGedaempftRegressionA", "x1a b2", "12"},
        {"EditSinusGedaempftRegressionK", "-5", "5"},
        {"EditSinusGedaempftRegressionK", "0.5", "0,5"},
        {"EditSinusGedaempftRegressionAMin", "-2.5", "-2,5"},
        {"EditSinusGedaempftRegressionKMax", "-3", "-3"},
    };
    bedienung->TrendkurveWaehlen(4);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " " + fall.getippt);
        Tippen(Feld(fall.feld), fall.getippt);
        EXPECT_EQ(Feld(fall.feld).text(), QString::fromUtf8(fall.text));
    }
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(Trendbedienungstest, GrenzfelderSetzenDieReglerenden) {
    bedienung->TrendkurveWaehlen(1);
    QSlider& regler = Im<QSlider>("TrackBarLineareRegressionM");
    // Bounds use the same scale of ten ticks per unit as the values: -5 becomes -50 and 2,5
    // becomes 25.
    Tippen(Feld("EditLineareRegressionMMin"), "-5");
    EXPECT_EQ(regler.minimum(), -50);
    Tippen(Feld("EditLineareRegressionMMax"), "2,5");
    EXPECT_EQ(regler.maximum(), 25);
    // Der Wert 4 steht am neuen oberen Ende, das Feld behält seinen Text.
    Tippen(Feld("EditLineareRegressionM"), "4");
    EXPECT_EQ(regler.value(), 25);
    EXPECT_EQ(Feld("EditLineareRegressionM").text(), QStringLiteral("4"));
    // Das untere Ende von k ist fest 0 und nimmt keine Taste an.
    bedienung->TrendkurveWaehlen(4);
    EXPECT_TRUE(Feld("EditSinusGedaempftRegressionKMin").isReadOnly());
    Tippen(Feld("EditSinusGedaempftRegressionKMin"), "057");
    QTest::keyClick(&Feld("EditSinusGedaempftRegressionKMin"), Qt::Key_Return);
    EXPECT_EQ(Feld("EditSinusGedaempftRegressionKMin").text(), QStringLiteral("0"));
    EXPECT_EQ(Im<QSlider>("TrackBarSinusGedaempftRegressionK").minimum(), 0);
    EXPECT_EQ(Im<QSlider>("TrackBarSinusGedaempftRegressionK").maximum(), 100);
}

TEST_F(Trendbedienungstest, HalbGetippteZahlSpeichertNichtsUndMeldetNichts) {
    bedienung->TrendkurveWaehlen(2);
    Tippen(Feld("EditQuadratischeRegressionA"), "1,5");
    const std::vector<Formelstueck> formel = bedienung->Formel();
    const int schritte = steuerung.Verlauf().count();
    // None of these is a number: the last valid value 1.5 must stay in the project and in the
    // formula, even though Tippen empties the field first.
    for (const char* halb : {"", "-", ","}) {
        SCOPED_TRACE(halb);
        Tippen(Feld("EditQuadratischeRegressionA"), halb);
        EXPECT_EQ(Gespeichert().QuadratischA, 1.5f);
        EXPECT_EQ(bedienung->Formel(), formel);
    }
    EXPECT_EQ(steuerung.Verlauf().count(), schritte);
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(Trendbedienungstest, EnterAufEinemTextOhneZahlZeigtDieMeldung) {
    bedienung->TrendkurveWaehlen(3);
    for (const char* text : {"-", ",", ""}) {
        SCOPED_TRACE(text);
        // Cleared before the typing and not just before Enter, so a message raised by the typing
        // itself would push the count past 1.
        rueckfragen.meldungen.clear();
        Tippen(Feld("EditSinusRegressionC"), text);
        QTest::keyClick(&Feld("EditSinusRegressionC"), Qt::Key_Return);
        ASSERT_EQ(rueckfragen.meldungen.size(), 1);
        EXPECT_EQ(
            rueckfragen.meldungen[0],
            QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(QString::fromUtf8(text)));
        EXPECT_EQ(Gespeichert().SinusC, 0.0f);
    }
    // Enter auf einer Zahl wählt den ganzen Text und meldet nichts.
    rueckfragen.meldungen.clear();
    Tippen(Feld("EditSinusRegressionC"), "0,5");
    QTest::keyClick(&Feld("EditSinusRegressionC"), Qt::Key_Return);
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
    EXPECT_EQ(Feld("EditSinusRegressionC").selectedText(), QStringLiteral("0,5"));
    // Nach Enter wird eine Null aus lauter Nullen zu "0".
    Tippen(Feld("EditSinusRegressionC"), "-0,00");
    QTest::keyClick(&Feld("EditSinusRegressionC"), Qt::Key_Return);
    EXPECT_EQ(Feld("EditSinusRegressionC").text(), QStringLiteral("0"));
    EXPECT_EQ(Gespeichert().SinusC, 0.0f);
}

TEST_F(Trendbedienungstest, LadenFuelltDieFelderOhneZuSpeichern) {
    Projektdaten projekt;
    projekt.Diagramm.LinearM = 1.5f;
    projekt.Diagramm.LinearB = -0.25f;
    projekt.Diagramm.SinusGedaempftK = -4.903412f; // ein ausgeglichener Wert bleibt genau
    Laden(projekt);
    // Loaded values show at least two decimals, so 1.5 reads 1,50 where typing or the slider would
    // leave 1,5. Zero is a plain 0, and further digits are kept, as in -4,903412.
    EXPECT_EQ(Feld("EditLineareRegressionM").text(), QStringLiteral("1,50"));
    EXPECT_EQ(Feld("EditLineareRegressionB").text(), QStringLiteral("-0,25"));
    EXPECT_EQ(Feld("EditQuadratischeRegressionA").text(), QStringLiteral("0"));
    EXPECT_EQ(Feld("EditSinusGedaempftRegressionK").text(), QStringLiteral("-4,903412"));
    EXPECT_EQ(Im<QSlider>("TrackBarLineareRegressionM").value(), 15);

    // Choosing a curve must not write fields or sliders back. The k of -4.903412 lies below the
    // slider's fixed lower end 0, so a value taken from the slider would destroy it.
    bedienung->TrendkurveWaehlen(1);
    EXPECT_EQ(Gespeichert().LinearM, 1.5f);
    EXPECT_EQ(Gespeichert().SinusGedaempftK, -4.903412f);

    // Ein neues Projekt setzt alle Felder auf "0".
    steuerung.Zuruecksetzen();
    EXPECT_EQ(Feld("EditLineareRegressionM").text(), QStringLiteral("0"));
    EXPECT_EQ(Feld("EditSinusGedaempftRegressionK").text(), QStringLiteral("0"));
}

TEST_F(Trendbedienungstest, GuetezeileFolgtDerVonHandGesetztenKurve) {
    Laden(Geradenprojekt());
    bedienung->TrendkurveWaehlen(1);
    struct Fall {
        const char* m;
        const char* b;
        const char* zeile;
    };
    // x = 4·t auf fünf Punkten: b = 0,5 weicht überall um 0,5 m ab,
    // R² = 1 − 5·0,25 / 10 = 0,875.
    const Fall faelle[] = {
        {"4", "0", "Mittlere Abweichung: 0 m · R² = 1"},
        {"4", "0,5", "Mittlere Abweichung: 0,5 m · R² = 0,875"},
        {"4", "-0,5", "Mittlere Abweichung: 0,5 m · R² = 0,875"},
        // Eine weit danebenliegende Kurve: R² mit vier gültigen Stellen, nicht mit allen.
        {"-4000", "0", "Mittlere Abweichung: 2452 m · R² = -3,006e+06"},
    };
    // The deviation is a root mean square. With m = -4000 the error is 4004·t and the squares sum
    // to 4004²·1.875; the root of a fifth of that is 2452, while a plain mean of the errors would
    // be 2002. R² = 1 − 4004²·1.875 / 10 is about -3006002, shown as -3,006e+06.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.m) + " " + fall.b);
        Tippen(Feld("EditLineareRegressionM"), fall.m);
        Tippen(Feld("EditLineareRegressionB"), fall.b);
        EXPECT_EQ(bedienung->Guetetext(), QString::fromUtf8(fall.zeile));
    }
}

TEST_F(Trendbedienungstest, AusgleichenIstEinSchrittUndSetztDieRegler) {
    Laden(Geradenprojekt());
    bedienung->TrendkurveWaehlen(1);
    Tippen(Feld("EditLineareRegressionM"), "1");
    QWidget& panel = Im<QWidget>("PanelLineareRegression");
    // Looked up through the panel because the panel of another curve holds a button with the same
    // name.
    QTest::mouseClick(&Element<QPushButton>(panel, "ButtonAusgleichen"), Qt::LeftButton);
    EXPECT_EQ(Feld("EditLineareRegressionM").text(), QStringLiteral("4"));
    EXPECT_EQ(Feld("EditLineareRegressionB").text(), QStringLiteral("0"));
    EXPECT_EQ(Im<QSlider>("TrackBarLineareRegressionM").value(), 40);
    EXPECT_EQ(Gespeichert().LinearM, 4.0f);
    EXPECT_EQ(bedienung->Guetetext(), QStringLiteral("Mittlere Abweichung: 0 m · R² = 1"));

    // One undo must lead straight back to the typed 1. The field then reads 1,00 and not 1,
    // because it is refilled from the project in the format used for loaded values.
    steuerung.Rueckgaengig();
    EXPECT_EQ(Gespeichert().LinearM, 1.0f);
    EXPECT_EQ(Feld("EditLineareRegressionM").text(), QStringLiteral("1,00"));
    EXPECT_EQ(Im<QSlider>("TrackBarLineareRegressionM").value(), 10);
}

// Eine flache Gerade x = −0,00093567·t: der ausgeglichene Wert passt mit seinem Vorzeichen ins
// 65 px breite Wertefeld, mit höchstens fünf gültigen Stellen.
TEST_F(Trendbedienungstest, AusgeglicheneWertePassenMitVorzeichenInsFeld) {
    Projektdaten projekt = Geradenprojekt();
    // Two pixels in 0.25 s are 8 pixels per second; times 0.00093567 / 8 m per pixel this gives
    // 0.00093567 m/s. The mirrored pixel positions below supply the minus sign.
    projekt.Einstellungen.Skalierung = 0.00093567f / 8; // 2 Pixel je 0,25 s
    for (TMesspunkt& punkt : projekt.Messpunkte)
        punkt.PixelX = -punkt.PixelX;
    Laden(projekt);
    bedienung->TrendkurveWaehlen(1);
    QWidget& panel = Im<QWidget>("PanelLineareRegression");
    QTest::mouseClick(&Element<QPushButton>(panel, "ButtonAusgleichen"), Qt::LeftButton);
    QLineEdit& m = Feld("EditLineareRegressionM");
    const QString text = m.text();
    EXPECT_TRUE(text.startsWith(u'-')) << text.toStdString();
    // The tolerance of about 9.4e-8 admits four significant digits, since 0,0009357 is off by
    // 3e-8, but not three, since 0,000936 is off by 3.3e-7.
    EXPECT_NEAR(text.toUpper().replace(',', '.').toDouble(), -0.00093567, 0.00093567 * 1e-4);
    QStyleOptionFrame rahmen;
    rahmen.initFrom(&m);
    const QRect inhalt = m.style()->subElementRect(QStyle::SE_LineEditContents, &rahmen, &m);
    EXPECT_LE(m.fontMetrics().horizontalAdvance(text), inhalt.width()) << text.toStdString();
}

TEST_F(Trendbedienungstest, AusgleichenOhneGenugPunkteLaesstAllesUndSagtWarum) {
    Projektdaten projekt = Geradenprojekt();
    projekt.Messpunkte.resize(2);
    Laden(projekt);
    bedienung->TrendkurveWaehlen(2);
    Tippen(Feld("EditQuadratischeRegressionA"), "0,5");
    const int schritte = steuerung.Verlauf().count();
    QWidget& panel = Im<QWidget>("PanelQuadratischeRegression");
    QTest::mouseClick(&Element<QPushButton>(panel, "ButtonAusgleichen"), Qt::LeftButton);
    // Still 0,5 as typed: a refill from the project would show 0,50.
    EXPECT_EQ(Feld("EditQuadratischeRegressionA").text(), QStringLiteral("0,5"));
    EXPECT_EQ(Gespeichert().QuadratischA, 0.5f);
    EXPECT_EQ(steuerung.Verlauf().count(), schritte);
    EXPECT_TRUE(bedienung->Guetetext().contains(QStringLiteral("das Diagramm hat 2")))
        << bedienung->Guetetext().toStdString();
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

// Der Wurf aus "kinovark-cli demo": die Parabel y(t) hat a = −g/2 mit g = 9,81 m/s².
TEST_F(Trendbedienungstest, AusgleichenDesDemowurfsFindetDieFallbeschleunigung) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Runs the command line program itself, so writing the demo project, reading it and fitting it
    // are tested as one chain. Without exit code 0 there may be no file to read, hence the fatal
    // check.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(KINOVARK_CLI), {QStringLiteral("demo"), ordner.path()}),
        0);
    Projektdaten projekt;
    ProjektdateiLesen(projekt, ordner.filePath(QStringLiteral("Wurf.Kinovark")));
    projekt.Diagramm.QuadratischA = -1.0f; // von Hand daneben gesetzt
    Laden(projekt);
    bedienung->TrendkurveWaehlen(2);
    // Counted after loading and choosing the curve, so the + 1 below is the button's step alone.
    const int schritte = steuerung.Verlauf().count();

    QWidget& panel = Im<QWidget>("PanelQuadratischeRegression");
    QTest::mouseClick(&Element<QPushButton>(panel, "ButtonAusgleichen"), Qt::LeftButton);
    const float a = Gespeichert().QuadratischA;
    EXPECT_NEAR(a, -9.81 / 2, 0.02 * 9.81 / 2);
    // The displayed text must read back to exactly the stored float, so the field does not hide a
    // rounding difference.
    EXPECT_EQ(Feld("EditQuadratischeRegressionA").text().replace(',', '.').toFloat(), a);
    EXPECT_EQ(steuerung.Verlauf().count(), schritte + 1);

    steuerung.Rueckgaengig();
    EXPECT_EQ(Gespeichert().QuadratischA, -1.0f);
    EXPECT_EQ(Feld("EditQuadratischeRegressionA").text(), QStringLiteral("-1,00"));
}

TEST_F(Trendbedienungstest, KeineVerbirgtStreifenUndParameterfeld) {
    bedienung->TrendkurveWaehlen(3);
    // isVisible also depends on the parents, so these checks rely on the window shown in SetUp.
    EXPECT_TRUE(Im<QWidget>("PanelFunction").isVisible());
    EXPECT_TRUE(Im<QWidget>("PanelSinusRegression").isVisible());
    EXPECT_FALSE(Im<QWidget>("PanelLineareRegression").isVisible());
    EXPECT_EQ(Gespeichert().Trendkurve, 3);
    bedienung->TrendkurveWaehlen(0);
    EXPECT_FALSE(Im<QWidget>("PanelFunction").isVisible());
    EXPECT_FALSE(Im<QWidget>("PanelRegressionsparameter").isVisible());
    EXPECT_FALSE(Im<QLabel>("LabelKurvenguete").isVisible());
}

} // namespace
} // namespace kinovark::test
