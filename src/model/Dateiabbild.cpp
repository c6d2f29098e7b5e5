#include "model/Dateiabbild.h"

#include "common/Windows1252.h"

#include <algorithm>

namespace kinovark {

// Vorab genullt: Lücken hinter Texten brauchen dann kein eigenes Schreiben.
Schreiber::Schreiber(qsizetype groesse) : bytes_(groesse, '\0') {}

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

void Leser::Text(QString& text, int platz) {
    const auto laenge = static_cast<unsigned char>(*Nimm(1));
    const char* feld = Nimm(platz - 1);
    if (laenge > platz - 1) {
        throw TextZuLang{laenge, platz - 1};
    }
    text = laenge == 0 ? QString() : AusWindows1252(std::string_view(feld, laenge));
}

} // namespace kinovark
