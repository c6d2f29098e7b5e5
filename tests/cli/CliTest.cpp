#include "model/Projektdatei.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"
#include "support/XlsLeser.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

struct Lauf {
    int status;
    QString ausgabe;
    QString fehler;
};

Lauf Cli(const QStringList& argumente) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("LC_ALL", "de_DE.UTF-8");
    umgebung.insert("LANG", "de_DE.UTF-8");
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(KINOVARK_CLI), argumente);
    EXPECT_TRUE(prozess.waitForFinished(60000));
    return {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardOutput()),
            QString::fromUtf8(prozess.readAllStandardError())};
}

TEST(KinovarkCli, TabelleGibtAlleZehnSpaltenAus) {
    QTemporaryDir ordner;
    Projektdaten projekt;
    projekt.Einstellungen.Laengeneinheit = "m";
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 0;
    projekt.Einstellungen.Skalierung = 0.1f;
    MesspunktSetzen(projekt, 0, 0, 0);
    MesspunktSetzen(projekt, 1, 0, 40);
    MesspunktSetzen(projekt, 3, 0, 80);
    const QString pfad = ordner.filePath("wurf.Kinovark");
    ProjektdateiSchreiben(projekt, pfad); // abgeleitete Felder stehen noch auf 0

    const Lauf lauf = Cli({"tabelle", pfad});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList zeilen = lauf.ausgabe.split('\n');
    ASSERT_EQ(zeilen.size(), 5); // Kopf, drei Punkte, leerer Rest nach dem letzten Umbruch
    EXPECT_EQ(zeilen[0], QString::fromUtf8("Nr.\tt [in s]\tx [in m]\ty [in m]\tv [in m/s]\tvx [in "
                                           "m/s]\tvy [in m/s]\ta [in m/s²]\tax [in m/s²]\tay "
                                           "[in m/s²]"));
    EXPECT_EQ(zeilen[1], "1\t0,0000\t0,0000\t0,0000\t-----\t-----\t-----\t-----\t-----\t-----");
    EXPECT_EQ(zeilen[2], "2\t0,0400\t0,1000\t0,0000\t2,5000\t2,5000\t0,0000\t-----\t-----\t-----");
    EXPECT_EQ(zeilen[3],
              "3\t0,0800\t0,3000\t0,0000\t5,0000\t5,0000\t0,0000\t62,5000\t62,5000\t0,0000");
    EXPECT_TRUE(zeilen[4].isEmpty());
}

