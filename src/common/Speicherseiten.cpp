/*
 * Gives the kernel paging hints for a memory range through madvise, whose results are ignored
 * because the program works the same without them. Where the needed constants are not defined,
 * both functions do nothing.
 */
#include "common/Speicherseiten.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace kinovark {

void GrosseSeitenErbitten(const void* anfang, size_t groesse) {
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    constexpr uintptr_t kGrosseSeite = uintptr_t{2} << 20;
    const auto adresse = reinterpret_cast<uintptr_t>(anfang);
    // Rounds inwards so neighbouring memory is not affected: 5 MB to 11 MB becomes 6 MB to 10 MB.
    // A range without a whole large page gives von >= bis and is skipped.
    const uintptr_t von = (adresse + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    const uintptr_t bis = (adresse + groesse) & ~(kGrosseSeite - 1);
    if (von < bis) {
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
    }
    // Die Ränder davor und dahinter bleiben kleine Seiten; sie kommen mit einem Aufruf statt
    // mit einem Seitenfehler je Seite.
    const auto seite = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t erste = (adresse + seite - 1) & ~(seite - 1);
    const uintptr_t letzte = (adresse + groesse) & ~(seite - 1);
    if (erste < letzte) {
        // Must follow the large-page request, since populating creates the pages.
        madvise(reinterpret_cast<void*>(erste), letzte - erste, MADV_POPULATE_WRITE);
    }
#else
    static_cast<void>(anfang);
    static_cast<void>(groesse);
#endif
}

void SeitenVorabEinblenden(const void* anfang, size_t groesse) {
#ifdef MADV_POPULATE_READ
    const auto seite = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<uintptr_t>(anfang);
    // madvise needs a page-aligned start, so it is rounded down and the length grows by the same
    // amount.
    const uintptr_t von = adresse & ~(seite - 1);
    madvise(reinterpret_cast<void*>(von), adresse + groesse - von, MADV_POPULATE_READ);
#else
    static_cast<void>(anfang);
    static_cast<void>(groesse);
#endif
}

} // namespace kinovark
