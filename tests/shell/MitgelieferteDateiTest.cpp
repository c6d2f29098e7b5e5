/*
 * Checks where a file shipped with the program is looked for: first next to the program, then in
 * the data folder share/kinovark beside bin. Each case builds a small installation tree in a
 * temporary folder and compares the path returned.
 */
#include "common/MitgelieferteDatei.h"

#include "support/Dateien.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kinovark {
namespace {

// Die Hilfe im Bauordner neben dem Programm und im installierten Baum /usr/bin mit
// /usr/share/kinovark, so wie ein entpacktes Paket ihn anlegt.
struct Lagefall {
    const char* beschreibung;
    bool daneben;
    bool installiert;
    // With "nirgends" this is the path next to the program although nothing lies there, so the
    // caller gets a path in that case too.
    const char* erwartet; // relativ zur Wurzel
};

TEST(MitgelieferteDatei, SuchtNebenDemProgrammDannImDatenordner) {
    const Lagefall faelle[] = {
        {"nur im Bauordner", true, false, "usr/bin/Kinovark-Hilfe.chm"},
        {"nur installiert", false, true, "usr/share/kinovark/Kinovark-Hilfe.chm"},
        {"beides", true, true, "usr/bin/Kinovark-Hilfe.chm"},
        {"nirgends", false, false, "usr/bin/Kinovark-Hilfe.chm"},
    };
    for (const Lagefall& fall : faelle) {
        // A new tree for each case, so that a file from the case before cannot be found.
        QTemporaryDir wurzel;
        ASSERT_TRUE(wurzel.isValid());
        const QDir baum(wurzel.path());
        // Both folders exist in each case; only the presence of the file decides.
        ASSERT_TRUE(baum.mkpath(QStringLiteral("usr/bin")));
        ASSERT_TRUE(baum.mkpath(QStringLiteral("usr/share/kinovark")));
        if (fall.daneben)
            LegeDateiAn(baum.filePath(QStringLiteral("usr/bin/Kinovark-Hilfe.chm")), "bau");
        if (fall.installiert)
            LegeDateiAn(baum.filePath(QStringLiteral("usr/share/kinovark/Kinovark-Hilfe.chm")),
                        "paket");
        EXPECT_EQ(MitgelieferteDatei(baum.filePath(QStringLiteral("usr/bin")),
                                     QStringLiteral("Kinovark-Hilfe.chm")),
                  baum.filePath(QString::fromLatin1(fall.erwartet)))
            << fall.beschreibung;
    }
}

} // namespace
} // namespace kinovark
