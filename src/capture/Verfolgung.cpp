/*
 * Moves a video source from frame to frame and hands each new picture to the tracker. Two times
 * run side by side: the position asked of the source, which grows by the step width, and the time
 * of the frame shown there, which the tracker uses for its velocity. The constructor takes the
 * template at the start; after that, steps and corrections by hand may alternate.
 */
#include "capture/Verfolgung.h"

#include "common/Fehler.h"
#include "video/Videoquelle.h"

#include <algorithm>

namespace kinovark {

namespace {

// The finding keeps its default, found, and the search field stays empty, since nothing was
// searched.
Verfolgungsschritt Angeklickt(int32_t bildzeit, QPointF punkt, const QRect& vorlagenfeld) {
    Verfolgungsschritt schritt;
    schritt.Bildzeit = bildzeit;
    schritt.treffer.Ort = punkt;
    schritt.treffer.Sicherheit = 1.0;
    schritt.treffer.Vorlagenfeld = vorlagenfeld;
    return schritt;
}

} // namespace

Verfolgung::Verfolgung(Videoquelle& quelle, const Verfolgungsauftrag& auftrag)
    : quelle_(quelle), auftrag_(auftrag) {
    VorgabenPruefen(auftrag.Vorgaben);
    const int32_t dauer = quelle_.VideoDauerLesen();
    if (auftrag.Start < 0 || auftrag.Start > dauer) {
        throw Fehler(QStringLiteral("Der Start bei %1 ms liegt nicht im Video (0 bis %2 ms).")
                         .arg(auftrag.Start)
                         .arg(dauer));
    }
    if (auftrag.Schritt < 0) {
        throw Fehler(QStringLiteral("Die Schrittweite darf nicht negativ sein."));
    }
    position_ = auftrag.Start;
    quelle_.VideoPositionSetzen(position_);
    bildzeit_ = quelle_.AngezeigteBildzeit();
    // bildzeit_ must be set by now: it dates the first point, and KurzDavor measures from it.
    verfolger_.emplace(Bild(), auftrag.Punkt, bildzeit_, auftrag.Vorgaben, KurzDavor());
    anfang_ = Angeklickt(bildzeit_, auftrag.Punkt, verfolger_->Vorlagenfeld(auftrag.Punkt));
}

Verfolgung::~Verfolgung() = default;

QImage Verfolgung::Bild() const {
    QImage bild;
    if (!quelle_.VideoBildHolen(bild)) {
        throw Fehler(
            QStringLiteral("Das Bild bei %1 ms kann nicht gelesen werden.").arg(position_));
    }
    return bild;
}

// Ein Punkt von Hand gibt die erste Vorhersage nur, wenn er höchstens zwei Schritte des Laufs
// vor dem Startbild liegt: was länger zurückliegt, sagt über die Geschwindigkeit jetzt wenig.
std::optional<Bahnpunkt> Verfolgung::KurzDavor() const {
    const std::optional<Bahnpunkt>& vorher = auftrag_.Vorher;
    const int32_t folgende = quelle_.FolgendeBildzeit();
    // The longer of step width and frame gap counts: with a step of 1 ms and frames 40 ms apart, a
    // point up to 80 ms back still serves.
    const int32_t schritt = std::max(auftrag_.Schritt, folgende < 0 ? 0 : folgende - bildzeit_);
    if (!vorher || vorher->Zeit >= bildzeit_ || bildzeit_ - vorher->Zeit > 2 * schritt) {
        return std::nullopt;
    }
    return vorher;
}

std::optional<Verfolgungsschritt> Verfolgung::Weiter() {
    const int32_t grenze = auftrag_.Bis < 0 ? quelle_.VideoDauerLesen()
                                            : std::min(auftrag_.Bis, quelle_.VideoDauerLesen());
    for (;;) {
        // Added in 64 bits, so the sum cannot overflow before it is compared with the limit.
        int64_t naechste = int64_t{position_} + auftrag_.Schritt;
        if (auftrag_.Schritt == 0) {
            naechste = quelle_.FolgendeBildzeit();
            if (naechste < 0) {
                return std::nullopt;
            }
        }
        if (naechste > grenze) {
            return std::nullopt;
        }
        position_ = int32_t(naechste);
        quelle_.VideoPositionSetzen(position_);
        const int32_t bildzeit = quelle_.AngezeigteBildzeit();
        // With a step of 10 ms, positions 10 and 20 may still show the frame of 0; position_ keeps
        // growing until the frame changes or the limit is passed.
        if (bildzeit == bildzeit_) {
            continue;
        }
        bildzeit_ = bildzeit;
        return Verfolgungsschritt{bildzeit_, verfolger_->Suche(Bild(), bildzeit_)};
    }
}

Verfolgungsschritt Verfolgung::Korrigieren(QPointF punkt) {
    // Puts the source back on the frame bildzeit_ belongs to, in case it was moved since. A point
    // too near the edge throws before the tracker changes, so another click can follow.
    quelle_.VideoPositionSetzen(position_);
    verfolger_->Korrigieren(Bild(), punkt, bildzeit_);
    return Angeklickt(bildzeit_, punkt, verfolger_->Vorlagenfeld(punkt));
}

} // namespace kinovark
