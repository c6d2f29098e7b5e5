// Zeitlupe an einem synthetisierten Video: eine Scheibe fällt frei, aufgenommen mit 240 Bildern
// je Sekunde und gespeichert mit 30. Erst mit der Aufnahmerate 240 stimmen Zeiten und g.
#include "model/Zeitlupe.h"
#include "common/Fehler.h"
#include "model/GenaueZeiten.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "model/Subpixel.h"
#include "model/Zusatzbloecke.h"
#include "video/Videoquelle.h"
#include "video/Videoschreiber.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace kinovark;

namespace {

constexpr double Erdbeschleunigung = 9.81; // m/s², mit der das Video gezeichnet ist
constexpr double MeterJePixel = 0.002;
constexpr int Aufnahmerate = 240;
constexpr int Dateirate = 30;
constexpr int Bilder = 64;
constexpr QSize Groesse(160, 320);

// Mitte der Scheibe im Bild n, n / 240 s nach dem Loslassen.
QPointF Mitte(int n) {
    const double t = double(n) / Aufnahmerate;
    return {80.0, 20.0 + 0.5 * Erdbeschleunigung * t * t / MeterJePixel};
}

QImage FallBild(int n) {
    QImage bild(Groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    maler.drawEllipse(Mitte(n), 7.0, 7.0);
    return bild;
}

// Wo die Scheibe im decodierten Bild liegt: der nach Dunkelheit gewichtete Schwerpunkt, in den
// Koordinaten, in denen QPainter gezeichnet hat.
QPointF Schwerpunkt(const QImage& bild) {
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    double summe = 0, sx = 0, sy = 0;
    for (int y = 0; y < grau.height(); ++y) {
        const uchar* zeile = grau.constScanLine(y);
        for (int x = 0; x < grau.width(); ++x) {
            const double dunkel = 255 - zeile[x];
            if (dunkel > 40) {
                summe += dunkel;
                sx += dunkel * (x + 0.5);
                sy += dunkel * (y + 0.5);
            }
        }
    }
    return summe > 0 ? QPointF(sx / summe, sy / summe) : QPointF(-1, -1);
}

// Die Zeit des Bildes n in ganzen ms, wenn n / rate Sekunden nach dem ersten aufgenommen.
int32_t Zeit(int n, double rate) {
    return int32_t(std::nearbyint(n * 1000.0 / rate));
}

const QString& Fallvideo() {
    static QTemporaryDir ordner;
    static const QString pfad = [] {
        const QString datei = ordner.filePath(QStringLiteral("fall240.mp4"));
        Videoschreiber schreiber(datei, {.groesse = Groesse,
                                         .bilderProSekunde = Dateirate,
                                         .encoder = QStringLiteral("libx264"),
                                         .schluesselabstand = 12,
                                         .bBilder = 2});
        for (int n = 0; n < Bilder; ++n)
            schreiber.BildAnhaengen(FallBild(n));
        schreiber.Abschliessen();
        return datei;
    }();
    return pfad;
}

// Videoquelle und Steuerung wie im Fenster: die Quelle folgt der Zeitlupe des Projekts.
class Zeitlupentest : public ::testing::Test {
protected:
    void SetUp() override {
        quelle.VideoAktivieren();
        quelle.VideoOeffnen(Fallvideo());
        QObject::connect(&steuerung, &Projektsteuerung::ZeitlupeGeaendert,
                         [this] { quelle.ZeitfaktorSetzen(Zeitlupenfaktor(steuerung.Daten())); });
        steuerung.VideoSetzen(Fallvideo(), quelle.VideoDauerLesen());
        steuerung.Aendern(QStringLiteral("Kalibrierung"), Merkmal::Keins, [](Einstellungsstand& s) {
            s.Einstellungen.Skalierung = float(MeterJePixel);
            s.Einstellungen.UrsprungX = 0;
            s.Einstellungen.UrsprungY = 0;
            s.Einstellungen.AutomatischerFortschritt = 0;
        });
    }

    // Was der Dialog "Aufnahmerate" tut; 0: ohne Zeitlupe.
    void AufnahmerateSetzen(double rate) {
        std::optional<Zeitlupe> zeitlupe;
        if (rate > 0)
            zeitlupe = Zeitlupe{.aufnahmerate = rate, .faktor = quelle.Bildrate() / rate};
        const Zeitachse alt = quelle.Zeiten();
        steuerung.ZeitlupeSetzen(zeitlupe, alt, alt.MitFaktor(zeitlupe ? zeitlupe->faktor : 1));
    }

    // Geht zu jedem Bild (aus seiner Zeit bei der Rate `rate`), prüft, dass die Scheibe dort ist,
    // wo sie in Bild n gezeichnet wurde, und klickt auf sie.
    void AufJedesBildKlicken(double rate) {
        for (int n = 0; n < Bilder; ++n) {
            quelle.VideoPositionSetzen(Zeit(n, rate));
            QImage bild;
            ASSERT_TRUE(quelle.VideoBildHolen(bild));
            const QPointF scheibe = Schwerpunkt(bild);
            ASSERT_NEAR(scheibe.y(), Mitte(n).y(), 0.5) << "Bild " << n;
            ASSERT_EQ(quelle.AngezeigteBildzeit(), Zeit(n, rate)) << "Bild " << n;
            steuerung.MesspunktAufnehmen(int32_t(std::lround(scheibe.x())),
                                         int32_t(std::lround(scheibe.y())),
                                         quelle.AngezeigteBildzeit(), quelle.Zeiten());
        }
    }

    // Die genauen Zeiten der Punkte in ms.
    std::vector<long double> GenauePunktzeiten() const {
        const std::vector<GenaueZeit> genau = GenaueZeitenLesen(steuerung.Daten().Zusatzdaten);
        std::vector<long double> zeiten;
        for (const TMesspunkt& p : steuerung.Daten().Messpunkte)
            zeiten.push_back(Punktzeit(p, genau));
        return zeiten;
    }

    // Bild n liegt genau n / rate Sekunden nach dem ersten; auf eine ns genau gespeichert.
    void GenauBei(double rate) const {
        const std::vector<long double> zeiten = GenauePunktzeiten();
        ASSERT_EQ(zeiten.size(), size_t(Bilder));
        for (int n = 0; n < Bilder; ++n)
            EXPECT_NEAR(double(zeiten[size_t(n)]), n * 1000.0 / rate, 1e-6) << "Bild " << n;
    }

    std::vector<int32_t> Punktzeiten() const {
        std::vector<int32_t> zeiten;
        for (const TMesspunkt& p : steuerung.Daten().Messpunkte)
            zeiten.push_back(p.t);
        return zeiten;
    }

    static std::vector<int32_t> Erwartet(double rate) {
        std::vector<int32_t> zeiten;
        for (int n = 0; n < Bilder; ++n)
            zeiten.push_back(Zeit(n, rate));
        return zeiten;
    }

    // g aus den Punkten: y(t) = c + b t + a t² nach kleinsten Quadraten, g = -2a (y zählt
    // nach oben).
    double GemesseneBeschleunigung() {
        Projektdaten projekt = steuerung.Daten();
        BerechneAlleMesspunkte(projekt);
        double s[5] = {}, r[3] = {};
        for (const TMesspunkt& p : projekt.Messpunkte) {
            const double t = p.t / 1000.0;
            for (int k = 0; k < 5; ++k)
                s[k] += std::pow(t, k);
            for (int k = 0; k < 3; ++k)
                r[k] += p.y * std::pow(t, k);
        }
        // Normalgleichungen nach Cramer.
        const auto det = [](double a, double b, double c, double d, double e, double f, double g,
                            double h, double i) {
            return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        };
        const double n = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
        const double a = det(s[0], s[1], r[0], s[1], s[2], r[1], s[2], s[3], r[2]) / n;
        return -2 * a;
    }

    Videoquelle quelle;
    Projektsteuerung steuerung;
};

TEST_F(Zeitlupentest, DieBildrateDerDateiIstDreissig) {
    EXPECT_DOUBLE_EQ(quelle.Bildrate(), Dateirate);
    EXPECT_EQ(quelle.VideoDauerLesen(), Zeit(Bilder, Dateirate));
}

TEST_F(Zeitlupentest, MitDerAufnahmerateErgebenDieKlicksG) {
    AufnahmerateSetzen(Aufnahmerate);
    EXPECT_EQ(steuerung.Daten().Video.VideoDauer, Zeit(Bilder, Aufnahmerate));
    AufJedesBildKlicken(Aufnahmerate);
    EXPECT_EQ(Punktzeiten(), Erwartet(Aufnahmerate));
    EXPECT_NEAR(GemesseneBeschleunigung(), Erdbeschleunigung, 0.01 * Erdbeschleunigung);
}

// Ohne Zeitlupe sind die Zeiten achtmal zu lang und g 64-mal zu klein.
TEST_F(Zeitlupentest, OhneAufnahmerateIstGZuKlein) {
    AufJedesBildKlicken(Dateirate);
    EXPECT_NEAR(GemesseneBeschleunigung(), Erdbeschleunigung / 64, 0.01 * Erdbeschleunigung / 64);
}

// Jeder Wechsel rechnet die Zeiten aus den Bildern neu; zurück auf 240 (oder rückgängig)
// kommen die alten Zeiten genau wieder, mit Zeitnullpunkt und Videozeit.
TEST_F(Zeitlupentest, WechselUndZurueckGibtDieAltenZeitenGenau) {
    AufnahmerateSetzen(Aufnahmerate);
    AufJedesBildKlicken(Aufnahmerate);
    steuerung.Aendern(QStringLiteral("t0"), Merkmal::Keins,
                      [](Einstellungsstand& s) { s.Einstellungen.t0 = float(Zeit(3, 240)); });
    steuerung.VideozeitSetzen(Zeit(7, Aufnahmerate));
    const std::vector<int32_t> alt = Punktzeiten();
    struct Fall {
        double rate; // 0: ohne Zeitlupe, also die Bildrate der Datei
        double zeitenRate;
    };
    for (const Fall fall : {Fall{0, Dateirate}, Fall{120, 120}, Fall{Dateirate, Dateirate},
                            Fall{1000, 1000}, Fall{25, 25}}) {
        SCOPED_TRACE(fall.rate);
        AufnahmerateSetzen(fall.rate);
        EXPECT_EQ(Punktzeiten(), Erwartet(fall.zeitenRate));
        GenauBei(fall.zeitenRate);
        EXPECT_EQ(steuerung.Daten().Einstellungen.t0, float(Zeit(3, fall.zeitenRate)));
        EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, Zeit(7, fall.zeitenRate));
        EXPECT_EQ(steuerung.Daten().Video.VideoDauer, Zeit(Bilder, fall.zeitenRate));
        AufnahmerateSetzen(Aufnahmerate);
        EXPECT_EQ(Punktzeiten(), alt);
        GenauBei(Aufnahmerate);
        EXPECT_EQ(steuerung.Daten().Einstellungen.t0, float(Zeit(3, Aufnahmerate)));
        EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, Zeit(7, Aufnahmerate));
    }
    AufnahmerateSetzen(0);
    steuerung.Rueckgaengig();
    EXPECT_EQ(Punktzeiten(), alt);
    EXPECT_DOUBLE_EQ(quelle.Zeitfaktor(), double(Dateirate) / Aufnahmerate);
    steuerung.Wiederherstellen();
    EXPECT_EQ(Punktzeiten(), Erwartet(Dateirate));
    EXPECT_DOUBLE_EQ(quelle.Zeitfaktor(), 1.0);
}

