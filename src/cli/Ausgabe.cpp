#include "cli/Ausgabe.h"

#include <cstdio>

namespace kinovark {

namespace {

void Schreiben(std::FILE* ziel, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), ziel);
    std::fflush(ziel);
}

} // namespace

void Ausgeben(const QString& text) {
    Schreiben(stdout, text);
}

void FehlerAusgeben(const QString& text) {
    Schreiben(stderr, text);
}

} // namespace kinovark
