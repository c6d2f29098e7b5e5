/*
 * Runs the ausgleichen command as a separate process through Cli() and judges the fitted curve by
 * the text it prints. A test first puts a project into a temporary folder, either with the demo
 * command or point by point with Projekt(), then calls the command and checks the exit status.
 * Zeilen() splits the output into name and value pairs, from which Namen() checks the order and
 * Wert() picks single numbers. The later tests pin down the German messages for too few points, a
 * missing file and a wrong call.
 */
#include "CliLauf.h"
#include "cli/Wurfszene.h"
#include "common/Zahlentext.h"
#include "model/Projektdatei.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kinovark;

namespace {

// Die Zeilen "Name<Tab>Wert" der Ausgabe, in ihrer Reihenfolge.
std::vector<std::pair<QString, QString>> Zeilen(const QString& ausgabe) {
    std::vector<std::pair<QString, QString>> zeilen;
    for (const QString& zeile : ausgabe.split('\n', Qt::SkipEmptyParts)) {
        const QStringList teile = zeile.split('\t');
        // A malformed row is reported without ending the test; value(0) and value(1) then give an
        // empty string where a field is missing, so the loop can go on.
        EXPECT_EQ(teile.size(), 2) << zeile.toStdString();
        zeilen.emplace_back(teile.value(0), teile.value(1));
    }
    return zeilen;
}

// Gültige Stellen eines Zahltextes: die Ziffern der Mantisse ohne führende Nullen.
int GueltigeStellen(const QString& text) {
    // The exponent is cut off first so that its digits are not counted: "1,234e-05" becomes
    // "1,234", then "1234", which gives 4. "0,0123" gives 3. Zeros at the end do count.
    QString ziffern = text.section(QRegularExpression("[eE]"), 0, 0);
    ziffern.remove(QRegularExpression("[^0-9]"));
    ziffern.remove(QRegularExpression("^0+"));
    return int(ziffern.size());
}

QStringList Namen(const std::vector<std::pair<QString, QString>>& zeilen) {
    QStringList namen;
    for (const auto& zeile : zeilen) {
        namen << zeile.first;
    }
    return namen;
}

// Returns the first row with this name. A missing row is reported here, and the NaN makes the
// caller's comparison fail as well, since no NEAR, LT or GE check holds for NaN.
double Wert(const std::vector<std::pair<QString, QString>>& zeilen, const QString& name) {
    for (const auto& [n, wert] : zeilen) {
        if (n == name) {
            return LiesGleitkommawert(wert);
        }
    }
    ADD_FAILURE() << "keine Zeile " << name.toStdString();
    return NAN;
}

// Ein Projekt mit 0,5 m je Bildpunkt, Ursprung oben links, Punkten alle 40 ms an den Pixeln.
QString Projekt(const QTemporaryDir& ordner, const std::vector<std::pair<int, int>>& pixel,
                float skalierung = 0.5f) {
    Projektdaten projekt;
    projekt.Einstellungen.Laengeneinheit = "m";
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 0;
    projekt.Einstellungen.Skalierung = skalierung;
    for (size_t i = 0; i < pixel.size(); ++i) {
        // Pixel rows count downwards and y upwards, so points above the origin need a negative
        // row: at 0.5 m per pixel, (2, -3) becomes x = 1 m and y = 1.5 m.
        MesspunktSetzen(projekt, pixel[i].first, pixel[i].second, static_cast<int32_t>(i) * 40);
    }
    const QString pfad = ordner.filePath("projekt.Kinovark");
    ProjektdateiSchreiben(projekt, pfad); // abgeleitete Größen rechnet der Befehl selbst
    return pfad;
}

TEST(KinovarkCliAusgleichen, WurfDerDemoErgibtDieHalbeFallbeschleunigung) {
    QTemporaryDir ordner;
    ASSERT_EQ(Cli({"demo", ordner.path()}).status, 0);
    // Das Demoprojekt zeigt y über t: die gespeicherten Achsen gelten.
    const Lauf lauf =
        Cli({"ausgleichen", ordner.filePath("Wurf.Kinovark"), "--modell", "quadratisch"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const auto zeilen = Zeilen(lauf.ausgabe);
    EXPECT_EQ(Namen(zeilen), (QStringList{"a", "b", "c", "R2", "RMS"}));
    // The model is y = a·t² + b·t + c and a throw follows y = −g/2·t² + vy·t + y0, so a has to be
    // minus half of g and b the initial vertical speed.
    const double halbeG = wurfszene::G / 2;
    EXPECT_NEAR(Wert(zeilen, "a"), -halbeG, 0.02 * halbeG);
    EXPECT_NEAR(Wert(zeilen, "b"), wurfszene::Vy, 0.02 * wurfszene::Vy);
    EXPECT_GT(Wert(zeilen, "R2"), 0.999);
    EXPECT_LT(Wert(zeilen, "RMS"), 2.0 / wurfszene::PixelProMeter); // Klicks auf ganze Pixel
    // Die Güte mit vier gültigen Stellen, nicht mit allen, die die Rechnung hat.
    for (const auto& [name, text] : zeilen) {
        if (name == "R2" || name == "RMS") {
            // An upper bound, because a value may need fewer digits, as R2 does when it is printed
            // as plain 1.
            EXPECT_LE(GueltigeStellen(text), 4) << text.toStdString();
        }
    }
}

// Beschleunigung über Zeit und Betrag über vx des Demowurfs schwingen nicht. Ein Sinus darf dort
// nur gelingen, wenn er wenigstens so gut liegt wie der Mittelwert (R² aus den Punkten des
// Diagramms nachgerechnet), nicht anwächst und langsamer schwingt als π / 40 ms; sonst sagt der
// Befehl warum und endet mit 1.
TEST(KinovarkCliAusgleichen, NichtSchwingendeMesswerteGebenKeinenScheinSinus) {
    QTemporaryDir ordner;
    ASSERT_EQ(Cli({"demo", ordner.path()}).status, 0);
    const QString pfad = ordner.filePath("Wurf.Kinovark");
    // The model name has to stay at index 1 of each row: the check on k below reads it there.
    const QStringList faelle[] = {
        {"--modell", "sinus", "--abszisse", "t", "--ordinate", "ay"},
        {"--modell", "sinus-gedaempft", "--abszisse", "vx", "--ordinate", "v"},
        {"--modell", "sinus-gedaempft", "--abszisse", "t", "--ordinate", "ay"},
    };
    for (const QStringList& fall : faelle) {
        SCOPED_TRACE(fall.join(' ').toStdString());
        const Lauf lauf = Cli(QStringList{"ausgleichen", pfad} + fall);
        // Both outcomes are accepted: a refusal with its reason and no rows at all, or a fit that
        // meets the limits below.
        if (lauf.status != 0) {
            EXPECT_EQ(lauf.status, 1);
            EXPECT_TRUE(lauf.fehler.startsWith(
                QString::fromUtf8("Die Messwerte schwingen nicht erkennbar")))
                << lauf.fehler.toStdString();
            EXPECT_TRUE(lauf.ausgabe.isEmpty());
            continue;
        }
        const auto zeilen = Zeilen(lauf.ausgabe);
        EXPECT_GE(Wert(zeilen, "R2"), 0.0);
        // With samples 40 ms apart, π / 0.04 s is about 78.5 rad/s. A faster sine could pass
        // through the same points as a slower one, so the data would not support it.
        EXPECT_LT(Wert(zeilen, "b"), std::numbers::pi / 0.04);
        if (fall[1] == "sinus-gedaempft") {
            // The damping factor is e^(−k·t), so a negative k would mean a growing oscillation.
            EXPECT_GE(Wert(zeilen, "k"), 0.0);
        }
    }
}

TEST(KinovarkCliAusgleichen, AchsenAusDemProjektOderDenSchaltern) {
    QTemporaryDir ordner;
    // x = 0, 1, 2, 3 m; y = 1; 1,5; 2; 2,5 m: y = 0,5·x + 1 und x = 2·y − 2.
    const QString pfad = Projekt(ordner, {{0, -2}, {2, -3}, {4, -4}, {6, -5}});
    // No axis switches here: the axes stored in the project apply, which are y over x for a
    // project from Projekt().
    const Lauf gespeichert = Cli({"ausgleichen", pfad, "--modell", "linear"});
    ASSERT_EQ(gespeichert.status, 0) << gespeichert.fehler.toStdString();
    // Compared as text to fix the row order and the decimal comma too. RMS is left open because
    // rounding may leave a tiny remainder instead of an exact 0.
    EXPECT_TRUE(gespeichert.ausgabe.startsWith("m\t0,5\nb\t1\nR2\t1\nRMS\t"))
        << gespeichert.ausgabe.toStdString();
    EXPECT_LT(Wert(Zeilen(gespeichert.ausgabe), "RMS"), 1e-6);

    // The switches stand on both sides of the project path on purpose: their position must not
    // matter.
    const Lauf getauscht =
        Cli({"ausgleichen", "--ordinate", "x", pfad, "--modell", "linear", "--abszisse", "y"});
    ASSERT_EQ(getauscht.status, 0) << getauscht.fehler.toStdString();
    const auto zeilen = Zeilen(getauscht.ausgabe);
    EXPECT_NEAR(Wert(zeilen, "m"), 2.0, 1e-6);
    EXPECT_NEAR(Wert(zeilen, "b"), -2.0, 1e-6);
}

TEST(KinovarkCliAusgleichen, GedaempfteSchwingungNenntAlleFuenfParameter) {
    // y = 0,2·e^(−0,3·t)·sin(2π·t) in Millimeterpixeln, 5 s lang alle 40 ms.
    std::vector<std::pair<int, int>> pixel;
    for (int i = 0; i < 125; ++i) {
        const double t = i * 0.04;
        const double y = 0.2 * std::exp(-0.3 * t) * std::sin(2 * std::numbers::pi * t);
        // At 1 mm per pixel the height is rounded to whole millimetres, an error of up to 0.5 mm.
        // For i = 6, t = 0.24 s and y = 0.1857 m, which gives row -186. The tolerances below leave
        // room for this rounding.
        pixel.emplace_back(i, -static_cast<int>(std::lround(y * 1000)));
    }
    QTemporaryDir ordner;
    const QString pfad = Projekt(ordner, pixel, 0.001f);
    const Lauf lauf = Cli({"ausgleichen", pfad, "--modell", "sinus-gedaempft", "--abszisse", "t"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const auto zeilen = Zeilen(lauf.ausgabe);
    EXPECT_EQ(Namen(zeilen), (QStringList{"a", "b", "c", "d", "k", "R2", "RMS"}));
    EXPECT_NEAR(Wert(zeilen, "a"), 0.2, 0.004);
    EXPECT_NEAR(Wert(zeilen, "b"), 2 * std::numbers::pi, 0.01);
    // c and d are expected to be 0 because the generated curve has neither a phase shift nor an
    // offset.
    EXPECT_NEAR(Wert(zeilen, "c"), 0.0, 0.01);
    EXPECT_NEAR(Wert(zeilen, "d"), 0.0, 0.001);
    EXPECT_NEAR(Wert(zeilen, "k"), 0.3, 0.01);
}

TEST(KinovarkCliAusgleichen, ZuWenigePunkteOderUnlesbarGibtDeutscheMeldung) {
    QTemporaryDir ordner;
    // Two points cannot fix the three unknowns of a parabola.
    const QString pfad = Projekt(ordner, {{0, 0}, {2, -3}});
    const Lauf lauf = Cli({"ausgleichen", pfad, "--modell", "quadratisch"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.ausgabe.isEmpty());
    EXPECT_EQ(lauf.fehler, QString::fromUtf8("Zu wenige Punkte zum Ausgleichen: „Quadratisch“ "
                                             "braucht mindestens 3 Punkte mit verschiedenen "
                                             "Abszissenwerten, das Diagramm hat 2.\n"));

    const Lauf fehlt = Cli({"ausgleichen", "/gibt/es/nicht.Kinovark", "--modell", "linear"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.fehler,
              QString::fromUtf8("Datei /gibt/es/nicht.Kinovark kann nicht geöffnet werden\n"));
}

// p.Kinovark does not exist. The usage line is expected all the same, so the arguments have to be
// checked before the project is opened; otherwise the message about the unreadable file would
// appear.
TEST(KinovarkCliAusgleichen, FalscherAufrufZeigtDieSchreibweise) {
    const QStringList faelle[] = {
        {"ausgleichen"},
        {"ausgleichen", "p.Kinovark"},
        {"ausgleichen", "p.Kinovark", "--modell"},
        {"ausgleichen", "p.Kinovark", "--modell", "kubisch"},
        {"ausgleichen", "p.Kinovark", "q.Kinovark", "--modell", "linear"},
        {"ausgleichen", "p.Kinovark", "--modell", "linear", "--gewicht", "1"}};
    for (const QStringList& argumente : faelle) {
        const Lauf lauf = Cli(argumente);
        EXPECT_EQ(lauf.status, 1) << argumente.join(' ').toStdString();
        EXPECT_TRUE(lauf.fehler.startsWith("Aufruf: kinovark-cli ausgleichen PROJEKT --modell"))
            << lauf.fehler.toStdString();
    }
}

} // namespace
