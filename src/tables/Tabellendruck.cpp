#include "tables/Tabellendruck.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kinovark {

namespace {

// Maße der Seite in Zehntelmillimetern.
constexpr int kObererRand = 100;
constexpr int kUntererRand = 200;
constexpr int kZeilenabstand = 33;
constexpr int kTitelhoehe = 48;
constexpr int kFusshoehe = 36;
constexpr int kZeilenhoehe = 33;
constexpr int kLinienbreite = 2;
constexpr long double kSpaltenfaktor = 2.5L; // Zehntelmillimeter je Pixel Spaltenbreite
constexpr int kSpaltenabstand = 30;          // mindestens so viel Luft nach dem breitesten Text

const QColor kGruen(0, 128, 0);
const QColor kRot(255, 0, 0);

struct Seite {
    int breite = 0; // W10
    int hoehe = 0;  // H10
};

// Die ganze Seite in ganzen Millimetern (abgeschnitten) mal zehn.
Seite SeitenmasseVon(const QPagedPaintDevice& drucker) {
    const QPageLayout layout = drucker.pageLayout();
    const int dpiX = drucker.logicalDpiX();
    const int dpiY = drucker.logicalDpiY();
    const double breite = layout.fullRectPixels(dpiX).width() / double(dpiX) * 25.4;
    const double hoehe = layout.fullRectPixels(dpiY).height() / double(dpiY) * 25.4;
    return {10 * static_cast<int>(breite), 10 * static_cast<int>(hoehe)};
}

// Die Schrift, deren Zeilenhöhe (Oberlänge, Unterlänge und Durchschuss) `hoehe` ist.
QFont Druckschrift(int hoehe) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(1000);
    const qreal tausend = QFontMetricsF(schrift).height();
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(hoehe * 1000 / tausend))));
    return schrift;
}

// Schreibt Text mit der linken oberen Ecke seiner Zeile an (x, y); y wächst nach oben.
void Schreibe(QPainter& maler, int x, int y, const QString& text) {
    maler.drawText(QPointF(x, -y + maler.fontMetrics().ascent()), text);
}

int Textbreite(const QPainter& maler, const QString& text) {
    return maler.fontMetrics().horizontalAdvance(text);
}

// Datum kurz, Uhrzeit lang wie im Gebietsschema; Qts langes Zeitformat hängt noch die
// Zeitzone an ("t"), die auf dem Ausdruck niemand braucht.
QString Druckzeitpunkt() {
    const QLocale ort;
    const QDateTime jetzt = QDateTime::currentDateTime();
    QString zeitformat = ort.timeFormat(QLocale::LongFormat);
    zeitformat.remove(QLatin1Char('t'));
    return ort.toString(jetzt.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
           ort.toString(jetzt.time(), zeitformat.trimmed());
}

void ZeichneRahmen(QPainter& maler, const Seite& seite, const QString& titel, int nummer,
                   int seiten) {
    maler.setPen(Qt::black);
    maler.setFont(Druckschrift(kTitelhoehe));
    Schreibe(maler, seite.breite / 2 - Textbreite(maler, titel) / 2, -20, titel);

    maler.setPen(QPen(Qt::black, kLinienbreite));
    maler.drawLine(0, 80, seite.breite, 80);
    maler.drawLine(0, seite.hoehe - 210, seite.breite, seite.hoehe - 210);

    maler.setFont(Druckschrift(kFusshoehe));
    const QString seitenzeile = QStringLiteral("Seite: %1 von %2").arg(nummer).arg(seiten);
    const int fuss = -seite.hoehe + 200;
    Schreibe(maler, seite.breite / 2 - Textbreite(maler, seitenzeile) / 2, fuss, seitenzeile);
    Schreibe(maler, 10, fuss, QStringLiteral("gedruckt mit Kinovark (%1)").arg(Druckzeitpunkt()));
}

QColor Vorzeichenfarbe(const QString& text) {
    if (!IstZahlenzelle(text)) {
        return Qt::black;
    }
    try {
        return LiesGleitkommawert(text) < 0 ? kRot : kGruen;
    } catch (const Fehler&) {
        return Qt::black; // etwa ein einzelnes "+": nur Zahlzeichen, aber keine Zahl
    }
}

// Wie die Spalten auf der Seite stehen: ihre Breiten in Zehntelmillimetern und, falls sie
// selbst ohne Zugabe breiter als die druckbare Breite sind, wie stark die Zeilen waagerecht
// gestaucht werden.
struct Spaltenplan {
    std::vector<int> breiten;
    qreal stauchung = 1.0;
};

// Jede Spalte bekommt mindestens ihre Breite aus der Tabelle und Platz für ihren breitesten
// Text (mit einer Einheit wie "cm/s²" ist das oft die Überschrift); was von der druckbaren
// Breite übrig bleibt, bekommen alle Spalten zu gleichen Teilen.
Spaltenplan PlaneSpalten(const QPainter& maler, const Auswahltabelle& tabelle, int druckbreite) {
    Spaltenplan plan;
    int summe = 0;
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        int breitester = 0;
        for (int zeile = 0; zeile < tabelle.Zeilenzahl; ++zeile) {
            breitester = std::max(breitester, Textbreite(maler, tabelle.Text(spalte, zeile)));
        }
        const int vorgabe = Runden(kSpaltenfaktor * Spaltenbreite(tabelle, spalte));
        plan.breiten.push_back(std::max(vorgabe, breitester + kSpaltenabstand));
        summe += plan.breiten.back();
    }
    if (plan.breiten.empty()) {
        return plan;
    }
    if (summe > druckbreite) {
        plan.stauchung = qreal(druckbreite) / summe;
        return plan;
    }
    const int zugabe = (druckbreite - summe) / static_cast<int>(plan.breiten.size());
    for (int& breite : plan.breiten) {
        breite += zugabe;
    }
    return plan;
}

