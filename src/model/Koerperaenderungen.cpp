/*
 * Makes changes to the bodies undoable by exchanging whole snapshots. KoerperstandVon copies the
 * list, the selected body's points and tenths, the selection and both switches; redo and undo
 * write one of two such snapshots back and report the change.
 */
#include "model/Koerperaenderungen.h"

#include "model/Subpixel.h"

namespace kinovark {

Koerperstand KoerperstandVon(const Projektdaten& projekt) {
    return {
        projekt.Koerper,           projekt.Messpunkte,        SubpixelLesen(projekt.Zusatzdaten),
        projekt.GewaehlterKoerper, projekt.AlleKoerperJeBild, projekt.AlleKoerperZeigen};
}

void KoerperstandUebernehmen(Projektdaten& projekt, const Koerperstand& stand) {
    projekt.Koerper = stand.Koerper;
    projekt.Messpunkte = stand.Messpunkte;
    if (stand.Zehntel != SubpixelLesen(projekt.Zusatzdaten))
        SubpixelSchreiben(projekt.Zusatzdaten, stand.Zehntel);
    projekt.GewaehlterKoerper = stand.Gewaehlt;
    projekt.AlleKoerperJeBild = stand.JeBild;
    projekt.AlleKoerperZeigen = stand.Zeigen;
    // These positions are not in the snapshot and belong to a selected centre of mass; kept, they
    // would describe points that Messpunkte no longer holds.
    if (stand.Gewaehlt != kSchwerpunkt)
        projekt.Schwerpunktorte.clear();
}

KoerperAendern::KoerperAendern(Projektsteuerung& steuerung, const QString& text,
                               Koerperstand vorher, Koerperstand nachher)
    : Projektaenderung(steuerung, text), vorher_(std::move(vorher)), nachher_(std::move(nachher)) {}

void KoerperAendern::redo() {
    KoerperstandUebernehmen(Projekt(), nachher_);
    Auswahl() = {};
    Melden(Teil::Koerper | Teil::Punkte | Teil::Auswahl);
}

void KoerperAendern::undo() {
    KoerperstandUebernehmen(Projekt(), vorher_);
    Auswahl() = {};
    Melden(Teil::Koerper | Teil::Punkte | Teil::Auswahl);
}

} // namespace kinovark
