#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace kinovark {

inline QByteArray Dateiinhalt(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

inline void LegeDateiAn(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(inhalt);
}

// Startet ein fremdes Werkzeug (unzip, pdftotext, ...) und liefert seine Standardausgabe;
// der Test scheitert, wenn es fehlt oder mit einem Fehler endet.
inline QByteArray Werkzeugausgabe(const QString& werkzeug, const QStringList& argumente) {
    const QString programm = QStandardPaths::findExecutable(werkzeug);
    EXPECT_FALSE(programm.isEmpty()) << werkzeug.toStdString() << " fehlt (scripts/pakete.txt)";
    QProcess prozess;
    prozess.start(programm, argumente);
    EXPECT_TRUE(prozess.waitForFinished(60000));
    EXPECT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    return prozess.readAllStandardOutput();
}

} // namespace kinovark
