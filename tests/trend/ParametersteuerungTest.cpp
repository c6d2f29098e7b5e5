/*
 * Checks the conversions between the text of a parameter field, its slider and its step buttons.
 * Text uses a decimal comma, and the slider counts whole tenths. A step or a loaded value yields
 * text with two decimals, which NullBereinigt then reduces to "0" when it is practically zero.
 * Text that is not a number raises an error.
 */
#include "trend/Parametersteuerung.h"
#include "common/Fehler.h"

#include <gtest/gtest.h>

using namespace kinovark;

namespace {

TEST(Parametersteuerung, BetraegeUnterEinMillionstelWerdenNull) {
    // The limit itself is kept: 0,000001 stays, while 0,0000009 becomes "0". Texts above it come
    // back as typed, and exponent notation is understood.
    const std::pair<const char*, const char*> faelle[] = {
        {"0,0000001", "0"},       {"0,00", "0"},    {"-0", "0"},      {"-0,0000009", "0"},
        {"0,000001", "0,000001"}, {"2,54", "2,54"}, {"-1,5", "-1,5"}, {"1e-7", "0"}};
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(NullBereinigt(QString::fromUtf8(text)), QString::fromUtf8(erwartet)) << text;
    }
}

TEST(Parametersteuerung, HalbGetippteZahlenSindKeineWerte) {
    for (const char* text : {"", "-", ",", "1,2,3", "abc"}) {
        // The exception is caught by hand because its text is checked too, which EXPECT_THROW does
        // not do.
        try {
            NullBereinigt(QString::fromUtf8(text));
            ADD_FAILURE() << "kein Fehler für '" << text << "'";
        } catch (const Fehler& fehler) {
            EXPECT_EQ(fehler.text(),
                      QString::fromUtf8("'%1' ist kein gültiger Gleitkommawert").arg(text));
        }
    }
    EXPECT_THROW(Reglergrenze("-"), Fehler);
    EXPECT_THROW(Schritt("", Schrittrichtung::Auf, false), Fehler);
    EXPECT_THROW(FeldwerteLesen({"1", "x"}), Fehler);
}

TEST(Parametersteuerung, ReglerUndFeldWandelnInZehntelschritten) {
    EXPECT_EQ(TextAusReglerposition(25), "2,5");
    EXPECT_EQ(TextAusReglerposition(-1), "-0,1");
    EXPECT_EQ(TextAusReglerposition(30), "3");
    EXPECT_EQ(TextAusReglerposition(3), "0,3");
    EXPECT_EQ(TextAusReglerposition(0), "0");
    EXPECT_EQ(TextAusReglerposition(-100), "-10");

    struct Fall {
        double wert;
        int32_t unten, oben, stellung;
    };
    // The value is multiplied by ten, rounded and then held within the limits. An exact half goes
    // to the even neighbour: 0.25 gives 2.5 and then 2, while 0.75 gives 7.5 and then 8. In the
    // last case 3 would be position 30, but the lower limit 50 wins over the upper limit 20.
    const Fall faelle[] = {
        {2.54, -100, 100, 25},  {2.56, -100, 100, 26},   {0.25, -100, 100, 2}, // Hälfte zur geraden
        {0.75, -100, 100, 8},   {-2.54, -100, 100, -25}, {15, -100, 100, 100}, // am Ende gehalten
        {-20, -100, 100, -100}, {-1, 0, 100, 0},                               // k beginnt bei 0
        {3, 50, 20, 50}}; // Minimum über dem Maximum: keine Prüfung, die Untergrenze gilt
    for (const auto& fall : faelle) {
        EXPECT_EQ(Reglerposition(fall.wert, fall.unten, fall.oben), fall.stellung) << fall.wert;
    }
    EXPECT_EQ(Reglergrenze("-5"), -50);
    EXPECT_EQ(Reglergrenze("10"), 100);
    // Limits follow the same rounding, so 2.5 tenths become 2.
    EXPECT_EQ(Reglergrenze("0,25"), 2);
    EXPECT_EQ(Reglergrenze("2,5"), 25);
}

TEST(Parametersteuerung, AufAbSchrittInEinfacherGenauigkeit) {
    struct Fall {
        const char* text;
        Schrittrichtung richtung;
        bool nichtNegativ;
        const char* ergebnis;
    };
    using enum Schrittrichtung;
    // Each step adds or subtracts 0.01. With the flag set, a downward step stops at zero: 0,005
    // would reach −0,005 and gives "0,00". The text has two decimals but at most five significant
    // digits, so 99999,99 plus a step becomes "1,0000E5".
    const Fall faelle[] = {{"0", Auf, false, "0,01"},
                           {"0", Ab, false, "-0,01"},
                           {"1,23", Auf, false, "1,24"},
                           {"-1,23", Ab, false, "-1,24"},
                           {"0,01", Ab, false, "0,00"},
                           {"2,5", Ab, false, "2,49"},
                           {"0", Ab, true, "0,00"},
                           {"0,005", Ab, true, "0,00"},
                           {"0,3", Ab, true, "0,29"},
                           {"-0,5", Auf, true, "-0,49"}, // nur der Abwärtsschritt von k hält bei 0
                           {"99999,99", Auf, false, "1,0000E5"}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(Schritt(fall.text, fall.richtung, fall.nichtNegativ), fall.ergebnis) << fall.text;
    }
    // Die Änderungsbehandlung folgt: k bleibt beim Abwärtsschritt auf "0".
    EXPECT_EQ(NullBereinigt(Schritt("0", Ab, true)), "0");
    // A step that lands on zero from below must also end as a plain "0", without a sign or
    // decimals.
    EXPECT_EQ(NullBereinigt(Schritt("-0,01", Auf, false)), "0");
}

TEST(Parametersteuerung, GeladeneWerteMitZweiNachkommastellen) {
    // Five significant digits are the limit here as well: 123456.7 would need more and switches to
    // exponent form.
    const std::pair<float, const char*> faelle[] = {{1.5f, "1,50"},     {0.0f, "0,00"},
                                                    {-0.25f, "-0,25"},  {3.14159f, "3,14"},
                                                    {-4.905f, "-4,91"}, {123456.7f, "1,2346E5"}};
    for (const auto& [wert, text] : faelle) {
        EXPECT_EQ(FeldtextBeimLaden(wert), text) << wert;
    }
    EXPECT_EQ(NullBereinigt(FeldtextBeimLaden(0.0f)), "0"); // "Neues Projekt" zeigt "0"
}

} // namespace
