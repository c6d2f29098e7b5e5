/*
 * Lets the user pick, create, edit and delete the bodies of a project. Koerperwahl keeps no copy
 * of the project: its handlers pass the wish to the Projektsteuerung, whose signals
 * KoerperGeaendert and ProjektErsetzt lead back to Auffrischen, which rebuilds the list from the
 * current data. DialogKoerper is created once and reused, so Zeigen has to fill it before it is
 * shown, and its getters are read after it was accepted. User actions run inside Absichern,
 * because parsing and checks report bad input by throwing Fehler.
 */
#include "capture/Koerperwahl.h"

#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "common/Zahlentext.h"
#include "model/Koerper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {

QIcon Farbfeld(uint32_t farbe) {
    QPixmap bild(14, 14);
    bild.fill(QColor(QRgb(farbe)));
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    // With a pen one pixel wide, drawRect covers one pixel more than the given width and height,
    // so 13 puts the border on the outermost pixels of the 14 × 14 image.
    maler.drawRect(0, 0, 13, 13);
    return QIcon(bild);
}

// The order must match kKoerperfarben, because the dialog pairs names and colours by index. A
// further colour there needs a further name here, otherwise the access runs past the end of the
// list.
const QStringList& Farbnamen() {
    static const QStringList namen = {QStringLiteral("Dunkelgrau"), QStringLiteral("Blau"),
                                      QStringLiteral("Zinnober"),   QStringLiteral("Blaugrün"),
                                      QStringLiteral("Purpur"),     QStringLiteral("Orange"),
                                      QStringLiteral("Himmelblau")};
    return namen;
}

} // namespace

DialogKoerper::DialogKoerper(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("DialogKoerper"));
    setWindowTitle(QStringLiteral("Körper"));
    EditName = new QLineEdit;
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(60);
    ComboBoxFarbe = new QComboBox;
    ComboBoxFarbe->setObjectName(QStringLiteral("ComboBoxFarbe"));
    // The colour itself is stored as item data, as uint, so that Zeigen can look it up with the
    // same type and Farbe can return it without knowing the index.
    for (size_t i = 0; i < kKoerperfarben.size(); ++i)
        ComboBoxFarbe->addItem(Farbfeld(kKoerperfarben[i]), Farbnamen()[qsizetype(i)],
                               uint(kKoerperfarben[i]));
    EditMasse = new QLineEdit;
    EditMasse->setObjectName(QStringLiteral("EditMasse"));
    EditMasse->setPlaceholderText(QStringLiteral("keine"));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        Absichern(this, [this] {
            // Called for its check alone: on an invalid mass it throws before accept is reached,
            // so the dialog stays open with the input intact.
            Masse();
            accept();
        });
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Name:"), EditName);
    formular->addRow(QStringLiteral("Farbe:"), ComboBoxFarbe);
    formular->addRow(QStringLiteral("Masse (in kg):"), EditMasse);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(formular);
    anordnung->addWidget(knoepfe);
}

void DialogKoerper::Zeigen(const TKoerper& koerper) {
    EditName->setText(koerper.Name);
    int eintrag = ComboBoxFarbe->findData(uint(koerper.Farbe));
    // A colour outside the palette gets its own entry, otherwise accepting the dialog would lose
    // it. The entry stays in the reused dialog, so the same colour is found directly next time.
    if (eintrag < 0) {
        ComboBoxFarbe->addItem(Farbfeld(koerper.Farbe), QStringLiteral("Eigene Farbe"),
                               uint(koerper.Farbe));
        eintrag = ComboBoxFarbe->count() - 1;
    }
    ComboBoxFarbe->setCurrentIndex(eintrag);
    // Mass 0 means no mass and is shown as an empty field, which Masse reads back as 0.
    EditMasse->setText(koerper.Masse > 0 ? KuerzesteDezimalform(koerper.Masse) : QString());
}

QString DialogKoerper::Name() const {
    return EditName->text();
}

uint32_t DialogKoerper::Farbe() const {
    return uint32_t(ComboBoxFarbe->currentData().toUInt());
}

double DialogKoerper::Masse() const {
    const QString text = EditMasse->text().trimmed();
    if (text.isEmpty())
        return 0;
    const double masse = LiesGleitkommawert(text);
    // Written as a negation so that NaN is rejected along with negative numbers, since each
    // comparison with NaN is false.
    if (!(masse >= 0))
        throw Fehler(QStringLiteral("Die Masse muss eine Zahl von 0 an sein (0: keine Masse)."));
    return masse;
}

