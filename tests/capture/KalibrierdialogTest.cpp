/*
 * Checks the input of the reference length at two levels: the filter for single typed characters,
 * and the dialog that uses it. The dialog hands length and unit to a callback, which the fixture
 * replaces by one that records accepted values or throws Fehler, so the tests can follow both
 * outcomes without a project.
 */
#include "capture/DialogBezugslaengeSetzen2.h"
#include "common/Fehler.h"
#include "common/Tastaturabfrage.h"
#include "support/SkriptRueckfragen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kinovark;

TEST(TastaturabfrageFloats, LaesstHoechstensEinDezimalkommaZu) {
    struct Fall {
        const char* text;
        char16_t zeichen;
        std::optional<QChar> erwartet;
    } faelle[] = {
        {"", u'7', QChar(u'7')},     {"1", u'.', QChar(u',')},    {"1", u',', QChar(u',')},
        {"1,5", u'.', std::nullopt}, {"1,5", u',', std::nullopt}, {"1.5", u'.', std::nullopt},
        {"1.5", u',', QChar(u',')},  {"1", u'a', std::nullopt},   {"1", u'-', std::nullopt},
        {"", u'²', std::nullopt},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(TastaturabfrageFloats(QString::fromUtf8(fall.text), QChar(fall.zeichen)),
                  fall.erwartet)
            << fall.text << " + " << char(fall.zeichen);
}

class DialogBezugslaenge : public ::testing::Test {
protected:
    test::SkriptRueckfragen rueckfragen;
    QStringList uebernommen;
    TDialogBezugslaengeSetzen2 dialog{[this](const QString& laenge, int einheit) {
        if (laenge.trimmed().isEmpty() || laenge == QStringLiteral(","))
            throw Fehler(QStringLiteral("Fehler bei der Zahleneingabe"));
        uebernommen << QStringLiteral("%1|%2").arg(laenge).arg(einheit);
    }};
};

TEST_F(DialogBezugslaenge, GetippterPunktWirdZumKomma) {
    dialog.show();
    dialog.EditLaenge()->clear();
    // The first dot becomes a comma; x, the second dot and the typed comma are dropped, leaving
    // 0,53.
    QTest::keyClicks(dialog.EditLaenge(), QStringLiteral("0.5x.,3"));
    EXPECT_EQ(dialog.EditLaenge()->text(), QStringLiteral("0,53"));
}

TEST_F(DialogBezugslaenge, ZeigenWaehltMeterUndEnterUebernimmt) {
    dialog.show();
    EXPECT_EQ(dialog.ComboBoxEinheit()->currentText(), QStringLiteral("Meter (m)"));
    QTest::keyClick(dialog.EditLaenge(), Qt::Key_Return);
    // Length 1 and unit index 0 are what the untouched dialog hands over.
    EXPECT_EQ(uebernommen, QStringList{QStringLiteral("1|0")});
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogBezugslaenge, FehlerhafteZahlMeldetUndLaesstDenDialogOffen) {
    dialog.show();
    dialog.EditLaenge()->clear();
    dialog.ButtonOkayClick();
    EXPECT_EQ(rueckfragen.meldungen, QStringList{QStringLiteral("Fehler bei der Zahleneingabe")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(uebernommen.isEmpty());
}

TEST_F(DialogBezugslaenge, BehaeltLaengeUndEinheitZwischenDemZeigen) {
    dialog.show();
    dialog.EditLaenge()->setText(QStringLiteral("50"));
    dialog.ComboBoxEinheit()->setCurrentIndex(2);
    dialog.ButtonOkayClick();
    dialog.show();
    EXPECT_EQ(dialog.EditLaenge()->text(), QStringLiteral("50"));
    EXPECT_EQ(dialog.ComboBoxEinheit()->currentText(), QStringLiteral("Zentimeter (cm)"));
}
