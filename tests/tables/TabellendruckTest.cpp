/*
 * Prints tables into a real PDF file and checks the result by reading that file back with external
 * tools. The fixture keeps one PDF path in a temporary directory, so printing has to come first,
 * and a second print in the same test replaces the earlier file. Page breaks are checked through
 * the point numbers in the extracted text, positions through word boxes in pt, and colours by
 * rendering a page and classifying the pixels inside a word's box. Number cells, lines per page
 * and page order are tested without a PDF.
 */
#include "tables/Tabellendruck.h"
#include "model/Kinematik.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"

#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// A number here is an optional sign, digits and a comma or point. The placeholder "-----" consists
// of sign characters without a digit and must fail, and so must the exponent form "1,2346E5" and a
// number with a leading blank.
TEST(IstZahlenzelle, NurZahlzeichenOhnePlatzhalter) {
    struct Fall {
        const char* text;
        bool zahl;
    };
    for (const Fall& fall :
         {Fall{"12", true}, Fall{"0,0400", true}, Fall{"-187,5000", true}, Fall{"+1.5", true},
          Fall{"", false}, Fall{"   ", false}, Fall{"-----", false}, Fall{"1,2346E5", false},
          Fall{"Nr.", false}, Fall{"t [in s]", false}, Fall{" 12", false}}) {
        EXPECT_EQ(IstZahlenzelle(QString::fromLatin1(fall.text)), fall.zahl) << fall.text;
    }
}

// The argument is the sheet height in tenths of a millimetre: A4 is 297 mm high upright and 210 mm
// high when turned.
TEST(ZeilenJeSeite, HochUndQuerAufA4) {
    EXPECT_EQ(ZeilenJeSeite(2970), 80);
    EXPECT_EQ(ZeilenJeSeite(2100), 54);
}

// Druckt auf ein A4-Blatt ohne Rand in eine PDF-Datei; gelesen wird sie mit poppler.
class PdfDruck : public ::testing::Test {
protected:
    void Drucke(int punkte, QPageLayout::Orientation ausrichtung, const QString& titel = {},
                bool farbig = true) {
        // The project is a local object here, so tests that need their own units or values call
        // the other overload with a project they have prepared.
        Projektdaten projekt = ProjektMitWurf(punkte);
        Drucke(projekt, ausrichtung, titel, farbig);
    }
    void Drucke(Projektdaten& projekt, QPageLayout::Orientation ausrichtung, const QString& titel,
                bool farbig) {
        Auswahltabelle tabelle;
        // The project is moved out and the result stored back into the same reference, so the
        // caller's object is usable again afterwards. This has to happen before the table is
        // filled from it.
        projekt = Durchgerechnet(std::move(projekt));
        FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
        QPdfWriter pdf(pfad);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // With zero margins the paint area is the whole sheet, which fits the full A4 heights 2970
        // and 2100 used for ZeilenJeSeite.
        pdf.setPageMargins(QMarginsF());
        // The writer is given only the paper size above; the orientation reaches the print
        // function as an argument. The writer is local, so it is gone before a tool opens the
        // file.
        DruckeTabelle(pdf, tabelle, titel, ausrichtung, farbig);
    }
    int Seitenzahl() const {
        const QString info = QString::fromUtf8(Werkzeugausgabe("pdfinfo", {pfad}));
        // Without a match the capture is empty and toInt gives 0, so unusable pdfinfo output shows
        // up as a wrong page count.
        return QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    }
    QStringList Seitentext(int seite) const {
        const QString s = QString::number(seite);
        // The -layout switch keeps the cells of a table row on one text line, which Punktnummern
        // relies on. Equal -f and -l values select a single page, and the final "-" sends the text
        // to standard output.
        return QString::fromUtf8(
                   Werkzeugausgabe("pdftotext", {"-layout", "-f", s, "-l", s, pfad, "-"}))
            .split('\n');
    }
    // Die Punktnummern der Tabellenzeilen einer Seite (Zeilen, die mit einer Zahl beginnen).
    QList<int> Punktnummern(int seite) const {
        QList<int> nummern;
        // Requires a number, blanks and another digit, so a row such as "12   0,4400" counts,
        // while the heading "Nr." and the page line "Seite: 1 von 2" do not. A row whose second
        // column starts with a minus sign would not be found.
        const QRegularExpression zeile("^\\s*(\\d+)\\s+\\d");
        for (const QString& text : Seitentext(seite)) {
            const auto treffer = zeile.match(text);
            if (treffer.hasMatch()) {
                nummern << treffer.captured(1).toInt();
            }
        }
        return nummern;
    }

