#include "VideoansichtFixture.h"
#include "diagrams/Diagrammflaeche.h"
#include "trend/Trendbedienung.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace kinovark::test {
namespace {

struct Punkt {
    int32_t t, x, y;
    bool operator==(const Punkt&) const = default;
};

class Verlauf : public VideoansichtTest {
protected:
    QTemporaryDir verzeichnis;
    std::vector<Punkt> Gesetzt() {
        std::vector<Punkt> punkte;
        for (const TMesspunkt& p : Punkte())
            punkte.push_back({p.t, p.PixelX, p.PixelY});
        return punkte;
    }
    // Die Taste geht, wie beim Tippen, an das Element mit dem Fokus: dort entscheidet sich,
    // ob ein Feld sie für sich beansprucht.
    void Taste(QKeySequence kuerzel) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keySequence(fokus ? fokus : fenster.get(), kuerzel);
        QApplication::processEvents();
    }
    // Ein Mausklick in das Feld setzt den Cursor hinein.
    void CursorIn(QLineEdit& feld) {
        QTest::mouseClick(&feld, Qt::LeftButton);
        ASSERT_TRUE(feld.hasFocus());
    }
    void SchrittweiteTippen(const char* text) {
        CursorIn(Schrittfeld());
        QTest::keyClick(&Schrittfeld(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Schrittfeld(), QString::fromLatin1(text));
    }
    QAction& Eintrag(const QString& text) {
        for (QAction* eintrag : Element<QMenu>(*fenster, "PopupMenuProgramm").actions())
            if (eintrag->text() == text)
                return *eintrag;
        ADD_FAILURE() << text.toStdString();
        static QAction keiner;
        return keiner;
    }
};

// Zehn echte Klicks, zehnmal Strg+Z, zehnmal Strg+Y: dieselben Punkte zu denselben Zeiten,
// und das Video steht dazwischen wieder auf dem ersten Bild.
TEST_F(Verlauf, ZehnKlicksRueckgaengigUndWiederherstellenMitTasten) {
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    for (int i = 0; i < 10; ++i) {
        Klick(QPoint(20 + 5 * i, 30 + 3 * i));
        ASSERT_TRUE(Warte([&] { return Regler().value() == 40 * (i + 1); }));
    }
    const auto gesetzt = Gesetzt();
    ASSERT_EQ(gesetzt.size(), 10u);
    EXPECT_TRUE(Eintrag(QStringLiteral("Rückgängig")).isEnabled());
    EXPECT_FALSE(Eintrag(QStringLiteral("Wiederherstellen")).isEnabled());

    for (int i = 0; i < 10; ++i)
        Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(Punkte().empty());
    EXPECT_EQ(Regler().value(), 0);
    EXPECT_FALSE(Eintrag(QStringLiteral("Rückgängig")).isEnabled());
    EXPECT_TRUE(Eintrag(QStringLiteral("Wiederherstellen")).isEnabled());

    for (int i = 0; i < 10; ++i)
        Taste(i % 2 ? QKeySequence(Qt::CTRL | Qt::Key_Y)
                    : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(Gesetzt(), gesetzt);
    EXPECT_EQ(Regler().value(), 400);
}

TEST_F(Verlauf, SternImTitelBeimKlickBisZumSpeichern) {
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    const QString datei = verzeichnis.filePath(QStringLiteral("stern.Kinovark"));
    EXPECT_FALSE(fenster->windowTitle().endsWith(u'*'));
    Klick(QPoint(20, 30));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - []*"));
    rueckfragen.dateien = {datei};
    Taste(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - [%1]").arg(datei));
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - [%1]*").arg(datei));
}

TEST_F(Verlauf, NachNeuemProjektGibtEsNichtsRueckgaengigZuMachen) {
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    Klick(QPoint(20, 30));
    rueckfragen.antworten = {Antwort::Nein};
    fenster->NeuClick();
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(Punkte().empty());
    EXPECT_FALSE(Eintrag(QStringLiteral("Rückgängig")).isEnabled());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - []"));
}

// Löschen über die Schaltfläche der Ansicht, dann Strg+Z: der Punkt ist wieder in der Tabelle.
TEST_F(Verlauf, GeloeschterPunktKommtMitStrgZZurueck) {
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    for (int i = 0; i < 3; ++i) {
        Klick(QPoint(20 + 10 * i, 30));
        ASSERT_TRUE(Warte([&] { return Regler().value() == 40 * (i + 1); }));
    }
    const auto gesetzt = Gesetzt();
    TMesspunktauswahl auswahl;
    auswahl.AusgewaehlterMesspunkt = 1;
    fenster->Steuerung().AuswahlSetzen(auswahl);
    QTest::mouseClick(&Element<QToolButton>(*fenster, "SpeedButtonMesspunktLoeschen"),
                      Qt::LeftButton);
    ASSERT_EQ(Punkte().size(), 2u);
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Gesetzt(), gesetzt);
    EXPECT_EQ(fenster->Steuerung().Auswahl().AusgewaehlterMesspunkt, 1);
}

// Nach dem Tippen einer Schrittweite holt der Klick ins Bild die Tastatur aus dem Feld:
// Strg+Z nimmt den letzten Klick zurück, Entf löscht den gewählten Punkt, das Feld bleibt.
TEST_F(Verlauf, NachGetippterSchrittweiteGeltenStrgZUndEntfDenKlicks) {
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    SchrittweiteTippen("0,08");
    ASSERT_EQ(Einstellungen().Schrittweite, 80);
    Klick(QPoint(20, 30));
    ASSERT_TRUE(Warte([&] { return Regler().value() == 80; }));
    Klick(QPoint(40, 50));
    ASSERT_TRUE(Warte([&] { return Regler().value() == 160; }));
    EXPECT_TRUE(Bild().hasFocus());

    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Gesetzt(), (std::vector<Punkt>{{0, 20, 30}}));
    EXPECT_EQ(Regler().value(), 80);
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,08"));
    EXPECT_EQ(Einstellungen().Schrittweite, 80);

    Taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    AuswahlAendern([](TMesspunktauswahl& a) { a.AusgewaehlterMesspunkt = 0; });
    Taste(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(Gesetzt(), (std::vector<Punkt>{{80, 40, 50}}));
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,08"));
}

// Steht der Cursor im Schrittweitenfeld, gehen Strg+Z und Strg+Y trotzdem durch den Verlauf
// des Projekts, bis zurück zur getippten Schrittweite, und das Feld zeigt jeden Stand.
TEST_F(Verlauf, StrgZUndStrgYImSchrittweitenfeldGehenDurchDenVerlauf) {
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    SchrittweiteTippen("0,08");
    Klick(QPoint(20, 30));
    ASSERT_TRUE(Warte([&] { return Regler().value() == 80; }));
    Klick(QPoint(40, 50));
    ASSERT_TRUE(Warte([&] { return Regler().value() == 160; }));
    const auto gesetzt = Gesetzt();
    CursorIn(Schrittfeld());

    for (size_t anzahl : {1u, 0u}) {
        Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(Punkte().size(), anzahl);
        EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,08"));
    }
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Einstellungen().Schrittweite, 40);
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,04"));
    EXPECT_FALSE(Eintrag(QStringLiteral("Rückgängig")).isEnabled());
    // Auch ohne etwas zurückzunehmen bleibt der Text des Feldes, wie er ist.
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,04"));

    for (int i = 0; i < 3; ++i)
        Taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Gesetzt(), gesetzt);
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,08"));
    EXPECT_TRUE(Schrittfeld().hasFocus());
}

