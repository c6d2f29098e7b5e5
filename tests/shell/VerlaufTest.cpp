#include "VideoansichtFixture.h"

#include <QMenu>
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
    void Taste(QKeySequence kuerzel) {
        QTest::keySequence(fenster.get(), kuerzel);
        QApplication::processEvents();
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

} // namespace
} // namespace kinovark::test
