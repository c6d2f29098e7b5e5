#include "common/Zahlentext.h"
#include "common/Fehler.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

struct Zahlbeispiel {
    long double wert;
    const char* lang;
    const char* kurz;
};

class Zahlformate : public ::testing::TestWithParam<Zahlbeispiel> {};

TEST_P(Zahlformate, LangUndKurz) {
    const auto& beispiel = GetParam();
    EXPECT_EQ(LangesFormat(beispiel.wert), QString::fromUtf8(beispiel.lang));
    EXPECT_EQ(KurzesFormat(beispiel.wert), QString::fromUtf8(beispiel.kurz));
}

INSTANTIATE_TEST_SUITE_P(
    Tabellenbeispiele, Zahlformate,
    ::testing::Values(
        Zahlbeispiel{0.04L, "0,0400", "0,040"}, Zahlbeispiel{1.234567L, "1,2346", "1,235"},
        Zahlbeispiel{12.34567L, "12,3460", "12,350"},
        Zahlbeispiel{123.4567L, "123,4600", "123,500"}, Zahlbeispiel{-0.5L, "-0,5000", "-0,500"},
        Zahlbeispiel{0.00001L, "0,0000", "0,000"}, Zahlbeispiel{123456.7L, "1,2346E5", "1,235E5"},
        // Grenzfälle: Übertrag ins Ganze, Exponent durch Runden, negative Null.
        Zahlbeispiel{0.99999L, "1,0000", "1,000"}, Zahlbeispiel{9999.7L, "9999,7000", "1,000E4"},
        Zahlbeispiel{99999.7L, "1,0000E5", "1,000E5"}, Zahlbeispiel{-0.00001L, "0,0000", "0,000"},
        Zahlbeispiel{0.0L, "0,0000", "0,000"}, Zahlbeispiel{-123456.7L, "-1,2346E5", "-1,235E5"},
        Zahlbeispiel{-9999.0L, "-9999,0000", "-9999,000"}, Zahlbeispiel{0.28L, "0,2800", "0,280"}));

TEST(Festkomma, AnderePraezisionenUndDezimalen) {
    EXPECT_EQ(Festkomma(3.14159L, 3, 2), "3,14");
    EXPECT_EQ(Festkomma(0.012345L, 3, 5), "0,01230"); // drei gültige Stellen
    EXPECT_EQ(Festkomma(42.0L, 2, 0), "42");
    EXPECT_EQ(Festkomma(425.0L, 2, 0), "4,3E2");
    EXPECT_EQ(Festkomma(1.0e30L, 3, 1), "1,00E30");
    EXPECT_EQ(Festkomma(1.5L, 40, 40), "1,500000000"); // begrenzt statt Überlauf
}

TEST(Festkomma, TrennzeichenDesGebietsschemas) {
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Dezimaltrenner(), QLatin1Char('.'));
    EXPECT_EQ(LangesFormat(1234.5L), "1234.5000"); // ohne Tausendertrenner
    EXPECT_EQ(KuerzesteDezimalform(0.04), "0.04");
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("2,5"), 2.5);
    QLocale::setDefault(vorher);
    EXPECT_EQ(Dezimaltrenner(), QLatin1Char(','));
}

TEST(KuerzesteDezimalform, OhneAngehaengteNullen) {
    EXPECT_EQ(KuerzesteDezimalform(40 / 1000.0), "0,04");
    EXPECT_EQ(KuerzesteDezimalform(1.0), "1");
    EXPECT_EQ(KuerzesteDezimalform(0.1 + 0.2), "0,30000000000000004");
    EXPECT_EQ(KuerzesteDezimalform(-2.5), "-2,5");
    EXPECT_EQ(KuerzesteDezimalform(0.00001), "0,00001");
}

TEST(Runden, HaelftenZurGeradenZahl) {
    // Bildnummer aus der Zeit: 20 ms bei 25 Bildern/s ergibt 0,5 -> 0; 60 ms 1,5 -> 2.
    EXPECT_EQ(Runden(20 * 25 / 1000.0L), 0);
    EXPECT_EQ(Runden(60 * 25 / 1000.0L), 2);
    EXPECT_EQ(Runden(2.5L), 2);
    EXPECT_EQ(Runden(-2.5L), -2);
    EXPECT_EQ(Runden(2.6L), 3);
    EXPECT_EQ(Runden(1.0e12L), INT32_MAX);
    EXPECT_EQ(Abschneiden(2.9L), 2);
    EXPECT_EQ(Abschneiden(-2.9L), -2);
    EXPECT_EQ(Abschneiden(-1.0e12L), INT32_MIN);
}

TEST(LiesGleitkommawert, KommaUndTrennzeichen) {
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("0,04"), 0.04);
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("-12,5"), -12.5);
    EXPECT_DOUBLE_EQ(LiesGleitkommawert(" 3 "), 3.0);
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("+1,5E2"), 150.0);
    EXPECT_DOUBLE_EQ(LiesGleitkommawert(",5"), 0.5);
}

TEST(LiesGleitkommawert, UngueltigeEingabenWerfenFehler) {
    for (const char* text : {"", "abc", "1,2,3", "1.5", "--1", "inf", "nan", "1e999", "1 2", "-"}) {
        try {
            LiesGleitkommawert(QString::fromUtf8(text));
            ADD_FAILURE() << "kein Fehler für '" << text << "'";
        } catch (const Fehler& f) {
            EXPECT_EQ(f.text(), QStringLiteral("'%1' ist kein gültiger Gleitkommawert")
                                    .arg(QString::fromUtf8(text)));
        }
    }
}

TEST(LiesIntegerwert, GueltigUndUngueltig) {
    EXPECT_EQ(LiesIntegerwert("40"), 40);
    EXPECT_EQ(LiesIntegerwert("-7"), -7);
    EXPECT_EQ(LiesIntegerwert("+7"), 7);
    EXPECT_EQ(LiesIntegerwert("2147483647"), INT32_MAX);
    for (const char* text : {"", "1,5", "x", "2147483648", "1e3", "٣"}) {
        try {
            LiesIntegerwert(QString::fromUtf8(text));
            ADD_FAILURE() << "kein Fehler für '" << text << "'";
        } catch (const Fehler& f) {
            EXPECT_EQ(
                f.text(),
                QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromUtf8(text)));
        }
    }
}

} // namespace
