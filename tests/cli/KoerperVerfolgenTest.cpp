/*
 * Tracks two discs in one generated video, one after the other, and checks that each ends up as
 * its own body in the same project file. The formulas that draw the video also supply the start
 * points and the expected places, so nothing is compared with recorded numbers. The order matters:
 * the project is written first, the two tracking runs add their points to it, and only then are
 * the body list and the tables read back.
 */
#include "CliLauf.h"
#include "Projektbau.h"
#include "Verfolgungsszene.h"
#include "model/Projektdatei.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kinovark;
using namespace kinovark::testvideo;

namespace {

// Zwei Scheiben auf bekannten Bahnen, die sich nicht begegnen.
QPointF BahnA(double n) {
    return {40 + 6.2 * n, 60 + 2.1 * n};
}
QPointF BahnB(double n) {
    return {270 - 5.3 * n, 190 - 3.4 * n};
}

// x und y (Spalten 3 und 4) jeder Zeile einer Tabelle von "kinovark-cli tabelle".
std::vector<QPointF> Orte(const QString& tabelle) {
    std::vector<QPointF> orte;
    QStringList zeilen = tabelle.split('\n', Qt::SkipEmptyParts);
    zeilen.removeFirst();
    for (const QString& zeile : zeilen) {
        const QStringList felder = zeile.split('\t');
        orte.emplace_back(QString(felder[2]).replace(',', '.').toDouble(),
                          QString(felder[3]).replace(',', '.').toDouble());
    }
    return orte;
}

TEST(KoerperVerfolgen, ZweiScheibenWerdenZweiKoerperMitIhrenBahnen) {
    QTemporaryDir ordner;
    const int bilder = 15;
    const QString video = SchreibeSzene({.bilder = bilder, .bahn = BahnA, .zweiteBahn = BahnB},
                                        ordner.filePath("zwei.mp4"))
                              .pfad;
    // Ein kalibriertes Projekt: 1 Pixel = 1 cm, Ursprung links unten im Bild (0, 240).
    const Projektdaten projekt = ZentimeterProjekt(video);
    const QString pfad = ordner.filePath("zwei.Kinovark");
    // The file has to exist before the first run, since all later commands work on this one path.
    ProjektdateiSchreiben(projekt, pfad);

    const auto verfolgen = [&](QPointF start, const QStringList& dazu) {
        const Lauf lauf =
            Cli(QStringList{"verfolgen", video, "--start", "0", "--x", QString::number(start.x()),
                            "--y", QString::number(start.y()), "--projekt", pfad} +
                dazu);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    };
    verfolgen(BahnA(0), {});
    // Naming body 2 keeps disc B apart from the points of the first run, which went to body 1
    // without the option.
    verfolgen(BahnB(0), {"--koerper", "2"});

    const Lauf liste = Cli({"koerper", pfad});
    EXPECT_EQ(liste.ausgabe, QStringLiteral("Nr\tName\tFarbe\tMasse [in kg]\tPunkte\n"
                                            "1\tKörper 1\t#403f50\t-----\t15\n"
                                            "2\tKörper 2\t#0072b2\t-----\t15\n"));
    // The first case passes no --koerper at all and must give the same table as body 1.
    const struct {
        QStringList wahl;
        QPointF (*bahn)(double);
    } faelle[] = {{{}, BahnA}, {{"--koerper", "1"}, BahnA}, {{"--koerper", "2"}, BahnB}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wahl.join(' ').toStdString());
        const Lauf tabelle = Cli(QStringList{"tabelle", pfad} + fall.wahl);
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler.toStdString();
        const std::vector<QPointF> orte = Orte(tabelle.ausgabe);
        // The loop below indexes by frame number, so a missing or extra row has to stop the test
        // here.
        ASSERT_EQ(orte.size(), size_t(bilder));
        for (int n = 0; n < bilder; ++n) {
            const QPointF wahr = fall.bahn(n);
            EXPECT_NEAR(orte[size_t(n)].x(), wahr.x() * 0.01, 0.004) << n;
            // Image y grows downwards, table y upwards from the origin at 240. Disc A starts at
            // pixel (40, 60), which gives x = 0.40 and y = (240 - 60) * 0.01 = 1.80; the tolerance
            // of 0.004 is 0.4 pixels.
            EXPECT_NEAR(orte[size_t(n)].y(), (240 - wahr.y()) * 0.01, 0.004) << n;
        }
    }
    // Einen dritten Körper gibt es nicht; eins hinter dem letzten legt nur verfolgen an.
    const Lauf fehlt = Cli({"tabelle", pfad, "--koerper", "3"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.fehler, QStringLiteral("Das Projekt hat nur 2 Körper.\n"));
}

} // namespace
