/*
 * Checks the kinovark-cli commands from outside: tests write a project file, run the program
 * through Cli() and examine exit status, messages and the files produced. Small projects with
 * three known points make table texts and diagram pixels predictable by hand. Results are read
 * back by independent means, such as QImage, QSvgRenderer, the pdf command line tools or a
 * byte-by-byte look at the PPM. The error tests also make sure that a failed call leaves no output
 * behind and does not touch an existing file.
 */
#include "CliLauf.h"
#include "model/Projektdatei.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"
#include "support/XlsLeser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Drei Punkte auf der x-Achse, 0,1 m je Pixel: x = 0; 0,1; 0,3 m bei t = 0, 40, 80 ms, also
// vx = 2,5 und 5 m/s an den Punkten 2 und 3. Die abgeleiteten Felder stehen noch auf 0.
Projektdaten DreiPunkteAufDerXAchse() {
    Projektdaten projekt;
    projekt.Einstellungen.Laengeneinheit = "m";
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 0;
    projekt.Einstellungen.Skalierung = 0.1f;
    // The arguments are pixel column, pixel row and time in ms. Column 3 times 0.1 m gives x = 0.3
    // m at 0.08 s.
    MesspunktSetzen(projekt, 0, 0, 0);
    MesspunktSetzen(projekt, 1, 0, 40);
    MesspunktSetzen(projekt, 3, 0, 80);
    return projekt;
}

// Auch ohne eingestellte Sprache (C) schreibt kinovark-cli Dezimalkommas, wie das Fenster.
class TabelleUnterGebietsschema : public testing::TestWithParam<const char*> {};

TEST_P(TabelleUnterGebietsschema, GibtAlleZehnSpaltenMitDezimalkommaAus) {
    QTemporaryDir ordner;
    Projektdaten projekt = DreiPunkteAufDerXAchse();
    const QString pfad = ordner.filePath("wurf.Kinovark");
    ProjektdateiSchreiben(projekt, pfad); // abgeleitete Felder stehen noch auf 0

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Setting LC_ALL here also keeps Cli() from putting in its German default, which would make
    // the C and POSIX runs test nothing new.
    umgebung.insert("LC_ALL", GetParam());
    umgebung.insert("LANG", GetParam());
    const Lauf lauf = Cli({"tabelle", pfad}, umgebung);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList zeilen = lauf.ausgabe.split('\n');
    ASSERT_EQ(zeilen.size(), 5); // Kopf, drei Punkte, leerer Rest nach dem letzten Umbruch
    EXPECT_EQ(zeilen[0], QString::fromUtf8("Nr.\tt [in s]\tx [in m]\ty [in m]\tv [in m/s]\tvx [in "
                                           "m/s]\tvy [in m/s]\ta [in m/s²]\tax [in m/s²]\tay "
                                           "[in m/s²]"));
    // Speed is taken from the step since the previous point, so the first point has none.
    // Acceleration needs two speeds and therefore starts at the third point; dashes fill the gaps.
    EXPECT_EQ(zeilen[1], "1\t0,0000\t0,0000\t0,0000\t-----\t-----\t-----\t-----\t-----\t-----");
    EXPECT_EQ(zeilen[2], "2\t0,0400\t0,1000\t0,0000\t2,5000\t2,5000\t0,0000\t-----\t-----\t-----");
    // vx = (0.3 − 0.1) / 0.04 = 5 m/s, and ax = (5 − 2.5) / 0.04 = 62.5 m/s².
    EXPECT_EQ(zeilen[3],
              "3\t0,0800\t0,3000\t0,0000\t5,0000\t5,0000\t0,0000\t62,5000\t62,5000\t0,0000");
    EXPECT_TRUE(zeilen[4].isEmpty());
}
// The same expected text for all three locales is the point of the test.
INSTANTIATE_TEST_SUITE_P(KinovarkCli, TabelleUnterGebietsschema,
                         testing::Values("de_DE.UTF-8", "C", "POSIX"));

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
    // A copy of the current environment without the display variables. The rest, such as PATH,
    // stays as it is.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
        umgebung.remove(name);
    }
    QTemporaryDir ordner;
    const QString bild = ordner.filePath("bild.png");
    // The order matters: demo creates Wurf.Kinovark and Wurf.avi, which the two calls after it
    // read.
    for (const QStringList& argumente :
         {QStringList{"demo", ordner.path()},
          QStringList{"tabelle", ordner.filePath("Wurf.Kinovark")},
          QStringList{"standbild", ordner.filePath("Wurf.avi"), "400", bild}}) {
        const Lauf lauf = Cli(argumente, umgebung);
        EXPECT_EQ(lauf.status, 0) << argumente.join(' ').toStdString();
        // Even a mere Qt warning, for instance about the missing runtime folder, would fail here
        // although the status is 0.
        EXPECT_EQ(lauf.fehler, "") << argumente.join(' ').toStdString();
    }
    EXPECT_FALSE(QImage(bild).isNull());
}

