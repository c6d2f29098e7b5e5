#pragma once

#include <array>
#include <ffms.h>

namespace kinovark {

// Nimmt die Fehlermeldung eines FFMS2-Aufrufs auf.
class FfmsFehler {
public:
    FfmsFehler();
    FfmsFehler(const FfmsFehler&) = delete;
    FfmsFehler& operator=(const FfmsFehler&) = delete;

    FFMS_ErrorInfo* operator&() { return &info_; }
    // Wirft kinovark::Fehler mit dem Text der Bibliothek, gefolgt von " ($<Code>)."; der Code
    // ist hexadezimal, das obere Byte sagt, wo der Fehler entstand, das untere, was ihn auslöste.
    [[noreturn]] void Werfen() const;

private:
    std::array<char, 1024> text_{};
    FFMS_ErrorInfo info_{};
};

} // namespace kinovark