// The dialog is a child of this widget and is deleted with it. The final Auffrischen shows the
// project that is already loaded, for which no signal will come any more.
Koerperwahl::Koerperwahl(Projektsteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern), steuerung_(steuerung), dialog_(new DialogKoerper(this)) {
    ComboBoxKoerper = new QComboBox;
    ComboBoxKoerper->setObjectName(QStringLiteral("ComboBoxKoerper"));
    ComboBoxKoerper->setToolTip(QStringLiteral("Körper, der gemessen und gezeigt wird"));
    SpeedButtonKoerperBearbeiten = new QToolButton;
    SpeedButtonKoerperBearbeiten->setObjectName(QStringLiteral("SpeedButtonKoerperBearbeiten"));
    SpeedButtonKoerperBearbeiten->setText(QStringLiteral("…"));
    SpeedButtonKoerperBearbeiten->setToolTip(QStringLiteral("Körper anlegen, ändern, löschen"));
    SpeedButtonKoerperBearbeiten->setPopupMode(QToolButton::InstantPopup);
    auto* menue = new QMenu(SpeedButtonKoerperBearbeiten);
    menue->addAction(QStringLiteral("Neuer Körper"), this, &Koerperwahl::MenuItemNeuerKoerperClick)
        ->setObjectName(QStringLiteral("MenuItemNeuerKoerper"));
    menue
        ->addAction(QStringLiteral("Name, Farbe, Masse ..."), this,
                    &Koerperwahl::MenuItemKoerperEigenschaftenClick)
        ->setObjectName(QStringLiteral("MenuItemKoerperEigenschaften"));
    menue
        ->addAction(QStringLiteral("Körper löschen"), this,
                    &Koerperwahl::MenuItemKoerperLoeschenClick)
        ->setObjectName(QStringLiteral("MenuItemKoerperLoeschen"));
    SpeedButtonKoerperBearbeiten->setMenu(menue);
    CheckBoxAlleKoerperJeBild = new QCheckBox(QStringLiteral("alle Körper je Bild"));
    CheckBoxAlleKoerperJeBild->setObjectName(QStringLiteral("CheckBoxAlleKoerperJeBild"));

    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(ComboBoxKoerper, 1);
    zeile->addWidget(SpeedButtonKoerperBearbeiten);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(2);
    anordnung->addLayout(zeile);
    anordnung->addWidget(CheckBoxAlleKoerperJeBild);

    // activated and clicked fire on user actions, not on setCurrentIndex or setChecked.
    // Auffrischen can therefore set both controls without sending the selection back to the
    // Projektsteuerung.
    connect(ComboBoxKoerper, &QComboBox::activated, this, &Koerperwahl::ComboBoxKoerperChange);
    connect(CheckBoxAlleKoerperJeBild, &QCheckBox::clicked, this,
            &Koerperwahl::CheckBoxAlleKoerperJeBildClick);
    connect(&steuerung_, &Projektsteuerung::KoerperGeaendert, this, &Koerperwahl::Auffrischen);
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this, &Koerperwahl::Auffrischen);
    Auffrischen();
}

void Koerperwahl::Auffrischen() {
    const Projektdaten& projekt = steuerung_.Daten();
    // Clearing and refilling would otherwise report index changes to listeners of the box, with
    // intermediate states that match no selection.
    const QSignalBlocker sperre(ComboBoxKoerper);
    ComboBoxKoerper->clear();
    for (int k = 0; k < KoerperAnzahl(projekt); ++k) {
        const TKoerper koerper = KoerperBeschreibung(projekt, k);
        // The body's number is the item data, and the centre of mass carries kSchwerpunkt instead.
        // Selecting and finding go by this value, not by the position in the list.
        ComboBoxKoerper->addItem(Farbfeld(koerper.Farbe), koerper.Name, k);
    }
    if (SchwerpunktMoeglich(projekt))
        ComboBoxKoerper->addItem(Farbfeld(kSchwerpunktfarbe), QStringLiteral("Schwerpunkt"),
                                 kSchwerpunkt);
    // If the selected value has no entry, findData returns -1 and the box shows no selection.
    ComboBoxKoerper->setCurrentIndex(ComboBoxKoerper->findData(projekt.GewaehlterKoerper));
    CheckBoxAlleKoerperJeBild->setChecked(projekt.AlleKoerperJeBild);
}

int Koerperwahl::BearbeiteterKoerper() const {
    // Editing and deleting need a real body, so a negative selection becomes 0: -1 gives body 0,
    // while 2 stays 2.
    return std::max(0, int(steuerung_.Daten().GewaehlterKoerper));
}

void Koerperwahl::ComboBoxKoerperChange(int eintrag) {
    Absichern(this, [&] { steuerung_.KoerperWaehlen(ComboBoxKoerper->itemData(eintrag).toInt()); });
}

void Koerperwahl::MenuItemNeuerKoerperClick() {
    Absichern(this, [&] { steuerung_.KoerperAnlegen(); });
}

void Koerperwahl::MenuItemKoerperEigenschaftenClick() {
    Absichern(this, [&] {
        // Fixed before the modal dialog opens, so the input goes to the body whose values were
        // shown, even if the selection changes in the meantime.
        const int k = BearbeiteterKoerper();
        dialog_->Zeigen(KoerperBeschreibung(steuerung_.Daten(), k));
        // Anything but "Ok" leaves the project untouched; the typed values are overwritten by the
        // next Zeigen.
        if (Rueckfragen::aktuell().Modal(*dialog_) != QDialog::Accepted)
            return;
        steuerung_.KoerperEigenschaftenSetzen(k, dialog_->Name(), dialog_->Farbe(),
                                              dialog_->Masse());
    });
}

void Koerperwahl::MenuItemKoerperLoeschenClick() {
    Absichern(this, [&] {
        const Projektdaten& projekt = steuerung_.Daten();
        const int k = BearbeiteterKoerper();
        // Checked before the question, so the user is not asked to confirm a deletion that is then
        // refused. At least one body remains in the project.
        if (KoerperAnzahl(projekt) < 2)
            throw Fehler(QStringLiteral("Der einzige Körper des Projekts lässt sich nicht "
                                        "löschen."));
        // Names the number of measured points because they are lost together with the body.
        const QString frage = QStringLiteral("Soll \"%1\" mit %2 Messpunkten gelöscht werden?")
                                  .arg(KoerperBeschreibung(projekt, k).Name)
                                  .arg(PunkteDesKoerpers(projekt, k).size());
        if (Rueckfragen::aktuell().JaNein(this, frage) == Antwort::Ja)
            steuerung_.KoerperLoeschen(k);
    });
}

void Koerperwahl::CheckBoxAlleKoerperJeBildClick(bool an) {
    Absichern(this, [&] { steuerung_.AlleKoerperJeBildSetzen(an); });
}

} // namespace kinovark