// No command, an unknown command and a command without its file all have to end in the list of
// commands. One line of that list stands for the whole.
TEST(KinovarkCli, FalscherAufrufZeigtDieBefehle) {
    for (const QStringList& argumente :
         {QStringList{}, QStringList{"unbekannt"}, QStringList{"tabelle"}}) {
        const Lauf lauf = Cli(argumente);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_TRUE(lauf.fehler.contains("tabelle DATEI.Kinovark")) << lauf.fehler.toStdString();
    }
}

// Das Diagramm vx über t mit einer waagerechten Trendgeraden weit über den Daten. Nur wenn der
// Befehl die Kinematik rechnet, liegen die Punkte oben.
QString DiagrammProjekt(const QTemporaryDir& ordner, const QString& name = "lauf.Kinovark",
                        int32_t abszisse = 0, int32_t ordinate = 4) {
    Projektdaten projekt = DreiPunkteAufDerXAchse();
    // The axes are stored as positions in the list t, x, y, v, vx, …, so the defaults 0 and 4 mean
    // vx over t.
    projekt.Diagramm.Abszisse = abszisse;
    projekt.Diagramm.Ordinate = ordinate;
    projekt.Diagramm.Trendkurve = 1; // waagerechte Gerade weit über den Daten
    projekt.Diagramm.LinearM = 0.0f;
    projekt.Diagramm.LinearB = 1000.0f;
    const QString pfad = ordner.filePath(name);
    ProjektdateiSchreiben(projekt, pfad);
    return pfad;
}

// Compares channel by channel. The tolerance is 2 for lossless pictures and larger where JPEG or a
// foreign renderer changes the colours slightly.
bool Nahe(QColor ist, QColor soll, int toleranz) {
    return std::abs(ist.red() - soll.red()) <= toleranz &&
           std::abs(ist.green() - soll.green()) <= toleranz &&
           std::abs(ist.blue() - soll.blue()) <= toleranz;
}

// Bei 423 × 290: t 0 … 0,08 s auf 378 Pixel, vx 0 … 5 auf 230 Pixel. Punkt 3 liegt bei
// (398, 30), Punkt 2 bei (209, 145); die gespeicherte Gerade läuft auf Zeile 0.
TEST(KinovarkCli, DiagrammInJedemBildformat) {
    QTemporaryDir ordner;
    const QString projekt = DiagrammProjekt(ordner);
    struct Fall {
        const char* datei;
        int toleranz;
    };
    for (const Fall& fall : {Fall{"d.png", 2}, Fall{"d.bmp", 2}, Fall{"d.ppm", 2},
                             Fall{"d.jpg", 40}, Fall{"d.jpeg", 40}}) {
        const QString ausgabe = ordner.filePath(fall.datei);
        const Lauf lauf = Cli({"diagramm", projekt, ausgabe});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehler.toStdString();
        const QImage bild(ausgabe);
        ASSERT_EQ(bild.size(), QSize(423, 290)) << fall.datei;
        // The plot starts at column 20 and its zero line lies on row 260. Point 3 is at 20 + 378 =
        // 398 and 260 − 230 = 30; point 2, halfway on both axes, is at 20 + 189 = 209 and 260 −
        // 115 = 145.
        EXPECT_TRUE(Nahe(bild.pixelColor(398, 30), QColor(64, 63, 80), fall.toleranz));
        EXPECT_TRUE(Nahe(bild.pixelColor(209, 145), QColor(64, 63, 80), fall.toleranz));
        EXPECT_TRUE(Nahe(bild.pixelColor(20, 150), QColor(0, 0, 0), fall.toleranz)); // Achse
        const QColor kurve = bild.pixelColor(300, 0); // JPEG verwischt die Farbe einer Zeile
        EXPECT_GT(kurve.red() - kurve.green(), 100);
        EXPECT_TRUE(Nahe(bild.pixelColor(300, 200), QColor(255, 255, 255), fall.toleranz));
    }
    // PPM von Hand gelesen: binäres P6 mit Breite, Höhe und 255, dann RGB je Pixel.
    QFile ppm(ordner.filePath("d.ppm"));
    ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
    const QByteArray daten = ppm.readAll();
    const QByteArray kopf = "P6\n423 290\n255\n";
    ASSERT_TRUE(daten.startsWith(kopf));
    // The exact size rules out padding at the row ends and extra bytes after the last pixel.
    ASSERT_EQ(daten.size(), kopf.size() + 423 * 290 * 3);
    const auto pixel = [&](int x, int y) {
        // Rows follow each other from the top, three bytes per pixel. For (398, 30) that is 15
        // header bytes + (30 · 423 + 398) · 3 = byte 39279.
        const qsizetype i = kopf.size() + (qsizetype{y} * 423 + x) * 3;
        // char may be signed, so without the cast a 255 could arrive as −1, which is no valid
        // colour value.
        return QColor(uint8_t(daten[i]), uint8_t(daten[i + 1]), uint8_t(daten[i + 2]));
    };
    // PPM stores the colours without loss, so here they have to match exactly.
    EXPECT_EQ(pixel(398, 30), QColor(64, 63, 80));
    EXPECT_EQ(pixel(300, 0), QColor(255, 0, 0));
}

