#include "common/Windows1252.h"

#include <array>

namespace kinovark {

namespace {

// 0x80 bis 0x9F weichen von Latin-1 ab; die fünf freien Stellen bleiben wie in Latin-1,
// damit jedes Byte beim Lesen und Schreiben dasselbe bleibt.
constexpr std::array<char16_t, 32> kBereich80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteFuer(char16_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        return static_cast<char>(zeichen);
    }
    for (size_t i = 0; i < kBereich80.size(); ++i) {
        if (kBereich80[i] == zeichen) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QByteArray NachWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Ein Ersatzpaar ist ein einziges Zeichen außerhalb der Codepage: ein '?' dafür.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        }
        bytes += ByteFuer(text[i].unicode());
    }
    return bytes;
}

QString AusWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char16_t zeichen = (byte >= 0x80 && byte < 0xA0) ? kBereich80[byte - 0x80] : byte;
        text[static_cast<qsizetype>(i)] = QChar(zeichen);
    }
    return text;
}

} // namespace kinovark
