/*
 * Pins the conversion between QString and Windows-1252 bytes in both directions.
 */
#include "common/Windows1252.h"

#include <gtest/gtest.h>

using namespace kinovark;

TEST(Windows1252, UmlauteEuroUndHochZwei) {
    const QString text = QStringLiteral("Größe € m/s²");
    const QByteArray bytes = NachWindows1252(text);
    // The literal is split because \xDF would otherwise swallow the following e as a hex digit.
    EXPECT_EQ(bytes, QByteArray("Gr\xF6\xDF"
                                "e \x80 m/s\xB2"));
    EXPECT_EQ(AusWindows1252(std::string_view(bytes.constData(), bytes.size())), text);
}

TEST(Windows1252, FremdeZeichenWerdenFragezeichen) {
    // U+1F600 takes two UTF-16 units in the QString but must give one question mark.
    EXPECT_EQ(NachWindows1252(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
}

TEST(Windows1252, JedesByteKommtUnveraendertZurueck) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b) {
        alle += static_cast<char>(b);
    }
    EXPECT_EQ(NachWindows1252(AusWindows1252(std::string_view(alle.constData(), alle.size()))),
              alle);
}
