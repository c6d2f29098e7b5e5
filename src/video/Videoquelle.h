#pragma once

#include "model/Zeitachse.h"
#include "video/Bildvorrat.h"
#include "video/Indizierfortschritt.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kinovark {

// Die Videoquelle des Hauptfensters: öffnet ein Video, steht auf einer Position in ms und gibt
// das Bild heraus, das dort zu sehen ist, aufrecht und in RGB. Zur Position t gehört das letzte
// Bild, dessen Zeit in ganzen ms (gerundet, ab dem ersten Bild gezählt) nicht nach t liegt.
// Aufgerufen wird sie nur vom Thread der Oberfläche. Decodiert wird, wenn ein Bild geholt wird,
// so dass ein gezogener Schieberegler nur die Bilder decodiert, die wirklich gezeigt werden;
// dazu decodiert ein eigener Thread die folgenden Bilder voraus (siehe Bildfolge).
// Ihr Zustand liegt in der .cpp-Datei, damit wer sie einbindet, weder FFMS2 noch FFmpeg sieht.
class Videoquelle {
public:
    // Wie viel Speicher die decodierten Bilder belegen dürfen: ein Sechzehntel des
    // Arbeitsspeichers, mindestens 256 MB und höchstens 768 MB. Je mehr Bilder hineinpassen,
    // desto seltener decodieren Schritte rückwärts ein Bild zweimal, wenn Schlüsselbilder
    // weit auseinanderliegen.
    static std::size_t StandardSpeicherbudget();
    // Legt den Speicher für die Bilder einer Quelle mit Vorrat im Voraus an und beschreibt ihn,
    // während das Programm sonst nichts tut (siehe Bildspeicher::Vorbereiten). Das Fenster ruft
    // es, sobald der Benutzer ein Video oder Projekt wählt.
    static void SpeicherVorbereiten();
    // Der Vorrat aller Bilder eines geöffneten Videos (siehe Bildvorrat), wie ihn das Fenster
    // hält: im Arbeitsspeicher fünf Achtel des Speicherbudgets, danach bis zu 4 GB in einer
    // Datei im Zwischenspeicher des Benutzers. Ein Achtel bekommt der Bildspeicher der Quelle,
    // das letzte Viertel bleibt den Decodern: so belegt alles zusammen kaum mehr als das Budget.
    static Vorratseinstellung StandardVorrat();

    // `decoderthreads` 0: so viele wie Kerne (Bildfolge::StandardDecoderthreads). Mit Vorrat
    // bekommt der Bildspeicher ein Achtel von `speicherbudget`, und alte Vorratsdateien
    // abgestürzter Läufe werden weggeräumt. Ohne Vorrat (die Befehle von kinovark-cli außer
    // vorrat) rechnet nach dem Öffnen nichts im Hintergrund.
    explicit Videoquelle(std::size_t speicherbudget = StandardSpeicherbudget(),
                         int decoderthreads = 0,
                         Vorratseinstellung vorrat = Vorratseinstellung::Aus());
    ~Videoquelle();
    Videoquelle(const Videoquelle&) = delete;
    Videoquelle& operator=(const Videoquelle&) = delete;

    // Wird während VideoOeffnen gerufen, solange ein neues Video indiziert wird.
    void IndizierfortschrittSetzen(Indizierfortschritt fortschritt);

    void VideoAktivieren();
    void VideoDeaktivieren();
    bool VideoAktiv() const;
    void VideoStoppen();
    void VideoLeeren();
    // Öffnet das Video (und aktiviert die Quelle), pausiert bei 0. Wirft kinovark::Fehler mit
    // dem Text der Bibliothek und " ($Code)." bei einer Datei, die sich nicht abspielen lässt.
    void VideoOeffnen(const QString& pfad);
    int32_t VideoDauerLesen() const;
    void VideoPositionSetzen(int32_t ms);
    int32_t VideoPositionLesen() const;
    void VideoAbspielen();
    void VideoPausieren();
    QSize VideoGroesseLesen() const;
    bool VideoBildHolen(QImage& bild);

    bool VideoSpielt() const;
    // Zeitlupe: alle Zeiten der Quelle sind Dateizeiten × `faktor` (Bildrate der Datei /
    // Aufnahmerate). Gilt auch für jedes danach geöffnete Video, bis ein anderer Faktor kommt.
    // Abgespielt wird weiter so schnell wie die Datei selbst.
    void ZeitfaktorSetzen(long double faktor);
    long double Zeitfaktor() const;
    // Die Zeiten der Bilder des geöffneten Videos (ohne Video leer).
    const Zeitachse& Zeiten() const;
    // Bilder je Sekunde, wie die Datei sie angibt; 0 ohne Video.
    double Bildrate() const;
    // Zeit (ganze ms ab dem ersten Bild) und Nummer des Bildes, das an der aktuellen Position
    // zu sehen ist; -1 ohne geöffnetes Video. Ein Punkt wird bei dieser Bildzeit erfasst.
    int32_t AngezeigteBildzeit() const;
    int AngezeigteBildnummer() const;
    // Zeit des Bildes nach dem gezeigten; -1 am Ende oder ohne Video.
    int32_t FolgendeBildzeit() const;

    // Der Vorrat des geöffneten Videos, den ein Durchlauf im Hintergrund füllt; ohne Video
    // leer und fertig.
    Vorratsstand VorratStand() const;
    // Die Zeitspannen der Bilder im Vorrat, je Anfang des ersten und Ende des letzten Bildes in
    // ms, so wie der Zeitregler sie zählt.
    std::vector<std::pair<int32_t, int32_t>> VorratZeiten() const;
    // Beendet die Ruhe des Durchlaufs, die ein decodiertes Bild ihm auferlegt hat.
    void VorratFortsetzen();
    // Wartet, bis `mindestens` Bilder im Vorrat liegen oder der Durchlauf zu Ende ist.
    void VorratAbwarten(int mindestens = INT32_MAX);

private:
    struct Zustand;

    void Schliessen();

    std::unique_ptr<Zustand> z_;
};

} // namespace kinovark
