/*
 * Checks the font substitutions in Qt's table and, where possible, in the family actually
 * resolved.
 */
#include "common/Schriftersatz.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace kinovark {
namespace {

TEST(Schriftersatz, GestaltungsschriftenWerdenInstalliertenFamilienZugeordnet) {
    SchriftartenZuordnen();
    const struct {
        const char* schrift;
        const char* familie;
    } faelle[] = {
        {"Arial", "Liberation Sans"}, {"Segoe UI", "Open Sans"}, {"Tahoma", "DejaVu Sans"}};
    for (const auto& fall : faelle) {
        const QString familie = QString::fromLatin1(fall.familie);
        // Qt keeps substitutes in lower case, so Arial yields "liberation sans"; value(0) is empty
        // if none is registered.
        EXPECT_EQ(QFont::substitutes(QString::fromLatin1(fall.schrift)).value(0),
                  familie.toLower());
        // A family that is not installed cannot be resolved, so then only the table entry counts.
        if (QFontDatabase::hasFamily(familie)) {
            EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(fall.schrift))).family(), familie);
        }
    }
}

} // namespace
} // namespace kinovark
