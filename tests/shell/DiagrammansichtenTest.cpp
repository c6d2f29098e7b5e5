// Die Diagramme der Tabellenansicht und der vergrößerten Ansicht, mit echten Mausereignissen.
#include "FensterFixture.h"

#include "diagrams/DiagrammSkalierung.h"
#include "diagrams/Diagrammansicht.h"
#include "diagrams/Diagrammflaeche.h"
#include "diagrams/Diagrammauswahl.h"
#include "tables/Messwerttabelle.h"
#include "tables/Messwertzellen.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <cmath>

namespace kinovark::test {
namespace {

// Tabellenansicht mit fünf Punkten, t über t: die Marken liegen auf der Diagonalen.
class DiagrammansichtTest : public FensterTest {
protected:
    // The points lie at 0, 40, 80, 120 and 160 ms. The axes are chosen after switching to the
    // table view, and the final event pass lets the layout settle before positions are computed
    // from the chart's size.
    void SetUp() override {
        FensterTest::SetUp();
        PunkteSetzen(5);
        fenster->SpeedButtonTabelleClick();
        AchseWaehlen("ComboBoxAbszisse", 0);
        AchseWaehlen("ComboBoxOrdinate", 0);
        QApplication::processEvents();
    }

    void AchseWaehlen(const char* name, int index) {
        QComboBox& wahl = Im<QComboBox>(name);
        wahl.setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for user input, so the signal
        // is sent by hand.
        emit wahl.activated(index);
    }

    Diagrammflaeche& Bild() { return Im<Diagrammflaeche>("ImageVorschauGraph"); }

    // Wo Punkt i im Diagramm liegt, unabhängig von der Ansicht aus den Zeiten der Punkte
    // gerechnet.
    QPoint Lage(int i) { return LageIn(Bild(), i); }
    // Reads the current points on each call, so a position changes once a point is added or
    // removed. The index must be valid for the present list; a position needed after a deletion
    // has to be saved beforehand.
    QPoint LageIn(const Diagrammflaeche& bild, int i) {
        std::vector<float> t;
        for (int k = 0; k < int(fenster->Steuerung().Daten().Messpunkte.size()); ++k)
            t.push_back(fenster->Steuerung().Daten().Messpunkte[size_t(k)].t / 1000.0f);
        const QSize groesse = bild.size();
        // The same times, in seconds, serve both axes, so the result holds only while abscissa and
        // ordinate are both set to index 0.
        const DiagrammSkalierung s = BerechneSkalierung(t, t, groesse);
        return {DatenZuPixelX(s, groesse.width(), t[size_t(i)]),
                DatenZuPixelY(s, groesse.height(), t[size_t(i)])};
    }

    void Druecken(Qt::MouseButton knopf, QPoint lage) {
        QTest::mousePress(&Bild(), knopf, {}, lage);
        QTest::mouseRelease(&Bild(), knopf, {}, lage);
    }

    // The times in ms identify the remaining points, so tests can tell which one was deleted
    // rather than just how many are left.
    std::vector<int32_t> Zeiten() {
        std::vector<int32_t> t;
        for (const TMesspunkt& p : fenster->Steuerung().Daten().Messpunkte)
            t.push_back(p.t);
        return t;
    }
};

TEST_F(DiagrammansichtTest, ZwischenZweiNahenPunktenGewinntDerSpaetere) {
    // Ein später Punkt staucht die ersten fünf, bis Nachbarn näher als 2 · 17 Pixel liegen,
    // ihre übernächsten aber weiter als 17 Pixel von der Mitte.
    const int abstand = (Lage(2) - Lage(1)).manhattanLength();
    // Stretching the time range to about 160 * abstand / 30 ms shrinks the neighbour spacing to
    // roughly 30 pixels, measured as dx + dy. The integer division rounds down to a full 40 ms
    // frame: a spacing of 150 gives 40 * (24000 / 30 / 40) = 800 ms.
    fenster->Steuerung().MesspunktAufnehmen(0, 0, 40 * (160 * abstand / 30 / 40), {});
    // Computed after the extra point was added, because the new scale has moved the earlier marks.
    const QPoint mitte = (Lage(1) + Lage(2)) / 2;
    const auto weite = [&](int i) {
        const QPoint d = Lage(i) - mitte;
        return std::hypot(d.x(), d.y());
    };
    // These three checks secure the setup: points 1 and 2 both compete for the click and point 3
    // does not. Without them a different chart size could let the test pass without a tie.
    ASSERT_LE(weite(1), 17);
    ASSERT_LE(weite(2), 17);
    ASSERT_GT(weite(3), 17);
    Druecken(Qt::LeftButton, mitte);
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 2);
    EXPECT_TRUE(Auswahl().MesspunktHervorgehoben);
    // The highlight sits on the chosen point itself, not where the mouse was pressed.
    EXPECT_EQ(QPoint(Auswahl().HervorhebungX, Auswahl().HervorhebungY), Lage(2));
    const auto& tabelle = Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte");
    EXPECT_EQ(tabelle.currentIndex().row(), 2);
    EXPECT_EQ(fenster->Steuerung().Daten().Einstellungen.MarkierterMesspunkt, 2);
}

// Zählt die Zeichnungen und Malereignisse einer Diagrammfläche, von einem Stand an, an dem
// nichts mehr ansteht.
class Malzaehler : public QObject {
    Diagrammflaeche& flaeche_;

public:
    explicit Malzaehler(Diagrammflaeche& flaeche) : flaeche_(flaeche) {
        // Paints outstanding from earlier actions are worked off here, before the event filter
        // starts counting.
        flaeche.repaint();
        QTest::qWait(30);
        flaeche.installEventFilter(this);
    }
    ~Malzaehler() override { flaeche_.removeEventFilter(this); }

