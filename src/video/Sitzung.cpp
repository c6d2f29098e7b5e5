#include "video/Sitzung.h"

#include "common/Fehler.h"
#include "model/Projektdatei.h"
#include "model/Videosuche.h"
#include "model/Zeitlupe.h"

namespace kinovark {

namespace {
constexpr int32_t kEigeneDateiversion = 120;

constexpr Befehlszustand kOhneVideo{};
constexpr Befehlszustand kMitVideo{true, true};
constexpr Befehlszustand kPunkteOhneVideo{false, true};
} // namespace

Sitzung::Sitzung(QObject* eltern, std::size_t speicherbudget, const QString& wiederherstellungspfad)
    : QObject(eltern), video_(speicherbudget, 0, Videoquelle::StandardVorrat()),
      wiederherstellung_(steuerung_, wiederherstellungspfad) {
    // Die Quelle rechnet mit dem Zeitlupenfaktor des Projekts; sie erfährt ihn vor jeder
    // Ansicht, die danach Bilder holt.
    const auto faktorUebernehmen = [this] {
        video_.ZeitfaktorSetzen(Zeitlupenfaktor(steuerung_.Daten()));
    };
    connect(&steuerung_, &Projektsteuerung::ZeitlupeGeaendert, this, faktorUebernehmen);
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this, faktorUebernehmen);
}

// Ein sauberes Ende (auch nach "Nein" auf die Frage nach dem Speichern) braucht keine Kopie.
Sitzung::~Sitzung() {
    wiederherstellung_.Entfernen();
}

void Sitzung::ZustandSetzen(Befehlszustand zustand) {
    if (zustand == zustand_)
        return;
    zustand_ = zustand;
    emit BefehlszustandGeaendert();
}

// Ein frischer Graph ohne Video.
void Sitzung::VideoZuruecksetzen() {
    video_.VideoDeaktivieren();
    video_.VideoAktivieren();
    video_.VideoStoppen();
    video_.VideoLeeren();
}

// Kurz abspielen und gleich anhalten, damit das erste Bild decodiert ist.
void Sitzung::ErstesBildZeigen() {
    video_.VideoAbspielen();
    video_.VideoPausieren();
}

void Sitzung::NeuesProjekt() {
    VideoZuruecksetzen();
    steuerung_.Zuruecksetzen();
    emit ProjektdateiGeaendert();
    emit VideoGeaendert();
    ZustandSetzen(kOhneVideo);
}

void Sitzung::VideoLaden(const QString& pfad) {
    NeuesProjekt();
    try {
        video_.VideoOeffnen(pfad);
    } catch (const std::exception&) {
        video_.VideoLeeren();
        throw Fehler(QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden."));
    }
    steuerung_.VideoSetzen(pfad, video_.VideoDauerLesen());
    steuerung_.VideozeitSetzen(0);
    ErstesBildZeigen();
    emit VideoGeaendert();
    ZustandSetzen(kMitVideo);
}

// Das Video des gerade übernommenen Projekts: am gespeicherten Pfad, sonst neben der
// Projektdatei (dann gilt fortan dieser Pfad).
bool Sitzung::VideoSuchen(const QString& projektpfad) {
    const auto geoeffnet = [this](const QString& pfad) {
        try {
            video_.VideoOeffnen(pfad);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    VideoZuruecksetzen();
    const TVideoDaten& video = steuerung_.Daten().Video;
    if (geoeffnet(video.VideoDatei))
        return true;
    const QString daneben = PfadNebenProjektdatei(projektpfad, video.VideoDatei);
    if (!geoeffnet(daneben))
        return false;
    steuerung_.VideoSetzen(daneben, video.VideoDauer);
    return true;
}

bool Sitzung::ProjektOeffnen(const QString& pfad, bool eigeneVersion) {
    const Ladevorgang laden(steuerung_);
    Projektdaten gelesen = steuerung_.Daten();
    ProjektdateiLesen(gelesen, pfad);
    if (eigeneVersion)
        gelesen.Dateiversion = kEigeneDateiversion;
    steuerung_.Ersetzen(std::move(gelesen));
    if (!VideoSuchen(pfad)) {
        // Ohne Video gibt es nichts zu messen: ein neues Projekt.
        NeuesProjekt();
        return false;
    }
    steuerung_.VideozeitSetzen(0);
    ErstesBildZeigen();
    steuerung_.ModusSetzen(Klickmodus::Messen);
    steuerung_.Gespeichert(pfad);
    emit ProjektdateiGeaendert();
    emit VideoGeaendert();
    ZustandSetzen(kMitVideo);
    return true;
}

bool Sitzung::WiederhergestelltesUebernehmen(Projektdaten projekt) {
    const Ladevorgang laden(steuerung_);
    const QString ort =
        projekt.Projektdatei.isEmpty() ? wiederherstellung_.Pfad() : projekt.Projektdatei;
    steuerung_.Ersetzen(std::move(projekt), true);
    const bool gefunden = VideoSuchen(ort);
    if (gefunden) {
        steuerung_.VideozeitSetzen(0);
        ErstesBildZeigen();
        steuerung_.ModusSetzen(Klickmodus::Messen);
    }
    emit ProjektdateiGeaendert();
    emit VideoGeaendert();
    ZustandSetzen(gefunden ? kMitVideo : kPunkteOhneVideo);
    // Das Ersetzen hat die alte Kopie entfernt; die Punkte sind bis zum Speichern nur hier.
    wiederherstellung_.JetztSchreiben();
    return gefunden;
}

// Der Videopfad geht so in die Datei, dass er wiedergefunden wird (siehe
// SpeicherbarerVideopfad); im laufenden Projekt bleibt er, wie er ist.
void Sitzung::Speichern(const QString& pfad) {
    Projektdaten abbild = steuerung_.Daten();
    abbild.Video.VideoDatei = SpeicherbarerVideopfad(abbild.Video.VideoDatei);
    ProjektdateiSchreiben(abbild, pfad);
    steuerung_.Gespeichert(pfad);
    emit ProjektdateiGeaendert();
}

void Sitzung::Schliessen() {
    video_.VideoLeeren();
    video_.VideoDeaktivieren();
}

} // namespace kinovark
