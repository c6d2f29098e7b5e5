/*
 * Checks that a project survives the trip to its binary file and back, partly as a byte image in
 * memory and partly through real files in a temporary folder. The tests write a small project,
 * then read integers at fixed offsets or load it again and compare byte images. Damaged files
 * start from one intact image with three points that a lambda cuts or overwrites; loading must
 * throw and leave the target project as it was. The offsets follow the layout: header, point
 * count, points of 328 bytes, block count, blocks of 256 bytes.
 */
#include "model/Projektdatei.h"
#include "common/Fehler.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace kinovark;

namespace {

// Feste Stellen im Abbild, an denen die Tests Bytes setzen oder prüfen.
constexpr int kLaengeneinheit = 4 + 24;
constexpr int kZeiteinheit = 4 + 52;
constexpr int kVideoDatei = 132;
// Without points the image has 560 bytes: the point count at 552, then at 556 the count of extra
// blocks. With n points that second count moves to 556 + n * 328, for three points 1540.
constexpr int kAnzahlPunkte = 552;
constexpr int kErsterPunkt = 556;
// Relative to the start of a point. The comment field fills the last 256 bytes: 72 + 256 = 328,
// the distance from one point to the next.
constexpr int kKommentar = 72;

// Uses EXPECT because ASSERT needs a function returning void. If the file cannot be opened, the
// test counts as failed and the caller goes on with an empty array.
QByteArray Lies(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}

void Schreib(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}

// Stores little-endian whatever the host uses. The range is not checked, so stelle + 4 must not
// exceed the array size.
void SetzeInt(QByteArray& bytes, int stelle, int32_t wert) {
    qToLittleEndian(wert, bytes.data() + stelle);
}

int32_t IntAn(const QByteArray& bytes, int stelle) {
    return qFromLittleEndian<int32_t>(bytes.constData() + stelle);
}

class Projektdatei : public ::testing::Test {
protected:
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    static Projektdaten MitDreiPunkten() {
        Projektdaten projekt;
        projekt.Video.VideoDatei = QStringLiteral("/home/lehrer/Würfe/wurf.avi");
        projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
        projekt.Einstellungen.UrsprungX = 10;
        projekt.Einstellungen.UrsprungY = 300;
        projekt.Einstellungen.Skalierung = 0.004f;
        for (int32_t t : {0, 40, 80}) {
            MesspunktSetzen(projekt, 20 + t, 250 - t, t);
        }
        projekt.Messpunkte[1].Kommentar = QStringLiteral("Aufprall – gemessen");
        return projekt;
    }