    // Wartet auf das erste Malen und noch eine Weile darüber hinaus, damit ein zweites
    // mitgezählt würde.
    void Abwarten() {
        // Returns as soon as the first paint arrives, or gives up after 2 seconds; in that case
        // anzahl stays 0 and the caller's comparison fails.
        QTest::qWaitFor([this] { return anzahl > 0; }, 2000);
        QTest::qWait(30);
    }

    int anzahl = 0;
    // Counts emissions of Gezeichnet, separately from the paint events in anzahl. Members are
    // initialised in declaration order, so flaeche_ must stay declared above this spy.
    QSignalSpy zeichnungen{&flaeche_, &Diagrammflaeche::Gezeichnet};

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint)
            ++anzahl;
        // Returning false passes the event on, so the surface still paints itself while being
        // observed.
        return false;
    }
};

// Eine Wahl im Diagramm meldet Auswahl, Markierung und Videozeit nacheinander; das Diagramm wird
// danach einmal gezeichnet und einmal gemalt, bei einem Treffer wie bei einem Fehlgriff.
TEST_F(DiagrammansichtTest, EineWahlZeichnetDasDiagrammEinmal) {
    struct Fall {
        QPoint lage;
        int32_t gewaehlt;
    };
    // The order matters: the first case selects point 3, so the second, a click 3 pixels from the
    // top right corner, has a selection to clear.
    for (const Fall f : {Fall{Lage(3), 3}, Fall{QPoint(Bild().width() - 3, 3), -1}}) {
        SCOPED_TRACE(f.gewaehlt);
        // A new counter for each case, so both start from zero.
        Malzaehler malen(Bild());
        QTest::mouseClick(&Bild(), Qt::LeftButton, {}, f.lage);
        malen.Abwarten();
        EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, f.gewaehlt);
        EXPECT_EQ(Auswahl().MesspunktHervorgehoben, f.gewaehlt >= 0);
        EXPECT_EQ(malen.zeichnungen.count(), 1);
        EXPECT_EQ(malen.anzahl, 1);
    }
}

TEST_F(DiagrammansichtTest, MittlereTasteWaehltNichtsLeereStelleHebtAuf) {
    Druecken(Qt::LeftButton, Lage(3));
    ASSERT_EQ(Auswahl().AusgewaehlterMesspunkt, 3);
    Druecken(Qt::MiddleButton, Lage(1));
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 3);
    EXPECT_TRUE(Auswahl().MesspunktHervorgehoben);
    Druecken(Qt::LeftButton, QPoint(Bild().width() - 3, 3));
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, -1);
    EXPECT_FALSE(Auswahl().MesspunktHervorgehoben);
    // Clearing the selection in the chart must also leave the table without a current row.
    EXPECT_FALSE(Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte").currentIndex().isValid());
}

