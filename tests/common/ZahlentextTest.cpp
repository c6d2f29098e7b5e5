/*
 * Tests how numbers become text and how text becomes numbers: formats with limited significant
 * digits, shortest forms, rounding to int32 and strict parsing. Fixed tables cover the edge cases.
 * Beyond them, Pruefwerte supplies more than 20,000 values, and Referenztext works out the
 * expected text for each by rounding printf digits with Aufgerundet, independently of Festkomma
 * and FestkommaSchreiben. The same values also go through KuerzesteZeichen and back through
 * strtod. Most expected strings carry a decimal comma and so depend on the process-wide default
 * locale, which a test that changes it must restore.
 */
#include "common/Zahlentext.h"
#include "common/Fehler.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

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

// Significant digits are limited first, then zeros fill up the decimals: 12.34567 keeps five
// digits as 12,346 and becomes 12,3460 in the long form, but keeps four as 12,35 and becomes
// 12,350 in the short one.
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
    // Three integer digits exceed a precision of two, so the exponent form applies, and the half
    // in 4,25 rounds away from zero to 4,3.
    EXPECT_EQ(Festkomma(425.0L, 2, 0), "4,3E2");
    EXPECT_EQ(Festkomma(1.0e30L, 3, 1), "1,00E30");
    EXPECT_EQ(Festkomma(1.5L, 40, 40), "1,500000000"); // begrenzt statt Überlauf
}

TEST(Festkomma, TrennzeichenDesGebietsschemas) {
    // A default-constructed QLocale copies the current global default, which is put back below
    // because other tests expect the comma.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Dezimaltrenner(), QLatin1Char('.'));
    EXPECT_EQ(LangesFormat(1234.5L), "1234.5000"); // ohne Tausendertrenner
    EXPECT_EQ(KuerzesteDezimalform(0.04), "0.04");
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("2.5"), 2.5);
    // With a point as the locale's separator the comma is still accepted, whereas under a comma
    // locale "1.5" is rejected further down.
    EXPECT_DOUBLE_EQ(LiesGleitkommawert("2,5"), 2.5);
    QLocale::setDefault(vorher);
    EXPECT_EQ(Dezimaltrenner(), QLatin1Char(','));
}

TEST(KuerzesteDezimalform, OhneAngehaengteNullen) {
    EXPECT_EQ(KuerzesteDezimalform(40 / 1000.0), "0,04");
    EXPECT_EQ(KuerzesteDezimalform(1.0), "1");
    // The sum is not the double nearest to 0.3, so all 17 digits are needed to tell the two apart.
    EXPECT_EQ(KuerzesteDezimalform(0.1 + 0.2), "0,30000000000000004");
    EXPECT_EQ(KuerzesteDezimalform(-2.5), "-2,5");
    // Small values stay free of an exponent here, unlike in KuerzesteZeichen, which gives
    // 1,94e-05.
    EXPECT_EQ(KuerzesteDezimalform(0.00001), "0,00001");
}

TEST(Runden, HaelftenZurGeradenZahl) {
    // Bildnummer aus der Zeit: 20 ms bei 25 Bildern/s ergibt 0,5 -> 0; 60 ms 1,5 -> 2.
    EXPECT_EQ(Runden(20 * 25 / 1000.0L), 0);
    EXPECT_EQ(Runden(60 * 25 / 1000.0L), 2);
    EXPECT_EQ(Runden(2.5L), 2);
    EXPECT_EQ(Runden(-2.5L), -2);
    EXPECT_EQ(Runden(2.6L), 3);
    // Values beyond int32 saturate at its limits instead of wrapping; Abschneiden does the same at
    // the lower end.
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
        // A plain try block rather than EXPECT_THROW, because the message must also quote the
        // input unchanged.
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
    // 2147483648 is one above INT32_MAX, and the last entry is a non-ASCII digit, which must not
    // count as a number.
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

// Unabhängige Rechnung: die genaue Dezimalentwicklung des Wertes (printf mit 80 Stellen),
// auf dem Text gerundet, Hälften weg von der Null, wie die Tabellen es seit jeher tun.
std::string Aufgerundet(std::string ziffern, size_t stellen) {
    // The first dropped digit decides alone: 5 or more there means that at least half a unit is
    // cut off.
    const bool aufrunden = stellen < ziffern.size() && ziffern[stellen] >= '5';
    ziffern.resize(stellen);
    // The carry moves left through the nines. "9995" cut to three digits turns 999 into 000 and
    // returns "1000", so the result can be one digit longer than `stellen` and callers must allow
    // for that.
    for (size_t i = ziffern.size(); aufrunden && i-- > 0;) {
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return ziffern;
        }
        ziffern[i] = '0';
    }
    return aufrunden ? "1" + ziffern : ziffern;
}