    QTemporaryDir ordner;
};

TEST_F(Projektdatei, LeeresProjektHat560Byte) {
    Projektdaten projekt;
    projekt.Video.VideoDatei = QStringLiteral("/tmp/video.avi");
    projekt.Video.VideoDauer = 5000;
    projekt.Einstellungen.Schrittweite = 20;
    ProjektdateiSchreiben(projekt, Pfad("leer.Kinovark"));
    EXPECT_EQ(Lies(Pfad("leer.Kinovark")).size(), 560);

    Projektdaten gelesen;
    // Puts a point into the target first, so the empty list afterwards shows that loading replaces
    // old points instead of adding to them.
    MesspunktSetzen(gelesen, 1, 1, 1);
    ProjektdateiLesen(gelesen, Pfad("leer.Kinovark"));
    EXPECT_TRUE(gelesen.Messpunkte.empty());
    EXPECT_EQ(gelesen.Video.VideoDatei, "/tmp/video.avi");
    EXPECT_EQ(gelesen.Video.VideoDauer, 5000);
    EXPECT_EQ(gelesen.Einstellungen.Schrittweite, 20);
    EXPECT_EQ(gelesen.Einstellungen.Zeiteinheit, "Millisekunden");
}

// Size: 560 + 3 * 328 = 1544. The second point starts at 556 + 328 = 884.
TEST_F(Projektdatei, DreiPunkteHaben1544ByteUndDerZweiteBeginntBei884) {
    ProjektdateiSchreiben(MitDreiPunkten(), Pfad("drei.Kinovark"));
    const QByteArray bytes = Lies(Pfad("drei.Kinovark"));
    ASSERT_EQ(bytes.size(), 1544);
    EXPECT_EQ(IntAn(bytes, 0), 120);
    EXPECT_EQ(IntAn(bytes, kAnzahlPunkte), 3);
    EXPECT_EQ(IntAn(bytes, 884 + 8), 2);   // Nr
    EXPECT_EQ(IntAn(bytes, 884 + 12), 40); // t
    EXPECT_EQ(IntAn(bytes, 884 + 16), 60); // PixelX
    // The leading 0x13 is the length, 19 characters, and the en dash becomes the single byte 0x96
    // as in Windows-1252. The literal is split because a hex escape swallows every hex digit after
    // it, and the A of Aufprall is one.
    EXPECT_EQ(bytes.mid(884 + kKommentar, 20), QByteArray("\x13"
                                                          "Aufprall \x96 gemessen"));
    EXPECT_EQ(IntAn(bytes, 1540), 0); // keine Zusatzdaten
}

TEST_F(Projektdatei, HinUndZurueckGibtDasGleicheProjekt) {
    Projektdaten projekt = MitDreiPunkten();
    projekt.Einstellungen.t0 = 12.5f;
    projekt.Diagramm.SinusGedaempftK = 0.25f;
    projekt.Diagramm.Trendkurve = 4;
    projekt.Messpunkte[2].vx = -1.5f;
    projekt.Zusatzdaten.resize(2);
    projekt.Zusatzdaten[1][255] = 0xAB;
    ProjektdateiSchreiben(projekt, Pfad("p.Kinovark"));
    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, Pfad("p.Kinovark"));
    EXPECT_EQ(ProjektAlsBytes(gelesen), ProjektAlsBytes(projekt));
    EXPECT_EQ(gelesen.Video.VideoDatei, projekt.Video.VideoDatei);
    EXPECT_EQ(gelesen.Messpunkte[1].Kommentar, projekt.Messpunkte[1].Kommentar);
    EXPECT_EQ(gelesen.Messpunkte[2].vx, -1.5f);
    EXPECT_EQ(gelesen.Zusatzdaten.size(), 2u);
}

// The version read from the file stays in memory, yet saving puts 120 in the header, so a project
// loaded as 7 carries 120 after the next save.
TEST_F(Projektdatei, DateiversionSiebenWirdGelesenUndAls120Geschrieben) {
    QByteArray bytes = ProjektAlsBytes(MitDreiPunkten());
    SetzeInt(bytes, 0, 7);
    Schreib(Pfad("alt.Kinovark"), bytes);
    Projektdaten projekt;
    ProjektdateiLesen(projekt, Pfad("alt.Kinovark"));
    EXPECT_EQ(projekt.Dateiversion, 7);
    ProjektdateiSchreiben(projekt, Pfad("neu.Kinovark"));
    EXPECT_EQ(IntAn(Lies(Pfad("neu.Kinovark")), 0), 120);
}

// Ein Abbild aus Zufallsbytes, nur Längenbytes, Textreste und Anzahlen gültig gesetzt: jedes
// übrige Byte (Reserven, Füllbytes, Zusatzdaten, alle Zahlen) muss unverändert zurückkommen.
TEST_F(Projektdatei, JedesByteAusserhalbDerTexteUeberstehtLesenUndSchreiben) {
    QByteArray bytes(560 + 2 * 328 + 3 * 256, '\0');
    QRandomGenerator zufall(42);
    for (auto& byte : bytes) {
        byte = static_cast<char>(zufall.bounded(256));
    }
    SetzeInt(bytes, 0, 120);
    // Sets the length byte and clears what follows the text, since leftovers there need not
    // survive. Length 23 in a field of 24 leaves nothing to clear; length 0 clears all but the
    // length byte.
    const auto text = [&](int stelle, int platz, int laenge) {
        bytes[stelle] = static_cast<char>(laenge);
        std::fill(bytes.begin() + stelle + 1 + laenge, bytes.begin() + stelle + platz, '\0');
    };
    text(kLaengeneinheit, 24, 2);
    text(kZeiteinheit, 24, 23);
    text(kVideoDatei, 256, 255);
    SetzeInt(bytes, kAnzahlPunkte, 2);
    text(kErsterPunkt + kKommentar, 256, 0);
    text(kErsterPunkt + 328 + kKommentar, 256, 100);
    SetzeInt(bytes, kErsterPunkt + 2 * 328, 3);
    Schreib(Pfad("zufall.Kinovark"), bytes);

    Projektdaten projekt;
    ProjektdateiLesen(projekt, Pfad("zufall.Kinovark"));
    ProjektdateiSchreiben(projekt, Pfad("zurueck.Kinovark"));
    EXPECT_EQ(Lies(Pfad("zurueck.Kinovark")), bytes);
}

