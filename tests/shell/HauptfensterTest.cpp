/*
 * Drives the complete main window through the FensterTest fixture and checks which commands are on
 * with and without a video, which view Del acts on, when quitting asks about saving, and what F1
 * and the info dialog bring up. Answers to the program's questions are laid into the fixture's
 * rueckfragen before the action that asks them, and the same object records the questions,
 * messages and modal dialogs that the tests read afterwards. The Del and quit tests are
 * value-parameterised: one body runs once for each case listed at their INSTANTIATE_TEST_SUITE_P.
 */
#include "FensterFixture.h"

#include "shell/UseHTMLHelp.h"
#include "tables/Wertetabelle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

namespace kinovark::test {
namespace {

// Keeps the texts in menu order and leaves separators out, so a single list comparison covers
// which entries are on and in what order.
QStringList EingeschalteteEintraege(const Programmmenue& menue) {
    QStringList texte;
    for (const QAction* eintrag : menue.actions())
        if (!eintrag->isSeparator() && eintrag->isEnabled())
            texte << eintrag->text();
    return texte;
}

// Die Erfassungselemente, die nur mit geladenem Video erscheinen.
QList<QWidget*> Erfassungselemente(QWidget& ansicht) {
    QList<QWidget*> elemente;
    for (const char* name :
         {"SpeedButtonKoordinatenursprungSetzen", "SpeedButtonSkalierungSetzen",
          "SpeedButtonPerspektiveEntzerren", "SpeedButtonLupenmodus", "StringGridWertetabelle",
          "SpeedButtonMesspunktLoeschen", "SpeedButtonT0Definieren", "SpeedButtonPos1",
          "SpeedButtonRew", "SpeedButtonPlay", "SpeedButtonFwd", "SpeedButtonEnd"})
        elemente << &Element<QWidget>(ansicht, name);
    return elemente;
}

// The tests ask these for isEnabled and the capture controls for isHidden: without a video the
// time controls are greyed out, while the capture controls are gone.
QList<QWidget*> Zeitelemente(QWidget& ansicht) {
    QList<QWidget*> elemente;
    for (const char* name : {"LabelBildfortschritt", "LabelMinVideoTime", "LabelMaxVideoTime",
                             "LabelCurrentVideoTime", "EditSchrittweite", "TrackBarVideoTime"})
        elemente << &Element<QWidget>(ansicht, name);
    return elemente;
}

using HauptfensterStart = FensterTest;

TEST_F(HauptfensterStart, NurDieImmerVerfuegbarenBefehleSindAn) {
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - []"));
    // The comparison also fails when one entry too many is on. A new command that is available
    // without a project must be added here and in the count of 5 in
    // ProjektbefehleSchaltenHinUndHer.
    EXPECT_EQ(EingeschalteteEintraege(Menue()),
              QStringList({"Neues Projekt", "Projekt öffnen ...", "Video laden ...",
                           "Über Kinovark", "Beenden"}));
    EXPECT_FALSE(Im<QAction>("Messwertlschen2").isEnabled());
    EXPECT_TRUE(Im<QAction>("KinovarkHilfe").isEnabled());
    // isHidden reports the widget's own state, so the check does not pass merely because a parent
    // is off screen, as !isVisible would.
    for (QWidget* element : Erfassungselemente(Videoansicht()))
        EXPECT_TRUE(element->isHidden()) << element->objectName().toStdString();
    for (QWidget* element : Zeitelemente(Videoansicht()))
        EXPECT_FALSE(element->isEnabled()) << element->objectName().toStdString();
}

// The button must ignore the click: it stays unchecked, and the video view stays in front.
TEST_F(HauptfensterStart, TabelleLaesstSichOhneProjektNichtDruecken) {
    QToolButton& reiter = Im<QToolButton>("SpeedButtonTabelle");
    QTest::mouseClick(&reiter, Qt::LeftButton);
    EXPECT_FALSE(reiter.isChecked());
    EXPECT_TRUE(Videoansicht().isVisible());
    EXPECT_TRUE(Tabellenansicht().isHidden());
}

TEST_F(HauptfensterStart, WertetabelleHatKopfzeileUndLeereZeile) {
    const Wertetabelle& tabelle = Im<Wertetabelle>("StringGridWertetabelle");
    // Die Kopfzeile ist die Überschrift des Gitters, darunter eine leere Zeile.
    ASSERT_EQ(tabelle.model()->rowCount(), 1);
    // Column 0 has no checked title, so the loop starts at 1 and spalte - 1 maps columns 1, 2 and
    // 3 to "t", "x" and "y".
    for (int spalte = 1; spalte <= 3; ++spalte)
        EXPECT_EQ(tabelle.model()->headerData(spalte, Qt::Horizontal).toString(),
                  QStringList({"t", "x", "y"})[spalte - 1]);
    EXPECT_EQ(tabelle.model()->index(0, 1).data().toString(), "");
    EXPECT_EQ(tabelle.columnWidth(0), 30);
    // Column 1 takes a third of what is left after 60 pixels are set aside. A table 360 wide gives
    // (360 - 60) / 3 = 100, and so does one 361 wide, because the integer division drops the
    // remainder.
    EXPECT_EQ(tabelle.columnWidth(1), (tabelle.width() - 60) / 3);
}

TEST_F(HauptfensterStart, LeeresErstesArgumentStartetLeer) {
    Oeffnen(QStringLiteral(""));
    // Pending events run first, so that anything the start has queued has taken effect before the
    // state is read.
    QApplication::processEvents();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - []"));
    EXPECT_TRUE(fenster->Projekt().Messpunkte.empty());
    EXPECT_TRUE(fenster->Projekt().Projektdatei.isEmpty());
    EXPECT_FALSE(Menue().ProjektSpeichern->isEnabled());
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(HauptfensterStart, ProjektbefehleSchaltenHinUndHer) {
    AnsichtVideodaten& video = Videoansicht();
    KleinesVideoLaden();
    // 14 of the 16 menu entries are on with a video and no points. Only the number is checked
    // here, not which two stay off.
    EXPECT_EQ(EingeschalteteEintraege(Menue()).size(), 14);
    EXPECT_TRUE(Im<QAction>("Messwertlschen2").isEnabled());
    EXPECT_TRUE(Im<QToolButton>("SpeedButtonTabelle").isEnabled());
    for (QWidget* element : Erfassungselemente(video))
        EXPECT_FALSE(element->isHidden()) << element->objectName().toStdString();
    for (QWidget* element : Zeitelemente(video))
        EXPECT_TRUE(element->isEnabled()) << element->objectName().toStdString();
    // Die Pause-Schaltfläche zeigt sich erst beim Abspielen.
    EXPECT_TRUE(Element<QToolButton>(video, "SpeedButtonPlaying").isHidden());

    // Starts the new project on the session itself, without going through the menu command. The
    // window has to follow back to the same 5 entries as at the start.
    fenster->Arbeitssitzung().NeuesProjekt();
    EXPECT_EQ(EingeschalteteEintraege(Menue()).size(), 5);
    EXPECT_FALSE(Im<QToolButton>("SpeedButtonTabelle").isEnabled());
    for (QWidget* element : Erfassungselemente(video))
        EXPECT_TRUE(element->isHidden());
}

// Entf löscht den ausgewählten Punkt über den Löschbefehl der gerade gezeigten Ansicht.
struct Loeschfall {
    const char* name;
    // The handler of the button that shows the view, so the case reaches its view the way a user
    // does.
    void (Hauptfenster::*zeigen)();
    // Also the index into the list ansichten of the test, so both must keep the same order.
    int erwarteteAnsicht; // 0 Video, 1 Tabelle, 2 vergrößertes Diagramm
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Loeschfall. Without it a failing case would be printed as raw bytes.
void PrintTo(const Loeschfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// FensterTest already brings the GoogleTest base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class EntfTest : public FensterTest, public ::testing::WithParamInterface<Loeschfall> {};

TEST_P(EntfTest, LoeschtGenauDenAusgewaehltenPunktDerGezeigtenAnsicht) {
    KleinesVideoLaden();
    // The three points get the numbers 1, 2, 3 and the times 0, 40, 80.
    PunkteSetzen(3);
    (fenster.get()->*GetParam().zeigen)();
    // The index counts from 0, so 1 selects the point with number 2 at t = 40. Removing it leaves
    // the times 0 and 80.
    AuswahlAendern([](TMesspunktauswahl& a) { a.AusgewaehlterMesspunkt = 1; });
    const QList<QWidget*> ansichten{&Videoansicht(), &Tabellenansicht(), &Diagrammansicht()};
    const int erwartet = GetParam().erwarteteAnsicht;

    QTest::keyClick(fenster.get(), Qt::Key_Delete);

    // Bound once and read again after the undo, where it must show three points: it follows the
    // live project and is not a snapshot.
    const auto& punkte = fenster->Projekt().Messpunkte;
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_EQ(punkte[0].t, 0);
    EXPECT_EQ(punkte[1].t, 80);
    // Die Ansicht bleibt stehen; die Wertetabelle zeigt die Lücke in den Nummern.
    for (int i = 0; i < ansichten.size(); ++i)
        EXPECT_EQ(ansichten[i]->isVisible(), i == erwartet) << i;
    const Wertetabelle& tabelle = Im<Wertetabelle>("StringGridWertetabelle");
    ASSERT_EQ(tabelle.model()->rowCount(), 2);
    // Column 0 shows the stored number of the point and not the row, so the rows read 1 and 3
    // after the deletion instead of being renumbered to 1 and 2.
    EXPECT_EQ(tabelle.model()->index(0, 0).data().toString(), "1");
    EXPECT_EQ(tabelle.model()->index(1, 0).data().toString(), "3");

    // Ein Schritt im Verlauf: "Rückgängig" bringt den Punkt an seinen Platz zurück.
    ASSERT_TRUE(Menue().Rueckgaengig->isEnabled());
    QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(punkte.size(), 3u);
    EXPECT_EQ(punkte[1].t, 40);
    EXPECT_EQ(punkte[1].Nr, 2);
}

// The last argument turns the case name into part of the test name. GoogleTest accepts only ASCII
// letters, digits and underscores there, and each name must be unique, so "Vergroessert" is
// written without an umlaut.
INSTANTIATE_TEST_SUITE_P(
    Ansichten, EntfTest,
    ::testing::Values(Loeschfall{"Videodaten", &Hauptfenster::SpeedButtonVideodatenClick, 0},
                      Loeschfall{"Tabelle", &Hauptfenster::SpeedButtonTabelleClick, 1},
                      Loeschfall{"Vergroessert", &Hauptfenster::SpeedButtonZoomDiagrammClick, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FensterTest, EntfTutOhneProjektNichts) {
    PunkteSetzen(2);
    // Points and a selection exist, but no video is loaded. What keeps Del from deleting is
    // therefore the missing project and not an empty selection.
    AuswahlAendern([](TMesspunktauswahl& a) { a.AusgewaehlterMesspunkt = 0; });
    QTest::keyClick(fenster.get(), Qt::Key_Delete);
    EXPECT_EQ(fenster->Projekt().Messpunkte.size(), 2u);
}

// Beenden: mit Punkten wird gefragt; nur Nein und ein gelungenes Speichern beenden.
struct Beendenfall {
    const char* name;
    int punkte;
    // Laid ready in each case, even where no question is expected. With "OhnePunkte" the answer is
    // Abbrechen, so a question asked by mistake would keep the window open and fail the case.
    Antwort antwort;
    bool geschlossen;
    int fragen;
};

void PrintTo(const Beendenfall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class BeendenTest : public FensterTest, public ::testing::WithParamInterface<Beendenfall> {};

TEST_P(BeendenTest, FragtNachDemSpeichernNurMitPunkten) {
    const Beendenfall fall = GetParam();
    PunkteSetzen(fall.punkte);
    // Must be set before trigger(), which runs through the question and its answer before it
    // returns.
    rueckfragen.antworten = {fall.antwort};
    Menue().Beenden->trigger();
    EXPECT_EQ(fenster->isVisible(), !fall.geschlossen);
    EXPECT_EQ(rueckfragen.fragen.size(), fall.fragen);
    // first() must not be called on an empty list, and the case without points asks nothing.
    if (fall.fragen > 0) {
        EXPECT_EQ(rueckfragen.fragen.first(), "Soll das Projekt zuerst gespeichert werden?");
    }
    // The points stay in the project even when the window closes; quitting does not empty it.
    EXPECT_EQ(fenster->Projekt().Messpunkte.size(), size_t(fall.punkte));
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, BeendenTest,
    ::testing::Values(Beendenfall{"OhnePunkte", 0, Antwort::Abbrechen, true, 0},
                      Beendenfall{"Nein", 2, Antwort::Nein, true, 1},
                      Beendenfall{"Abbrechen", 2, Antwort::Abbrechen, false, 1},
                      // Ohne gelungenes Speichern (hier: kein Dateiname) bleiben die Punkte.
                      Beendenfall{"JaOhneSpeichern", 2, Antwort::Ja, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FensterTest, SchliessenUeberDieTitelleisteFragtEbenso) {
    PunkteSetzen(1);
    rueckfragen.antworten = {Antwort::Abbrechen};
    // close() returns false when the window refuses the close event. The window is then still
    // open, so the second attempt with Nein can use the same one.
    EXPECT_FALSE(fenster->close());
    EXPECT_EQ(rueckfragen.fragen.size(), 1);
    rueckfragen.antworten = {Antwort::Nein};
    EXPECT_TRUE(fenster->close());
}

// Keeps the help calls instead of showing a page, so the test can read what F1 asked for.
class MerkendeHilfe : public HtmlHilfe {
public:
    void HtmlHelp(const HtmlHilfeAufruf& aufruf) override { aufrufe.push_back(aufruf); }
    std::vector<HtmlHilfeAufruf> aufrufe;
};

TEST_F(FensterTest, F1ZeigtHilfekontext1001) {
    MerkendeHilfe betrachter;
    // The hook works with betrachter, so betrachter is declared first and destroyed last.
    TUseHTMLHelp haken(betrachter);
    TUseHTMLHelp::Einsetzen(&haken);
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    // The hook is installed statically and would outlive this test as a dangling pointer. It is
    // taken out before the first ASSERT, because a failing ASSERT leaves the function at once.
    TUseHTMLHelp::Einsetzen(nullptr);

    ASSERT_EQ(betrachter.aufrufe.size(), 1u);
    EXPECT_EQ(betrachter.aufrufe[0].Befehl, HH_HELP_CONTEXT);
    // The same context number that HilfeTest.cpp resolves to Kinovark.html.
    EXPECT_EQ(betrachter.aufrufe[0].Daten, 1001u);
    // Only the end is compared, because the folder depends on where the program lies.
    EXPECT_TRUE(betrachter.aufrufe[0].Datei.endsWith("/Kinovark-Hilfe.chm"));
}

TEST_F(FensterTest, UeberKinovarkZeigtDenInfodialogModal) {
    Menue().UeberKinovark->trigger();
    EXPECT_EQ(rueckfragen.modaleDialoge, QStringList({"Über Kinovark"}));
    const DialogInfo& dialog = Im<DialogInfo>("DialogUeberKinovark");
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), QSize(507, 396));
    EXPECT_EQ(dialog.maximumSize(), QSize(507, 396));
    // The three trailing spaces belong to the label text and are compared too.
    EXPECT_EQ(dialog.LabelVersion->text(), "Version 3.0   ");
    EXPECT_EQ(dialog.ImageProgramm->pixmap().size(), QSize(505, 215));
}

} // namespace
} // namespace kinovark::test
