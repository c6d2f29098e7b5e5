/*
 * Converts the arrow options to and from one tagged supplementary block: a version byte, three
 * switch bytes and two scales. Reading answers a missing or unusable block with the defaults,
 * which is why writing can leave default options unstored.
 */
#include "model/Pfeiloptionen.h"

#include "model/Zusatzbloecke.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>

namespace kinovark {

namespace {

constexpr uint8_t kFassung = 1;

bool Gueltig(double massstab) {
    // The comparison alone would let infinity through; 0 is valid and selects the automatic scale.
    return std::isfinite(massstab) && massstab >= 0;
}

} // namespace

Pfeiloptionen PfeileLesen(const std::vector<TZusatzblock>& bloecke) {
    const std::optional<QByteArray> daten = ZusatzLesen(bloecke, kPfeilKennung);
    if (!daten)
        return {};
    QDataStream ein(*daten);
    BlockstromEinstellen(ein);
    uint8_t fassung = 0, v = 0, a = 0, komponenten = 0;
    Pfeiloptionen gelesen;
    ein >> fassung >> v >> a >> komponenten >> gelesen.MassstabV >> gelesen.MassstabA;
    // A block that is too short shows up in the stream status, so partly read values are dropped
    // as a whole.
    if (ein.status() != QDataStream::Ok || fassung != kFassung || !Gueltig(gelesen.MassstabV) ||
        !Gueltig(gelesen.MassstabA))
        return {};
    gelesen.Geschwindigkeit = v != 0;
    gelesen.Beschleunigung = a != 0;
    gelesen.Komponenten = komponenten != 0;
    return gelesen;
}

void PfeileSchreiben(std::vector<TZusatzblock>& bloecke, const Pfeiloptionen& pfeile) {
    if (pfeile == Pfeiloptionen{}) {
        ZusatzSchreiben(bloecke, kPfeilKennung, std::nullopt);
        return;
    }
    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    BlockstromEinstellen(aus);
    aus << kFassung << uint8_t(pfeile.Geschwindigkeit) << uint8_t(pfeile.Beschleunigung)
        << uint8_t(pfeile.Komponenten) << pfeile.MassstabV << pfeile.MassstabA;
    ZusatzSchreiben(bloecke, kPfeilKennung, daten);
}

} // namespace kinovark
