/*
 * Checks the trend models in both directions: from parameters to a callable curve, and between a
 * parameter list and the float fields of TDiagrammEinstellungen. A curve comes either from a model
 * with its parameters or from the saved settings, where Trendkurve picks the model. The order of
 * the parameter list ties this together, so changing it affects the curve, the storing, the
 * reading and the names alike.
 */
#include "trend/Trendmodell.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace kinovark;

namespace {

struct Kurvenpunkt {
    Trendmodell modell;
    std::vector<double> parameter;
    long double x;
    long double y; // von Hand ausgerechnet
};

// The sine cases pin down the parameter order in a·sin(b·x + c) + d: 2, 0.5, 0, 1 at π gives
// 2·sin(π/2) + 1 = 3. In the damped model k comes last; there c = π/2 turns the sine into a
// cosine, giving 2/e·cos 1 at x = 1.
TEST(Trendmodell, JedesModellRechnetSeineGleichung) {
    const long double e = std::exp(1.0L);
    const Kurvenpunkt faelle[] = {
        {Trendmodell::Linear, {1, 0}, -3.5L, -3.5L}, // die Diagonale
        {Trendmodell::Linear, {1, 0}, 2.25L, 2.25L},
        {Trendmodell::Linear, {-2, 0.5}, 3, -5.5L},
        {Trendmodell::Quadratisch, {-4.905, 3.4, 0}, 2, -19.62L + 6.8L},
        {Trendmodell::Quadratisch, {1, -1, 2}, -1, 4},
        {Trendmodell::Sinus, {2, 0.5, 0, 1}, 3.14159265358979323846L, 3},
        {Trendmodell::Sinus, {1.5, 2, -1, 0.25}, 0.5L, 0.25L},
        {Trendmodell::SinusGedaempft,
         {2, 1, 1.57079632679489661923L, 0, 1},
         1,
         2 / e * std::cos(1.0L)},
        {Trendmodell::SinusGedaempft, {1, 3, 0, 5, 0.3}, 0, 5},
    };
    for (const auto& fall : faelle) {
        const Trendfunktion kurve = TrendfunktionAus(fall.modell, fall.parameter);
        ASSERT_TRUE(kurve);
        EXPECT_NEAR(static_cast<double>(kurve(fall.x)), static_cast<double>(fall.y), 1e-12)
            << Modellname(fall.modell).toStdString() << " bei x = " << static_cast<double>(fall.x);
    }
}

TEST(Trendmodell, KurveAusDenGespeichertenParameternDerGewaehltenKurve) {
    TDiagrammEinstellungen d;
    d.LinearM = 1.0f;
    d.QuadratischA = 2.0f;
    d.QuadratischC = -1.0f;
    d.SinusGedaempftA = 1.0f;
    d.SinusGedaempftB = 2.0f;
    d.SinusGedaempftK = 0.5f;
    EXPECT_FALSE(TrendfunktionAus(d)); // "Keine"
    d.Trendkurve = 1;
    EXPECT_DOUBLE_EQ(double(TrendfunktionAus(d)(0.75L)), 0.75);
    d.Trendkurve = 2;
    // 2·3² + 0·3 − 1 = 17, with the unset b counting as 0.
    EXPECT_DOUBLE_EQ(double(TrendfunktionAus(d)(3)), 17.0);
    d.Trendkurve = 4;
    EXPECT_NEAR(double(TrendfunktionAus(d)(1)), std::exp(-0.5) * std::sin(2.0), 1e-15);
    d.Trendkurve = 7; // kaputte Datei
    EXPECT_FALSE(TrendfunktionAus(d));
}

TEST(Trendmodell, ParameterGehenInIhreFelder) {
    TDiagrammEinstellungen d;
    const std::vector<double> werte{1, 2, 3, 4, 5};
    ParameterSpeichern(d, Trendmodell::SinusGedaempft, werte);
    EXPECT_EQ(d.SinusGedaempftA, 1.0f);
    EXPECT_EQ(d.SinusGedaempftD, 4.0f);
    EXPECT_EQ(d.SinusGedaempftK, 5.0f);
    // Storing one model must leave the others alone: the plain sine has an a of its own.
    EXPECT_EQ(d.SinusA, 0.0f);
    ParameterSpeichern(d, Trendmodell::Linear, std::vector<double>{-1.5, 0.25});
    EXPECT_EQ(d.LinearM, -1.5f);
    EXPECT_EQ(d.LinearB, 0.25f);
    EXPECT_EQ(GespeicherteParameter(d, Trendmodell::Linear), (std::vector<float>{-1.5f, 0.25f}));

    const std::vector<std::pair<Trendmodell, std::vector<QString>>> namen = {
        {Trendmodell::Keine, {}},
        {Trendmodell::Linear, {"m", "b"}},
        {Trendmodell::Quadratisch, {"a", "b", "c"}},
        {Trendmodell::Sinus, {"a", "b", "c", "d"}},
        {Trendmodell::SinusGedaempft, {"a", "b", "c", "d", "k"}}};
    for (const auto& [modell, erwartet] : namen) {
        EXPECT_EQ(Parameternamen(modell), erwartet);
        EXPECT_EQ(Parameterzahl(modell), static_cast<int>(erwartet.size()));
    }
    EXPECT_EQ(Modellname(Trendmodell::SinusGedaempft), QString::fromUtf8("Sinus (gedämpft)"));
}

} // namespace
