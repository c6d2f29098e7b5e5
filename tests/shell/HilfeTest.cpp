/*
 * Follows a help request through its three stations. TUseHTMLHelp translates a HELP_ request into
 * an HtmlHilfeAufruf, ChmDatei looks up pages and context numbers in the help file, and
 * Hilfefenster shows the page found and follows its links. The translation is tested as a plain
 * function, while the other two read the real help file, whose path the build must supply as
 * KINOVARK_HILFEDATEI.
 */
#include "shell/ChmDatei.h"
#include "shell/Hilfefenster.h"
#include "shell/UseHTMLHelp.h"

#include <QTest>
#include <gtest/gtest.h>

namespace kinovark {
namespace {

const QString Datei = QStringLiteral("hilfe.chm");

struct Anfragefall {
    uint16_t anfrage;
    quintptr daten;
    HtmlHilfeAufruf erwartet;
};

TEST(TUseHTMLHelp, BildetJedeAnfrageAufIhrenAufrufAb) {
    // Both context requests become the same command and keep their number, and HELP_KEY hands its
    // value on unchanged. HELP_QUIT drops file and data, so 77 becomes 0. The requests 3 and 11
    // fall to the topic display, which drops the 55.
    const Anfragefall faelle[] = {
        {HELP_CONTEXT, 1001, {Datei, HH_HELP_CONTEXT, 1001}},
        {HELP_CONTEXTPOPUP, 1002, {Datei, HH_HELP_CONTEXT, 1002}},
        {HELP_KEY, 0x1234, {Datei, HH_DISPLAY_INDEX, 0x1234}},
        {HELP_QUIT, 77, {QString(), HH_CLOSE_ALL, 0}},
        {3, 55, {Datei, HH_DISPLAY_TOPIC, 0}},
        {11, 55, {Datei, HH_DISPLAY_TOPIC, 0}},
    };
    for (const Anfragefall& fall : faelle)
        EXPECT_EQ(TUseHTMLHelp::Aufruf(Datei, fall.anfrage, fall.daten), fall.erwartet)
            << "Anfrage " << fall.anfrage;
}

TEST(TUseHTMLHelp, OhneEingesetztenHakenGeschiehtNichts) {
    // The hook is shared by the whole process, so it is cleared first rather than assumed to be
    // empty.
    TUseHTMLHelp::Einsetzen(nullptr);
    EXPECT_FALSE(HilfeAnfordern(HELP_CONTEXT, 1001));
}

TEST(ChmDatei, FindetStartseiteUndKontext1001) {
    const ChmDatei datei(QStringLiteral(KINOVARK_HILFEDATEI));
    ASSERT_TRUE(datei.Offen());
    EXPECT_EQ(datei.Startthema(), QStringLiteral("Kinovark.html"));
    EXPECT_EQ(datei.ThemaZuKontext(1001), QStringLiteral("Kinovark.html"));
    // An unknown number gives no page here. Falling back to the start page is left to
    // Hilfefenster, as the last test shows.
    EXPECT_EQ(datei.ThemaZuKontext(4711), std::nullopt);
    const auto seite = datei.Lies(QStringLiteral("Kinovark.html"));
    ASSERT_TRUE(seite);
    EXPECT_TRUE(QString::fromUtf8(*seite).contains(QStringLiteral("Koordinatenursprung setzen")));
    EXPECT_EQ(datei.Lies(QStringLiteral("fehlt.html")), std::nullopt);
}

TEST(ChmDatei, FehlendeDateiIstEineLeereHilfe) {
    // Construction itself does not fail; the missing file shows in Offen() and in empty results.
    const ChmDatei datei(QStringLiteral("/nirgends/Kinovark-Hilfe.chm"));
    EXPECT_FALSE(datei.Offen());
    EXPECT_EQ(datei.Startthema(), std::nullopt);
    EXPECT_EQ(datei.ThemaZuKontext(1001), std::nullopt);
}

TEST(Hilfefenster, ZeigtKontextseiteUndFolgtVerweisenInDerDatei) {
    Hilfefenster fenster;
    fenster.HtmlHelp({QStringLiteral(KINOVARK_HILFEDATEI), HH_HELP_CONTEXT, 1001});
    EXPECT_TRUE(fenster.isVisible());
    ChmBrowser& browser = *fenster.Browser();
    EXPECT_EQ(browser.source().path(), "Kinovark.html");
    EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("Arbeiten mit Kinovark")));

    // Die Seite der Tastenkürzel hat einen einzigen Verweis, zurück zur Hauptseite.
    browser.setSource(QUrl(QStringLiteral("Tastatur.html")));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Strg+O")));
    browser.setFocus();
    // Tab moves to the only link and Return follows it, so the page must change without a mouse
    // and without leaving the help file.
    QTest::keyClick(&browser, Qt::Key_Tab);
    QTest::keyClick(&browser, Qt::Key_Return);
    EXPECT_EQ(browser.source().path(), "Kinovark.html");

    // Closing needs no file name. The window object lives on and is only hidden.
    fenster.HtmlHelp({QString(), HH_CLOSE_ALL, 0});
    EXPECT_TRUE(fenster.isHidden());
}

TEST(Hilfefenster, UnbekannterKontextZeigtDieStartseite) {
    Hilfefenster fenster;
    fenster.HtmlHelp({QStringLiteral(KINOVARK_HILFEDATEI), HH_HELP_CONTEXT, 4711});
    EXPECT_EQ(fenster.Browser()->source().path(), "Kinovark.html");
}

} // namespace
} // namespace kinovark