// Größe und Achsen aus dem Aufruf: y ist überall 0, x 0 … 0,3 auf 800 - 45 Pixel.
TEST(KinovarkCli, DiagrammMitGroesseUndAchsen) {
    QTemporaryDir ordner;
    const QString ausgabe = ordner.filePath("gross.png");
    const Lauf lauf = Cli({"diagramm", DiagrammProjekt(ordner), ausgabe, "--breite", "800",
                           "--hoehe", "600", "--abszisse", "x", "--ordinate", "y"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QImage bild(ausgabe);
    ASSERT_EQ(bild.size(), QSize(800, 600));
    // The axis is 755 pixels long and starts at column 20, so x = 0.3 ends at 775 = 800 − 25. With
    // y = 0 the points lie on the zero line, 30 pixels above the lower edge.
    EXPECT_TRUE(Nahe(bild.pixelColor(800 - 25, 600 - 30), QColor(64, 63, 80), 2));
    // A third of the axis: 755 / 3 is about 252.
    EXPECT_TRUE(Nahe(bild.pixelColor(20 + 252, 600 - 30), QColor(64, 63, 80), 2)); // x = 0,1
}

// A project without points still gives a picture of the default size, with not even the axes
// drawn.
TEST(KinovarkCli, DiagrammOhnePunkteIstWeiss) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("leer.Kinovark");
    ProjektdateiSchreiben(Projektdaten{}, pfad);
    const QString ausgabe = ordner.filePath("leer.png");
    ASSERT_EQ(Cli({"diagramm", pfad, ausgabe}).status, 0);
    QImage weiss(423, 290, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    // QImage also compares the pixel format, so the loaded file is first brought to that of the
    // expected picture.
    EXPECT_EQ(QImage(ausgabe).convertToFormat(QImage::Format_RGB32), weiss);
}

// SVG und PDF von ihren eigenen Lesern gezeichnet (QSvgRenderer, pdftoppm bei 72 dpi): dieselbe
// Größe und dieselben Punkte wie im Bild.
TEST(KinovarkCli, DiagrammAlsSvgUndPdf) {
    QTemporaryDir ordner;
    const QString projekt = DiagrammProjekt(ordner);
    const QString svg = ordner.filePath("d.svg"), pdf = ordner.filePath("d.pdf");
    for (const QString& ausgabe : {svg, pdf}) {
        const Lauf lauf = Cli({"diagramm", projekt, ausgabe});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    }
    QSvgRenderer leser(svg);
    ASSERT_TRUE(leser.isValid());
    // One SVG unit corresponds to one pixel of the bitmap, so the same coordinates can be checked
    // below.
    EXPECT_EQ(leser.viewBox(), QRect(0, 0, 423, 290));
    QImage svgBild(423, 290, QImage::Format_RGB32);
    svgBild.fill(Qt::white);
    QPainter maler(&svgBild);
    leser.render(&maler, QRectF(0, 0, 423, 290));
    // The painter has to be finished before the picture is copied into the list below.
    maler.end();

    // At 72 dpi one PDF point becomes one pixel. With -singlefile the tool adds no page number, so
    // the result is p.png.
    Werkzeugausgabe("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, ordner.filePath("p")});
    const QImage pdfBild(ordner.filePath("p.png"));
    for (const QImage& bild : {svgBild, pdfBild}) {
        ASSERT_EQ(bild.size(), QSize(423, 290));
        // The tolerance is wider than for the bitmaps because these renderers may smooth the edges
        // of a point.
        EXPECT_TRUE(Nahe(bild.pixelColor(398, 30), QColor(64, 63, 80), 24));
        EXPECT_TRUE(Nahe(bild.pixelColor(209, 145), QColor(64, 63, 80), 24));
        EXPECT_TRUE(Nahe(bild.pixelColor(300, 200), QColor(255, 255, 255), 8));
    }
}

TEST(KinovarkCli, DiagrammMeldetFehlerAufDeutsch) {
    QTemporaryDir ordner;
    const QString projekt = DiagrammProjekt(ordner);
    // Writing the project accepts the axis number 12; the diagram command is the one that has to
    // reject it.
    const QString kaputt = DiagrammProjekt(ordner, "kaputt.Kinovark", 12);
    const QString ausgabe = ordner.filePath("d.png");
    struct Fall {
        QStringList argumente;
        QString meldung; // leer bei einem falschen Aufruf: dann die Aufrufzeile
    };
    const Fall faelle[] = {
        {{"/gibt/es/nicht.Kinovark", ausgabe},
         "Datei /gibt/es/nicht.Kinovark kann nicht geöffnet werden\n"},
        {{projekt, ausgabe, "--ordinate", "vz"},
         "'vz' ist keine Diagrammgröße (t, x, y, v, vx, vy, a, ax, ay, Ekin, Epot, Eges, p, px "
         "oder "
         "py)\n"},
        {{projekt, ausgabe, "--breite", "abc"}, "'abc' ist kein gültiger Integerwert\n"},
        {{projekt, ausgabe, "--hoehe", "100"},
         "Breite und Höhe müssen zwischen 150 und 3000 Pixeln liegen, nicht 100\n"},
        {{projekt, ordner.filePath("d.gif")},
         "Das Bildformat von " + ordner.filePath("d.gif") +
             " ist unbekannt (png, ppm, bmp, jpg, jpeg, svg oder pdf)\n"},
        {{kaputt, ausgabe},
         "Das Projekt nennt die Achsengröße 12, die es nicht gibt; bitte mit --abszisse und "
         "--ordinate wählen\n"},
        {{projekt}, ""},
        {{projekt, ausgabe, "--farbe", "rot"}, ""},
        {{projekt, ausgabe, "--breite"}, ""},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf = Cli(QStringList{"diagramm"} + fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.argumente.join(' ').toStdString();
        if (!fall.meldung.isEmpty()) {
            // Compared as std::string so that a failure prints readable text.
            EXPECT_EQ(lauf.fehler.toStdString(), fall.meldung.toStdString());
        } else {
            EXPECT_TRUE(lauf.fehler.startsWith("Aufruf: kinovark-cli diagramm PROJEKT AUSGABE"))
                << lauf.fehler.toStdString();
        }
        // Checked after every case because they share the output path: a file left by one of them
        // shows up at once.
        EXPECT_FALSE(QFile::exists(ausgabe));
    }
    // Mit gewählten Achsen lässt sich auch ein Projekt mit unsinniger Achsenauswahl zeichnen.
    EXPECT_EQ(Cli({"diagramm", kaputt, ausgabe, "--abszisse", "t", "--ordinate", "x"}).status, 0);
}

// Ein gespeichertes Projekt mit drei Punkten für export und drucken.
class CliTabellenausgabe : public ::testing::Test {
protected:
    // The member initialisers have already run here, so the folder exists and the path is set when
    // the project is written.
    CliTabellenausgabe() { ProjektdateiSchreiben(ProjektMitDreiPunkten(), projekt); }
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    // Has to stay above projekt: members are initialised in the order of declaration, and the path
    // is built from this folder. The folder and its contents disappear with the fixture.
    QTemporaryDir ordner;
    QString projekt = ordner.filePath("wurf.Kinovark");
};

TEST_F(CliTabellenausgabe, ExportNachEndungMitAllenSpalten) {
    ASSERT_EQ(Cli({"export", projekt, Pfad("a.xls")}).status, 0);
    const auto zellen = XlsZellen(Dateiinhalt(Pfad("a.xls")));
    // Ten columns with a heading and three points each: 10 · 4 = 40 cells.
    ASSERT_EQ(zellen.size(), 40u);
    EXPECT_EQ(zellen[0].text, "Nr.");
    // The cells come column by column, so the index is column · 4 + row. ay is column 9 and the
    // third point row 3: 9 · 4 + 3 = 39.
    EXPECT_EQ(zellen[39].text, "0,0000"); // ay des dritten Punktes

    ASSERT_EQ(Cli({"export", projekt, Pfad("a.XLSX")}).status, 0);
    // An XLSX file is a ZIP archive, which starts with "PK". The capital letters in the name show
    // that the case of the ending does not matter.
    EXPECT_TRUE(Dateiinhalt(Pfad("a.XLSX")).startsWith("PK"));
    ASSERT_EQ(Cli({"export", projekt, Pfad("a.csv")}).status, 0);
    // The three bytes at the start are the UTF-8 byte order mark; the fields are separated by
    // semicolons because the comma is the decimal sign.
    EXPECT_TRUE(Dateiinhalt(Pfad("a.csv")).startsWith("\xEF\xBB\xBFNr.;t [in s];x [in m];"));
}

TEST_F(CliTabellenausgabe, SpaltenInFesterReihenfolge) {
    // The columns are requested as v,t but come out as t,v: the table order counts, not the order
    // in the call.
    const Lauf lauf = Cli({"export", projekt, Pfad("tv.xls"), "--spalten", "v,t"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const auto zellen = XlsZellen(Dateiinhalt(Pfad("tv.xls")));
    ASSERT_EQ(zellen.size(), 8u);
    EXPECT_EQ(zellen[0].text, "t [in s]");
    EXPECT_EQ(zellen[4].text, "v [in m/s]");
}

// Der Spaltendialog nennt die erste Spalte "Nummer"; beide Namen wählen sie.
TEST_F(CliTabellenausgabe, NummerWieImDialog) {
    // Both rounds write to n.xls, so the second one also shows that a successful export replaces
    // an existing file.
    for (const char* name : {"Nummer", "Nr"}) {
        const Lauf lauf =
            Cli({"export", projekt, Pfad("n.xls"), "--spalten", QString(name) + ",x"});
        ASSERT_EQ(lauf.status, 0) << name << lauf.fehler.toStdString();
        const auto zellen = XlsZellen(Dateiinhalt(Pfad("n.xls")));
        ASSERT_EQ(zellen.size(), 8u) << name;
        EXPECT_EQ(zellen[0].text, "Nr.") << name;
        EXPECT_EQ(zellen[3].text, "3") << name;
    }
}

TEST_F(CliTabellenausgabe, FalscheAngabenOhneDateiUndAlteBleibt) {
    // The first three cases name this file as their target; its content at the end shows that a
    // rejected call did not overwrite it.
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
    // A third file would be output or a temporary file left behind by a failed call.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2); // Projekt und alt.xls
}

// The target file is missing from the call, so the usage line of the command in question has to
// appear.
TEST_F(CliTabellenausgabe, FehlendeDateiZeigtDenAufruf) {
    for (const char* befehl : {"export", "drucken"}) {
        const Lauf lauf = Cli({befehl, projekt});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_TRUE(lauf.fehler.contains(
            QStringLiteral("Aufruf: kinovark-cli %1 PROJEKT").arg(QLatin1String(befehl))));
    }
}

TEST_F(CliTabellenausgabe, DruckenHochUndQuerAufA4) {
    struct Fall {
        QStringList zusatz;
        const char* groesse;
    };
    // A4 is 210 × 297 mm, in points of 1/72 inch about 595 × 842. Landscape swaps the two numbers.
    for (const Fall& fall :
         {Fall{{}, "595 x 842 pts"}, Fall{{"--quer", "--spalten", "Nr,x"}, "842 x 595 pts"}}) {
        const QString pdf = Pfad("druck.pdf");
        const Lauf lauf = Cli(QStringList{"drucken", projekt, pdf} + fall.zusatz);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_TRUE(QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pdf})).contains(fall.groesse));
        // The final "-" sends the text to standard output, and -layout keeps the arrangement of
        // the page.
        const QString text = QString::fromUtf8(Werkzeugausgabe("pdftotext", {"-layout", pdf, "-"}));
        EXPECT_TRUE(text.contains(QFileInfo(projekt).absoluteFilePath()));
        EXPECT_TRUE(text.contains("Seite: 1 von 1"));
        // Without extra arguments all columns are printed, including t. With Nr,x its heading must
        // be gone, so the expectation flips with the case.
        EXPECT_EQ(text.contains("t [in s]"), fall.zusatz.isEmpty());
    }
}

} // namespace