TEST_F(DiagrammansichtTest, RechtsklickUndMenueLoeschenDenGetroffenenPunkt) {
    QTest::mousePress(&Bild(), Qt::RightButton, {}, Lage(3));
    // The context menu event is sent explicitly after the press. It carries the position twice, in
    // widget coordinates for finding the point and in screen coordinates.
    QContextMenuEvent kontext(QContextMenuEvent::Mouse, Lage(3), Bild().mapToGlobal(Lage(3)));
    QApplication::sendEvent(&Bild(), &kontext);
    auto& menue = Im<QMenu>("PopupMenuDiagramm");
    // value(0) yields a null pointer for an empty menu, which the next check catches before the
    // action is used.
    QAction* loeschen = menue.actions().value(0);
    ASSERT_NE(loeschen, nullptr);
    EXPECT_EQ(loeschen->text(), "Messwert löschen");
    EXPECT_TRUE(loeschen->isEnabled());
    loeschen->trigger();
    menue.close();
    // Point 3 was taken at 120 ms, so exactly that time is gone.
    EXPECT_EQ(Zeiten(), (std::vector<int32_t>{0, 40, 80, 160}));
}

TEST_F(DiagrammansichtTest, ZweimalEntfAufPunktDreiLoeschtDreiUndVier) {
    Druecken(Qt::LeftButton, Lage(2));
    QTest::keyClick(&Bild(), Qt::Key_Delete);
    EXPECT_EQ(Zeiten(), (std::vector<int32_t>{0, 40, 120, 160}));
    // The index stays at 2 after the deletion and now denotes the point at 120 ms, which moved up
    // from index 3. The second key press therefore deletes that one, even though the highlight is
    // already off.
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 2);
    EXPECT_FALSE(Auswahl().MesspunktHervorgehoben);
    QTest::keyClick(&Bild(), Qt::Key_Delete);
    EXPECT_EQ(Zeiten(), (std::vector<int32_t>{0, 40, 160}));
    EXPECT_EQ(Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte").model()->rowCount(), 3);
}

TEST_F(DiagrammansichtTest, RueckgaengigBringtDenPunktInDiagrammUndTabelle) {
    Druecken(Qt::LeftButton, Lage(4));
    // Saved before the deletion, because index 4 does not exist while the point is missing.
    const QPoint lage = Lage(4);
    QTest::keyClick(&Bild(), Qt::Key_Delete);
    ASSERT_EQ(Zeiten().size(), 4u);
    // The shortcut goes to the window, whereas the delete key went to the chart.
    QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Zeiten().size(), 5u);
    EXPECT_EQ(Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte").model()->rowCount(), 5);
    // Die Marke des Punktes ist wieder schwarz gezeichnet, und zwar an ihrer alten Stelle.
    EXPECT_EQ(Lage(4), lage);
    // Reads the chart's image at the saved position; a lightness below 128 means a dark mark
    // rather than light background.
    const QColor mitte = Bild().Bild().pixelColor(lage);
    EXPECT_LT(mitte.lightness(), 128);
}

TEST_F(DiagrammansichtTest, AchsenwechselNimmtDieHervorhebung) {
    Druecken(Qt::LeftButton, Lage(1));
    ASSERT_TRUE(Auswahl().MesspunktHervorgehoben);
    AchseWaehlen("ComboBoxAbszisse", 1);
    // The highlight is stored as pixel coordinates, and these no longer match the point once the
    // abscissa shows another quantity.
    EXPECT_FALSE(Auswahl().MesspunktHervorgehoben);
    EXPECT_EQ(fenster->Steuerung().Daten().Diagramm.Abszisse, 1);
}

TEST_F(DiagrammansichtTest, AuswahlfelderFolgenRueckgaengigUndWiederherstellen) {
    fenster->Steuerung().MesspunktAufnehmen(60, 120, 240, {}); // eigener Schritt davor
    AchseWaehlen("ComboBoxOrdinate", 5);
    struct Fall {
        Qt::Key taste;
        int ordinate;
    };
    for (const Fall f : {Fall{Qt::Key_Z, 0}, Fall{Qt::Key_Y, 5}}) {
        // Switched on again before each key press, so the check below shows that undo and redo
        // themselves clear the highlight.
        AuswahlAendern([](TMesspunktauswahl& a) { a.MesspunktHervorgehoben = true; });
        QTest::keyClick(fenster.get(), f.taste, Qt::ControlModifier);
        // Undo returns the ordinate from 5 to 0 and redo sets it to 5 again. The project data and
        // the combo box must agree each time, while the abscissa stays at 0.
        EXPECT_EQ(fenster->Steuerung().Daten().Diagramm.Ordinate, f.ordinate);
        EXPECT_EQ(Im<QComboBox>("ComboBoxOrdinate").currentIndex(), f.ordinate);
        EXPECT_EQ(Im<QComboBox>("ComboBoxAbszisse").currentIndex(), 0);
        EXPECT_FALSE(Auswahl().MesspunktHervorgehoben);
    }
    // Eine Trendkurve ist auch eine Diagrammänderung, verstellt die Felder aber nicht.
    Im<QComboBox>("ComboBoxOrdinate").setCurrentIndex(3);
    // The box was set to 3 without activated being sent, while the project still holds 5. If this
    // change refreshed the boxes, the 3 would jump back to 5.
    fenster->Steuerung().Aendern(QStringLiteral("Trend"), Merkmal::Diagramm,
                                 [](Einstellungsstand& s) { s.Diagramm.LinearM = 2; });
    EXPECT_EQ(Im<QComboBox>("ComboBoxOrdinate").currentIndex(), 3);
}

