#include "CliLauf.h"
#include "model/Projektdatei.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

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

// Wie unter cron oder auf einem Server: keine Anzeige, keine Qt-Plattform, kein
// Laufzeitordner. Jeder Unterbefehl arbeitet trotzdem und schreibt nichts nach stderr.
TEST(KinovarkCli, JederBefehlLaeuftOhneAnzeige) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
        umgebung.remove(name);
    }
    QTemporaryDir ordner;
    const QString bild = ordner.filePath("bild.png");
    for (const QStringList& argumente :
         {QStringList{"demo", ordner.path()},
          QStringList{"tabelle", ordner.filePath("Wurf.Kinovark")},
          QStringList{"standbild", ordner.filePath("Wurf.avi"), "400", bild}}) {
        const Lauf lauf = Cli(argumente, umgebung);
        EXPECT_EQ(lauf.status, 0) << argumente.join(' ').toStdString();
        EXPECT_EQ(lauf.fehler, "") << argumente.join(' ').toStdString();
    }
    EXPECT_FALSE(QImage(bild).isNull());
}

TEST(KinovarkCli, FalscherAufrufZeigtDieBefehle) {
    for (const QStringList& argumente :
         {QStringList{}, QStringList{"unbekannt"}, QStringList{"tabelle"}}) {
        const Lauf lauf = Cli(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.contains("tabelle DATEI.Kinovark")) << lauf.fehler.toStdString();
    }
}

} // namespace
