/*
 * Builds the common frame of the calibration dialogs as one column of header strip, hint text,
 * input area and "Okay" button, and derives two plain hint dialogs from it. The frame does not
 * connect the button; each derived dialog decides what "Okay" does. It fixes its size at the end
 * of its own constructor, when the input area is still empty, so a dialog that adds inputs has to
 * call GroesseFestlegen again afterwards.
 */
#include "capture/KalibrierdialogRahmen.h"

#include "common/Hintergrund.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kinovark {
namespace {

constexpr int Breite = 449;
constexpr int KopfHoehe = 49;

// Sized in pixels rather than points, so the text keeps its proportion to the widths and heights
// given in pixels here.
QFont SegoeUi(int pixel) {
    QFont schrift(QStringLiteral("Segoe UI"));
    schrift.setPixelSize(pixel);
    return schrift;
}

QLabel* Kopfstreifen(const QString& ueberschrift, QWidget* eltern) {
    auto* kopf = new QLabel(ueberschrift, eltern);
    kopf->setAlignment(Qt::AlignCenter);
    kopf->setFont(SegoeUi(16));
    kopf->setFixedHeight(KopfHoehe);
    FlaecheFaerben(kopf, Qt::white);
    return kopf;
}

} // namespace

KalibrierdialogRahmen::KalibrierdialogRahmen(const QString& titel, const QString& ueberschrift,
                                             const QString& text, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 12);
    spalte->setSpacing(12);

    ueberschrift_ = Kopfstreifen(ueberschrift, this);
    spalte->addWidget(ueberschrift_);

    text_ = new QLabel(text, this);
    text_->setFont(SegoeUi(13));
    text_->setWordWrap(true);
    text_->setContentsMargins(16, 0, 16, 0);
    spalte->addWidget(text_);

    // Stays empty in the hint dialogs; derived dialogs fill it through Eingabebereich.
    eingaben_ = new QVBoxLayout;
    eingaben_->setContentsMargins(16, 0, 16, 0);
    spalte->addLayout(eingaben_);

    buttonOkay_ = new QPushButton(QStringLiteral("Okay"), this);
    buttonOkay_->setFixedSize(160, 30);
    // Enter triggers "Okay" even when the focus is in an input field.
    buttonOkay_->setDefault(true);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->setContentsMargins(16, 0, 16, 0);
    knopfzeile->addStretch();
    knopfzeile->addWidget(buttonOkay_);
    spalte->addLayout(knopfzeile);
    GroesseFestlegen();
}

// The width is fixed first because the wrapped text's height depends on it. heightForWidth yields
// -1 when no item in the layout depends on the width; then the height of the size hint is taken.
void KalibrierdialogRahmen::GroesseFestlegen() {
    setFixedWidth(Breite);
    setFixedHeight(layout()->heightForWidth(Breite) > 0 ? layout()->heightForWidth(Breite)
                                                        : sizeHint().height());
}

TDialogBezugslaengeSetzen1::TDialogBezugslaengeSetzen1(QWidget* eltern)
    : KalibrierdialogRahmen(
          QStringLiteral("Setzen der Bezugslänge"),
          QStringLiteral("Schritt 1 von 2: Setzen der Bezugslänge"),
          QStringLiteral("Bitte setzen Sie in dem Videobild über zwei Mausklicks eine "
                         "Bezugslänge. Anschließend wird die reale Länge erfragt."),
          eltern) {
    connect(ButtonOkay(), &QPushButton::clicked, this, &QDialog::accept);
}

TDialogKoordinatenursprungSetzen::TDialogKoordinatenursprungSetzen(QWidget* eltern)
    : KalibrierdialogRahmen(
          QStringLiteral("Setzen des Koordinatenursprungs"),
          QStringLiteral("Schritt 2 von 2: Setzen des Koordinatenursprungs"),
          QStringLiteral("Bitte klicken Sie mit der Maus in dem Videobild auf die "
                         "Stelle, an die Sie den Koordinatenursprung setzen wollen."),
          eltern) {
    connect(ButtonOkay(), &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kinovark