std::string Referenztext(long double wert, int praezision, int dezimalen) {
    // 1.0e30, the largest test value, needs 31 digits, the point and 80 decimals, 112 characters
    // in all; snprintf would cut off anything that exceeds the buffer.
    char puffer[256];
    std::snprintf(puffer, sizeof(puffer), "%.80Lf", std::fabs(wert));
    const std::string text = puffer;
    const size_t punkt = text.find('.');
    const std::string ziffern = text.substr(0, punkt) + text.substr(punkt + 1);
    // For zero the search finds nothing and returns npos; the minimum then picks the last digit,
    // so the index stays valid.
    const size_t erste = std::min(ziffern.find_first_not_of('0'), ziffern.size() - 1);
    // Decimal exponent of the first significant digit: 123456.7 has punkt 6 and erste 0, giving 5;
    // 0.04 has punkt 1 and erste 2, giving -2.
    const int exponent = static_cast<int>(punkt) - 1 - static_cast<int>(erste);
    // Decimals that the precision still allows. For 12.34567 with precision 5 and 4 decimals this
    // is min(4, 3) = 3, and for 123456.7 it is -1, which leads straight to the exponent form.
    const int stellen = std::min(dezimalen, praezision - 1 - exponent);
    const std::string minus = std::signbit(wert) ? "-" : "";
    if (stellen >= 0) {
        // Auf `stellen` Nachkommastellen gerundet; hat der ganze Teil danach mehr als
        // `praezision` Stellen, gilt die Exponentform.
        const std::string gerundet = Aufgerundet(ziffern, punkt + size_t(stellen));
        // Counted from the right, because a carry may have added a digit in front. 9999.97 with
        // precision 4 becomes "10000", five integer digits, and therefore falls through to the
        // exponent form.
        const size_t ganzeStellen = gerundet.size() - size_t(stellen);
        std::string ganz = gerundet.substr(0, ganzeStellen);
        ganz.erase(0, std::min(ganz.find_first_not_of('0'), ganz.size() - 1));
        if (ganz.size() <= size_t(praezision)) {
            const std::string nachkomma =
                gerundet.substr(ganzeStellen) + std::string(size_t(dezimalen - stellen), '0');
            // A negative value that rounds to zero loses its sign, so -0.00001 gives 0,0000.
            const bool null = gerundet.find_first_not_of('0') == std::string::npos;
            return (null ? "" : minus) + ganz + (dezimalen > 0 ? "," + nachkomma : "");
        }
    }
    std::string mantisse = Aufgerundet(ziffern.substr(erste), size_t(praezision));
    int e = exponent;
    // A carry through all digits leaves one too many: 99999.7 with precision 5 gives "100000", the
    // trailing zero goes, the exponent rises from 4 to 5 and the text is 1,0000E5.
    if (mantisse.size() > size_t(praezision)) {
        mantisse.pop_back();
        ++e;
    }
    std::string ergebnis = minus;
    ergebnis.append(mantisse, 0, 1);
    if (praezision > 1)
        ergebnis.append(",").append(mantisse, 1);
    return ergebnis.append("E").append(std::to_string(e));
}

