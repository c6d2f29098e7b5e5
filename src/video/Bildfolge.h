#pragma once

#include "model/Zeitachse.h"
#include "video/Bildspeicher.h"
#include "video/Bildvorrat.h"
#include "video/FfmpegBesitz.h"
#include "video/Videoindex.h"
#include "video/Vorausdecoder.h"
#include "video/Vorratsdurchlauf.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kinovark {

// Die Bilder eines geöffneten Videos nach Nummer, in Anzeigereihenfolge, mit ihren Zeiten.
// Schritte vorwärts decodiert FFMS2 am Stück weiter; ein Schritt rückwärts, der den Speicher
// verfehlt, holt den ganzen vorangehenden Lauf bis zum Schlüsselbild vorwärts in den Speicher,
// so dass die folgenden Schritte rückwärts ihn treffen; ein Sprung decodiert nur sein Bild.
//
// Steht FFMS2 hinter dem gezeigten Bild, decodiert ein eigener Thread die nächsten Bilder schon
// voraus, einige Bilder weit, und kopiert sie in reservierte Plätze des Speichers, während der
// Aufrufer das gezeigte Bild wandelt; Schritte vorwärts (und jedes Bild beim Abspielen) warten
// dann höchstens auf den Rest davon. Nur dieser Thread oder der Aufrufer greift auf FFMS2 zu,
// nie beide zugleich; die Verwaltung des Speichers gehört allein dem Aufrufer.
//
// In AVI- und MPEG-Strömen mit B-Bildern markiert der Index von FFMS2 die Schlüsselbilder um
// die Zahl der vorangestellten B-Bilder zu früh; ein Sprung auf eines dieser Bilder liefert dann
// das folgende Schlüsselbild. Dort springt die Bildfolge auf das Bild vor dem markierten
// Schlüsselbild und decodiert von da an Bild für Bild, was immer das richtige Bild ergibt.
//
// Mit Vorrat decodiert ein Durchlauf im Hintergrund das ganze Video einmal der Reihe nach in
// den Bildvorrat. Ein Bild, das dort liegt, wird nur entpackt; jedes andere decodiert die
// Bildfolge wie oben, und der Durchlauf ruht derweil (Vorratsdurchlauf::Vortritt).
class Bildfolge {
public:
    static int StandardDecoderthreads();

    Bildfolge(const QString& pfad, const Indizierfortschritt& fortschritt,
              std::size_t speicherbudget, int decoderthreads = StandardDecoderthreads(),
              const Vorratseinstellung& vorrat = Vorratseinstellung::Aus());

    int Anzahl() const { return zeiten_.Anzahl(); }
    // Zeit des Bildes in ganzen ms ab dem ersten Bild (gerundet, mit dem Zeitlupenfaktor).
    int32_t Bildzeit(int nummer) const { return zeiten_.Bildzeit(nummer); }
    // Das letzte Bild, dessen Zeit nicht nach `ms` liegt (vor dem ersten Bild: das erste).
    int BildBei(int32_t ms) const { return zeiten_.BildBei(ms); }
    // Ende des letzten Bildes in ms.
    int32_t Dauer() const { return zeiten_.Dauer(); }
    const Zeitachse& Zeiten() const { return zeiten_; }
    void ZeitfaktorSetzen(long double faktor) { zeiten_.FaktorSetzen(faktor); }
    // Bilder je Sekunde, wie die Datei sie angibt.
    double Bildrate() const { return bildrate_; }
    // Größe des aufrecht gestellten Bildes.
    QSize Groesse() const { return groesse_; }
    // Drehung im Uhrzeigersinn, die das Bild aufrecht stellt: 0, 90, 180 oder 270 Grad.
    int Drehung() const { return drehung_; }
    // Das Bild Nummer `nummer`; gültig bis zum nächsten Aufruf. Wirft kinovark::Fehler.
    const Rohbild& Bild(int nummer);

    // Der Vorrat (ohne Vorrat: nichts darin, fertig).
    Vorratsstand VorratStand() const;
    std::vector<std::pair<int, int>> VorratLaeufe() const;
    void VorratFortsetzen();
    // Wartet, bis `mindestens` Bilder im Vorrat liegen oder der Durchlauf zu Ende ist.
    void VorratAbwarten(int mindestens);

private:
    void LiesZeiten(const FFMS_VideoProperties& eigenschaften);
    void VorratAnlegen(const QString& pfad, int spur, int decoderthreads, FFMS_SeekMode modus,
                       const Vorratseinstellung& einstellung);
    const Rohbild& Decodiere(int nummer);
    const FFMS_Frame& HoleVonFfms(int nummer);
    void VorausPlanen(int nummer);
    void VorausEintragen(std::vector<Vorausdecoder::Ergebnis> ergebnisse);
    void VorausAnhalten();
    void HoleLaufBis(int nummer);
    int SchluesselbildVor(int nummer) const;

    FfmsIndex index_;
    FfmsVideoquelle quelle_;
    Zeitachse zeiten_;
    std::vector<char> schluesselbild_;
    double bildrate_ = 0;
    int drehung_ = 0;
    int versatz_ = 0; // Nummer bei FFMS2 = eigene Nummer + versatz_
    bool vorsichtigSpringen_ = false;
    QSize groesse_;
    Bildspeicher speicher_;
    std::size_t bytesJeBild_ = 0;
    // Das Bild, das FFMS2 ohne Sprung als nächstes decodiert, wenn alle Aufträge an den
    // Vorausdecoder erledigt sind.
    int naechstesBild_ = 0;
    Vorausdecoder voraus_; // endet vor der Quelle, die er benutzt
    // Das zuletzt aus dem Vorrat entpackte Bild.
    std::vector<uint8_t> entpackt_;
    Rohbild vorratsbild_;
    std::unique_ptr<Bildvorrat> vorrat_;
    std::unique_ptr<Vorratsdurchlauf> durchlauf_; // zuletzt: endet vor Vorrat und Index
};

} // namespace kinovark
