// Die Dialoge zum Exportieren und Drucken der Tabelle und zum Exportieren des Diagramms, als
// ganze Abläufe vom Menübefehl bis zur Datei, die ein fremder Leser prüft.
#include "FensterFixture.h"
#include "support/Dateien.h"
#include "support/XlsLeser.h"
#include "tables/CsvDatei.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace kinovark::test {
namespace {

class Ausgabedialoge : public FensterTest {
protected:
    // Führt den Dialog aus: `handlung` bedient ihn, danach gilt sein Ergebnis.
    void BeiDialog(std::function<void(QDialog&)> handlung) {
        rueckfragen.beiModal = [handlung](QDialog& dialog) {
            handlung(dialog);
            return dialog.result();
        };
    }
    static void Klick(QDialog& dialog, const char* knopf) {
        QPushButton& element = Element<QPushButton>(dialog, knopf);
        ASSERT_TRUE(element.isEnabled()) << knopf;
        element.click();
    }
    // Setzt die Haken der Spaltenliste, wie der Benutzer sie setzt; die übrigen bleiben.
    static void Haken(QDialog& dialog, const QStringList& spalten, bool an) {
        auto& liste = Element<QListWidget>(dialog, "CheckListBoxAuswahlSpalten");
        for (const QString& spalte : spalten) {
            const auto treffer = liste.findItems(spalte, Qt::MatchExactly);
            ASSERT_EQ(treffer.size(), 1) << spalte.toStdString();
            treffer.front()->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        }
    }
    static QStringList Alle() {
        return {"Nummer", "t", "x", "y", "v", "vx", "vy", "a", "ax", "ay"};
    }

