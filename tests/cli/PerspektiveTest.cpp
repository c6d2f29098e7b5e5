/*
 * Films a sheet with a simulated tilted camera and checks that the perspective command lets
 * tabelle return the true places on the sheet. The scene supplies both the corner list for the
 * command line and a project with ten points; the same camera then converts the stored pixels back
 * into the expected coordinates. The second test passes unusable corners and expects a message and
 * an untouched project file.
 */
#include "CliLauf.h"
#include "model/Projektdatei.h"
#include "support/Dateien.h"
#include "support/Schraegkamera.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Ein Blatt 1,2 m × 0,8 m um (0, 0), 40° gekippt und 10° gedreht gefilmt; die Punkte einer
// Bahn quer über das Blatt auf ganzen Pixeln, der Ursprung in der Bildmitte.
struct Szene {
    Schraegkamera kamera{40, 10};
    QString ecken;
    Projektdaten projekt;

    Szene() {
        // Absichtlich durcheinander: rechts unten, links oben, links unten, rechts oben.
        for (const auto& [X, Y] : {std::pair{0.6, -0.4}, {-0.6, 0.4}, {-0.6, -0.4}, {0.6, 0.4}}) {
            const QPointF p = kamera.Bildstelle(X, Y);
            // Each corner appends "x,y,", so after the loop a single comma too many is left, which
            // is cut off below. The argument then holds eight numbers.
            ecken += QStringLiteral("%1,%2,").arg(std::lround(p.x())).arg(std::lround(p.y()));
        }
        ecken.chop(1);
        auto& e = projekt.Einstellungen;
        e.Laengeneinheit = QStringLiteral("m");
        e.UrsprungX = 640;
        e.UrsprungY = 360;
        e.Skalierung = 0.002f;
        for (int k = 0; k < 10; ++k) {
            // The points run from (-0.5, -0.35) to (0.4, 0.37) and so stay within the sheet's
            // edges at 0.6 and 0.4.
            const QPointF p = kamera.Bildstelle(-0.5 + 0.1 * k, -0.35 + 0.08 * k);
            MesspunktSetzen(projekt, int32_t(std::lround(p.x())), int32_t(std::lround(p.y())),
                            40 * k);
        }
    }
};

double Zahl(const QString& zelle) {
    return QString(zelle).replace(',', '.').toDouble();
}

TEST(KinovarkCliPerspektive, TabelleRechnetDurchDieEntzerrung) {
    QTemporaryDir ordner;
    Szene szene;
    const QString alt = ordner.filePath("schraeg.Kinovark");
    const QString neu = ordner.filePath("entzerrt.Kinovark");
    ProjektdateiSchreiben(szene.projekt, alt);
    const QByteArray vorher = Dateiinhalt(alt);

    // The width is written with a comma and the height with a point, so both spellings have to be
    // understood for the table to come out right.
    const Lauf setzen = Cli({"perspektive", alt, "--ecken", szene.ecken, "--breite", "1,2",
                             "--hoehe", "0.8", "--ausgabe", neu});
    ASSERT_EQ(setzen.status, 0) << setzen.fehler.toStdString();
    // With --ausgabe the result goes to the new file and the input must stay the same byte for
    // byte.
    EXPECT_EQ(Dateiinhalt(alt), vorher);

    const Lauf tabelle = Cli({"tabelle", neu});
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler.toStdString();
    const QStringList zeilen = tabelle.ausgabe.split('\n', Qt::SkipEmptyParts);
    // One header line and ten points, hence the k + 1 below.
    ASSERT_EQ(zeilen.size(), 11);
    for (int k = 0; k < 10; ++k) {
        const QStringList zellen = zeilen[k + 1].split('\t');
        const TMesspunkt& p = szene.projekt.Messpunkte[size_t(k)];
        // The expected place is worked back from the stored whole pixel and not from the exact
        // plane coordinates, so the point's own rounding does not count as an error.
        const QPointF wahr = szene.kamera.Ebenenpunkt(QPointF(p.PixelX, p.PixelY));
        // Ganze Pixel an Ecken und Punkten: ein halbes Pixel sind am fernen Rand gut 2 mm.
        EXPECT_NEAR(Zahl(zellen[2]), wahr.x(), 0.004) << k;
        EXPECT_NEAR(Zahl(zellen[3]), wahr.y(), 0.004) << k;
    }
}

TEST(KinovarkCliPerspektive, SchlechteEckenMeldenUndSchreibenNichts) {
    QTemporaryDir ordner;
    Szene szene;
    const QString pfad = ordner.filePath("schraeg.Kinovark");
    ProjektdateiSchreiben(szene.projekt, pfad);
    const QByteArray vorher = Dateiinhalt(pfad);
    const struct {
        QString ecken;
        QStringList mehr;
        const char* meldung;
    } faelle[] = {
        {"100,100,300,100,500,100,300,400", {}, "auf einer Geraden"},
        {"100,100,500,100,300,500,300,200", {}, "überkreuzte Seiten"},
        {"100,100,700,100,700,500,100,500", {"--bild", "640x480"}, "außerhalb des Videobildes"},
        {"100,100,700,100,700,-5,100,500", {}, "außerhalb des Videobildes"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = Cli(
            QStringList{"perspektive", pfad, "--ecken", f.ecken, "--breite", "1", "--hoehe", "1"} +
            f.mehr);
        EXPECT_EQ(lauf.status, 1) << f.meldung;
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(f.meldung)))
            << lauf.fehler.toStdString();
        EXPECT_EQ(Dateiinhalt(pfad), vorher) << f.meldung;
    }
}

} // namespace
