#include "tables/XlsxDatei.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"
#include "tables/Tabellenspalten.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace kinovark;

namespace {

struct XlsxZelle {
    QString typ; // "inlineStr" oder "s" für Text, leer für eine Zahl
    QString text;
};

// Liest die Zellen des ersten Blattes mit unzip und einem XML-Leser, unabhängig vom Schreiber.
std::map<QString, XlsxZelle> Blattzellen(const QString& mappe, QList<double>* breiten = nullptr) {
    const QByteArray xml = Werkzeugausgabe("unzip", {"-p", mappe, "xl/worksheets/sheet1.xml"});
    std::map<QString, XlsxZelle> zellen;
    QXmlStreamReader leser(xml);
    QString ort;
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attribute = leser.attributes();
        if (leser.name() == QLatin1String("c")) {
            ort = attribute.value("r").toString();
            zellen[ort].typ = attribute.value("t").toString();
        } else if (leser.name() == QLatin1String("v") || leser.name() == QLatin1String("t")) {
            zellen[ort].text = leser.readElementText();
        } else if (leser.name() == QLatin1String("col") && breiten != nullptr) {
            breiten->append(attribute.value("width").toDouble());
        }
    }
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    return zellen;
}

class XlsxExport : public ::testing::Test {
protected:
    void Exportiere() {
        Auswahltabelle tabelle;
        projekt = Durchgerechnet(std::move(projekt));
        FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
        SchreibeXlsxDatei(tabelle, pfad);
    }

    Projektdaten projekt = ProjektMitDreiPunkten();
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("messung.xlsx"));
};

TEST_F(XlsxExport, KoepfeAlsTextMesswerteAlsZahlen) {
    Exportiere();
    Werkzeugausgabe("unzip", {"-tq", pfad}); // ein heiles Zip-Archiv
    QList<double> breiten;
    const auto zellen = Blattzellen(pfad, &breiten);

    EXPECT_EQ(zellen.at("A1").text, "Nr.");
    EXPECT_EQ(zellen.at("A1").typ, "inlineStr");
    EXPECT_EQ(zellen.at("H1").text, QString::fromUtf8("a [in m/s²]"));
    struct Zahl {
        const char* ort;
        double wert;
    };
    // Der Maßstab 0,01 ist ein float, v ist als float gespeichert: die vollen Werte liegen knapp
    // neben den runden Zahlen.
    for (const Zahl& z : {Zahl{"A2", 1}, Zahl{"A4", 3}, Zahl{"B3", 0.04}, Zahl{"C4", -0.1},
                          Zahl{"D4", 0.2}, Zahl{"E3", 3.5355337}}) {
        const XlsxZelle& zelle = zellen.at(z.ort);
        EXPECT_TRUE(zelle.typ.isEmpty()) << z.ort;
        EXPECT_NEAR(zelle.text.toDouble(), z.wert, 1e-7) << z.ort;
    }
    // Fehlende Werte sind leere Zellen, keine Texte.
    for (const char* ort : {"E2", "J2", "H3", "J3"}) {
        EXPECT_EQ(zellen.count(ort), 0u) << ort;
    }
    EXPECT_EQ(zellen.count("H4"), 1u);
    ASSERT_EQ(breiten.size(), 10);
    EXPECT_GT(breiten[9], QString::fromUtf8("ay [in m/s²]").size());
}

TEST_F(XlsxExport, ZahlenUnabhaengigVomGebietsschema) {
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Exportiere();
    QLocale::setDefault(vorher);
    const auto zellen = Blattzellen(pfad);
    EXPECT_DOUBLE_EQ(zellen.at("B3").text.toDouble(), 0.04);
    EXPECT_NEAR(zellen.at("C4").text.toDouble(), -0.1, 1e-7);
}

// Ein Maßstab, bei dem jeder Messwert unter der vierten Nachkommastelle liegt: die Tabelle zeigt
// überall 0,0000, die Mappe hält die Werte selbst (ax des dritten Punktes etwa -1,94e-5) und
// zeigt sie mit den vier Nachkommastellen der Tabelle an.
TEST_F(XlsxExport, VolleWerteMitVierNachkommastellenAngezeigt) {
    projekt.Einstellungen.Skalierung = 1.0346e-9f;
    Exportiere();
    const auto zellen = Blattzellen(pfad);
    const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    int zahlen = 0;
    for (size_t i = 0; i < projekt.Messpunkte.size(); ++i) {
        for (size_t s = 0; s < kAlleSpalten.size(); ++s) {
            const long double wert =
                Spaltenwert(kAlleSpalten[s], projekt.Messpunkte[i], projekt.Einstellungen, fein);
            const QString ort = QChar(char16_t(u'A' + s)) + QString::number(i + 2);
            if (FehlenderWert(kAlleSpalten[s], wert)) {
                continue;
            }
            // Die Bibliothek schreibt 16 gültige Stellen.
            const double erwartet = static_cast<double>(wert);
            EXPECT_NEAR(zellen.at(ort).text.toDouble(), erwartet, std::fabs(erwartet) * 1e-15)
                << ort.toStdString();
            zahlen += erwartet != 0;
        }
    }
    EXPECT_EQ(zahlen, 17); // ohne t, x, y des ersten Punktes und ay des dritten, die 0 sind
    EXPECT_NEAR(zellen.at("I4").text.toDouble(), -1.94e-5, 0.01e-5);
    const QByteArray stile = Werkzeugausgabe("unzip", {"-p", pfad, "xl/styles.xml"});
    EXPECT_TRUE(stile.contains("formatCode=\"0.0000\"")) << stile.toStdString();
}

TEST_F(XlsxExport, OhnePunkteNurDieKoepfe) {
    projekt.Messpunkte.clear();
    Exportiere();
    const auto zellen = Blattzellen(pfad);
    EXPECT_EQ(zellen.size(), 10u);
    EXPECT_EQ(zellen.at("J1").text, QString::fromUtf8("ay [in m/s²]"));
}

TEST_F(XlsxExport, VorhandeneDateiErsetztNichtErstellbareOhneReste) {
    LegeDateiAn(pfad, "alter Inhalt");
    Exportiere();
    EXPECT_TRUE(Dateiinhalt(pfad).startsWith("PK"));

    pfad = ordner.filePath(QStringLiteral("fehlt/messung.xlsx"));
    EXPECT_THROW(Exportiere(), Fehler);
    EXPECT_FALSE(QFile::exists(pfad));
}

} // namespace
