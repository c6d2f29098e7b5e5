#include "capture/Verfolgungsablauf.h"

#include "common/Fehler.h"
#include "model/Subpixel.h"
#include "video/Videoquelle.h"

#include <algorithm>
#include <iterator>

namespace kinovark {

namespace {

// Der letzte Punkt des Projekts vor dem Bild zur Zeit `bildzeit`, verfolgt mit seinen Zehnteln.
std::optional<Bahnpunkt> PunktDavor(const Projektdaten& projekt, int32_t bildzeit) {
    const std::vector<TMesspunkt>& punkte = projekt.Messpunkte;
    const auto danach =
        std::lower_bound(punkte.begin(), punkte.end(), bildzeit,
                         [](const TMesspunkt& punkt, int32_t t) { return punkt.t < t; });
    if (danach == punkte.begin()) {
        return std::nullopt;
    }
    const TMesspunkt& punkt = *std::prev(danach);
    const QPointF ganz(punkt.PixelX, punkt.PixelY);
    return Bahnpunkt{punkt.t, Feinpixel(punkt, SubpixelLesen(projekt.Zusatzdaten)).value_or(ganz)};
}

} // namespace

Verfolgungsablauf::Verfolgungsablauf(Projektsteuerung& steuerung, Videoquelle& video,
                                     QObject* eltern)
    : QObject(eltern), steuerung_(steuerung), video_(video) {
    // Ein Bild je Takt: dazwischen kommt die Ereignisschleife zum Zug, "Abbrechen" wirkt sofort.
    takt_.setInterval(0);
    connect(&takt_, &QTimer::timeout, this, &Verfolgungsablauf::Schritt);
}

Verfolgungsablauf::~Verfolgungsablauf() = default;

void Verfolgungsablauf::ZustandSetzen(Zustand zustand) {
    zustand_ = zustand;
    emit ZustandGeaendert();
}

void Verfolgungsablauf::Bereitmachen() {
    if (zustand_ == Zustand::Aus)
        ZustandSetzen(Zustand::WartetAufKoerper);
}

std::vector<QPointF> Verfolgungsablauf::Orte() const {
    std::vector<QPointF> orte;
    orte.reserve(punkte_.size());
    for (const Laufpunkt& p : punkte_)
        orte.push_back(p.Ort);
    return orte;
}

void Verfolgungsablauf::Aufnehmen(const Verfolgungsschritt& schritt, bool verfolgt) {
    punkte_.push_back({schritt.Bildzeit, schritt.treffer.Ort, verfolgt});
    vorlagenfeld_ = schritt.treffer.Vorlagenfeld;
    suchfeld_ = schritt.treffer.Suchfeld;
}

bool Verfolgungsablauf::Klick(QPoint punkt) {
    if (zustand_ == Zustand::WartetAufKoerper) {
        video_.VideoPausieren();
        const TProjektEinstellungen& e = steuerung_.Daten().Einstellungen;
        Verfolgungsauftrag auftrag;
        auftrag.Start = video_.VideoPositionLesen();
        auftrag.Punkt = punkt;
        // Wie beim Klicken von Hand: weiter um die Schrittweite.
        auftrag.Schritt = std::max<int32_t>(1, e.Schrittweite);
        // Wer den Körper eben noch von Hand angeklickt hat, verrät damit, wohin er fliegt.
        auftrag.Vorher = PunktDavor(steuerung_.Daten(), video_.AngezeigteBildzeit());
        lauf_.emplace(video_, auftrag);
        punkte_.clear();
        Aufnehmen(lauf_->Anfang(), false);
    } else if (zustand_ == Zustand::WartetAufKorrektur) {
        Aufnehmen(lauf_->Korrigieren(punkt), false);
    } else {
        return zustand_ != Zustand::Aus;
    }
    ZustandSetzen(Zustand::Laeuft);
    emit Weitergegangen(lauf_->Position());
    takt_.start();
    return true;
}

void Verfolgungsablauf::Schritt() {
    if (zustand_ != Zustand::Laeuft) {
        takt_.stop();
        return;
    }
    std::optional<Verfolgungsschritt> schritt;
    try {
        schritt = lauf_->Weiter();
    } catch (const std::exception& e) {
        // Ein Bild, das sich nicht lesen lässt, beendet den Lauf wie das Ende des Videos; die
        // gefundenen Punkte bleiben, und der Benutzer erfährt, warum er endete.
        const auto* fehler = dynamic_cast<const Fehler*>(&e);
        const QString text = fehler ? fehler->text() : QString::fromLocal8Bit(e.what());
        Beenden();
        emit Fehlgeschlagen(text);
        return;
    }
    if (!schritt) {
        Beenden();
        return;
    }
    switch (schritt->treffer.befund) {
    case Befund::Gefunden:
        Aufnehmen(*schritt, true);
        emit Weitergegangen(lauf_->Position());
        break;
    case Befund::Unsicher:
        takt_.stop();
        vorlagenfeld_ = schritt->treffer.Vorlagenfeld;
        suchfeld_ = schritt->treffer.Suchfeld;
        ZustandSetzen(Zustand::WartetAufKorrektur);
        emit Weitergegangen(lauf_->Position());
        emit Unsicher();
        break;
    case Befund::BildVerlassen:
        Beenden();
        break;
    }
}

void Verfolgungsablauf::Abbrechen() {
    if (zustand_ != Zustand::Aus)
        Beenden();
}

void Verfolgungsablauf::Verwerfen() {
    if (zustand_ != Zustand::Aus)
        Anhalten();
}

std::vector<Laufpunkt> Verfolgungsablauf::Anhalten() {
    takt_.stop();
    std::vector<Laufpunkt> punkte = std::move(punkte_);
    punkte_.clear();
    lauf_.reset();
    vorlagenfeld_ = suchfeld_ = QRect();
    ZustandSetzen(Zustand::Aus);
    return punkte;
}

// Die Videozeit bleibt auf dem letzten Punkt des Laufs, damit man von dort von Hand weitermacht.
void Verfolgungsablauf::Beenden() {
    const std::vector<Laufpunkt> punkte = Anhalten();
    if (!punkte.empty())
        steuerung_.LaufUebernehmen(punkte, punkte.back().t, video_.Zeiten());
}

} // namespace kinovark
