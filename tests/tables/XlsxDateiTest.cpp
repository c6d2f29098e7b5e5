#include "tables/XlsxDatei.h"
#include "common/Fehler.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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
    for (const Zahl& z : {Zahl{"A2", 1}, Zahl{"A4", 3}, Zahl{"B3", 0.04}, Zahl{"C4", -0.1},
                          Zahl{"D4", 0.2}, Zahl{"E3", 3.5355}}) {
        const XlsxZelle& zelle = zellen.at(z.ort);
        EXPECT_TRUE(zelle.typ.isEmpty()) << z.ort;
        EXPECT_DOUBLE_EQ(zelle.text.toDouble(), z.wert) << z.ort;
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
    EXPECT_DOUBLE_EQ(zellen.at("C4").text.toDouble(), -0.1);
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