// Text is cut to the field size less its length byte, 255 or 23 characters. A character without a
// one-byte form becomes a question mark and still takes one place, so the unit ends at the T of
// Text.
TEST_F(Projektdatei, ZuLangeUndFremdeTexteBeschaedigenDieDateiNicht) {
    Projektdaten projekt;
    projekt.Video.VideoDatei = QString(300, QLatin1Char('v'));
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("中m und noch viel mehr Text");
    MesspunktSetzen(projekt, 1, 2, 3);
    projekt.Messpunkte[0].Kommentar = QString(400, QChar(0x00E4));
    ProjektdateiSchreiben(projekt, Pfad("lang.Kinovark"));
    EXPECT_EQ(Lies(Pfad("lang.Kinovark")).size(), 560 + 328);

    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, Pfad("lang.Kinovark"));
    EXPECT_EQ(gelesen.Video.VideoDatei, QString(255, QLatin1Char('v')));
    EXPECT_EQ(gelesen.Einstellungen.Laengeneinheit, QStringLiteral("?m und noch viel mehr T"));
    EXPECT_EQ(gelesen.Messpunkte[0].Kommentar, QString(255, QChar(0x00E4)));
    EXPECT_EQ(gelesen.Messpunkte[0].t, 3);
}

struct KaputteDatei {
    const char* name;
    std::function<void(QByteArray&)> veraendern;
    const char* grund;
};

class KaputteDateien : public Projektdatei, public ::testing::WithParamInterface<KaputteDatei> {};

TEST_P(KaputteDateien, WerdenAbgelehntUndLassenDasProjektUnveraendert) {
    QByteArray bytes = ProjektAlsBytes(MitDreiPunkten()); // 1544 Byte, drei Punkte
    GetParam().veraendern(bytes);
    Schreib(Pfad("kaputt.Kinovark"), bytes);

    Projektdaten projekt = MitDreiPunkten();
    // Differs from the 120 in the image, so a reader that stored the header before finding the
    // damage is caught below. The byte comparison alone could miss it, since saving writes 120
    // even for a project holding another version.
    projekt.Dateiversion = 99;
    const QByteArray vorher = ProjektAlsBytes(projekt);
    try {
        ProjektdateiLesen(projekt, Pfad("kaputt.Kinovark"));
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_TRUE(fehler.text().startsWith(
            QStringLiteral("Datei %1 ist keine gültige Kinovark-Projektdatei: ")
                .arg(Pfad("kaputt.Kinovark"))))
            << fehler.what();
        EXPECT_TRUE(fehler.text().contains(QString::fromUtf8(GetParam().grund))) << fehler.what();
    }
    EXPECT_EQ(projekt.Dateiversion, 99);
    EXPECT_EQ(ProjektAlsBytes(projekt), vorher);
}

