/*
 * Builds the fixed-size about dialog from two stacked areas. The upper one places its picture and
 * version line by pixel coordinates, the lower one leaves its centred text lines to a layout.
 * Everything is set up in the constructor, and the parent widgets own the parts.
 */
#include "shell/DialogInfo.h"

#include "common/Hintergrund.h"
#include "common/Programmbild.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Breite = 507;
constexpr int Hoehe = 396;
// Height of the white area; the text area gets the remaining 396 - 256 = 140 pixels.
constexpr int ObererTeil = 256;

QFont SegoeUi(int punkte) {
    QFont schrift(QStringLiteral("Segoe UI"));
    schrift.setPointSize(punkte);
    return schrift;
}
} // namespace

DialogInfo::DialogInfo(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Über Kinovark"));
    setFixedSize(Breite, Hoehe);

    auto* oben = new QWidget(this);
    oben->setGeometry(0, 0, Breite, ObererTeil);
    FlaecheFaerben(oben, Qt::white);

    ImageProgramm = new QLabel(oben);
    ImageProgramm->setPixmap(QPixmap::fromImage(ZeichneProgrammbild()));
    ImageProgramm->setGeometry(1, 12, 505, 215);

    LabelVersion = new QLabel(QStringLiteral("Version 3.0   "), oben);
    LabelVersion->setFont(SegoeUi(9));
    LabelVersion->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // The line runs from y = 232 to 252 and so ends four pixels above the lower edge of the white
    // area.
    LabelVersion->setGeometry(0, ObererTeil - 24, Breite, 20);

    auto* unten = new QWidget(this);
    unten->setGeometry(0, ObererTeil, Breite, Hoehe - ObererTeil);
    auto* zeilen = new QVBoxLayout(unten);
    zeilen->setContentsMargins(10, 16, 10, 16);
    zeilen->setSpacing(2);
    for (const char* zeile : {"Kinovark-Projekt", "Videoanalyse für den Physikunterricht", "",
                              "Kontakt: kinovark@example.org", "https://example.org/kinovark"}) {
        // The source strings are UTF-8, which matters for the umlaut in "für".
        auto* text = new QLabel(QString::fromUtf8(zeile), unten);
        text->setFont(SegoeUi(10));
        text->setAlignment(Qt::AlignHCenter);
        zeilen->addWidget(text);
    }
    // The stretch takes up the spare height, so the lines stay together at the top.
    zeilen->addStretch(1);
}

} // namespace kinovark
