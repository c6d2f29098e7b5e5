#pragma once

#include "FensterFixture.h"
#include "capture/DialogBezugslaengeSetzen2.h"
#include "capture/Erfassung.h"
#include "video/Testvideos.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <functional>

namespace kinovark::test {

// Ein gezeigtes Hauptfenster mit einem synthetisierten Video in der Ansicht "Videodaten".
// Bedient wird über echte Mausereignisse auf dem Videobild, die echten Schaltflächen, den
// Zeitregler und das Schrittweitenfeld.
class VideoansichtTest : public FensterTest {
protected:
    AnsichtVideodaten& Ansicht() { return Videoansicht(); }
    VideoBild& Bild() { return Im<VideoBild>("ImageVideoScreen"); }
    QSlider& Regler() { return Im<QSlider>("TrackBarVideoTime"); }
    QLineEdit& Schrittfeld() { return Im<QLineEdit>("EditSchrittweite"); }
    const TProjektEinstellungen& Einstellungen() { return fenster->Projekt().Einstellungen; }
    const std::vector<TMesspunkt>& Punkte() { return fenster->Projekt().Messpunkte; }

    // Ändert Einstellungen des Projekts als ein Schritt, wie ein Dialog es täte.
    template <class Aenderung> void EinstellungenAendern(Aenderung aenderung) {
        fenster->Steuerung().Aendern(QStringLiteral("Einstellungen"), Merkmal::Keins,
                                     [&](Einstellungsstand& s) { aenderung(s.Einstellungen); });
    }

    // "Video laden ..." mit dem Testvideo als Dateiwahl; die geführte Kalibrierung beginnt.
    const testvideo::Testvideo& VideoLaden(testvideo::Art art) {
        const testvideo::Testvideo& video = Testvideos::Hole(art);
        rueckfragen.dateien = {video.pfad};
        fenster->SpeedButtonVideoLadenClick();
        QApplication::processEvents();
        return video;
    }

    // Laden und die Kalibrierung überspringen: Klicks nehmen sofort Punkte auf.
    const testvideo::Testvideo& VideoOeffnen(testvideo::Art art) {
        const testvideo::Testvideo& video = VideoLaden(art);
        ProjektGeladen(fenster->Steuerung());
        return video;
    }

    // Öffnen mit der geführten Kalibrierung; der Längendialog bekommt `laenge` in Metern.
    const testvideo::Testvideo& GefuehrtOeffnen(testvideo::Art art, const QString& laenge) {
        rueckfragen.beiModal = [laenge](QDialog& dialog) {
            if (auto* laengendialog = qobject_cast<TDialogBezugslaengeSetzen2*>(&dialog)) {
                laengendialog->EditLaenge()->setText(laenge);
                laengendialog->ButtonOkayClick();
                return laengendialog->result();
            }
            return int(QDialog::Accepted);
        };
        return VideoLaden(art);
    }

    void Klick(QPoint stelle, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseClick(&Bild(), taste, {}, stelle);
    }

    // Wartet, bis der Takt der Ansicht die Bedingung herbeigeführt hat.
    static bool Warte(const std::function<bool()>& bedingung) {
        return QTest::qWaitFor(bedingung, 2000);
    }
};

} // namespace kinovark::test