    QTemporaryDir ordner;
};

// Die .xls mit allen Spalten, vom eigenen Satzleser gelesen: spaltenweise, Überschrift zuerst,
// und der Speicherdialog trägt den Titel des Befehls.
TEST_F(Ausgabedialoge, TabelleAlsXlsMitAllenSpalten) {
    PunkteSetzen(3);
    const QString pfad = ordner.filePath("tabelle.xls");
    rueckfragen.dateien = {pfad};
    BeiDialog([](QDialog& d) { Klick(d, "ButtonExportieren"); });
    fenster->TabelleExportierenClick();

    EXPECT_EQ(rueckfragen.modaleDialoge, QStringList{"Tabelle exportieren"});
    EXPECT_EQ(rueckfragen.speichertitel, QStringList{"Tabelle exportieren"});
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('|').toStdString();
    const auto zellen = XlsZellen(Dateiinhalt(pfad));
    ASSERT_EQ(zellen.size(), 40u);
    EXPECT_EQ(zellen[0].text, QByteArray("Nr."));
    EXPECT_EQ(zellen[1].text, QByteArray("1"));
    EXPECT_EQ(zellen[3].text, QByteArray("3"));
    EXPECT_EQ(zellen[4].text, QByteArray("t [in s]"));
    EXPECT_EQ(zellen[4 * 7].text, QByteArray("a [in /s\xB2]"));
    EXPECT_EQ(zellen[4 * 7 + 1].text, QByteArray("-----"));
}

// Nur t und v, in beliebiger Reihenfolge angehakt, und jedes Öffnen beginnt wieder mit allen.
TEST_F(Ausgabedialoge, NurTUndVUndBeimNaechstenOeffnenWiederAlle) {
    PunkteSetzen(2);
    const QString pfad = ordner.filePath("tv.xls");
    rueckfragen.dateien = {pfad};
    BeiDialog([](QDialog& d) {
        Haken(d, Alle(), false);
        Haken(d, {"v", "t"}, true);
        Klick(d, "ButtonExportieren");
    });
    fenster->TabelleExportierenClick();
    const auto zellen = XlsZellen(Dateiinhalt(pfad));
    ASSERT_EQ(zellen.size(), 6u);
    EXPECT_EQ(zellen[0].text, QByteArray("t [in s]"));
    EXPECT_EQ(zellen[3].text, QByteArray("v [in /s]"));
    EXPECT_EQ(zellen[3].spalte, 1);

    rueckfragen.dateien = {pfad};
    BeiDialog([](QDialog& d) { Klick(d, "ButtonExportieren"); });
    fenster->TabelleExportierenClick();
    EXPECT_EQ(XlsZellen(Dateiinhalt(pfad)).size(), 30u);
}

// Der gewählte Filter bestimmt die Art; ein Name ohne Endung bekommt die des Filters.
TEST_F(Ausgabedialoge, FilterEntscheidetDasFormat) {
    PunkteSetzen(3);
    struct Fall {
        const char* filter;
        const char* name;
        const char* datei;
    };
    for (const Fall& fall :
         {Fall{"Excel-Arbeitsmappe (*.xlsx)", "mappe", "mappe.xlsx"},
          Fall{"CSV (*.csv)", "werte.csv", "werte.csv"}, Fall{"", "ohne", "ohne.xls"}}) {
        SCOPED_TRACE(fall.datei);
        rueckfragen.filterwahl = {QString::fromLatin1(fall.filter)};
        rueckfragen.dateien = {ordner.filePath(fall.name)};
        BeiDialog([](QDialog& d) { Klick(d, "ButtonExportieren"); });
        fenster->TabelleExportierenClick();
        const QByteArray inhalt = Dateiinhalt(ordner.filePath(fall.datei));
        const QString endung = QFileInfo(fall.datei).suffix();
        if (endung == "xlsx") {
            const QString blatt = QString::fromUtf8(Werkzeugausgabe(
                "unzip", {"-p", ordner.filePath(fall.datei), "xl/worksheets/sheet1.xml"}));
            EXPECT_TRUE(blatt.contains("<v>3</v>")) << blatt.left(400).toStdString();
        } else if (endung == "csv") {
            const QString text = QString::fromUtf8(inhalt);
            EXPECT_TRUE(text.contains(QStringLiteral("Nr.") + CsvTrenner() + "t [in s]"))
                << text.left(200).toStdString();
        } else {
            EXPECT_EQ(XlsZellen(inhalt).size(), 40u);
        }
    }
}

// Die getippte Endung entscheidet über die Art, auch gegen den Filter; jede Datei wird an ihrer
// Kennung erkannt, die Arbeitsmappe am Inhaltsverzeichnis ihres Zip-Archivs.
TEST_F(Ausgabedialoge, GetippteEndungEntscheidet) {
    PunkteSetzen(3);
    struct Fall {
        void (Hauptfenster::*befehl)();
        const char* filter;
        const char* name;
        QByteArray kennung;
    };
    const QByteArray biff("\x09\x08\x08\x00", 4);
    const Fall faelle[] = {
        {&Hauptfenster::TabelleExportierenClick, "", "wurf.xlsx", "PK\x03\x04"},
        {&Hauptfenster::TabelleExportierenClick, "", "wurf.csv", "Nr."},
        {&Hauptfenster::TabelleExportierenClick, "CSV (*.csv)", "wurf.XLS", biff},
        {&Hauptfenster::Diagrammexportieren1Click, "", "d.png", "\x89PNG"},
        {&Hauptfenster::Diagrammexportieren1Click, "", "d.pdf", "%PDF"},
        {&Hauptfenster::Diagrammexportieren1Click, "PNG-Bild (*.png)", "d.svg", "<?xml"},
        {&Hauptfenster::Diagrammexportieren1Click, "PNG-Bild (*.png)", "d.bmp", "BM"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = ordner.filePath(fall.name);
        rueckfragen.filterwahl = {QString::fromLatin1(fall.filter)};
        rueckfragen.dateien = {pfad};
        BeiDialog([](QDialog& d) {
            const bool tabelle = d.findChild<QPushButton*>("ButtonExportieren") != nullptr;
            Klick(d, tabelle ? "ButtonExportieren" : "SpeedButtonExport");
        });
        (fenster.get()->*fall.befehl)();
        // Am Anfang, nach einer etwaigen Bytereihenfolgemarke der CSV.
        const QByteArray anfang = Dateiinhalt(pfad).left(fall.kennung.size() + 3);
        EXPECT_TRUE(anfang.indexOf(fall.kennung) == 0 ||
                    anfang.startsWith("\xEF\xBB\xBF" + fall.kennung))
            << anfang.toHex().toStdString();
    }
    EXPECT_EQ(XlsZellen(Dateiinhalt(ordner.filePath("wurf.XLS"))).size(), 40u);
    const QString inhalt =
        QString::fromUtf8(Werkzeugausgabe("unzip", {"-l", ordner.filePath("wurf.xlsx")}));
    EXPECT_TRUE(inhalt.contains("xl/worksheets/sheet1.xml")) << inhalt.toStdString();
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('|').toStdString();
}

// Die Speicherdialoge beginnen beim Projekt und schlagen seinen Namen vor; ohne Projektdatei
// im Ordner, in den diese Art von Ausgabe zuletzt ging. Gemerkt wird im Einstellungsordner des
// Tests, nicht in dem des Benutzers.
TEST_F(Ausgabedialoge, SpeicherdialogeBeginnenBeimProjekt) {
    PunkteSetzen(3);
    const QTemporaryDir exporte;
    const auto exportieren = [this](const QString& pfad) {
        rueckfragen.dateien = {pfad};
        BeiDialog([](QDialog& d) { Klick(d, "ButtonExportieren"); });
        fenster->TabelleExportierenClick();
    };
    exportieren(exporte.filePath("erste.xlsx"));
    exportieren(exporte.filePath("zweite.xls"));
    EXPECT_EQ(rueckfragen.speichervorschlaege.value(1), exporte.path());

    fenster->Steuerung().Gespeichert(ordner.filePath("wurf.Kinovark"));
    exportieren(exporte.filePath("dritte.xls"));
    rueckfragen.dateien = {exporte.filePath("d.bmp")};
    BeiDialog([](QDialog& d) { Klick(d, "SpeedButtonExport"); });
    fenster->Diagrammexportieren1Click();
    EXPECT_EQ(rueckfragen.speichervorschlaege.mid(2),
              (QStringList{ordner.filePath("wurf.xls"), ordner.filePath("wurf.bmp")}));

    const QString einstellungen =
        QSettings(QStringLiteral("Kinovark"), QStringLiteral("Kinovark")).fileName();
    EXPECT_TRUE(einstellungen.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/"))
        << einstellungen.toStdString();
    EXPECT_FALSE(einstellungen.startsWith(QDir::homePath() + "/.config/"));
}

// Ohne Haken gibt es nichts auszugeben: Exportieren, Drucken und Vorschau sind aus.
TEST_F(Ausgabedialoge, OhneSpalteKeineAusgabe) {
    const struct {
        void (Hauptfenster::*befehl)();
        std::vector<const char*> knoepfe;
    } faelle[] = {{&Hauptfenster::TabelleExportierenClick, {"ButtonExportieren"}},
                  {&Hauptfenster::TabelleDruckenClick, {"ButtonDrucken", "ButtonVorschau"}}};
    for (const auto& fall : faelle) {
        BeiDialog([&fall](QDialog& d) {
            Haken(d, Alle(), false);
            for (const char* knopf : fall.knoepfe)
                EXPECT_FALSE(Element<QPushButton>(d, knopf).isEnabled()) << knopf;
            Haken(d, {"x"}, true);
            for (const char* knopf : fall.knoepfe)
                EXPECT_TRUE(Element<QPushButton>(d, knopf).isEnabled()) << knopf;
        });
        (fenster.get()->*fall.befehl)();
    }
    EXPECT_EQ(rueckfragen.modaleDialoge.size(), 2);
}

// Misslingt das Schreiben, meldet der Dialog es, bleibt offen und hinterlässt keine Datei.
TEST_F(Ausgabedialoge, FehlerBeimExportierenHaeltDenDialogOffen) {
    PunkteSetzen(2);
    const QString pfad = ordner.filePath("fehlt/tabelle.xls");
    rueckfragen.dateien = {pfad};
    int ergebnis = -1;
    BeiDialog([&ergebnis](QDialog& d) {
        Klick(d, "ButtonExportieren");
        ergebnis = d.result();
    });
    fenster->TabelleExportierenClick();
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    ASSERT_EQ(rueckfragen.meldungen.size(), 1);
    EXPECT_TRUE(rueckfragen.meldungen[0].startsWith("Fehler beim Exportieren!"));
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// Seiten und Kopien, wie der Benutzer sie im Druckdialog wählt; von = 0: alle Seiten.
struct Druckwahl {
    int von = 0, bis = 0, kopien = 1;
};

// Gedruckt wird über den Druckdialog in eine PDF-Datei; pdftotext liest sie zurück.
class Tabellendruck : public Ausgabedialoge {
protected:
    void DruckenIn(const QString& pdf, const QStringList& ohne = {}, Druckwahl wahl = {}) {
        BeiDialog([this, pdf, ohne, wahl](QDialog& d) {
            if (auto* druck = qobject_cast<QPrintDialog*>(&d)) {
                // Wie ein Benutzer, der "Drucken in Datei" wählt; accept() würde die
                // Druckerwahl aus den Feldern des Dialogs übernehmen.
                QPrinter& drucker = *druck->printer();
                vorgeschlagen = drucker.outputFileName();
                auftrag = drucker.docName();
                drucker.setOutputFileName(pdf);
                drucker.setPrintRange(wahl.von > 0 ? QPrinter::PageRange : QPrinter::AllPages);
                drucker.setFromTo(wahl.von, wahl.bis);
                drucker.setCopyCount(wahl.kopien);
                druck->setResult(QDialog::Accepted);
                return;
            }
            Haken(d, ohne, false);
            Klick(d, "ButtonDrucken");
            ergebnis = d.result();
        });
        fenster->TabelleDruckenClick();
    }
    QString Text(const QString& pdf, int seite) {
        const QString s = QString::number(seite);
        return QString::fromUtf8(
            Werkzeugausgabe("pdftotext", {"-layout", "-f", s, "-l", s, pdf, "-"}));
    }
    // Die Nummer des ersten Punktes jeder Seite (die Überschrift zählt nicht).
    QList<int> ErstePunkte(const QString& pdf) {
        const QString info = QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pdf}));
        const int seiten = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        QList<int> erste;
        const QRegularExpression zeile("^\\s*(\\d+)\\s+\\d", QRegularExpression::MultilineOption);
        for (int seite = 1; seite <= seiten; ++seite)
            erste << zeile.match(Text(pdf, seite)).captured(1).toInt();
        return erste;
    }
    int ergebnis = -1;
    QString vorgeschlagen, auftrag;
};

// Seiten und Kopien aus dem Druckdialog: 200 Punkte stehen auf drei Seiten (1, 80, 160).
TEST_F(Tabellendruck, SeitenUndKopienAusDemDruckdialog) {
    PunkteSetzen(200);
    struct Fall {
        Druckwahl wahl;
        QList<int> erste;
    };
    const Fall faelle[] = {
        {{2, 2, 1}, {80}}, {{}, {1, 80, 160}}, {{2, 3, 2}, {80, 160, 80, 160}}, {{3, 9, 1}, {160}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.erste.size());
        const QString pdf = ordner.filePath("seiten.pdf");
        DruckenIn(pdf, {}, fall.wahl);
        EXPECT_EQ(ergebnis, QDialog::Accepted);
        EXPECT_EQ(ErstePunkte(pdf), fall.erste);
    }
    EXPECT_TRUE(Text(ordner.filePath("seiten.pdf"), 1).contains("Seite: 3 von 3"));
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('|').toStdString();
}

// Der Auftrag heißt wie die Projektdatei ohne Ordner, und der Druck in eine Datei schlägt eine
// PDF-Datei gleichen Namens beim Projekt vor.
TEST_F(Tabellendruck, DruckInDateiLiegtBeimProjekt) {
    PunkteSetzen(3);
    fenster->Steuerung().Gespeichert(ordner.filePath("wurf.Kinovark"));
    DruckenIn(ordner.filePath("druck.pdf"));
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(auftrag, "wurf.Kinovark");
    EXPECT_EQ(vorgeschlagen, ordner.filePath("wurf.pdf"));
}

// "Drucker einrichten ..." bietet den Druckdialog des Systems mit der Wahl des Druckers, ohne
// zu drucken.
TEST_F(Tabellendruck, DruckerEinrichtenBietetDieDruckerwahl) {
    PunkteSetzen(3);
    QString knopf;
    BeiDialog([&knopf](QDialog& d) {
        if (auto* einrichten = qobject_cast<QPrintDialog*>(&d)) {
            auto* knoepfe = einrichten->findChild<QDialogButtonBox*>();
            knopf = knoepfe ? knoepfe->button(QDialogButtonBox::Ok)->text() : QString();
            return;
        }
        Klick(d, "ButtonDruckerEinrichten");
    });
    fenster->TabelleDruckenClick();
    EXPECT_EQ(rueckfragen.modaleDialoge, (QStringList{"Tabelle drucken", "Drucker einrichten"}));
    EXPECT_EQ(knopf, "OK");
}

TEST_F(Tabellendruck, HundertPunkteAufZweiSeiten) {
    PunkteSetzen(100);
    const QString pdf = ordner.filePath("druck.pdf");
    DruckenIn(pdf, {"vx", "vy"});
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('|').toStdString();
    EXPECT_EQ(rueckfragen.modaleDialoge, (QStringList{"Tabelle drucken", "Drucken"}));
    const QString info = QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    const QString erste = Text(pdf, 1), zweite = Text(pdf, 2);
    EXPECT_TRUE(erste.contains("Seite: 1 von 2"));
    EXPECT_TRUE(erste.contains("ax [in"));
    EXPECT_FALSE(erste.contains("vx [in"));
    EXPECT_TRUE(zweite.contains("Seite: 2 von 2"));
    EXPECT_TRUE(
        zweite.contains(QRegularExpression("^\\s*80\\s+3,16", QRegularExpression::MultilineOption)))
        << zweite.left(600).toStdString();
    EXPECT_TRUE(erste.contains("gedruckt mit Kinovark ("));
}

// Scheitert das Drucksystem, endet der Auftrag mit einer deutschen Meldung, und der Dialog
// bleibt für einen neuen Versuch offen.
TEST_F(Tabellendruck, FehlerDesDrucksystemsWirdGemeldet) {
    PunkteSetzen(3);
    DruckenIn(ordner.filePath("fehlt/druck.pdf"));
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    ASSERT_EQ(rueckfragen.meldungen.size(), 1);
    EXPECT_EQ(rueckfragen.meldungen[0], "Der Druck konnte nicht begonnen werden.");
}

// Die Vorschau zeichnet denselben Ausdruck: 100 Punkte auf zwei Seiten.
TEST_F(Tabellendruck, VorschauZeigtDieSeiten) {
    PunkteSetzen(100);
    int seiten = -1;
    QSize groesse, bildschirm;
    BeiDialog([&](QDialog& d) {
        if (auto* vorschau = qobject_cast<QPrintPreviewDialog*>(&d)) {
            auto* bild = vorschau->findChild<QPrintPreviewWidget*>();
            bild->updatePreview();
            seiten = bild->pageCount();
            groesse = vorschau->size();
            bildschirm = vorschau->screen()->availableGeometry().size();
            return;
        }
        Klick(d, "ButtonVorschau");
    });
    fenster->TabelleDruckenClick();
    EXPECT_EQ(seiten, 2);
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('|').toStdString();
    // Groß genug, um eine Seite zu lesen: mindestens zwei Drittel des Bildschirms.
    EXPECT_GE(groesse.width() * 3, bildschirm.width() * 2);
    EXPECT_GE(groesse.height() * 3, bildschirm.height() * 2);
}

// Der Diagrammexport: Größe wählen, exportieren, Datei mit dem Leser des Formats prüfen.
class Diagrammexport : public Ausgabedialoge {
protected:
    void Exportieren(const QString& datei, std::function<void(QDialog&)> vorher = {},
                     const QString& filter = {}) {
        rueckfragen.dateien = {datei};
        rueckfragen.filterwahl = {filter};
        BeiDialog([vorher](QDialog& d) {
            if (vorher)
                vorher(d);
            Klick(d, "SpeedButtonExport");
        });
        fenster->Diagrammexportieren1Click();
    }
    static void Tippe(QDialog& d, const char* feld, const QString& text, bool enter = true) {
        auto& edit = Element<QLineEdit>(d, feld);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
        if (enter)
            QTest::keyClick(&edit, Qt::Key_Return);
    }
};

// Jede Vorgabe gibt eine Datei dieser Größe; gleich nach dem Start sind es 423 × 290.
TEST_F(Diagrammexport, JedeGroesseGibtIhreDatei) {
    PunkteSetzen(5);
    const std::pair<const char*, QSize> faelle[] = {{nullptr, {423, 290}},
                                                    {"RadioButton640x480", {640, 480}},
                                                    {"RadioButton800x600", {800, 600}},
                                                    {"RadioButton1024x768", {1024, 768}},
                                                    {"RadioButton1280x1024", {1280, 1024}}};
    for (const auto& [knopf, groesse] : faelle) {
        SCOPED_TRACE(groesse.width());
        const QString pfad = ordner.filePath("d.bmp");
        Exportieren(pfad, [knopf = knopf](QDialog& d) {
            if (knopf)
                Element<QRadioButton>(d, knopf).click();
        });
        const QImage bild(pfad);
        EXPECT_EQ(bild.size(), groesse);
        const QByteArray kopf = Dateiinhalt(pfad).left(30);
        EXPECT_EQ(int(uint8_t(kopf[28])), 32);
    }
    EXPECT_EQ(rueckfragen.speichertitel.value(0), "Diagramm exportieren");
}

// Eingaben in Breite und Höhe: Grenzen 150 … 3000, nur Ziffern und ein Minus.
TEST_F(Diagrammexport, BenutzerdefinierteGroessePrueftIhreFelder) {
    struct Fall {
        QString breite, hoehe;
        QString textBreite, textHoehe;
        QSize datei;
        QString meldung;
    };
    const Fall faelle[] = {
        {"100", "5000", "150", "3000", {150, 3000}, {}},
        {"3001", "149", "3000", "150", {3000, 150}, {}},
        {"5x0a0", "2-0", "500", "2-0", {423, 290}, "'2-0' ist kein gültiger Integerwert"},
        {"-5-", "300", "150", "300", {150, 300}, {}}, // "-5": ein zweites Minus nicht
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.breite.toStdString());
        rueckfragen.meldungen.clear();
        const QString pfad = ordner.filePath("b.png");
        QString textBreite, textHoehe;
        Exportieren(
            pfad,
            [&](QDialog& d) {
                // Erst gültige Felder: der Dialog behält seine Texte vom letzten Fall.
                Tippe(d, "EditHoehe", "290", false);
                Tippe(d, "EditBreite", "423", true);
                Tippe(d, "EditBreite", fall.breite, false);
                Tippe(d, "EditHoehe", fall.hoehe, true);
                textBreite = Element<QLineEdit>(d, "EditBreite").text();
                textHoehe = Element<QLineEdit>(d, "EditHoehe").text();
            },
            "PNG-Bild (*.png)");
        EXPECT_EQ(textBreite, fall.textBreite);
        EXPECT_EQ(textHoehe, fall.textHoehe);
        EXPECT_EQ(QImage(pfad).size(), fall.datei);
        EXPECT_EQ(rueckfragen.meldungen.value(0), fall.meldung);
    }
}

