#include "common/Schriftersatz.h"

#include <QFont>
#include <QStringList>

namespace kinovark {

void SchriftartenZuordnen() {
    struct Ersatz {
        const char* schrift;
        QStringList familien;
    };
    // Liberation Sans hat die Laufweiten von Arial, Open Sans und Noto Sans sind humanistische
    // Schriften wie Segoe UI; DejaVu Sans steht als letzte Wahl überall bereit.
    const Ersatz ersatz[] = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Segoe UI", {"Open Sans", "Noto Sans", "DejaVu Sans"}},
        {"Tahoma", {"DejaVu Sans", "Noto Sans"}},
    };
    for (const auto& [schrift, familien] : ersatz)
        QFont::insertSubstitutions(QString::fromLatin1(schrift), familien);
}

} // namespace kinovark
