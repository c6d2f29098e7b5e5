// Die Pfeile für v und a im Optionsfeld der Videoansicht: Schalter und Maßstab.
#include "capture/AnsichtVideodaten.h"
#include "common/Fehleranzeige.h"
#include "common/Tastaturabfrage.h"
#include "common/Zahlentext.h"
#include "video/Pfeile.h"
#include "video/Videoquelle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kinovark {

namespace {

// Leer: der Maßstab aus den Daten.
double LiesMassstab(const QLineEdit& feld) {
    const QString text = feld.text().trimmed();
    return text.isEmpty() ? 0.0 : LiesGleitkommawert(text);
}

} // namespace

void AnsichtVideodaten::PfeileVerbinden() {
    const VideoHintergrund& flaeche = *PanelVideoBackground;
    // The switches are wired to clicked rather than toggled, so the setChecked calls in
    // PfeileAnzeigen do not lead back into PfeilschalterClick.
    for (QCheckBox* schalter : {flaeche.CheckBoxGeschwindigkeitZeigen,
                                flaeche.CheckBoxBeschleunigungZeigen, flaeche.CheckBoxKomponenten})
        connect(schalter, &QCheckBox::clicked, this, &AnsichtVideodaten::PfeilschalterClick);
    for (QLineEdit* feld : {flaeche.EditMassstabV, flaeche.EditMassstabA})
        new FloatTastenfilter(feld, [this] { EditMassstabEnter(); });
}

int AnsichtVideodaten::PfeilBildbreite() const {
    return video_.VideoGroesseLesen().width();
}

void AnsichtVideodaten::PfeileAnzeigen() {
    const VideoHintergrund& flaeche = *PanelVideoBackground;
    const Pfeiloptionen pfeile = PfeileLesen(projekt_.Zusatzdaten);
    flaeche.CheckBoxGeschwindigkeitZeigen->setChecked(pfeile.Geschwindigkeit);
    flaeche.CheckBoxBeschleunigungZeigen->setChecked(pfeile.Beschleunigung);
    flaeche.CheckBoxKomponenten->setChecked(pfeile.Komponenten);
    for (const auto& [feld, vektor] : {std::pair(flaeche.EditMassstabV, Vektor::Geschwindigkeit),
                                       {flaeche.EditMassstabA, Vektor::Beschleunigung}}) {
        const double massstab = PfeilMassstab(projekt_, pfeile, vektor, PfeilBildbreite());
        // Writing the scale from the program must not look like input, so the field's textChanged
        // signal stays silent during setText.
        const QSignalBlocker still(feld);
        feld->setText(KuerzesteDezimalform(massstab));
    }
}

void AnsichtVideodaten::PfeilschalterClick() {
    const VideoHintergrund& flaeche = *PanelVideoBackground;
    Pfeiloptionen pfeile = PfeileLesen(projekt_.Zusatzdaten);
    pfeile.Geschwindigkeit = flaeche.CheckBoxGeschwindigkeitZeigen->isChecked();
    pfeile.Beschleunigung = flaeche.CheckBoxBeschleunigungZeigen->isChecked();
    pfeile.Komponenten = flaeche.CheckBoxKomponenten->isChecked();
    // The options are a local copy until PfeileSetzen. If the check before it throws, the project
    // keeps its old options; with both arrow kinds off there is nothing to check.
    Absichern(this, [&] {
        if (pfeile.Geschwindigkeit || pfeile.Beschleunigung)
            PfeileMoeglichPruefen(projekt_);
        steuerung_.PfeileSetzen(pfeile);
    });
    // Reads the stored options again whether or not the change went through, so a switch that was
    // refused jumps back to its stored state.
    PfeileAnzeigen();
}

// Ein Maßstab, der dem aus den Daten gleicht, bleibt die Vorgabe: er folgt dann den Daten.
void AnsichtVideodaten::EditMassstabEnter() {
    const VideoHintergrund& flaeche = *PanelVideoBackground;
    Absichern(this, [&] {
        Pfeiloptionen pfeile = PfeileLesen(projekt_.Zusatzdaten);
        // Both fields are read before anything is stored, so one unreadable number leaves both
        // scales as they were.
        for (const auto& [feld, vektor, ziel] :
             {std::tuple(flaeche.EditMassstabV, Vektor::Geschwindigkeit, &pfeile.MassstabV),
              {flaeche.EditMassstabA, Vektor::Beschleunigung, &pfeile.MassstabA}}) {
            const double gelesen = LiesMassstab(*feld);
            // A stored 0 means the scale follows the data. With 0 stored and a default of 0.5,
            // confirming an untouched 0.5 keeps the 0. If 2 is stored and 0.5 is entered, 0.5 is
            // stored as a fixed value even though it equals the default. Emptying the field stores
            // 0 and returns to the default.
            const double vorgabe = VorgabeMassstab(projekt_, vektor, PfeilBildbreite());
            *ziel = *ziel == 0 && gelesen == vorgabe ? 0.0 : gelesen;
        }
        steuerung_.PfeileSetzen(pfeile);
    });
    PfeileAnzeigen();
}

} // namespace kinovark