TEST_F(DiagrammansichtTest, NachVxSindSpalteSechsFettUndSpalteDreiGrau) {
    AchseWaehlen("ComboBoxAbszisse", 2);
    AchseWaehlen("ComboBoxOrdinate", 4);
    const QAbstractItemModel& modell =
        *Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte").model();
    struct Fall {
        int spalte;
        bool achse;
    };
    // Columns 3 and 6 belong to the chosen axes; the others, including the direct neighbours 2 and
    // 7, must not be marked. Cells and headers have to give the same answer.
    for (const Fall fall :
         {Fall{0, false}, Fall{2, false}, Fall{3, true}, Fall{6, true}, Fall{7, false}}) {
        SCOPED_TRACE(fall.spalte);
        EXPECT_EQ(modell.index(2, fall.spalte).data(kAchsenRolle).toBool(), fall.achse);
        EXPECT_EQ(modell.headerData(fall.spalte, Qt::Horizontal, kAchsenRolle).toBool(),
                  fall.achse);
    }
}

// Eine Zeilenwahl in einer Tabelle wählt den Punkt im Diagramm und stellt das Video auf
// sein Bild, wie eine Zeile der Wertetabelle der Videoansicht.
void ZeileAnklicken(Messwerttabelle& tabelle, int zeile) {
    const QRect zelle = tabelle.visualRect(tabelle.model()->index(zeile, 0));
    // An index outside the model has an empty rectangle. The assertion leaves just this helper,
    // not the calling test, and requires the helper to return void.
    ASSERT_TRUE(zelle.isValid());
    // visualRect is given in viewport coordinates, so the click has to go to the viewport and not
    // to the table itself.
    QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, zelle.center());
}

TEST_F(DiagrammansichtTest, ZeilenwahlHebtDenPunktHervorUndStelltDasVideo) {
    ZeileAnklicken(Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte"), 3);
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 3);
    EXPECT_TRUE(Auswahl().MesspunktHervorgehoben);
    EXPECT_EQ(QPoint(Auswahl().HervorhebungX, Auswahl().HervorhebungY), Lage(3));
    // Row 3 belongs to the point at 3 * 40 = 120 ms.
    EXPECT_EQ(fenster->Steuerung().Daten().Einstellungen.Videozeit, 120);
    EXPECT_EQ(fenster->Steuerung().Daten().Einstellungen.MarkierterMesspunkt, 3);
}

// Die vergrößerte Ansicht wählt beim Loslassen, mit 5 Pixeln Spielraum.
class ZoomansichtTest : public DiagrammansichtTest {
protected:
    void SetUp() override {
        DiagrammansichtTest::SetUp();
        QTest::mouseClick(&Im<QToolButton>("SpeedButtonZoomDiagramm"), Qt::LeftButton);
        QApplication::processEvents();
        // A fatal failure in SetUp keeps the test body from running against a hidden view.
        ASSERT_TRUE(Diagrammansicht().isVisible());
    }
    Diagrammflaeche& Gross() { return Im<Diagrammflaeche>("ImageZoomedDiagramm"); }
};

TEST_F(ZoomansichtTest, LoslassenInnerhalbVonFuenfPixelnWaehltDenPunkt) {
    struct Fall {
        QPoint druck, los; // relativ zu Punkt 2
        bool gewaehlt;
    };
    const QPoint weit(0, -60);
    // The offset (3, 4) is exactly 5 pixels away and still counts; (4, 4) is about 5.7 away and
    // does not. The last two cases separate press from release: pressing 60 pixels away and
    // releasing on the point selects it, the reverse does not.
    for (const Fall f :
         {Fall{{0, 0}, {0, 0}, true}, Fall{{3, 4}, {3, 4}, true}, Fall{{0, 6}, {0, 6}, false},
          Fall{{4, 4}, {4, 4}, false}, Fall{weit, {0, 0}, true}, Fall{{0, 0}, weit, false}}) {
        SCOPED_TRACE(testing::Message() << f.druck.x() << "," << f.druck.y() << " -> " << f.los.x()
                                        << "," << f.los.y());
        // Selection and video time are reset for each case, so a miss must leave -1 and 0 and
        // cannot inherit the previous hit. A hit on point 2 moves the video to 80 ms.
        AuswahlAufheben(fenster->Steuerung());
        fenster->Steuerung().VideozeitSetzen(0);
        const QPoint punkt = LageIn(Gross(), 2);
        QTest::mousePress(&Gross(), Qt::LeftButton, {}, punkt + f.druck);
        QTest::mouseRelease(&Gross(), Qt::LeftButton, {}, punkt + f.los);
        EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, f.gewaehlt ? 2 : -1);
        EXPECT_EQ(Auswahl().MesspunktHervorgehoben, f.gewaehlt);
        EXPECT_EQ(fenster->Steuerung().Daten().Einstellungen.Videozeit, f.gewaehlt ? 80 : 0);
    }
}