// Die Tabellenansicht mit fünf Punkten auf einer Geraden, y über t gespeichert und gewählt.
class TrendVerlauf : public Verlauf {
protected:
    void SetUp() override {
        Verlauf::SetUp();
        PunkteSetzen(5);
        fenster->SpeedButtonTabelleClick();
        NaechsterEintrag("ComboBoxOrdinate");
    }
    // Wählt wie mit der Pfeiltaste den nächsten Eintrag einer Auswahl.
    void NaechsterEintrag(const char* name) {
        QComboBox& wahl = Im<QComboBox>(name);
        wahl.setFocus();
        QTest::keyClick(&wahl, Qt::Key_Down);
    }
    void Ausgleichen(const char* parameterfeld) {
        QWidget& feld = Im<QWidget>(parameterfeld);
        QTest::mouseClick(&Element<QPushButton>(feld, "ButtonAusgleichen"), Qt::LeftButton);
    }
    const TDiagrammEinstellungen& Diagramm() { return fenster->Projekt().Diagramm; }
};

TEST_F(TrendVerlauf, StrgZImTrendparameterfeldNimmtDasAusgleichenZurueck) {
    NaechsterEintrag("ComboBoxRegressionsart");
    ASSERT_EQ(Diagramm().Trendkurve, 1);
    QLineEdit& m = Im<QLineEdit>("EditLineareRegressionM");
    CursorIn(m);
    QTest::keyClick(&m, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&m, QStringLiteral("1"));
    ASSERT_EQ(Diagramm().LinearM, 1.0f);
    Ausgleichen("PanelLineareRegression");
    const float ausgeglichen = Diagramm().LinearM;
    ASSERT_NE(ausgeglichen, 1.0f);

    CursorIn(m);
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Diagramm().LinearM, 1.0f);
    EXPECT_EQ(m.text(), QStringLiteral("1,00"));
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Diagramm().LinearM, ausgeglichen);
    EXPECT_TRUE(m.hasFocus());
}

