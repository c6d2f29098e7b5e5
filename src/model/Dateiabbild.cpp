#include "model/Dateiabbild.h"

#include "common/Windows1252.h"

#include <algorithm>

namespace kinovark {

// Vorab genullt: Lücken hinter Texten brauchen dann kein eigenes Schreiben.
Schreiber::Schreiber(qsizetype groesse) : bytes_(groesse, '\0') {}

void Schreiber::Anhaengen(const void* daten, size_t groesse) {
    const auto anzahl = static_cast<qsizetype>(groesse);
    if (position_ + anzahl > bytes_.size()) {
        bytes_.resize(position_ + anzahl);
    }
    std::memcpy(bytes_.data() + position_, daten, groesse);
    position_ += anzahl;
}

void Schreiber::Text(const QString& text, int platz) {
    const QByteArray zeichen = NachWindows1252(text).left(platz - 1);
    Zahl(static_cast<uint8_t>(zeichen.size()));
    Anhaengen(zeichen.constData(), static_cast<size_t>(zeichen.size()));
    // Der Rest des Feldes bleibt mit Nullen gefüllt; kein Leser wertet ihn aus.
    position_ += platz - 1 - zeichen.size();
    if (position_ > bytes_.size()) {
        bytes_.resize(position_, '\0');
    }
}

const char* Leser::Nimm(qsizetype anzahl) {
    if (anzahl > Rest()) {
        throw ZuKurz{};
    }
    const char* anfang = bytes_.data() + position_;
    position_ += anzahl;
    return anfang;
}

void Leser::Text(QString& text, int platz) {
    const auto laenge = static_cast<unsigned char>(*Nimm(1));
    const char* feld = Nimm(platz - 1);
    if (laenge > platz - 1) {
        throw TextZuLang{laenge, platz - 1};
    }
    text = laenge == 0 ? QString() : AusWindows1252(std::string_view(feld, laenge));
}

} // namespace kinovark
