/*
 * Sets a formula piece by piece into an image, or only measures it. The setting methods take the
 * left edge and return the x where the next piece starts, so calls chain from left to right.
 * Without a painter nothing is drawn but the advances are computed the same way, so one sequence
 * of calls can first measure and then draw. FormelSchrift comes before the first text; index and
 * exponent change the font briefly and restore it.
 */
#include "trend/Formelsatz.h"

#include "common/Zahlentext.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>

namespace kinovark {

namespace {

const QString kIndexschrift = QStringLiteral("Segoe UI");
constexpr int kKleineGroesse = 10;
constexpr int kMittlereGroesse = 15;
constexpr int kRundungsbreite = 5; // Durchmesser der Eckellipsen

// Punkt in Bildpunkte bei 96 dpi, gerundet wie die Schrifthöhe unter Windows.
int Bildpunkte(int punkte) {
    // The factor is 4/3: 15 pt gives 20 pixels, 25 pt gives 33.33 and so 33.
    return Runden(punkte * 96.0L / 72.0L);
}

struct Groessenzeichen {
    const char* buchstabe;
    const char* index;
};
// t, x, y, v, vx, vy, a, ax, ay: die Komponenten als Buchstabe mit tiefem Index.
constexpr std::array<Groessenzeichen, 9> kGroessenzeichen = {{{"t", ""},
                                                              {"x", ""},
                                                              {"y", ""},
                                                              {"v", ""},
                                                              {"v", "x"},
                                                              {"v", "y"},
                                                              {"a", ""},
                                                              {"a", "x"},
                                                              {"a", "y"}}};

} // namespace

QString Formelzahl(long double wert) {
    return Festkomma(wert, 8, 2);
}

// An empty maler_ marks measuring. When drawing, the painter stays active on the image as long as
// this object lives, and an image takes only one active painter at a time.
Formelsatz::Formelsatz(QImage& bild, Art art) : bild_(bild) {
    if (art == Art::Zeichnen) {
        maler_ = std::make_unique<QPainter>(&bild_);
    }
}

Formelsatz::~Formelsatz() = default;

// Needed after every change of name_, punkte_ or farbe_; otherwise text would be measured and
// drawn in the previous font.
void Formelsatz::SchriftSetzen() {
    schrift_ = QFont(name_);
    schrift_.setPixelSize(Bildpunkte(punkte_));
    if (maler_) {
        maler_->setFont(schrift_);
        maler_->setPen(farbe_);
    }
}

void Formelsatz::FormelHintergrund(const QColor& farbe) {
    if (maler_) {
        maler_->fillRect(bild_.rect(), farbe);
    }
}

// Fills the area white up to the rounded corners, so it belongs after FormelHintergrund and before
// any text, which it would cover.
void Formelsatz::FormelRahmen() {
    if (!maler_) {
        return;
    }
    maler_->save();
    maler_->setPen(Qt::white);
    maler_->setBrush(Qt::white);
    // One pixel less each way, because the outline of the pen adds one on the right and at the
    // bottom.
    const QRectF flaeche(0, 0, bild_.width() - 1, bild_.height() - 1);
    maler_->drawRoundedRect(flaeche, kRundungsbreite / 2.0, kRundungsbreite / 2.0);
    maler_->restore();
}

void Formelsatz::FormelSchrift(const QString& name, int punkte, const QColor& farbe) {
    name_ = name;
    punkte_ = punkte;
    farbe_ = farbe;
    SchriftSetzen();
}

int Formelsatz::FormelText(int x, int y, const QString& text) {
    // y is the top edge of the line, whereas drawText expects the baseline; the ascent makes up
    // the difference.
    const QFontMetrics masse(schrift_, &bild_);
    if (maler_) {
        maler_->drawText(x, y + masse.ascent(), text);
    }
    // Recorded when measuring too, with the top edge and the size valid at this moment, so an
    // index carries its smaller size.
    stuecke_.push_back({text, x, y, punkte_});
    return x + masse.horizontalAdvance(text);
}

int Formelsatz::FormelIndex(int x, int y, const QString& text) {
    const int bisher = punkte_;
    // Text at 15 pt gets an index of 10 pt set 12 pixels lower; at any other size it is 15 pt and
    // 16 pixels.
    const bool klein = punkte_ == kMittlereGroesse;
    punkte_ = klein ? kKleineGroesse : kMittlereGroesse;
    SchriftSetzen();
    const int weiter = FormelText(x, y + (klein ? 12 : 16), text);
    punkte_ = bisher;
    SchriftSetzen();
    return weiter;
}

int Formelsatz::FormelExponent(int x, int y, const QString& text) {
    // Unlike FormelIndex, this also changes the font name, so both name and size have to be
    // restored.
    const QString bisherName = name_;
    const int bisherPunkte = punkte_;
    name_ = kIndexschrift;
    punkte_ = kMittlereGroesse;
    SchriftSetzen();
    const int weiter = FormelText(x + 1, y - 3, text);
    name_ = bisherName;
    punkte_ = bisherPunkte;
    SchriftSetzen();
    return weiter;
}

// The 4 pixels of space count towards the returned x, even when nothing follows.
int Formelsatz::FormelZahl(int x, int y, long double wert) {
    return FormelText(x, y, Formelzahl(wert)) + 4;
}

int Formelsatz::FormelSummand(int x, int y, long double wert) {
    // Nie ein Plus vor einem Minus: das Vorzeichen wird zum Rechenzeichen.
    const QString zeichen = wert < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    // For -3 this sets the minus and the amount 3. A negative zero gets a plus, and fabs removes
    // its sign.
    return FormelText(x, y, zeichen + Formelzahl(std::fabs(wert))) + 4;
}

int Formelsatz::FormelGroesse(int x, int y, int index) {
    // An index such as -1, nothing chosen, sets no sign and leaves x where it was.
    if (index < 0 || index >= static_cast<int>(kGroessenzeichen.size())) {
        return x;
    }
    const auto& zeichen = kGroessenzeichen[static_cast<size_t>(index)];
    x = FormelText(x, y, QString::fromLatin1(zeichen.buchstabe));
    if (*zeichen.index != '\0') {
        x = FormelIndex(x, y, QString::fromLatin1(zeichen.index));
    }
    return x;
}

} // namespace kinovark