    // Must be declared before pfad, whose initialiser asks this object for the path. The directory
    // and the PDF in it are removed when the fixture is destroyed.
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("druck.pdf"));
};

// One page-break case. The number of points on page 1 is one less than ZeilenJeSeite: 80 - 1 = 79
// upright and 54 - 1 = 53 across.
struct Seitenfall {
    int punkte;
    QPageLayout::Orientation ausrichtung;
    int seiten;
    int punkteAufSeite1; // die Überschrift nimmt eine Zeile mehr ein
};

// PdfDruck already brings in testing::Test, so only the parameter interface is added; TEST_P needs
// both.
class Seitenaufteilung : public PdfDruck, public ::testing::WithParamInterface<Seitenfall> {};

TEST_P(Seitenaufteilung, ZeilenJeSeiteUndSeitenzeile) {
    const Seitenfall& fall = GetParam();
    Drucke(fall.punkte, fall.ausrichtung);
    ASSERT_EQ(Seitenzahl(), fall.seiten);
    // Carries the expected point number from page to page. For 100 upright points page 1 ends with
    // 79, page 2 has to start with 80, and the final value is 101, so a lost or repeated row at a
    // page break is noticed.
    int naechster = 1;
    for (int seite = 1; seite <= fall.seiten; ++seite) {
        const QList<int> nummern = Punktnummern(seite);
        // Has to abort the test, because front() and back() below must not be called on an empty
        // list.
        ASSERT_FALSE(nummern.isEmpty()) << seite;
        EXPECT_EQ(nummern.front(), naechster) << seite;
        for (int i = 1; i < nummern.size(); ++i) {
            EXPECT_EQ(nummern[i], nummern[i - 1] + 1);
        }
        if (seite == 1) {
            EXPECT_EQ(nummern.size(), fall.punkteAufSeite1);
        }
        naechster = nummern.back() + 1;
        const QString seitenzeile = QStringLiteral("Seite: %1 von %2").arg(seite).arg(fall.seiten);
        EXPECT_TRUE(Seitentext(seite).join('\n').contains(seitenzeile)) << seite;
    }
    EXPECT_EQ(naechster, fall.punkte + 1);
}

// 79 and 80 points lie on both sides of the first page break. With 160 points, 79 fit on page 1
// and 81 remain, one more than the 80 lines of a page, so a third page is needed.
INSTANTIATE_TEST_SUITE_P(A4, Seitenaufteilung,
                         ::testing::Values(Seitenfall{100, QPageLayout::Portrait, 2, 79},
                                           Seitenfall{100, QPageLayout::Landscape, 2, 53},
                                           Seitenfall{79, QPageLayout::Portrait, 1, 79},
                                           Seitenfall{80, QPageLayout::Portrait, 2, 79},
                                           Seitenfall{160, QPageLayout::Portrait, 3, 79}),
                         [](const ::testing::TestParamInfo<Seitenfall>& info) {
                             // The orientation must be part of the name, because 100 points occur
                             // twice and GoogleTest requires unique names made of letters, digits
                             // and underscores.
                             const bool hoch = info.param.ausrichtung == QPageLayout::Portrait;
                             return std::to_string(info.param.punkte) +
                                    (hoch ? "PunkteHoch" : "PunkteQuer");
                         });

// An empty table still gives one page with heading and page line, so the page total is 1 and not
// 0.
TEST_F(PdfDruck, OhnePunkteEineSeiteMitUeberschrift) {
    Drucke(0, QPageLayout::Portrait);
    EXPECT_EQ(Seitenzahl(), 1);
    const QString text = Seitentext(1).join('\n');
    EXPECT_TRUE(text.contains("Nr.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Seite: 1 von 1"));
    EXPECT_TRUE(Punktnummern(1).isEmpty());
}

TEST_F(PdfDruck, FusszeileMitDatumUndUhrzeit) {
    Drucke(3, QPageLayout::Portrait);
    const QString text = Seitentext(1).join('\n');
    // Only the shape of date and time is compared, which keeps the test independent of the clock.
    EXPECT_TRUE(text.contains(QRegularExpression(
        "gedruckt mit Kinovark \\(\\d\\d\\.\\d\\d\\.\\d\\d - \\d\\d:\\d\\d:\\d\\d\\)")))
        << text.toStdString();
}