// After the point count 1544 - 556 = 988 bytes remain. Three points need 984 and the block count 4
// more, which is why dropping the last 4 bytes already makes the point count wrong; four points
// would need 1312. A cut inside a point is therefore reported as a wrong count, while a cut before
// or inside the count itself is an early end.
INSTANTIATE_TEST_SUITE_P(
    Fehlerfaelle, KaputteDateien,
    ::testing::Values(
        KaputteDatei{"Leer", [](QByteArray& b) { b.clear(); }, "endet vorzeitig"},
        KaputteDatei{"MittenImKopf", [](QByteArray& b) { b.truncate(300); }, "endet vorzeitig"},
        KaputteDatei{"OhneAnzahl", [](QByteArray& b) { b.truncate(kAnzahlPunkte + 2); },
                     "endet vorzeitig"},
        KaputteDatei{"MittenImPunkt", [](QByteArray& b) { b.truncate(1000); },
                     "Anzahl der Messpunkte (3)"},
        KaputteDatei{"OhneZusatzanzahl", [](QByteArray& b) { b.chop(4); },
                     "Anzahl der Messpunkte (3)"},
        KaputteDatei{"NegativePunktzahl", [](QByteArray& b) { SetzeInt(b, kAnzahlPunkte, -1); },
                     "Anzahl der Messpunkte (-1)"},
        KaputteDatei{"RiesigePunktzahl",
                     [](QByteArray& b) { SetzeInt(b, kAnzahlPunkte, INT32_MAX); },
                     "Anzahl der Messpunkte (2147483647)"},
        KaputteDatei{"EinPunktZuViel", [](QByteArray& b) { SetzeInt(b, kAnzahlPunkte, 4); },
                     "Anzahl der Messpunkte (4)"},
        KaputteDatei{"NegativeZusatzzahl", [](QByteArray& b) { SetzeInt(b, 1540, -5); },
                     "Anzahl der Zusatzblöcke (-5)"},
        KaputteDatei{"FehlenderZusatzblock",
                     [](QByteArray& b) {
                         // Claims one block of 256 bytes but supplies 255, the closest miss.
                         SetzeInt(b, 1540, 1);
                         b.append(255, '\0');
                     },
                     "Anzahl der Zusatzblöcke (1)"},
        KaputteDatei{"ZuLangeEinheit", [](QByteArray& b) { b[kLaengeneinheit] = 24; },
                     "Textfeld gibt 24 Zeichen an, es fasst aber nur 23"},
        KaputteDatei{"ZuLangeZeiteinheit", [](QByteArray& b) { b[kZeiteinheit] = char(200); },
                     "Textfeld gibt 200 Zeichen an"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Projektdatei, FehlendeDateiKannNichtGeoeffnetWerden) {
    Projektdaten projekt = MitDreiPunkten();
    try {
        ProjektdateiLesen(projekt, Pfad("fehlt.Kinovark"));
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_EQ(
            fehler.text(),
            QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(Pfad("fehlt.Kinovark")));
    }
    EXPECT_EQ(projekt.Messpunkte.size(), 3u);
}

TEST_F(Projektdatei, SpeichernInFehlendenOrdnerMeldetFehler) {
    const QString pfad = Pfad("gibtsnicht/p.Kinovark");
    try {
        ProjektdateiSchreiben(MitDreiPunkten(), pfad);
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_EQ(fehler.text(), QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad));
    }
}

// Ein Schreiben, das mittendrin scheitert (hier an einer Größengrenze für Dateien, die auch
// für root gilt), darf die bisherige Datei nicht zerstören.
TEST_F(Projektdatei, GescheitertesSpeichernLaesstAlteDateiStehen) {
    // The empty project takes 560 bytes and fits under the limit of 1000 set below; the one with
    // three points needs 1544 and does not.
    Projektdaten alt;
    ProjektdateiSchreiben(alt, Pfad("p.Kinovark"));
    const QByteArray alteBytes = Lies(Pfad("p.Kinovark"));

    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that saving can turn into a Fehler.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = vorher;
    eng.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &eng);
    EXPECT_THROW(ProjektdateiSchreiben(MitDreiPunkten(), Pfad("p.Kinovark")), Fehler);
    // Limit and signal handling belong to the whole process, so both are put back before other
    // code writes files. EXPECT_THROW continues after a failure, so this runs in that case too.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    EXPECT_EQ(Lies(Pfad("p.Kinovark")), alteBytes);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"p.Kinovark"});
}

} // namespace
