// Klicks auf das Videobild, Lupe, Kalibrierung, Zeitnullpunkt und die Wertetabelle.
#include "capture/DialogBezugslaengeSetzen2.h"
#include "capture/Erfassung.h"
#include "capture/KalibrierdialogRahmen.h"
#include "capture/Kalibrierung.h"
#include "capture/Lupe.h"
#include "common/Rueckfragen.h"
#include "model/Projektdaten.h"
#include "shell/AnsichtVideodaten.h"
#include "tables/Wertetabelle.h"
#include "video/Videobildkomposition.h"
#include "video/Videoquelle.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace kinovark {
namespace {

// Every button other than left and right counts as the middle one, side buttons included.
Maustaste AlsMaustaste(Qt::MouseButton taste) {
    switch (taste) {
    case Qt::LeftButton:
        return Maustaste::Links;
    case Qt::RightButton:
        return Maustaste::Rechts;
    default:
        return Maustaste::Mitte;
    }
}

} // namespace

// Needs all these widgets to exist. Presses and moves over the loupe run through the same slots as
// those over the picture, while its release has a slot of its own. The buttons use clicked and not
// toggled, so setChecked() in the handlers below does not call them again.
void AnsichtVideodaten::ErfassungVerbinden() {
    VideoHintergrund& flaeche = *PanelVideoBackground;
    connect(flaeche.ImageVideoScreen, &VideoBild::MausGedrueckt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseDown);
    connect(flaeche.ImageVideoScreen, &VideoBild::MausBewegt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseMove);
    connect(flaeche.ImageVideoScreen, &VideoBild::MausLosgelassen, this,
            &AnsichtVideodaten::ImageVideoScreenMouseUp);
    connect(flaeche.ImageLupe, &LupenBild::MausGedrueckt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseDown);
    connect(flaeche.ImageLupe, &LupenBild::MausBewegt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseMove);
    connect(flaeche.ImageLupe, &LupenBild::MausLosgelassen, this,
            &AnsichtVideodaten::ImageLupeMouseUp);
    connect(&flaeche, &VideoHintergrund::Geklickt, this,
            &AnsichtVideodaten::PanelVideoBackgroundClick);
    connect(flaeche.CheckBoxAutomatischerFortschritt, &QCheckBox::clicked, this,
            &AnsichtVideodaten::CheckBoxAutomatischerFortschrittClick);
    connect(flaeche.CheckBoxAlleMesspunkteZeigen, &QCheckBox::clicked, this,
            &AnsichtVideodaten::CheckBoxAlleMesspunkteZeigenClick);
    connect(SpeedButtonSkalierungSetzen, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonSkalierungSetzenClick);
    connect(SpeedButtonKoordinatenursprungSetzen, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonKoordinatenursprungSetzenClick);
    connect(SpeedButtonLupenmodus, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonLupenmodusClick);
    connect(PanelZeitleiste->SpeedButtonT0Definieren, &QToolButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonT0DefinierenClick);
    connect(StringGridWertetabelle, &Wertetabelle::ZeileGewaehlt, this,
            &AnsichtVideodaten::StringGridWertetabelleSelectCell);
    connect(StringGridWertetabelle, &Wertetabelle::LoeschenVerlangt, this,
            &AnsichtVideodaten::MenuItemMesswertLoeschenClick);
}

void AnsichtVideodaten::ImageVideoScreenMouseDown(Qt::MouseButton, QPoint position) {
    // The state changes before the move handler composes the picture, so the first picture already
    // reflects the press.
    MausGedrueckt(projekt_);
    ImageVideoScreenMouseMove(position);
}

// Die Rückmeldung der Maus (Achsenvorschau, Gummiband, Lupe) wird bei jedem Zusammensetzen
// an der letzten Mausposition neu gezeichnet; sie bleibt so sichtbar, wenn die Maus ruht.
void AnsichtVideodaten::ImageVideoScreenMouseMove(QPoint position) {
    LetzteMausX = position.x();
    LetzteMausY = position.y();
    BildZusammensetzen();
}

