/*
 * Lends FFMS2 a fixed text buffer for its error message and turns the filled-in result into a
 * thrown Fehler.
 */
#include "video/FfmsFehler.h"

#include "common/Fehler.h"

namespace kinovark {

FfmsFehler::FfmsFehler() {
    // The pointer leads into this very object, which is why it must not be copied.
    info_.Buffer = text_.data();
    info_.BufferSize = int(text_.size());
}

void FfmsFehler::Werfen() const {
    // Type 1 with subtype 2 gives 0x102, shown as "($102)".
    const int code = (info_.ErrorType << 8) | info_.SubType;
    throw Fehler(QString::fromUtf8(text_.data()) + QStringLiteral(" ($") +
                 QString::number(code, 16).toUpper() + QStringLiteral(")."));
}

} // namespace kinovark
