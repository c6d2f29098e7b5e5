/*
 * Paints numbered test pictures and reads the number back from them, even after lossy compression.
 * Zeichne lays down the background first, then the bit band and last a red disc whose place
 * follows from the number. LiesBildnummer finds the bits through the same Block as Zeichne, so a
 * change to the layout applies to both sides. Scheibenmitte gives callers the same disc position
 * that is painted.
 */
#include "Testvideo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

// Das Muster: oben ein Band aus zwölf Blöcken, weiß für eine 1, schwarz für eine 0, das
// höchstwertige Bit links. Die Blöcke sind groß genug, dass auch eine grobe Kompression sie
// nicht verwischt; gelesen wird die mittlere Helligkeit im Inneren jedes Blocks.
namespace kinovark::testvideo {
namespace {

// Twelve bits hold the numbers 0 to 4095; from 4096 on the upper bits would be lost.
constexpr int Bits = 12;

int Bandhoehe(QSize groesse) {
    return groesse.height() / 4;
}

QRect Block(int bit, QSize groesse) {
    // Whole-number division: at a width of 320 each block is 26 wide, and the last 8 pixels on the
    // right belong to none.
    const int breite = groesse.width() / Bits;
    return {bit * breite, 0, breite, Bandhoehe(groesse)};
}

double Helligkeit(const QImage& bild, QRect bereich) {
    // Leaves out a quarter on each side, where compression smears the edges: of 26 pixels 6 go on
    // the left and 6 on the right, 14 remain.
    const QRect innen = bereich.adjusted(bereich.width() / 4, bereich.height() / 4,
                                         -bereich.width() / 4, -bereich.height() / 4);
    double summe = 0;
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            summe += qGray(bild.pixel(x, y));
        }
    }
    return summe / (innen.width() * innen.height());
}

// Weiches Rauschen, doppelt so breit wie das Bild, damit es durchs Bild ziehen kann.
const QImage& Struktur(QSize groesse) {
    static QImage struktur;
    // The texture is kept for one size and rebuilt when another is asked for. The fixed seed makes
    // it the same in each run.
    if (struktur.height() != groesse.height() || struktur.width() != 2 * groesse.width()) {
        QImage grob(groesse.width() / 4, groesse.height() / 4, QImage::Format_RGB32);
        std::mt19937 zufall(1);
        for (int y = 0; y < grob.height(); ++y) {
            for (int x = 0; x < grob.width(); ++x) {
                const int grau = 60 + int(zufall() % 140);
                grob.setPixel(x, y, qRgb(grau, grau, (grau + 40) % 256));
            }
        }
        const QImage fein = grob.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        struktur = QImage(2 * groesse.width(), groesse.height(), QImage::Format_RGB32);
        QPainter maler(&struktur);
        // The same tile twice side by side, so a cut of one picture width starting anywhere in the
        // first tile is filled.
        maler.drawImage(0, 0, fein);
        maler.drawImage(groesse.width(), 0, fein);
    }
    return struktur;
}

} // namespace

QPointF Scheibenmitte(int nummer, int anzahl, QSize groesse) {
    // A single picture would divide by zero and takes the start of the path. Picture 30 of 61 has
    // the share 0.5, which at 320 x 240 puts the disc at (160, 150).
    const double anteil = anzahl > 1 ? double(nummer) / (anzahl - 1) : 0.0;
    const double band = Bandhoehe(groesse);
    const double x = groesse.width() * (0.15 + 0.7 * anteil);
    const double y =
        band + (groesse.height() - band) * (0.5 + 0.3 * std::sin(2 * std::numbers::pi * anteil));
    return {x, y};
}

QImage Zeichne(int nummer, int anzahl, QSize groesse, bool bewegterHintergrund) {
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    if (bewegterHintergrund) {
        // Moves on 6 pixels per picture and starts over at the width: at 320, picture 60 begins at
        // 360 - 320 = 40.
        maler.drawImage(0, 0, Struktur(groesse), (nummer * 6) % groesse.width(), 0);
    } else {
        QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
        verlauf.setColorAt(0, QColor(90, 110, 140));
        verlauf.setColorAt(1, QColor(150, 140, 110));
        maler.fillRect(bild.rect(), verlauf);
    }
    for (int bit = 0; bit < Bits; ++bit) {
        // The number 5 is 101 in binary, so only blocks 9 and 11 turn white.
        const bool gesetzt = (nummer >> (Bits - 1 - bit)) & 1;
        maler.fillRect(Block(bit, groesse), gesetzt ? Qt::white : Qt::black);
    }
    // With this radius the disc stays below the band, so it cannot disturb the bits.
    const double radius = std::min(groesse.width(), groesse.height()) / 12.0;
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(200, 30, 30));
    maler.drawEllipse(Scheibenmitte(nummer, anzahl, groesse), radius, radius);
    return bild;
}

int LiesBildnummer(const QImage& bild) {
    int nummer = 0;
    for (int bit = 0; bit < Bits; ++bit) {
        nummer = (nummer << 1) | (Helligkeit(bild, Block(bit, bild.size())) > 128 ? 1 : 0);
    }
    return nummer;
}

} // namespace kinovark::testvideo