TEST(KinovarkCli, UnlesbareDateiGibtDeutschenFehler) {
    const Lauf lauf = Cli({"tabelle", "/gibt/es/nicht.Kinovark"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.ausgabe.isEmpty());
    EXPECT_EQ(lauf.fehler, QString::fromUtf8("Datei /gibt/es/nicht.Kinovark kann nicht geöffnet "
                                             "werden\n"));
}

TEST(KinovarkCli, FalscherAufrufZeigtDieBefehle) {
    for (const QStringList& argumente :
         {QStringList{}, QStringList{"unbekannt"}, QStringList{"tabelle"}}) {
        const Lauf lauf = Cli(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.contains("tabelle DATEI.Kinovark")) << lauf.fehler.toStdString();
    }
}

// Ein gespeichertes Projekt mit drei Punkten für export und drucken.
class CliTabellenausgabe : public ::testing::Test {
protected:
    CliTabellenausgabe() { ProjektdateiSchreiben(ProjektMitDreiPunkten(), projekt); }
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    QTemporaryDir ordner;
    QString projekt = ordner.filePath("wurf.Kinovark");
};

TEST_F(CliTabellenausgabe, ExportNachEndungMitAllenSpalten) {
    ASSERT_EQ(Cli({"export", projekt, Pfad("a.xls")}).status, 0);
    const auto zellen = XlsZellen(Dateiinhalt(Pfad("a.xls")));
    ASSERT_EQ(zellen.size(), 40u);
    EXPECT_EQ(zellen[0].text, "Nr.");
    EXPECT_EQ(zellen[39].text, "0,0000"); // ay des dritten Punktes

    ASSERT_EQ(Cli({"export", projekt, Pfad("a.XLSX")}).status, 0);
    EXPECT_TRUE(Dateiinhalt(Pfad("a.XLSX")).startsWith("PK"));
    ASSERT_EQ(Cli({"export", projekt, Pfad("a.csv")}).status, 0);
    EXPECT_TRUE(Dateiinhalt(Pfad("a.csv")).startsWith("\xEF\xBB\xBFNr.;t [in s];x [in m];"));
}

TEST_F(CliTabellenausgabe, SpaltenInFesterReihenfolge) {
    const Lauf lauf = Cli({"export", projekt, Pfad("tv.xls"), "--spalten", "v,t"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const auto zellen = XlsZellen(Dateiinhalt(Pfad("tv.xls")));
    ASSERT_EQ(zellen.size(), 8u);
    EXPECT_EQ(zellen[0].text, "t [in s]");
    EXPECT_EQ(zellen[4].text, "v [in m/s]");
}

TEST_F(CliTabellenausgabe, FalscheAngabenOhneDateiUndAlteBleibt) {
    LegeDateiAn(Pfad("alt.xls"), "alter Inhalt");
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"export", projekt, Pfad("alt.xls"), "--spalten", "t,q"}, "Unbekannte Spalte 'q'"},
        {{"export", projekt, Pfad("alt.xls"), "--spalten", ""}, "keine Spalte"},
        {{"export", projekt, Pfad("alt.xls"), "--quer"}, "Unbekannte Option --quer"},
        {{"export", projekt, Pfad("a.txt")}, "a.txt ist unbekannt"},
        {{"export", projekt, Pfad("fehlt/a.xls")}, "kann nicht erstellt werden"},
        {{"export", Pfad("fehlt.Kinovark"), Pfad("b.xls")}, "kann nicht geöffnet werden"},
        {{"drucken", projekt, Pfad("a.png")}, "endet nicht auf .pdf"},
        {{"drucken", projekt, Pfad("fehlt/a.pdf")}, "kann nicht erstellt werden"},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf = Cli(fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.meldung;
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(fall.meldung)))
            << lauf.fehler.toStdString();
    }
    EXPECT_EQ(Dateiinhalt(Pfad("alt.xls")), "alter Inhalt");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2); // Projekt und alt.xls
}

TEST_F(CliTabellenausgabe, FehlendeDateiZeigtDenAufruf) {
    for (const char* befehl : {"export", "drucken"}) {
        const Lauf lauf = Cli({befehl, projekt});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.contains(
            QStringLiteral("Aufruf: kinovark-cli %1 PROJEKT").arg(QLatin1String(befehl))));
    }
}

TEST_F(CliTabellenausgabe, DruckenHochUndQuerAufA4) {
    struct Fall {
        QStringList zusatz;
        const char* groesse;
    };
    for (const Fall& fall :
         {Fall{{}, "595 x 842 pts"}, Fall{{"--quer", "--spalten", "Nr,x"}, "842 x 595 pts"}}) {
        const QString pdf = Pfad("druck.pdf");
        const Lauf lauf = Cli(QStringList{"drucken", projekt, pdf} + fall.zusatz);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_TRUE(QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pdf})).contains(fall.groesse));
        const QString text = QString::fromUtf8(Werkzeugausgabe("pdftotext", {"-layout", pdf, "-"}));
        EXPECT_TRUE(text.contains(QFileInfo(projekt).absoluteFilePath()));
        EXPECT_TRUE(text.contains("Seite: 1 von 1"));
        EXPECT_EQ(text.contains("t [in s]"), fall.zusatz.isEmpty());
    }
}

} // namespace
