/*
 * Starts kinovark-cli as a child process and returns its exit code and both output streams, so
 * that tests see what a user on a shell sees.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace kinovark {

// Ein Lauf von kinovark-cli, ohne eigene Angabe unter deutschen Einstellungen: Rückgabewert und
// beide Ausgaben.
struct Lauf {
    int status;
    QString ausgabe;
    QString fehler;
};

inline Lauf Cli(const QStringList& argumente,
                QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment()) {
    QProcess prozess;
    // An LC_ALL that is already present wins, whether it comes from the caller or the system.
    if (!umgebung.contains("LC_ALL")) {
        umgebung.insert("LC_ALL", "de_DE.UTF-8");
        umgebung.insert("LANG", "de_DE.UTF-8");
    }
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(KINOVARK_CLI), argumente);
    EXPECT_TRUE(prozess.waitForFinished(60000));
    return {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardOutput()),
            QString::fromUtf8(prozess.readAllStandardError())};
}

} // namespace kinovark
