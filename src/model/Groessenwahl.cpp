/*
 * Maps between axis indexes and quantity names and stores which computed quantities are shown. An
 * index below nine is a fixed axis kept in the diagram settings; from nine up it points into the
 * list of computed quantities, and the choice is kept by name in a supplementary block. On
 * reading, the name takes precedence as long as that quantity exists, otherwise the fixed axis
 * applies. Values and units of computed quantities come from the quantity calculation.
 */
#include "model/Groessenwahl.h"

#include "common/Fehler.h"
#include "model/Groessen.h"
#include "model/Zusatzbloecke.h"

#include <QDataStream>
#include <QIODevice>

namespace kinovark {

namespace {

constexpr uint8_t kFassung = 1;

// The position is the axis value stored in the diagram settings, so reordering would change the
// meaning of saved projects.
const QStringList kFesteAchsennamen = {"t", "x", "y", "v", "vx", "vy", "a", "ax", "ay"};

// Die gespeicherte Achse ist stets eine feste; ein anderer Wert (aus einer beschädigten Datei)
// ist keine Wahl, auch wenn es eine berechnete Größe mit seinem Index gäbe.
int Achsenindex(const Projektdaten& projekt, const QString& berechnet, int32_t gespeichert) {
    if (!berechnet.isEmpty()) {
        // Looked up by name, so the choice survives when own quantities are added or reordered:
        // Epot is second in the list and gives 9 + 1 = 10. A deleted quantity falls through to the
        // stored axis.
        const qsizetype k =
            BerechneteGroessennamen(GroessenLesen(projekt.Zusatzdaten)).indexOf(berechnet);
        if (k >= 0)
            return kFesteAchsen + int(k);
    }
    return gespeichert >= 0 && gespeichert < kFesteAchsen ? gespeichert : -1;
}

} // namespace

Groessenwahl GroessenwahlLesen(const std::vector<TZusatzblock>& bloecke) {
    const std::optional<QByteArray> daten = ZusatzLesen(bloecke, kGroessenwahlKennung);
    if (!daten)
        return {};
    QDataStream ein(*daten);
    BlockstromEinstellen(ein);
    uint8_t fassung = 0;
    Groessenwahl wahl;
    // The order must match GroessenwahlSchreiben; a failed read or another version counts as no
    // choice at all.
    ein >> fassung >> wahl.Abszisse >> wahl.Ordinate >> wahl.Spalten;
    if (ein.status() != QDataStream::Ok || fassung != kFassung)
        return {};
    return wahl;
}

void GroessenwahlSchreiben(std::vector<TZusatzblock>& bloecke, const Groessenwahl& wahl) {
    if (wahl == Groessenwahl{}) {
        ZusatzSchreiben(bloecke, kGroessenwahlKennung, std::nullopt);
        return;
    }
    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    BlockstromEinstellen(aus);
    aus << kFassung << wahl.Abszisse << wahl.Ordinate << wahl.Spalten;
    ZusatzSchreiben(bloecke, kGroessenwahlKennung, daten);
}

QStringList Achsengroessen(const Projektdaten& projekt) {
    return kFesteAchsennamen + BerechneteGroessennamen(GroessenLesen(projekt.Zusatzdaten));
}

int AbszissenIndex(const Projektdaten& projekt) {
    return Achsenindex(projekt, GroessenwahlLesen(projekt.Zusatzdaten).Abszisse,
                       projekt.Diagramm.Abszisse);
}

int OrdinatenIndex(const Projektdaten& projekt) {
    return Achsenindex(projekt, GroessenwahlLesen(projekt.Zusatzdaten).Ordinate,
                       projekt.Diagramm.Ordinate);
}

int AchsenindexAusName(const Projektdaten& projekt, const QString& name) {
    const QStringList groessen = Achsengroessen(projekt);
    const qsizetype index = groessen.indexOf(name);
    if (index >= 0)
        return int(index);
    // Joins all names but the last with commas and adds the last after "oder".
    const QString liste = groessen.mid(0, groessen.size() - 1).join(QStringLiteral(", ")) +
                          QStringLiteral(" oder ") + groessen.last();
    throw Fehler(
        MitPlatzhalter(QStringLiteral("'%s' ist keine Diagrammgröße (%1)").arg(liste), name));
}

void AchseSetzen(TDiagrammEinstellungen& diagramm, Groessenwahl& wahl, const QStringList& groessen,
                 bool abszisse, int index) {
    // An index outside the list leaves both the diagram and the choice unchanged.
    if (index < 0 || index >= groessen.size())
        return;
    QString& berechnet = abszisse ? wahl.Abszisse : wahl.Ordinate;
    if (index >= kFesteAchsen) {
        berechnet = groessen[index];
        return;
    }
    // Without clearing the name, Achsenindex would go on preferring the computed quantity to the
    // fixed axis set here.
    berechnet.clear();
    (abszisse ? diagramm.Abszisse : diagramm.Ordinate) = index;
}

QStringList Zusatzspalten(const Projektdaten& projekt) {
    const QStringList gewaehlt = GroessenwahlLesen(projekt.Zusatzdaten).Spalten;
    QStringList spalten;
    // Runs over the existing quantities and not over the choice, which settles the order and drops
    // names that are gone.
    for (const QString& name : BerechneteGroessennamen(GroessenLesen(projekt.Zusatzdaten)))
        if (gewaehlt.contains(name))
            spalten << name;
    return spalten;
}

std::vector<std::vector<float>> BerechneteWerte(const Projektdaten& projekt,
                                                const QStringList& namen) {
    // Spares reading the settings and going through the points when no column is wanted.
    if (namen.isEmpty())
        return {};
    return GroessenWerte(projekt, MasseDesGewaehlten(projekt), GroessenLesen(projekt.Zusatzdaten),
                         namen);
}

std::vector<float> BerechneteWerte(const Projektdaten& projekt, int index) {
    const QStringList namen = Achsengroessen(projekt);
    // Fixed axes and invalid indexes get a column of missing values, as long as the list of
    // points, so callers can still index it by point.
    if (index < kFesteAchsen || index >= namen.size())
        return std::vector<float>(projekt.Messpunkte.size(), KeinWertF);
    return BerechneteWerte(projekt, QStringList{namen[index]}).front();
}

QString Achseneinheit(const Projektdaten& projekt, int index) {
    const QString& l = projekt.Einstellungen.Laengeneinheit;
    // The limits follow the order of the axis list: 0 is t, 1 and 2 are positions, 3 to 5
    // velocities, 6 to 8 accelerations.
    if (index == 0)
        return QStringLiteral("s");
    if (index <= 2)
        return l;
    if (index <= 5)
        return l + QStringLiteral("/s");
    if (index < kFesteAchsen)
        return l + QStringLiteral("/s²");
    const QStringList namen = Achsengroessen(projekt);
    return index < namen.size()
               ? Groesseneinheit(namen[index], l, GroessenLesen(projekt.Zusatzdaten))
               : QString();
}

} // namespace kinovark