// Die Wahl im großen Diagramm nimmt erst die Hervorhebung weg und wählt dann: ein Zeichnen, über
// das der Trefferkreis kommt.
TEST_F(ZoomansichtTest, EineWahlZeichnetDasGrosseDiagrammEinmal) {
    // Die Maus steht schon dort: jede Bewegung zeichnet hier Diagramm und Fadenkreuz.
    const QPoint punkt = LageIn(Gross(), 2);
    QTest::mouseMove(&Gross(), punkt);
    // Created after the mouse move, so that the drawing caused by the move is worked off before
    // counting begins.
    Malzaehler malen(Gross());
    QTest::mousePress(&Gross(), Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(&Gross(), Qt::LeftButton, {}, punkt);
    malen.Abwarten();
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 2);
    EXPECT_EQ(malen.zeichnungen.count(), 1);
    EXPECT_EQ(malen.anzahl, 1);
}

TEST_F(ZoomansichtTest, ZeilenwahlHebtDenPunktImGrossenDiagrammHervor) {
    ZeileAnklicken(Im<Messwerttabelle>("StringGridWertetabelleZoomed"), 4);
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 4);
    // The highlight must be in the large chart's coordinates; the small chart has its own size and
    // therefore other positions.
    EXPECT_EQ(QPoint(Auswahl().HervorhebungX, Auswahl().HervorhebungY), LageIn(Gross(), 4));
    EXPECT_EQ(fenster->Steuerung().Daten().Einstellungen.Videozeit, 160);
}

// One call of AusfuehrlicheZelle: row, axis flag, selection and value go in; background, text
// colour and bold are expected back.
struct ZellFall {
    int zeile;
    bool achse, gewaehlt;
    double wert;
    QColor hintergrund, schrift;
    bool fett;
};
// The rows show the precedence. Even rows are white and odd ones light grey. On an axis column the
// text is bold, green for positive, red for negative, and grey for zero or NaN; off the axes it is
// plain grey. Selection overrides these with its own background and plain black text.
const ZellFall kZellFaelle[] = {
    {0, true, false, 1.5, Qt::white, QColor(0, 128, 0), true},
    {1, true, false, -0.2, QColor(238, 238, 238), QColor(255, 0, 0), true},
    {0, true, false, 0.0, Qt::white, QColor(128, 128, 128), true},
    {0, true, false, std::nan(""), Qt::white, QColor(128, 128, 128), true},
    {1, false, false, 3.0, QColor(238, 238, 238), QColor(128, 128, 128), false},
    {0, true, true, 3.0, QColor(242, 193, 119), Qt::black, false},
};

TEST(AusfuehrlicheZelle, FarbenNachWertZeileUndAchse) {
    for (const ZellFall& f : kZellFaelle) {
        SCOPED_TRACE(f.wert);
        const Zellaussehen a = AusfuehrlicheZelle(f.zeile, f.achse, f.gewaehlt, f.wert);
        EXPECT_EQ(a.Hintergrund, f.hintergrund);
        EXPECT_EQ(a.Schrift, f.schrift);
        EXPECT_EQ(a.Fett, f.fett);
    }
}

TEST(Ablesung, StehtRechtsInDerLinkenHaelfteUndLinksInDerRechten) {
    // In a 200 pixel wide chart, x = 50 gives 50 + 5 = 55, while x = 150 gives 150 - 55 = 95, so
    // the label stays inside the right edge. Vertically it sits 5 pixels lower in both cases.
    EXPECT_EQ(AblesungsLage(200, {50, 70}), QPoint(55, 75));
    EXPECT_EQ(AblesungsLage(200, {150, 70}), QPoint(95, 75));
}

} // namespace
} // namespace kinovark::test
