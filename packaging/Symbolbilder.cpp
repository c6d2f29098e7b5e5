// Beim Bauen: zeichnet das Programmsymbol aus seiner SVG-Datei in die PNG-Größen, die das
// hicolor-Thema neben der skalierbaren Fassung erwartet (ältere Menüs und Dateimanager lesen nur
// diese). Aufruf: kinovark_symbolbilder SYMBOL.svg ZIELORDNER GRÖSSE...; schreibt je Größe N
// die Datei ZIELORDNER/N.png.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("Aufruf: kinovark_symbolbilder SYMBOL.svg ZIELORDNER GRÖSSE...\n", stderr);
        return 2;
    }
    QSvgRenderer symbol(QString::fromLocal8Bit(argv[1]));
    if (!symbol.isValid()) {
        std::fprintf(stderr, "Datei %s kann nicht geöffnet werden\n", argv[1]);
        return 1;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int groesse = QString::fromLatin1(argv[i]).toInt();
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            symbol.render(&maler);
        }
        const QString datei = ziel.filePath(QString::number(groesse) + QStringLiteral(".png"));
        if (groesse <= 0 || !bild.save(datei, "PNG")) {
            std::fprintf(stderr, "Datei %s kann nicht erstellt werden\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