// Die Zehntel eines verfolgten Punktes hängen an seiner Zeit; sie gehen mit ihr über jeden Wechsel
// der Rate und kommen beim Zurückstellen unverändert wieder.
TEST_F(Zeitlupentest, ZehntelVerfolgterPunkteFolgenDerRate) {
    AufnahmerateSetzen(Aufnahmerate);
    std::vector<Laufpunkt> lauf;
    for (int n : {2, 5, 9})
        lauf.push_back({Zeit(n, Aufnahmerate), QPointF(40.3, 10.0 + n + 0.6), true});
    steuerung.LaufUebernehmen(lauf, Zeit(9, Aufnahmerate), quelle.Zeiten());
    const auto zehntel = [&] {
        const std::vector<Subpixelpunkt> fein = SubpixelLesen(steuerung.Daten().Zusatzdaten);
        std::vector<std::optional<QPointF>> orte;
        for (const TMesspunkt& p : steuerung.Daten().Messpunkte)
            orte.push_back(Feinpixel(p, fein));
        return orte;
    };
    const auto vorher = zehntel();
    ASSERT_EQ(vorher.size(), 3u);
    ASSERT_TRUE(vorher[1].has_value());
    EXPECT_NEAR(vorher[1]->y(), 15.6, 1e-9);
    for (double rate : {0.0, 120.0, double(Aufnahmerate)}) {
        SCOPED_TRACE(rate);
        AufnahmerateSetzen(rate);
        EXPECT_EQ(zehntel(), vorher);
    }
}

