/*
 * Splits data of any length into numbered blocks of fixed size and joins them again.
 * ZusatzSchreiben gives each block the same total length, and ZusatzLesen uses it to tell whether
 * the set is complete and where the data end. Blocks are found by their identifier alone, so those
 * of several owners can share one list.
 */
#include "model/Zusatzbloecke.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace kinovark {

namespace {

constexpr size_t kKennungLaenge = 8;

bool HatKennung(const TZusatzblock& block, std::string_view kennung) {
    // The array starts zeroed and all 8 bytes are compared, so a short identifier does not match a
    // longer one that begins with it; characters after the eighth are ignored.
    std::array<char, kKennungLaenge> erwartet{};
    std::copy_n(kennung.begin(), std::min(kennung.size(), kKennungLaenge), erwartet.begin());
    return std::memcmp(block.data(), erwartet.data(), kKennungLaenge) == 0;
}

uint32_t LiesU32(const TZusatzblock& block, size_t stelle) {
    return uint32_t(block[stelle]) | uint32_t(block[stelle + 1]) << 8 |
           uint32_t(block[stelle + 2]) << 16 | uint32_t(block[stelle + 3]) << 24;
}

void SchreibU32(TZusatzblock& block, size_t stelle, uint32_t wert) {
    for (size_t i = 0; i < 4; ++i) {
        block[stelle + i] = uint8_t(wert >> (8 * i));
    }
}

} // namespace

std::optional<QByteArray> ZusatzLesen(const std::vector<TZusatzblock>& bloecke,
                                      std::string_view kennung) {
    // Sorted by number, so the blocks may stand in the list in any order.
    std::map<uint32_t, const TZusatzblock*> teile;
    std::optional<uint32_t> laenge;
    for (const auto& block : bloecke) {
        if (!HatKennung(block, kennung)) {
            continue;
        }
        const uint32_t nummer = LiesU32(block, 8);
        const uint32_t gesamt = LiesU32(block, 12);
        if ((laenge && *laenge != gesamt) || !teile.emplace(nummer, &block).second) {
            return std::nullopt;
        }
        laenge = gesamt;
    }
    if (!laenge) {
        return std::nullopt;
    }
    // Rounds up: with 240 bytes per block, 500 bytes need (500 + 239) / 240 = 3 blocks. Empty data
    // still need one.
    const size_t noetig =
        std::max<size_t>(1, (size_t(*laenge) + kZusatzNutzlast - 1) / kZusatzNutzlast);
    // The numbers are distinct, so if there are n of them and the largest is n - 1, they are
    // exactly 0 to n - 1 without a gap.
    if (teile.size() != noetig || teile.rbegin()->first != noetig - 1) {
        return std::nullopt;
    }
    QByteArray daten;
    daten.reserve(qsizetype(*laenge));
    for (const auto& [nummer, block] : teile) {
        // The last block gives only what is left, 20 of the 500 bytes, and its padding stays out
        // of the result.
        const size_t rest = size_t(*laenge) - size_t(daten.size());
        daten.append(reinterpret_cast<const char*>(block->data() + kZusatzKopf),
                     qsizetype(std::min(rest, kZusatzNutzlast)));
    }
    return daten;
}

void ZusatzSchreiben(std::vector<TZusatzblock>& bloecke, std::string_view kennung,
                     const std::optional<QByteArray>& nutzdaten) {
    // Old blocks go first, otherwise their numbers would clash with the new ones and reading would
    // fail.
    std::erase_if(bloecke, [&](const TZusatzblock& b) { return HatKennung(b, kennung); });
    if (!nutzdaten) {
        return;
    }
    const size_t laenge = size_t(nutzdaten->size());
    const size_t anzahl = std::max<size_t>(1, (laenge + kZusatzNutzlast - 1) / kZusatzNutzlast);
    for (size_t i = 0; i < anzahl; ++i) {
        // Zeroed, so the unused end of the last block holds no stray bytes.
        TZusatzblock block{};
        std::copy_n(kennung.begin(), std::min(kennung.size(), kKennungLaenge), block.begin());
        SchreibU32(block, 8, uint32_t(i));
        SchreibU32(block, 12, uint32_t(laenge));
        const size_t von = i * kZusatzNutzlast;
        const size_t stueck = std::min(kZusatzNutzlast, laenge - std::min(laenge, von));
        std::memcpy(block.data() + kZusatzKopf, nutzdaten->constData() + von, stueck);
        bloecke.push_back(block);
    }
}

// Must be called before the first value passes through the stream, when writing as well as when
// reading, since the settings affect only what follows.
void BlockstromEinstellen(QDataStream& strom) {
    strom.setVersion(QDataStream::Qt_6_0);
    strom.setByteOrder(QDataStream::LittleEndian);
    strom.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

} // namespace kinovark