// Die erste Zeile der Seite mit Text.
QString ErsteZeile(const QStringList& zeilen) {
    for (const QString& zeile : zeilen) {
        // Trimming serves two purposes: lines of blanks are skipped, and the indentation that
        // -layout gives a centred title does not disturb the comparison.
        if (!zeile.trimmed().isEmpty()) {
            return zeile.trimmed();
        }
    }
    // A page without text gives an empty string, which matches neither "Nr." nor a title.
    return {};
}

TEST_F(PdfDruck, NeuesProjektOhneTitelGeladenesMitPfadMittig) {
    Drucke(3, QPageLayout::Portrait); // ein neues Projekt: Projektdatei ist leer
    // Without a title, the column headings must be the first text on the page.
    EXPECT_TRUE(ErsteZeile(Seitentext(1)).startsWith("Nr."))
        << ErsteZeile(Seitentext(1)).toStdString();

    const QString titel = QStringLiteral("/home/lehrer/Wurf.Kinovark");
    Drucke(3, QPageLayout::Portrait, titel);
    EXPECT_EQ(ErsteZeile(Seitentext(1)), titel);
    // Mittig: die Mitte des Titels liegt in der Mitte der 595 pt breiten Seite.
    const QString kasten = QString::fromUtf8(Werkzeugausgabe("pdftotext", {"-bbox", pfad, "-"}));
    // Captures the left and right edge of the word element whose text is the title. [^>]* keeps
    // the match inside one tag, and escape() makes the dot in the path literal. The title must not
    // contain a blank, since pdftotext would then split it into several word elements.
    const auto treffer = QRegularExpression("xMin=\"([\\d.]+)\"[^>]*xMax=\"([\\d.]+)\"[^>]*>" +
                                            QRegularExpression::escape(titel))
                             .match(kasten);
    ASSERT_TRUE(treffer.hasMatch());
    // 297.6 pt is half the A4 width of about 595.3 pt; the tolerance of 3 pt is roughly 1 mm.
    EXPECT_NEAR((treffer.captured(1).toDouble() + treffer.captured(2).toDouble()) / 2, 297.6, 3.0);
}

// Farben aus dem gerenderten PDF: pdftotext -bbox sagt, wo ein Wort steht, pdftoppm malt es.
enum class Farbe { Schwarz, Gruen, Rot, Keine };

// A word as pdftotext reports it. Pages count from 1, as in the -f and -l switches, so the two can
// be compared directly.
struct Wort {
    int seite;
    QString text;
    QRectF kasten; // in pt
};

QList<Wort> Woerter(const QString& pdf) {
    QList<Wort> woerter;
    QXmlStreamReader leser(Werkzeugausgabe("pdftotext", {"-bbox", pdf, "-"}));
    // Raised at each page element; the words that follow belong to that page until the next one
    // starts.
    int seite = 0;
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto a = leser.attributes();
        if (leser.name() == QLatin1String("page")) {
            ++seite;
        } else if (leser.name() == QLatin1String("word")) {
            // The box is built before readElementText below moves the reader on to the end of the
            // word element.
            const QRectF kasten(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                                QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            woerter.append({seite, leser.readElementText(), kasten});
        }
    }
    return woerter;
}

// Sorts a pixel into one of the print colours. Pale edge pixels from smoothing must not count:
// black blended half with white gives about (128, 128, 128) and red gives (255, 128, 128), and
// both end up as Keine, as does the white paper.
Farbe Farbklasse(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    // Black is tested first, so a very dark green such as (0, 85, 0) counts as black.
    if (r < 90 && g < 90 && b < 90) {
        return Farbe::Schwarz;
    }
    if (g > 80 && r < 90 && b < 90 && g > r + 40) {
        return Farbe::Gruen;
    }
    if (r > 170 && g < 110 && b < 110) {
        return Farbe::Rot;
    }
    return Farbe::Keine;
}