// Bei 2000 Bildern je Sekunde lägen Bilder dieses Videos nur 0,5 ms auseinander: abgelehnt,
// nichts ändert sich.
TEST_F(Zeitlupentest, EineRateDieBilderZusammenlegtWirdAbgelehnt) {
    AufJedesBildKlicken(Dateirate);
    EXPECT_THROW(AufnahmerateSetzen(2000), Fehler);
    EXPECT_EQ(Punktzeiten(), Erwartet(Dateirate));
    EXPECT_FALSE(ZeitlupeLesen(steuerung.Daten().Zusatzdaten));
    EXPECT_DOUBLE_EQ(quelle.Zeitfaktor(), 1.0);
}

// Der Faktor steht im Block "KVAUFNRT" als Doppelwort; er übersteht Speichern und Öffnen, und
// ein Leser, der den Block nicht kennt, trägt ihn Byte für Byte weiter.
TEST_F(Zeitlupentest, FaktorUeberstehtSpeichernOeffnenUndFremdeLeser) {
    EXPECT_EQ(Zeitlupenfaktor(steuerung.Daten()), 1.0L);
    AufnahmerateSetzen(Aufnahmerate);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fall.Kinovark"));
    ProjektdateiSchreiben(steuerung.Daten(), pfad);

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    datei.close();
    const qsizetype block = bytes.indexOf("KVAUFNRT");
    ASSERT_GE(block, 0);
    ASSERT_EQ((bytes.size() - block) % 256, 0);
    double faktor = 0;
    std::memcpy(&faktor, bytes.constData() + block + 16, 8); // x86-64: little endian
    EXPECT_EQ(faktor, 0.125);

    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, pfad);
    EXPECT_EQ(ZeitlupeLesen(gelesen.Zusatzdaten), (Zeitlupe{240, 0.125}));

    // Ein Leser mit eigenem Block davor, der KVAUFNRT nicht kennt.
    Projektdaten fremd;
    ProjektdateiLesen(fremd, pfad);
    fremd.Zusatzdaten.insert(fremd.Zusatzdaten.begin(), TZusatzblock{'F', 'R', 'E', 'M', 'D'});
    ProjektdateiSchreiben(fremd, pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray weitergetragen = datei.readAll();
    EXPECT_EQ(weitergetragen.right(256), bytes.right(256));
    Projektdaten zurueck;
    ProjektdateiLesen(zurueck, pfad);
    EXPECT_DOUBLE_EQ(double(Zeitlupenfaktor(zurueck)), 0.125);
}

} // namespace