void ZeichneZeile(QPainter& maler, const Auswahltabelle& tabelle, const Spaltenplan& plan,
                  int zeile, int y, bool vorzeichenFarbig) {
    maler.save();
    maler.scale(plan.stauchung, 1.0);
    int x = 0;
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        const QString& text = tabelle.Text(spalte, zeile);
        maler.setPen(vorzeichenFarbig ? Vorzeichenfarbe(text) : QColor(Qt::black));
        Schreibe(maler, x, y, text);
        x += plan.breiten[static_cast<size_t>(spalte)];
    }
    maler.restore();
}

// Die druckbare Breite in Zehntelmillimetern: das Blatt ohne die Ränder des Druckers.
int Druckbreite(const QPagedPaintDevice& drucker, const Seite& seite) {
    const int bereich = static_cast<int>(drucker.width() * 254.0 / drucker.logicalDpiX());
    return std::min(seite.breite, bereich);
}

void NaechsteSeite(QPagedPaintDevice& drucker) {
    if (!drucker.newPage()) {
        throw Fehler(QStringLiteral("Das Drucksystem konnte keine neue Seite beginnen; der "
                                    "Druck wurde abgebrochen."));
    }
}

} // namespace

bool IstZahlenzelle(const QString& text) {
    if (text.trimmed().isEmpty() || text == QLatin1String(kPlatzhalter)) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](QChar zeichen) {
        return (zeichen >= QLatin1Char('0') && zeichen <= QLatin1Char('9')) ||
               QStringView(u"+,-.").contains(zeichen);
    });
}

int ZeilenJeSeite(int seitenhoehe) {
    return (seitenhoehe - kObererRand - kUntererRand) / kZeilenabstand;
}

std::vector<int> Seitenfolge(int seiten, const Seitenwahl& wahl) {
    const int von = std::max(1, wahl.von);
    const int bis = wahl.bis > 0 ? std::min(seiten, wahl.bis) : seiten;
    const int kopien = std::max(1, wahl.kopien);
    std::vector<int> folge;
    const int aussen = wahl.sortiert ? kopien : 1;
    const int innen = wahl.sortiert ? 1 : kopien;
    for (int kopie = 0; kopie < aussen; ++kopie) {
        for (int seite = von; seite <= bis; ++seite) {
            folge.insert(folge.end(), static_cast<size_t>(innen), seite);
        }
    }
    return folge;
}

void DruckeTabelle(QPagedPaintDevice& drucker, const Auswahltabelle& tabelle, const QString& titel,
                   QPageLayout::Orientation ausrichtung, bool vorzeichenFarbig,
                   const Seitenwahl& wahl) {
    drucker.setPageOrientation(ausrichtung);
    const Seite seite = SeitenmasseVon(drucker);
    const int jeSeite = ZeilenJeSeite(seite.hoehe);
    if (jeSeite < 1) {
        throw Fehler(QStringLiteral("Das Papier ist zu klein für den Tabellendruck."));
    }
    const int zeilen = tabelle.Zeilenzahl;
    const int seiten = (zeilen + jeSeite - 1) / jeSeite;
    const std::vector<int> folge = Seitenfolge(seiten, wahl);
    if (folge.empty()) {
        throw Fehler(
            QStringLiteral("Die gewählten Seiten gibt es nicht; der Ausdruck endet mit Seite %1.")
                .arg(seiten));
    }

    QPainter maler;
    if (!maler.begin(&drucker)) {
        throw Fehler(QStringLiteral("Der Druck konnte nicht begonnen werden."));
    }
    // Ab hier Zehntelmillimeter; y zeigt im Maler nach unten, daher überall -y.
    maler.scale(drucker.logicalDpiX() / 254.0, drucker.logicalDpiY() / 254.0);
    maler.setFont(Druckschrift(kZeilenhoehe));
    const Spaltenplan plan = PlaneSpalten(maler, tabelle, Druckbreite(drucker, seite));
    for (size_t i = 0; i < folge.size(); ++i) {
        const int nummer = folge[i];
        ZeichneRahmen(maler, seite, titel, nummer, seiten);
        maler.setFont(Druckschrift(kZeilenhoehe));
        for (int j = 0; j < jeSeite; ++j) {
            const int zeile = (nummer - 1) * jeSeite + j;
            if (zeile < zeilen) {
                ZeichneZeile(maler, tabelle, plan, zeile, -(kObererRand - 10 + kZeilenabstand * j),
                             vorzeichenFarbig);
            }
        }
        if (i + 1 < folge.size()) {
            NaechsteSeite(drucker);
        }
    }
    if (!maler.end()) {
        throw Fehler(QStringLiteral("Der Druck konnte nicht abgeschlossen werden."));
    }
}

} // namespace kinovark