// Was die Tabellenansicht von der Trendkurve zeigt: Auswahl, sichtbares Parameterfeld,
// Formelstreifen und Diagramm mit der Kurve.
struct Trendansicht {
    QString wahl;
    QStringList parameterfelder;
    std::vector<Formelstueck> formel;
    QImage diagramm;
    bool operator==(const Trendansicht&) const = default;
};

// Nach Rückgängig und Wiederherstellen einer Trendkurvenwahl sieht die Ansicht genau so aus wie
// vor und nach der Wahl; das große Diagramm zeichnet die Kurve, die die Auswahl dann zeigt.
TEST_F(TrendVerlauf, RueckgaengigeTrendkurvenwahlZeigtDieVorigeKurve) {
    const auto Ansicht = [this] {
        Trendansicht ansicht{Im<QComboBox>("ComboBoxRegressionsart").currentText(),
                             {},
                             Im<Trendbedienung>("PanelTrendkurve").Formel(),
                             Im<Diagrammflaeche>("ImageVorschauGraph").Bild().copy()};
        for (const char* feld : {"PanelLineareRegression", "PanelQuadratischeRegression",
                                 "PanelSinusRegression", "PanelSinusGedaempftRegression"})
            if (Im<QWidget>(feld).isVisible())
                ansicht.parameterfelder << QString::fromLatin1(feld);
        return ansicht;
    };
    NaechsterEintrag("ComboBoxRegressionsart");
    // Ausgleichen ist ein eigener Schritt: die folgende Wahl verschmilzt nicht mit der ersten.
    Ausgleichen("PanelLineareRegression");
    const Trendansicht linear = Ansicht();
    NaechsterEintrag("ComboBoxRegressionsart");
    const Trendansicht quadratisch = Ansicht();
    ASSERT_EQ(Diagramm().Trendkurve, 2);
    ASSERT_EQ(quadratisch.parameterfelder, QStringList{"PanelQuadratischeRegression"});

    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Diagramm().Trendkurve, 1);
    EXPECT_TRUE(Ansicht() == linear);
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_TRUE(Ansicht() == quadratisch);

    // Im großen Diagramm: danach zeigt es dasselbe wie beim Vergrößern der linearen Kurve.
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonZoomDiagramm"), Qt::LeftButton);
    Diagrammflaeche& gross = Im<Diagrammflaeche>("ImageZoomedDiagramm");
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    const QImage nachRueckgaengig = gross.Bild().copy();
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonZoomOut"), Qt::LeftButton);
    EXPECT_TRUE(Ansicht() == linear);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonZoomDiagramm"), Qt::LeftButton);
    EXPECT_TRUE(gross.Bild() == nachRueckgaengig);
}

} // namespace
} // namespace kinovark::test
