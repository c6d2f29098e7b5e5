#include "CliLauf.h"

#include "model/Groessenwahl.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "support/Projektbau.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Ein Wurf mit vx = 3 m/s, vy = 3,75 m/s aus dem Ursprung und g = 9,81 m/s², auf Pixel von
// 2,5 mm gerundet; der Ball wiegt 0,5 kg. Die Energie ist ½ m v0² an jeder Stelle.
constexpr double kMasse = 0.5;
const double kEnergie = 0.5 * kMasse * (3.0 * 3.0 + 3.75 * 3.75);
// Rundung der Orte auf 1,25 mm ändert v um höchstens 1,25 mm·√2 / 40 ms (½ m v² folgt mit
// m·|v|·dv), dazu die Höhe der Intervallmitte (g dt² / 8) in m g y.
const double kSchranke = kMasse * 4.9 * 0.00125 * std::sqrt(2.0) / 0.04 * 1.1 +
                         kMasse * 9.81 * (0.00125 + 9.81 * 0.04 * 0.04 / 8);

// Speichert den Wurf mit Masse, E_ges als Ordinate und Ekin, Eges als Spalten der Tabelle, wie
// ein Benutzer sie im Fenster wählt.
QString WurfSpeichern(const QTemporaryDir& ordner) {
    Projektsteuerung steuerung;
    steuerung.Ersetzen(ProjektMitWurf(30));
    steuerung.KoerperEigenschaftenSetzen(0, QStringLiteral("Ball"), 0x403F50, kMasse);
    steuerung.Aendern(QStringLiteral("Ordinate"), Merkmal::Diagramm, [](Einstellungsstand& s) {
        AchseSetzen(s.Diagramm, s.Wahl, Achsengroessen(Projektdaten{}), false,
                    AchsenindexAusName(Projektdaten{}, QStringLiteral("Eges")));
        s.Diagramm.Abszisse = 0;
        s.Wahl.Spalten = QStringList{"Eges", "Ekin"};
    });
    const QString pfad = ordner.filePath(QStringLiteral("Wurf.Kinovark"));
    ProjektdateiSchreiben(steuerung.Daten(), pfad);
    return pfad;
}

// Die Spalten einer CSV-Datei mit ';' und Dezimalkomma, je Überschrift die Werte (NaN leer).
std::map<QString, std::vector<double>> CsvLesen(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    QStringList zeilen = QString::fromUtf8(datei.readAll())
                             .remove(QChar(0xFEFF))
                             .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    const QStringList koepfe = zeilen.takeFirst().split(';');
    std::map<QString, std::vector<double>> spalten;
    for (const QString& zeile : zeilen) {
        const QStringList felder = zeile.split(';');
        for (qsizetype k = 0; k < koepfe.size(); ++k) {
            bool zahl = false;
            const double wert = QString(felder.value(k)).replace(',', '.').toDouble(&zahl);
            spalten[koepfe[k]].push_back(zahl ? wert : std::nan(""));
        }
    }
    return spalten;
}

// Export, Ausgleich und Diagramm nehmen die berechneten Größen, die das Projekt gewählt hat.
TEST(BerechneteSpalten, EnergieInExportAusgleichUndDiagramm) {
    QTemporaryDir ordner;
    const QString projekt = WurfSpeichern(ordner);

    const QString csv = ordner.filePath("wurf.csv");
    const Lauf export_ = Cli({"export", projekt, csv});
    ASSERT_EQ(export_.status, 0) << export_.fehler.toStdString();
    auto spalten = CsvLesen(csv);
    ASSERT_TRUE(spalten.contains("Ekin [in J]") && spalten.contains("Eges [in J]"));
    const auto& v = spalten["v [in m/s]"];
    const auto& ekin = spalten["Ekin [in J]"];
    const auto& eges = spalten["Eges [in J]"];
    ASSERT_EQ(eges.size(), 30u);
    EXPECT_TRUE(std::isnan(eges[0]));
    for (size_t i = 1; i < eges.size(); ++i) {
        EXPECT_NEAR(ekin[i], 0.5 * kMasse * v[i] * v[i], 1e-3) << i;
        EXPECT_NEAR(eges[i], kEnergie, kSchranke) << i;
    }

    // Eine Gerade durch E_ges(t): Steigung fast 0, Achsenabschnitt die Energie.
    const Lauf ausgleich = Cli({"ausgleichen", projekt, "--modell", "linear"});
    ASSERT_EQ(ausgleich.status, 0) << ausgleich.fehler.toStdString();
    const QStringList zeilen = ausgleich.ausgabe.split('\n');
    const double steigung = QString(zeilen[0].section('\t', 1)).replace(',', '.').toDouble();
    const double abschnitt = QString(zeilen[1].section('\t', 1)).replace(',', '.').toDouble();
    EXPECT_NEAR(steigung, 0, 2 * kSchranke);
    EXPECT_NEAR(abschnitt, kEnergie, kSchranke);

    // Eine Größe, die es nicht gibt, kennt erst das gelesene Projekt.
    const Lauf unbekannt = Cli({"ausgleichen", projekt, "--modell", "linear", "--abszisse", "s"});
    EXPECT_EQ(unbekannt.status, 1);
    EXPECT_TRUE(unbekannt.fehler.startsWith("'s' ist keine Diagrammgröße (t, x, y,"))
        << unbekannt.fehler.toStdString();

    const QString bild = ordner.filePath("eges.png");
    EXPECT_EQ(Cli({"diagramm", projekt, bild, "--abszisse", "t"}).status, 0);
    EXPECT_TRUE(QFile::exists(bild));

    const Lauf falsch = Cli({"export", projekt, csv, "--spalten", "t,Eges,q"});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_TRUE(falsch.fehler.contains("Unbekannte Spalte 'q'; möglich sind"))
        << falsch.fehler.toStdString();
    ASSERT_EQ(Cli({"export", projekt, csv, "--spalten", "t,p"}).status, 0);
    spalten = CsvLesen(csv);
    EXPECT_EQ(spalten.size(), 2u);
    EXPECT_TRUE(spalten.contains("p [in kg·m/s]"));
}

} // namespace