// Die häufigste Farbe der deutlich gefärbten Pixel im Kasten des Wortes.
Farbe Wortfarbe(const QImage& seite, const QRectF& kasten, double pixelJePt) {
    // The index is the numeric value of Farbe: Schwarz 0, Gruen 1, Rot 2. Keine has to stay last
    // and is not counted; a further colour would need a larger array and a larger range in
    // max_element.
    int anzahl[3] = {};
    // Converts the box from pt to pixels and rounds outwards, so that no part of a glyph is cut
    // off. Clipping to the image keeps pixel() within its valid range.
    const QRect bereich = QRectF(kasten.topLeft() * pixelJePt, kasten.bottomRight() * pixelJePt)
                              .toAlignedRect()
                              .intersected(seite.rect());
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const Farbe f = Farbklasse(seite.pixel(x, y));
            if (f != Farbe::Keine) {
                ++anzahl[int(f)];
            }
        }
    }
    // max_element returns the first maximum, so a tie goes to the lower enum value, black before
    // green before red.
    const int groesste = int(std::max_element(anzahl, anzahl + 3) - anzahl);
    // Without this test, a box with no coloured pixel would be reported as black, which is index
    // 0.
    return anzahl[groesste] == 0 ? Farbe::Keine : Farbe(groesste);
}

// Adds colour lookup to the PDF fixture: the page is rendered to an image, and the boxes of
// matching words are evaluated in it.
class DruckFarben : public PdfDruck {
protected:
    // Farbe jedes Vorkommens von `text` auf der Seite.
    QList<Farbe> Farben(int seite, const QString& text) {
        const QString s = QString::number(seite);
        const QString stamm = ordner.filePath(QStringLiteral("seite"));
        // 144 dpi is exactly 2 pixels per pt, the factor 2.0 passed to Wortfarbe below; the two
        // must change together. With -singlefile no page number is added to the name, so the image
        // is found as stem plus ".png".
        Werkzeugausgabe("pdftoppm",
                        {"-r", "144", "-f", s, "-l", s, "-singlefile", "-png", pfad, stamm});
        const QImage bild(stamm + ".png");
        // ASSERT cannot be used in a function that returns a value. If the image is missing, the
        // clipped area is empty and the words get Keine.
        EXPECT_FALSE(bild.isNull());
        QList<Farbe> farben;
        for (const Wort& wort : Woerter(pfad)) {
            // Compares the whole word, so "0,1000" would not find "-0,1000". A text containing a
            // blank would not be found either, because pdftotext splits at blanks.
            if (wort.seite == seite && wort.text == text) {
                farben << Wortfarbe(bild, wort.kasten, 2.0);
            }
        }
        return farben;
    }
};

// The placeholder "-----" is the delicate case: it starts with a minus sign but must stay black,
// not turn red.
TEST_F(DruckFarben, ZahlenNachVorzeichenAllesAndereSchwarz) {
    Projektdaten projekt = ProjektMitDreiPunkten();
    Drucke(projekt, QPageLayout::Portrait, QStringLiteral("Titelzeile"), true);
    struct Erwartet {
        const char* text;
        Farbe farbe;
    };
    for (const Erwartet& e :
         {Erwartet{"Titelzeile", Farbe::Schwarz}, Erwartet{"Nr.", Farbe::Schwarz},
          Erwartet{"-----", Farbe::Schwarz}, Erwartet{"0,0800", Farbe::Gruen},
          Erwartet{"0,2000", Farbe::Gruen}, Erwartet{"-0,1000", Farbe::Rot},
          Erwartet{"-187,5000", Farbe::Rot}, Erwartet{"Seite:", Farbe::Schwarz},
          Erwartet{"gedruckt", Farbe::Schwarz}}) {
        const QList<Farbe> farben = Farben(1, QString::fromLatin1(e.text));
        // Without this check a text missing from the page would pass unnoticed, because the loop
        // below would not run.
        ASSERT_FALSE(farben.isEmpty()) << e.text;
        for (Farbe f : farben) {
            EXPECT_EQ(f, e.farbe) << e.text;
        }
    }
}

TEST_F(DruckFarben, OhneHervorhebungAllesSchwarz) {
    Projektdaten projekt = ProjektMitDreiPunkten();
    Drucke(projekt, QPageLayout::Portrait, {}, false);
    for (const char* text : {"0,0800", "-0,1000"}) {
        // The list comparison also demands that each text occurs exactly once on the page.
        EXPECT_EQ(Farben(1, text), QList<Farbe>{Farbe::Schwarz}) << text;
    }
}