void AnsichtVideodaten::LupeAktualisieren() {
    LupenBild& lupe = *PanelVideoBackground->ImageLupe;
    const VideoBild& bild = *PanelVideoBackground->ImageVideoScreen;
    if (!projekt_.LupeAktiv || !isVisible()) {
        lupe.hide();
        return;
    }
    ZeichneLupe(lupe.Bild(), bild.Bild(), LetzteMausX, LetzteMausY);
    // The mouse position is relative to the picture, while move() counts from the parent, so the
    // picture's own position is passed along.
    lupe.move(LupenPosition(LetzteMausX, LetzteMausY, bild.pos()));
    lupe.show();
    lupe.raise();
    lupe.update();
}

void AnsichtVideodaten::ImageVideoScreenMouseUp(Qt::MouseButton taste, QPoint position) {
    // Any button released over the picture ends the loupe mode. The flag must be cleared before
    // LupeAktualisieren(), which reads it to decide whether to hide the loupe.
    projekt_.LupeAktiv = false;
    SpeedButtonLupenmodus->setChecked(false);
    // Das Bild setzt die Klickfolge gleich neu zusammen; hier muss nur die Lupe verschwinden.
    LetzteMausX = position.x();
    LetzteMausY = position.y();
    LupeAktualisieren();
    // Ein Punkt gehört zu dem Bild, auf das geklickt wurde: dessen eigene Zeit, nicht die
    // Stellung des Reglers, die zwischen zwei Bildern liegen kann.
    const int32_t bildzeit = video_.AngezeigteBildzeit() >= 0 ? video_.AngezeigteBildzeit()
                                                              : projekt_.Einstellungen.Videozeit;
    // Handed to MausLosgelassen() so that it can ask for a dialog. An accepted length dialog
    // refreshes controls and table at once; the origin dialog returns without that, and
    // KlickfolgeAusfuehren() still follows in both cases.
    const auto zeigen = [this](Kalibrierdialog dialog) {
        if (dialog == Kalibrierdialog::Koordinatenursprung) {
            Rueckfragen::aktuell().Modal(*DialogKoordinatenursprungSetzen);
            return;
        }
        if (Rueckfragen::aktuell().Modal(*DialogBezugslaengeSetzen2) == QDialog::Accepted) {
            UpdateVideoKontrollen();
            FuelleWertetabelle();
        }
    };
    // With frames at 0, 40 and 80 ms and the slider at 55, a shown frame of 40 gives the point the
    // time 40. A negative frame time is replaced by Videozeit.
    const Klickfolge folge = MausLosgelassen(projekt_, AlsMaustaste(taste), position.x(),
                                             position.y(), bildzeit, zeigen);
    KlickfolgeAusfuehren(folge, position);
}

void AnsichtVideodaten::KlickfolgeAusfuehren(const Klickfolge& folge, QPoint position) {
    auto& e = projekt_.Einstellungen;
    if (folge.WertetabelleFuellen)
        FuelleWertetabelle();
    if (folge.SkalierungKnopfLoesen)
        SpeedButtonSkalierungSetzen->setChecked(false);
    if (folge.UrsprungKnopfLoesen)
        SpeedButtonKoordinatenursprungSetzen->setChecked(false);
    QSlider& regler = *PanelZeitleiste->TrackBarVideoTime;
    // Remembered to tell whether the slider really moves. QSlider limits values to its range: at a
    // maximum of 2000, a Videozeit of 2040 leaves it at 2000, no change is reported, and the
    // comparison below makes UpdateVideoKontrollen() run instead.
    const int reglerVorher = regler.value();
    if (folge.VideoWeiter) {
        video_.VideoPositionSetzen(e.Videozeit);
        regler.setValue(e.Videozeit);
        e.Bildnummer = ZeitZuBildnummer(e.Videozeit, projekt_.Video.BilderProSekunde);
    }
    // Ein bewegter Regler hat das Bild schon in seiner Änderungsbehandlung neu aufgebaut.
    if (regler.value() == reglerVorher)
        UpdateVideoKontrollen();
    // Die kleine Marke zeigt den Klick sofort, bis das nächste Bild sie ersetzt.
    VideoBild& bild = *PanelVideoBackground->ImageVideoScreen;
    // This comes last, because the rebuild above would paint over the mark.
    if (folge.Sofortmarke && !bild.Bild().isNull()) {
        ZeichneSofortmarke(bild.Bild(), position.x(), position.y());
        bild.update();
    }
}