// Nach einer Vorgabe sind die Felder aus, behalten aber ihren Text; "Benutzerdefiniert" wendet
// ihn wieder an.
TEST_F(Diagrammexport, VorgabeSchaltetFelderAusUndBenutzerdefiniertWendetSieAn) {
    const QString pfad = ordner.filePath("d.bmp");
    Exportieren(pfad, [](QDialog& d) {
        Tippe(d, "EditBreite", "500");
        Element<QRadioButton>(d, "RadioButton800x600").click();
        for (const char* name : {"EditBreite", "EditHoehe"})
            EXPECT_FALSE(Element<QLineEdit>(d, name).isEnabled());
        EXPECT_EQ(Element<QLineEdit>(d, "EditBreite").text(), "500");
        Element<QRadioButton>(d, "RadioButtonBenutzerdefiniert").click();
    });
    EXPECT_EQ(QImage(pfad).size(), QSize(500, 290));
}

// Ohne Punkte ein weißes Bild; SVG und PDF öffnen ihre Leser in der gewählten Größe.
TEST_F(Diagrammexport, WeissOhnePunkteSowieSvgUndPdf) {
    const QString bmp = ordner.filePath("leer.bmp");
    Exportieren(bmp);
    QImage weiss(423, 290, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32), weiss);

    PunkteSetzen(5);
    const auto gross = [](QDialog& d) { Element<QRadioButton>(d, "RadioButton640x480").click(); };
    const QString svg = ordner.filePath("d");
    Exportieren(svg, gross, "SVG-Zeichnung (*.svg)");
    QSvgRenderer leser(svg + ".svg");
    ASSERT_TRUE(leser.isValid());
    EXPECT_EQ(leser.viewBox(), QRect(0, 0, 640, 480));

    const QString pdf = ordner.filePath("d.pdf");
    Exportieren(pdf, gross, "PDF-Dokument (*.pdf)");
    const QString info = QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+640 x 480 pts")))
        << info.toStdString();
}

// Lässt sich die Datei nicht anlegen: Meldung, der Dialog bleibt offen, nichts wird geschrieben.
TEST_F(Diagrammexport, NichtErstellbareDateiHaeltDenDialogOffen) {
    const QString pfad = ordner.filePath("fehlt/d.bmp");
    int ergebnis = -1;
    rueckfragen.dateien = {pfad};
    BeiDialog([&ergebnis](QDialog& d) {
        Klick(d, "SpeedButtonExport");
        ergebnis = d.result();
    });
    fenster->Diagrammexportieren1Click();
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_EQ(rueckfragen.meldungen, QStringList{"Datei " + pfad + " kann nicht erstellt werden"});
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

} // namespace
} // namespace kinovark::test
