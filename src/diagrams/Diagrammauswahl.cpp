/*
 * Turns a hit in the diagram or a chosen index into the project's selection, and an index back
 * into a pixel position. The selection is changed by copying it, altering fields and handing it
 * back through AuswahlSetzen, so the other fields keep their values. Pixel positions hold only for
 * the scaling they were computed with.
 */
#include "diagrams/Diagrammauswahl.h"

#include "diagrams/Diagrammgroessen.h"
#include "model/Koerper.h"

namespace kinovark {

void PunktWaehlen(Projektsteuerung& steuerung, int32_t index, std::optional<QPoint> lage) {
    const auto& punkte = steuerung.Daten().Messpunkte;
    if (index < 0 || size_t(index) >= punkte.size())
        return;
    TMesspunktauswahl auswahl = steuerung.Auswahl();
    auswahl.AusgewaehlterMesspunkt = index;
    // Without lage the old pixel position stays in the copy, but the cleared flag keeps it from
    // being drawn.
    auswahl.MesspunktHervorgehoben = lage.has_value();
    if (lage) {
        auswahl.HervorhebungX = lage->x();
        auswahl.HervorhebungY = lage->y();
    }
    steuerung.Gemeinsam([&] {
        steuerung.AuswahlSetzen(auswahl);
        steuerung.VideozeitSetzen(punkte[size_t(index)].t);
        steuerung.MarkierungSetzen(true, index);
    });
}

void HervorhebungAus(Projektsteuerung& steuerung) {
    TMesspunktauswahl auswahl = steuerung.Auswahl();
    auswahl.MesspunktHervorgehoben = false;
    steuerung.AuswahlSetzen(auswahl);
}

void AuswahlAufheben(Projektsteuerung& steuerung) {
    TMesspunktauswahl auswahl = steuerung.Auswahl();
    // -1 stands for no point; video time and marking are not touched here.
    auswahl.AusgewaehlterMesspunkt = -1;
    auswahl.MesspunktHervorgehoben = false;
    steuerung.AuswahlSetzen(auswahl);
}

std::optional<QPoint> DiagrammLage(const Projektdaten& projekt, Achsen achsen,
                                   const DiagrammSkalierung& s, QSize bild, int32_t index) {
    const int groessen = int(Achsengroessen(projekt).size());
    if (achsen.Abszisse < 0 || achsen.Abszisse >= groessen || achsen.Ordinate < 0 ||
        achsen.Ordinate >= groessen || index < 0 || size_t(index) >= projekt.Messpunkte.size())
        return std::nullopt;
    // This relies on Diagrammwerte giving one value per measured point, since index was checked
    // against Messpunkte only.
    const float u = Diagrammwerte(projekt, achsen.Abszisse)[size_t(index)];
    const float w = Diagrammwerte(projekt, achsen.Ordinate)[size_t(index)];
    if (u == KeinWertF || w == KeinWertF)
        return std::nullopt;
    return QPoint(DatenZuPixelX(s, bild.width(), u), DatenZuPixelY(s, bild.height(), w));
}

std::optional<Treffer> TreffenInAllenKoerpern(Projektsteuerung& steuerung, Achsen achsen,
                                              const DiagrammSkalierung& s, QSize bild, QPoint maus,
                                              float toleranz) {
    const Projektdaten& projekt = steuerung.Daten();
    // The selected body has priority, even if a point of another body lies closer to the mouse.
    if (auto treffer = PunktTreffen(projekt, achsen, s, bild, maus, toleranz))
        return treffer;
    if (!projekt.AlleKoerperZeigen)
        return std::nullopt;
    for (int k : WeitereKoerper(projekt)) {
        if (auto treffer = PunktTreffen(MitKoerper(projekt, k), achsen, s, bild, maus, toleranz)) {
            // The hit's index counts within body k, so that body has to be selected before the
            // caller uses the index.
            steuerung.KoerperWaehlen(k);
            return treffer;
        }
    }
    return std::nullopt;
}

} // namespace kinovark
