#include "common/Fehler.h"
#include "model/Projektdatei.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kinovark;

// Die Startdateien des Fuzzers, auch jede gefundene Absturzdatei, laufen hier bei jedem
// Testlauf durch den Leser: "gut_*" muss sich lesen und Byte für Byte wieder schreiben lassen,
// "kaputt_*" muss mit Fehler abgelehnt werden, alles andere darf nur nicht abstürzen.
TEST(Korpus, JedeDateiWirdGelesenOderSauberAbgelehnt) {
    const QDir korpus(QStringLiteral(KINOVARK_KORPUS));
    const QStringList namen = korpus.entryList(QDir::Files);
    ASSERT_GE(namen.size(), 10);
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        const QString pfad = korpus.filePath(name);
        Projektdaten projekt;
        bool gelesen = true;
        try {
            ProjektdateiLesen(projekt, pfad);
        } catch (const Fehler&) {
            gelesen = false;
        }
        if (name.startsWith("gut_")) {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            EXPECT_TRUE(gelesen);
            EXPECT_EQ(ProjektAlsBytes(projekt), datei.readAll());
        } else if (name.startsWith("kaputt_")) {
            EXPECT_FALSE(gelesen);
        }
    }
}
