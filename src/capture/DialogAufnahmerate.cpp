/*
 * Lets the user replace the frame rate of the video file by the rate it was recorded with, for
 * slow-motion footage. Zeigen fills the fields from the project and runs the dialog modally. Enter
 * in the field and the OK button both lead to ButtonOkayClick, which checks the rate, derives the
 * time factor and hands the old and the new time axis to the project control. The dialog closes
 * only if that succeeds. With the box unticked, the stored slow motion is removed and the factor
 * is 1.
 */
#include "capture/DialogAufnahmerate.h"

#include "common/Fehleranzeige.h"
#include "common/Tastaturabfrage.h"
#include "common/Zahlentext.h"
#include "model/Projektsteuerung.h"
#include "video/Videoquelle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace kinovark {

namespace {

// Eine Rate mit höchstens drei Nachkommastellen, wie man sie abliest: 29,97 statt 29,97003.
QString RatenText(double rate) {
    return KuerzesteDezimalform(std::round(rate * 1000.0) / 1000.0);
}

} // namespace

TDialogAufnahmerate::TDialogAufnahmerate(Projektsteuerung& steuerung, Videoquelle& video,
                                         QWidget* eltern)
    : QDialog(eltern), steuerung_(steuerung), video_(video) {
    setObjectName(QStringLiteral("DialogAufnahmerate"));
    setWindowTitle(QStringLiteral("Aufnahmerate"));
    EditAufnahmerate = new QLineEdit(this);
    EditAufnahmerate->setObjectName(QStringLiteral("EditAufnahmerate"));
    EditAufnahmerate->setFixedWidth(70);
    EditAufnahmerate->setAlignment(Qt::AlignRight);
    CheckBoxZeitlupe = new QCheckBox(QStringLiteral("Zeitlupe: Aufnahmerate verwenden"), this);
    CheckBoxZeitlupe->setObjectName(QStringLiteral("CheckBoxZeitlupe"));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOkay"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonAbbrechen"));

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Das Video wurde mit"), this));
    zeile->addWidget(EditAufnahmerate);
    zeile->addWidget(new QLabel(QStringLiteral("Bildern je Sekunde aufgenommen"), this));
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(zeile);
    anordnung->addWidget(CheckBoxZeitlupe);
    anordnung->addWidget(knoepfe);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);

    // Tippen einer Rate heißt, sie verwenden zu wollen.
    connect(EditAufnahmerate, &QLineEdit::textEdited, CheckBoxZeitlupe,
            [this] { CheckBoxZeitlupe->setChecked(true); });
    new FloatTastenfilter(EditAufnahmerate, [this] { ButtonOkayClick(); });
    // OK is not connected to accept directly, since input that is refused must leave the dialog
    // open.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TDialogAufnahmerate::ButtonOkayClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TDialogAufnahmerate::DateirateText() const {
    return RatenText(video_.Bildrate());
}

void TDialogAufnahmerate::Zeigen() {
    const auto zeitlupe = ZeitlupeLesen(steuerung_.Daten().Zusatzdaten);
    // setText does not emit textEdited, so filling the field does not tick the box; its state
    // comes from the project alone.
    EditAufnahmerate->setText(zeitlupe ? RatenText(zeitlupe->aufnahmerate) : DateirateText());
    CheckBoxZeitlupe->setChecked(zeitlupe.has_value());
    EditAufnahmerate->selectAll();
    EditAufnahmerate->setFocus();
    Rueckfragen::aktuell().Modal(*this);
}

void TDialogAufnahmerate::ButtonOkayClick() {
    const bool angenommen = Absichern(this, [this] {
        std::optional<Zeitlupe> zeitlupe;
        if (CheckBoxZeitlupe->isChecked()) {
            // Written as a negation so that NaN is refused along with 0 and negative rates. The
            // file rate is the numerator of the factor below.
            if (!(video_.Bildrate() > 0))
                throw Fehler(QStringLiteral("Die Bildrate des Videos ist nicht bekannt."));
            // A file rate of 29.97003 is displayed as 29.97. If that text is still there, the full
            // value is used and the factor is exactly 1; reading the text back would give about
            // 1.000001.
            const QString text = EditAufnahmerate->text().trimmed();
            // Die unveränderte Vorgabe ist die Bildrate der Datei, ungerundet.
            const double rate =
                text == DateirateText() ? video_.Bildrate() : LiesGleitkommawert(text);
            if (!std::isfinite(rate) || rate <= 0)
                throw Fehler(QStringLiteral("Die Aufnahmerate muss größer als 0 sein."));
            // A file rate of 30 and a recording rate of 240 give 30 / 240 = 0.125, so one second
            // of the file stands for an eighth of a second in reality.
            zeitlupe = Zeitlupe{.aufnahmerate = rate, .faktor = video_.Bildrate() / rate};
        }
        // Taken as a copy, so the old axis remains available even if the video's own axis changes
        // during the call.
        const Zeitachse alt = video_.Zeiten();
        steuerung_.ZeitlupeSetzen(zeitlupe, alt, alt.MitFaktor(zeitlupe ? zeitlupe->faktor : 1));
    });
    if (angenommen)
        accept();
}

} // namespace kinovark