// Die Überschriften in langen Einheiten laufen nicht ineinander, und die Tabelle nutzt die
// Breite des Blattes: jedes Wort der Überschriftzeile endet vor dem nächsten, das letzte nah am
// rechten Rand der 595 pt breiten Seite.
TEST_F(PdfDruck, UeberschriftenPassenUndNutzenDieBreite) {
    for (const char* einheit : {"cm", "mm", "Kilometer"}) {
        SCOPED_TRACE(einheit);
        Projektdaten projekt = ProjektMitWurf(3);
        const QString u = QString::fromLatin1(einheit);
        // The unit goes into the column headings and therefore has to be set before printing.
        projekt.Einstellungen.Laengeneinheit = u;
        Drucke(projekt, QPageLayout::Portrait, {}, false);
        // The expected words are split at blanks as pdftotext does it: "t [in s]" becomes "t",
        // "[in" and "s]".
        QStringList erwartet = {"Nr.", "t", "[in", "s]"};
        for (const char* g : {"x", "y"})
            erwartet << g << "[in" << u + "]";
        for (const char* g : {"v", "vx", "vy"})
            erwartet << g << "[in" << u + "/s]";
        for (const char* g : {"a", "ax", "ay"})
            erwartet << g << "[in" << u + QStringLiteral("/s²]");

        const QList<Wort> woerter = Woerter(pfad);
        // "Nr." marks the heading row; its upper edge then selects the other words of that row.
        const auto nr = std::find_if(woerter.begin(), woerter.end(),
                                     [](const Wort& w) { return w.text == "Nr."; });
        ASSERT_NE(nr, woerter.end());
        QList<Wort> zeile;
        for (const Wort& w : woerter)
            if (w.seite == 1 && std::abs(w.kasten.top() - nr->kasten.top()) < 1.0)
                zeile << w;
        // Sorted by left edge, so that the check does not depend on the order in which the words
        // appear in the PDF.
        std::sort(zeile.begin(), zeile.end(),
                  [](const Wort& a, const Wort& b) { return a.kasten.left() < b.kasten.left(); });
        QStringList texte;
        for (const Wort& w : zeile)
            texte << w.text;
        ASSERT_EQ(texte, erwartet);
        // Zwischen zwei Überschriften (eine beginnt mit dem Namen der Größe) mindestens 2 mm.
        for (int i = 1; i < zeile.size(); ++i) {
            // Words with a bracket, such as "[in" or "cm]", continue a heading and only must not
            // overlap the word before. A word without one, such as "vx", starts a new column and
            // needs a gap of 2 * 72 / 25.4, about 5.7 pt.
            const bool neueSpalte = !zeile[i].text.contains('[') && !zeile[i].text.contains(']');
            EXPECT_GT(zeile[i].kasten.left() - zeile[i - 1].kasten.right(),
                      neueSpalte ? 2 * 72 / 25.4 : 0.0)
                << zeile[i].text.toStdString();
        }
        // 0.85 * 595 is about 506 pt, so the table may leave at most about 89 pt free on the
        // right.
        EXPECT_GT(zeile.back().kasten.right(), 0.85 * 595);
        EXPECT_LE(zeile.back().kasten.right(), 595);
    }
}

// Turns a page selection into the print order for a document of three pages. An empty selection
// means each page once. Pages 2 to 3 in two copies give 2, 3, 2, 3 with the flag set and 2, 2, 3,
// 3 without it. A range reaching past the end is cut, so 3 to 9 leaves page 3, and 4 to 5 leaves
// nothing.
TEST(Seitenfolge, BereichUndKopien) {
    struct Fall {
        Seitenwahl wahl;
        std::vector<int> folge;
    };
    for (const Fall& fall :
         {Fall{{}, {1, 2, 3}}, Fall{{2, 2, 1, true}, {2}}, Fall{{2, 3, 2, true}, {2, 3, 2, 3}},
          Fall{{2, 3, 2, false}, {2, 2, 3, 3}}, Fall{{3, 9, 1, true}, {3}},
          Fall{{4, 5, 1, true}, {}}}) {
        EXPECT_EQ(Seitenfolge(3, fall.wahl), fall.folge) << fall.wahl.von << "-" << fall.wahl.bis;
    }
}

TEST_F(DruckFarben, RahmenDerFolgeseiteBleibtSchwarz) {
    // 100 upright points need two pages, and highlighting is on by default. Title and page line of
    // page 2 are drawn after coloured numbers and must still be black.
    Drucke(100, QPageLayout::Portrait, QStringLiteral("Titelzeile"));
    EXPECT_EQ(Farben(2, "Titelzeile"), QList<Farbe>{Farbe::Schwarz});
    EXPECT_EQ(Farben(2, "Seite:"), QList<Farbe>{Farbe::Schwarz});
}

} // namespace
