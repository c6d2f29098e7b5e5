#include "capture/Verfolger.h"

#include "common/Fehler.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kinovark {

namespace {

// Suchradien: das erste Fenster reicht für eine gute Vorhersage, jede Stufe verdoppelt es.
constexpr int kStufen = 4;
// Ohne gemessene Geschwindigkeit darf der Körper von Bild zu Bild bis zu diesem Teil der
// kürzeren Bildseite weit kommen.
constexpr int kErsterSprung = 4;
// Wie stark ein sicherer Fund in die Vorlage einfließt.
constexpr double kNachfuehrung = 0.15;

// Der Ausschnitt `feld` des Bildes in Graustufen als float; `feld` liegt ganz im Bild.
cv::Mat GrauAusschnitt(const QImage& bild, const QRect& feld) {
    QImage rgb = bild;
    if (rgb.format() != QImage::Format_RGB32 && rgb.format() != QImage::Format_ARGB32) {
        rgb = bild.convertToFormat(QImage::Format_RGB32);
    }
    const cv::Mat ganz(rgb.height(), rgb.width(), CV_8UC4, const_cast<uchar*>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat grau, flt;
    cv::cvtColor(ganz(cv::Rect(feld.x(), feld.y(), feld.width(), feld.height())), grau,
                 cv::COLOR_BGRA2GRAY);
    grau.convertTo(flt, CV_32F);
    return flt;
}

double AufZehntel(double wert) {
    return std::round(wert * 10.0) / 10.0;
}

// Scheitel der Parabel durch die Korrelation an der Spitze und ihren beiden Nachbarn längs
// einer Achse, als Versatz von -0,5 bis 0,5; am Rand des Feldes bleibt die Spitze, wie sie ist.
double Scheitel(const cv::Mat& korrelation, cv::Point spitze, cv::Point richtung) {
    const cv::Rect feld(0, 0, korrelation.cols, korrelation.rows);
    if (!feld.contains(spitze - richtung) || !feld.contains(spitze + richtung)) {
        return 0;
    }
    const double links = korrelation.at<float>(spitze - richtung);
    const double mitte = korrelation.at<float>(spitze);
    const double rechts = korrelation.at<float>(spitze + richtung);
    const double kruemmung = links - 2.0 * mitte + rechts;
    if (kruemmung >= 0) {
        return 0;
    }
    return std::clamp((links - rechts) / (2.0 * kruemmung), -0.5, 0.5);
}

} // namespace

void VorgabenPruefen(const Verfolgungsvorgaben& vorgaben) {
    if (vorgaben.Vorlagengroesse < kKleinsteVorlage ||
        vorgaben.Vorlagengroesse > kGroessteVorlage) {
        throw Fehler(QStringLiteral("Die Vorlagengröße muss zwischen %1 und %2 Pixeln liegen.")
                         .arg(kKleinsteVorlage)
                         .arg(kGroessteVorlage));
    }
    if (!(vorgaben.Schwelle > 0.0 && vorgaben.Schwelle < 1.0)) {
        throw Fehler(QStringLiteral("Die Schwelle muss größer als 0 und kleiner als 1 sein."));
    }
}

struct Verfolger::Innen {
    Verfolgungsvorgaben vorgaben;
    int halb = 10; // halbe Kantenlänge der Vorlage
    cv::Mat vorlage;
    cv::Mat ersteVorlage; // die Vorlage am angeklickten Punkt, nie nachgeführt
    cv::Mat angeklickt;   // nach einer Berichtigung: das Bild unter dem Klick
    std::optional<Bahnpunkt> vorletzter;
    Bahnpunkt letzter{0, {}};
    // Bis zum ersten Fund oder einer Berichtigung stammt die Vorhersage nicht aus der
    // Verfolgung selbst: entweder gibt es keine, oder sie kommt aus Klicks von Hand.
    bool ersterSchritt = true;

    int Kante() const { return 2 * halb + 1; }
    int ErsterRadius() const { return std::max(4, halb / 2); }

    // Wie weit die Suche um die Vorhersage wachsen darf. Eine Vorhersage aus zwei Funden ist
    // gut, die Stufen fangen nur ihre Fehler auf; vor dem ersten Fund muss das Fenster einen
    // Körper fassen, der ein gutes Stück weit springt. Die Spitze muss dabei noch innen liegen.
    int GroessterRadius(const QImage& bild) const {
        const int stufen = ErsterRadius() << (kStufen - 1);
        if (!ersterSchritt) {
            return stufen;
        }
        return std::max(stufen, std::min(bild.width(), bild.height()) / kErsterSprung + 1);
    }

    // Die Vorlage um einen Punkt mit Bruchteilen, bilinear aus dem Bild.
    cv::Mat Ausschnitt(const QImage& bild, QPointF ort) const {
        const QRect rand = QRect(int(std::floor(ort.x())) - halb - 1,
                                 int(std::floor(ort.y())) - halb - 1, Kante() + 3, Kante() + 3)
                               .intersected(bild.rect());
        const cv::Mat grau = GrauAusschnitt(bild, rand);
        cv::Mat stueck;
        cv::getRectSubPix(grau, cv::Size(Kante(), Kante()),
                          cv::Point2f(float(ort.x() - rand.x()), float(ort.y() - rand.y())), stueck,
                          CV_32F);
        return stueck;
    }