// Grenzfälle und viele Werte über alle Größenordnungen, als float wie die gespeicherten Größen
// und als long double wie t, x und y. Hälften stehen als Werte, die binär genau eine Hälfte sind
// (1,03125), oder als float knapp daneben (0,99995f); ein long double, der erst beim Skalieren
// auf eine Hälfte fällt, rundet das Programm wie eh und je nach dem skalierten Wert.
std::vector<long double> Pruefwerte() {
    std::vector<long double> werte = {
        0.0L,       -0.0L,     0.00004L,  -0.00004L, 0.00005L,   0.03125L, 1.03125L,
        -1.03125L,  0.0625L,   -0.0625L,  2.5L,      12345.5L,   99999.5L, 9999.95L,
        9999.97L,   -99999.7L, 123456.7L, 1.0e30L,   -9999.0L,   0.28L,    1.0e-30L,
        0.9999949L, 0.99995f,  4.2e9L,    -5.5e18L,  0.0004999L, 0.0005L,  1.0L / 3.0L};
    // The fixed seed lets a deviation be reproduced on the next run.
    std::mt19937_64 zufall(23);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-9, 9);
    for (int i = 0; i < 20000; ++i) {
        const long double wert = mantisse(zufall) * std::pow(10.0L, exponent(zufall));
        werte.push_back(i % 2 == 0 ? static_cast<long double>(static_cast<float>(wert)) : wert);
    }
    return werte;
}

TEST(Festkomma, GleichDerGenauenDezimalrundung) {
    struct Format {
        int praezision;
        int dezimalen;
    };
    const char trenner[] = ",";
    int abweichungen = 0;
    for (const long double wert : Pruefwerte()) {
        // The first two pairs reproduce the long and short forms of the table above; {3, 0} covers
        // output without any separator.
        for (const Format f : {Format{5, 4}, Format{4, 3}, Format{5, 2}, Format{3, 0}}) {
            const std::string erwartet = Referenztext(wert, f.praezision, f.dezimalen);
            char puffer[kZahlzeichenHoechstens];
            // The return value bounds the text, so the comparison does not rely on a terminating
            // zero in the buffer.
            const std::string schnell(
                puffer, FestkommaSchreiben(puffer, wert, f.praezision, f.dezimalen, trenner));
            const std::string einzeln = Festkomma(wert, f.praezision, f.dezimalen).toStdString();
            // The counter rises only on a mismatch, thanks to the short-circuit. Ten mismatches
            // are reported in detail, while the check after the loops shows the full number.
            if ((schnell != erwartet || einzeln != erwartet) && ++abweichungen <= 10) {
                ADD_FAILURE() << static_cast<double>(wert) << " P" << f.praezision << " D"
                              << f.dezimalen << ": " << schnell << " / " << einzeln << " statt "
                              << erwartet;
            }
        }
    }
    EXPECT_EQ(abweichungen, 0);
}

TEST(KuerzesteZeichen, ErgibtGenauDenselbenDouble) {
    const char trenner[] = ",";
    for (const long double wert : Pruefwerte()) {
        const double d = static_cast<double>(wert);
        char puffer[kZahlzeichenHoechstens];
        std::string text(puffer, KuerzesteZeichen(puffer, d, trenner));
        ASSERT_EQ(text.find('.'), std::string::npos) << text;
        // strtod reads a point as separator in the C locale; with the comma left in, parsing would
        // stop there and lose the fraction.
        std::replace(text.begin(), text.end(), ',', '.');
        // Compared exactly on purpose, since the shortest form must lead back to the identical
        // double and not merely a close one.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
    }
    char puffer[kZahlzeichenHoechstens];
    EXPECT_EQ(std::string(puffer, KuerzesteZeichen(puffer, 2.34093976, ",")), "2,34093976");
    EXPECT_EQ(std::string(puffer, KuerzesteZeichen(puffer, 1.94e-05, ",")), "1,94e-05");
    // The separator may be several bytes long, and it must not appear at all when there is no
    // fraction.
    EXPECT_EQ(std::string(puffer, KuerzesteZeichen(puffer, -3.0, "\xD9\xAB")), "-3");
    EXPECT_EQ(std::string(puffer, KuerzesteZeichen(puffer, 0.5, "\xD9\xAB")), "0\xD9\xAB"
                                                                              "5");
}

} // namespace