// Über der Lupe beendet nur die rechte Taste die Lupe; andere Tasten tun dort nichts.
void AnsichtVideodaten::ImageLupeMouseUp(Qt::MouseButton taste, QPoint position) {
    if (taste != Qt::RightButton)
        return;
    projekt_.LupeAktiv = false;
    // Reuses the move handler to store the position and compose the picture, which also hides the
    // loupe now that the flag is off.
    ImageVideoScreenMouseMove(position);
}

void AnsichtVideodaten::PanelVideoBackgroundClick() {
    projekt_.Einstellungen.MesspunktMarkiert = 0;
}

void AnsichtVideodaten::SpeedButtonSkalierungSetzenClick() {
    // A click can toggle a checkable button by itself, so the result of SkalierungFestlegen() has
    // the last word on whether it stays pressed.
    SpeedButtonSkalierungSetzen->setChecked(SkalierungFestlegen(projekt_));
    UpdateVideoKontrollen();
}

void AnsichtVideodaten::SpeedButtonKoordinatenursprungSetzenClick() {
    SpeedButtonKoordinatenursprungSetzen->setChecked(KoordinatenursprungSetzen(projekt_));
    UpdateVideoKontrollen();
}

void AnsichtVideodaten::SpeedButtonLupenmodusClick(bool gedrueckt) {
    LupeUmschalten(projekt_, gedrueckt);
    BildZusammensetzen();
}

void AnsichtVideodaten::SpeedButtonT0DefinierenClick() {
    ZeitnullpunktSetzen(projekt_, video_.VideoPositionLesen());
    FuelleWertetabelle();
    UpdateVideoKontrollen();
}

void AnsichtVideodaten::GefuehrteKalibrierungBeginnen() {
    VideoGeoeffnet(projekt_);
    Rueckfragen::aktuell().Modal(*DialogBezugslaengeSetzen1);
}

void AnsichtVideodaten::StringGridWertetabelleSelectCell(int zeile) {
    const auto& punkte = projekt_.Messpunkte;
    if (punkte.empty())
        return;
    // Rows carry the number Nr, which need not match the position in Messpunkte. With points
    // numbered 1, 2 and 4, the number 4 leads to index 2. The loop runs to the end, so the last
    // match counts, and an unknown number leaves index 0, which exists because the empty list was
    // turned away above.
    const int nummer = StringGridWertetabelle->NummerInZeile(zeile);
    int32_t index = 0;
    for (size_t i = 0; i < punkte.size(); ++i)
        if (punkte[i].Nr == nummer)
            index = int32_t(i);
    auswahl_.AusgewaehlterMesspunkt = index;
    auswahl_.MesspunktHervorgehoben = false;
    auto& e = projekt_.Einstellungen;
    // The mark stays off while GeheZu() changes the time, so the jump cannot show the previously
    // marked point. The new index is set afterwards, and the final update brings it into the
    // picture.
    e.MesspunktMarkiert = 0;
    e.MarkierterMesspunkt = 0;
    GeheZu(punkte[size_t(index)].t);
    e.MesspunktMarkiert = 1;
    e.MarkierterMesspunkt = index;
    UpdateVideoKontrollen();
}

void AnsichtVideodaten::MenuItemMesswertLoeschenClick() {
    MesspunktEntfernen(projekt_, auswahl_.AusgewaehlterMesspunkt);
    auswahl_.MesspunktHervorgehoben = false;
    // Nothing is refreshed in this handler; that is left to the receivers of the signal, with
    // NachDemLoeschen() doing this view's share.
    emit MesswertGeloescht();
}

// Die Tabellen und Diagramme der anderen Ansichten frischt das Hauptfenster auf; hier folgen
// Wertetabelle, Markierung und Bild.
void AnsichtVideodaten::NachDemLoeschen() {
    FuelleWertetabelle();
    auto& e = projekt_.Einstellungen;
    // With five points and the mark on index 4, a deletion leaves four, 4 >= 4 holds and the mark
    // goes. A smaller index stays valid but can then mean the following point.
    if (e.MarkierterMesspunkt >= int32_t(projekt_.Messpunkte.size()))
        e.MesspunktMarkiert = 0;
    UpdateVideoKontrollen();
}

} // namespace kinovark