    // Die Vorlage um einen angeklickten Punkt muss ganz im Bild liegen.
    void Pruefen(const QImage& bild, QPointF ort) const {
        const QRect box(int(std::round(ort.x())) - halb, int(std::round(ort.y())) - halb, Kante(),
                        Kante());
        if (!bild.rect().contains(box)) {
            throw Fehler(QStringLiteral(
                "Der angeklickte Punkt liegt zu nah am Bildrand, um ihn zu verfolgen."));
        }
    }

    void Weiter(QPointF ort, int32_t zeit) {
        vorletzter = letzter;
        letzter = {zeit, ort};
        ersterSchritt = false;
    }

    // Sucht mit wachsendem Fenster, bis ein Fund sicher ist oder das Fenster nicht mehr wachsen
    // darf. Was darunter bleibt, ist nicht endgültig, auch nicht eine schwache Stelle am
    // Bildrand: liegt der Körper noch jenseits des Fensters, findet ihn das nächste.
    Suchergebnis SucheMit(const QImage& bild, const cv::Mat& muster, QPoint mitte) const {
        const int groesster = GroessterRadius(bild);
        for (int radius = ErsterRadius();; radius = std::min(2 * radius, groesster)) {
            const Suchergebnis treffer = SucheStufe(bild, muster, mitte, radius);
            const bool sicher =
                treffer.befund == Befund::Gefunden || (treffer.befund == Befund::BildVerlassen &&
                                                       treffer.Sicherheit >= vorgaben.Schwelle);
            if (sicher || radius >= groesster) {
                return treffer;
            }
        }
    }
    Suchergebnis SucheStufe(const QImage& bild, const cv::Mat& muster, QPoint mitte,
                            int radius) const;
    void GegenErsteVorlage(const QImage& bild, Suchergebnis& treffer) const;
};

Verfolger::Verfolger(const QImage& bild, QPointF start, int32_t zeit,
                     const Verfolgungsvorgaben& vorgaben, std::optional<Bahnpunkt> vorher)
    : innen_(std::make_unique<Innen>()) {
    VorgabenPruefen(vorgaben);
    Innen& in = *innen_;
    in.vorgaben = vorgaben;
    in.halb = vorgaben.Vorlagengroesse / 2;
    in.Pruefen(bild, start);
    in.vorlage = in.Ausschnitt(bild, start);
    in.ersteVorlage = in.vorlage.clone();
    in.letzter = {zeit, start};
    if (vorher && vorher->Zeit < zeit) {
        in.vorletzter = vorher;
    }
}

Verfolger::~Verfolger() = default;

QPointF Verfolger::Vorhersage(int32_t zeit) const {
    const Bahnpunkt& b = innen_->letzter;
    if (!innen_->vorletzter || innen_->vorletzter->Zeit == b.Zeit) {
        return b.Ort;
    }
    const Bahnpunkt& a = *innen_->vorletzter;
    const double anteil = double(zeit - b.Zeit) / double(b.Zeit - a.Zeit);
    return b.Ort + (b.Ort - a.Ort) * anteil;
}

QRect Verfolger::Vorlagenfeld(QPointF ort) const {
    const int h = innen_->halb;
    return {int(std::round(ort.x())) - h, int(std::round(ort.y())) - h, 2 * h + 1, 2 * h + 1};
}

// Eine Suche mit festem Radius um `mitte`. Liegt die beste Stelle am Rand des Fensters, wo das
// Bild endet, verlässt der Körper das Bild; liegt sie am freien Rand, gilt sie als unsicher,
// denn die wahre Spitze kann dahinter liegen.
Suchergebnis Verfolger::Innen::SucheStufe(const QImage& bild, const cv::Mat& muster, QPoint mitte,
                                          int radius) const {
    Suchergebnis treffer;
    const QRect moeglich(halb, halb, bild.width() - 2 * halb, bild.height() - 2 * halb);
    const QRect gewuenscht(mitte.x() - radius, mitte.y() - radius, 2 * radius + 1, 2 * radius + 1);
    const QRect mitten = gewuenscht.intersected(moeglich);
    if (mitten.isEmpty()) {
        treffer.befund = Befund::BildVerlassen;
        return treffer;
    }
    treffer.Suchfeld = mitten.adjusted(-halb, -halb, halb, halb);
    cv::Mat korrelation;
    cv::matchTemplate(GrauAusschnitt(bild, treffer.Suchfeld), muster, korrelation,
                      cv::TM_CCOEFF_NORMED);
    cv::patchNaNs(korrelation, -1.0);
    double hoechste = 0;
    cv::Point spitze;
    cv::minMaxLoc(korrelation, nullptr, &hoechste, nullptr, &spitze);
    treffer.Sicherheit = hoechste;
    const int letzteSpalte = korrelation.cols - 1, letzteZeile = korrelation.rows - 1;
    const bool linksFrei = mitten.left() == gewuenscht.left();
    const bool rechtsFrei = mitten.right() == gewuenscht.right();
    const bool obenFrei = mitten.top() == gewuenscht.top();
    const bool untenFrei = mitten.bottom() == gewuenscht.bottom();
    const bool amBildrand = (spitze.x == 0 && !linksFrei) ||
                            (spitze.x == letzteSpalte && !rechtsFrei) ||
                            (spitze.y == 0 && !obenFrei) || (spitze.y == letzteZeile && !untenFrei);
    const bool amFensterrand =
        spitze.x == 0 || spitze.x == letzteSpalte || spitze.y == 0 || spitze.y == letzteZeile;
    const double dx = Scheitel(korrelation, spitze, {1, 0});
    const double dy = Scheitel(korrelation, spitze, {0, 1});
    treffer.Ort = QPointF(mitten.left() + spitze.x + dx, mitten.top() + spitze.y + dy);
    if (amBildrand) {
        treffer.befund = Befund::BildVerlassen;
    } else if (amFensterrand || hoechste < vorgaben.Schwelle) {
        treffer.befund = Befund::Unsicher;
    }
    return treffer;
}

// Eine nachgeführte Vorlage wandert mit jedem Fehler ihres Ausschnitts ein wenig mit. Passt die
// erste Vorlage dicht beim Fund noch sicher und kaum schlechter, gilt ihr Ort: so bleibt ein
// starrer Körper ohne Drift, und ein Körper, der sich dreht oder kleiner wird, folgt der
// nachgeführten Vorlage.
void Verfolger::Innen::GegenErsteVorlage(const QImage& bild, Suchergebnis& treffer) const {
    constexpr int kNachbarschaft = 2;
    const QPoint mitte(int(std::round(treffer.Ort.x())), int(std::round(treffer.Ort.y())));
    const Suchergebnis erster = SucheStufe(bild, ersteVorlage, mitte, kNachbarschaft);
    constexpr double kSpielraum = 0.03;
    if (erster.befund == Befund::Gefunden && erster.Sicherheit >= vorgaben.Schwelle &&
        erster.Sicherheit >= treffer.Sicherheit - kSpielraum) {
        treffer.Ort = erster.Ort;
        treffer.Sicherheit = std::max(treffer.Sicherheit, erster.Sicherheit);
    }
}

Suchergebnis Verfolger::Suche(const QImage& bild, int32_t zeit) {
    Innen& in = *innen_;
    const QPointF erwartet = Vorhersage(zeit);
    if (!QRectF(bild.rect()).contains(erwartet)) {
        Suchergebnis treffer;
        treffer.befund = Befund::BildVerlassen;
        treffer.Ort = erwartet;
        return treffer;
    }
    const QPoint mitte(int(std::round(erwartet.x())), int(std::round(erwartet.y())));
    Suchergebnis treffer = in.SucheMit(bild, in.vorlage, mitte);
    // Nach einer Berichtigung: passt die bisherige Vorlage nicht mehr, war der Körper nicht
    // verdeckt, sondern sieht anders aus; dann gilt das Bild unter dem Klick.
    if (treffer.befund == Befund::Unsicher && !in.angeklickt.empty()) {
        const Suchergebnis neu = in.SucheMit(bild, in.angeklickt, mitte);
        if (neu.befund == Befund::Gefunden) {
            treffer = neu;
            in.vorlage = in.angeklickt;
            in.ersteVorlage = in.angeklickt.clone();
        }
    }
    in.angeklickt.release();
    if (treffer.befund != Befund::Gefunden) {
        treffer.Vorlagenfeld = Vorlagenfeld(treffer.Suchfeld.isEmpty() ? erwartet : treffer.Ort);
        return treffer;
    }
    in.GegenErsteVorlage(bild, treffer);
    // Hierher kommt nur ein Fund über der Schwelle; ein schwacher hat oben schon aufgehört.
    cv::addWeighted(in.vorlage, 1.0 - kNachfuehrung, in.Ausschnitt(bild, treffer.Ort),
                    kNachfuehrung, 0.0, in.vorlage);
    in.Weiter(treffer.Ort, zeit);
    treffer.Ort = QPointF(AufZehntel(treffer.Ort.x()), AufZehntel(treffer.Ort.y()));
    treffer.Vorlagenfeld = Vorlagenfeld(treffer.Ort);
    return treffer;
}

// Angehalten wird, weil der Körper verdeckt ist oder anders aussieht (verwischt, gedreht). Ist er
// verdeckt, zeigt das Bild unter dem Klick das Hindernis, nicht ihn; die Vorlage bleibt daher,
// was sie war, und das Bild unter dem Klick gilt erst, wenn sie im nächsten Bild versagt.
void Verfolger::Korrigieren(const QImage& bild, QPointF ort, int32_t zeit) {
    Innen& in = *innen_;
    in.Pruefen(bild, ort);
    in.angeklickt = in.Ausschnitt(bild, ort);
    in.Weiter(ort, zeit);
}

} // namespace kinovark
