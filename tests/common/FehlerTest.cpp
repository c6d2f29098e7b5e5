/*
 * Checks that a Fehler whose message is built with MitPlatzhalter returns the same full text from
 * text() and from what(), umlauts included.
 */
#include "common/Fehler.h"

#include <gtest/gtest.h>

using namespace kinovark;

TEST(Fehler, TraegtDenDeutschenTextMitEingesetztemWert) {
    const Fehler f(MitPlatzhalter(QStringLiteral("Datei %s kann nicht geöffnet werden"),
                                  QStringLiteral("/tmp/ä.Kinovark")));
    EXPECT_EQ(f.text(), QStringLiteral("Datei /tmp/ä.Kinovark kann nicht geöffnet werden"));
    EXPECT_STREQ(f.what(), "Datei /tmp/ä.Kinovark kann nicht geöffnet werden");
}
