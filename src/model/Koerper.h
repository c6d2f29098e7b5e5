#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <array>

namespace kinovark {

// Farben der Körper: kräftig genug für das Videobild und unterscheidbar auch im Druck und bei
// Farbsehschwäche. Der erste Körper behält die gewohnten Farben (weiße Scheiben auf dem Video,
// dunkelgraue Punkte im Diagramm).
inline constexpr std::array<uint32_t, 7> kKoerperfarben = {0x403F50, 0x0072B2, 0xD55E00, 0x009E73,
                                                           0xCC79A7, 0xE69F00, 0x56B4E9};
inline constexpr uint32_t kSchwerpunktfarbe = 0x000000;

// Ein neuer Körper mit der Nummer `nummer` (ab 1): "Körper N", Farbe der Reihe nach, ohne Masse.
TKoerper NeuerKoerper(int nummer);
// So viele Körper hat das Projekt (mindestens einen).
int KoerperAnzahl(const Projektdaten& projekt);
// Der Körper `index` (ab 0); ein Projekt ohne Körperliste hat den ersten mit den Vorgaben.
TKoerper KoerperBeschreibung(const Projektdaten& projekt, int index);
// Legt die Körperliste an, wenn es sie noch nicht gibt (ein Körper mit den Vorgaben).
void KoerperlisteAnlegen(Projektdaten& projekt);

// Die Punkte des Körpers `index`, ob gewählt oder nicht.
const std::vector<TMesspunkt>& PunkteDesKoerpers(const Projektdaten& projekt, int index);
// Die Zehntelpixel des Körpers `index`.
std::vector<Subpixelpunkt> ZehntelDesKoerpers(const Projektdaten& projekt, int index);

// Macht den Körper `index` (oder kSchwerpunkt) zum gewählten: seine Punkte und Zehntel kommen
// nach Messpunkte und in den Zusatzblock, die des bisherigen in seinen Eintrag. Ein ungültiger
// Index oder ein Schwerpunkt, den es nicht gibt, wirft Fehler.
void KoerperWaehlen(Projektdaten& projekt, int index);

// Den Schwerpunkt gibt es, wenn mindestens zwei Körper eine Masse haben und jeder eine.
bool SchwerpunktMoeglich(const Projektdaten& projekt);
// Berechnet die Punkte des gewählten Schwerpunkts neu: zu jeder Zeit, zu der jeder Körper einen
// Punkt hat, das mit den Massen gewichtete Mittel der Orte. Ist der Schwerpunkt nicht gewählt,
// geschieht nichts.
void SchwerpunktBilden(Projektdaten& projekt);
// Die Körper außer dem gewählten, dazu der Schwerpunkt, wenn es ihn gibt und er nicht gewählt
// ist: was "Alle Körper zeigen" neben dem gewählten zeigt.
std::vector<int> WeitereKoerper(const Projektdaten& projekt);
// Die Farbe des Körpers `index` (0xRRGGBB), beim Schwerpunkt seine eigene.
uint32_t KoerperFarbe(const Projektdaten& projekt, int index);
// Eine Kopie des Projekts mit dem Körper `index` gewählt und durchgerechnet (für Diagramme und
// Befehle, die einen anderen Körper zeigen als den gewählten).
Projektdaten MitKoerper(Projektdaten projekt, int index);

// Die Körper außer dem ersten stehen im Zusatzblock "KVKOERPR"; der erste bleibt die Punktliste
// der Projektdatei, so dass ein Leser, der den Block nicht kennt, ihn sieht. Einpacken wählt
// den ersten Körper und schreibt den Block (ohne Körperliste oder nur mit dem ersten Körper
// unverändert: kein Block); Auspacken liest ihn in die Körperliste und entfernt ihn.
inline constexpr char kKoerperKennung[] = "KVKOERPR";
void KoerperEinpacken(Projektdaten& projekt);
void KoerperAuspacken(Projektdaten& projekt);

} // namespace kinovark
