/*
 * Sends text as UTF-8 to standard output or standard error and flushes after each call, so that
 * messages on both streams appear in the order they were written.
 */
#include "cli/Ausgabe.h"

#include <cstdio>

namespace kinovark {

namespace {

void Schreiben(std::FILE* ziel, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), ziel);
    std::fflush(ziel);
}

void Schreiben(std::FILE* ziel, const QString& text) {
    // Needs a name: the string_view below only points into this buffer.
    const QByteArray utf8 = text.toUtf8();
    Schreiben(ziel, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

} // namespace

void Ausgeben(const QString& text) {
    Schreiben(stdout, text);
}

void Ausgeben(std::string_view utf8) {
    Schreiben(stdout, utf8);
}

void FehlerAusgeben(const QString& text) {
    Schreiben(stderr, text);
}

} // namespace kinovark
