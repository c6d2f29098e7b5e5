/*
 * Opens missing and damaged files with a Videoquelle and checks that each ends in a Fehler with a
 * readable text and leaves the source in a defined empty state. The helper functions produce the
 * contents in memory; the parameterised test writes them to a temporary file and opens it. The
 * last test covers the change from a playable video to a missing one.
 */
#include "Testvideos.h"
#include "common/Fehler.h"
#include "video/Videoquelle.h"

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace kinovark;

namespace {

// Returns nothing because ASSERT_TRUE requires a void function. The file is closed when datei goes
// out of scope, before the video is opened.
void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

QByteArray Zufallsbytes(int anzahl) {
    // The fixed seed yields the same bytes in each run, so a failure can be repeated.
    std::mt19937 zufall(99);
    QByteArray bytes(anzahl, '\0');
    for (char& b : bytes) {
        b = char(zufall());
    }
    return bytes;
}

// Eine Sekunde Stille als WAV: eine Datei ganz ohne Videospur.
QByteArray NurTon() {
    const quint32 rate = 8000, bytes = rate * 2;
    QByteArray wav;
    QDataStream aus(&wav, QIODevice::WriteOnly);
    aus.setByteOrder(QDataStream::LittleEndian);
    aus.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 of the 44 header bytes: 36 + 16,000 = 16,036.
    // writeRawData is used for the names because the stream operator would put a length in front.
    aus << quint32(36 + bytes);
    aus.writeRawData("WAVEfmt ", 8);
    aus << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    aus.writeRawData("data", 4);
    aus << bytes;
    return wav + QByteArray(int(bytes), '\0');
}

QByteArray ErsteHaelfte(const QString& pfad) {
    QFile datei(pfad);
    datei.open(QIODevice::ReadOnly);
    return datei.readAll().left(int(datei.size() / 2));
}

struct Fall {
    const char* name;
    std::function<QByteArray()> inhalt; // ohne Inhalt: die Datei fehlt
};

class UnspielbareDatei : public ::testing::TestWithParam<Fall> {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
};

TEST_P(UnspielbareDatei, MeldetTextUndCodeOhneAbsturz) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kaputt.mp4"));
    // An empty std::function counts as false, so in the case "Fehlt" no file is created at all.
    if (GetParam().inhalt) {
        Schreibe(pfad, GetParam().inhalt());
    }
    Videoquelle quelle;
    quelle.VideoAktivieren();
    try {
        quelle.VideoOeffnen(pfad);
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        // Text, a space, then a code in capital hexadecimal digits after a dollar sign, in
        // brackets and followed by a full stop.
        static const QRegularExpression form(QStringLiteral("^.+ \\(\\$[0-9A-F]+\\)\\.$"));
        EXPECT_TRUE(form.match(fehler.text()).hasMatch()) << fehler.text().toStdString();
    }
    EXPECT_TRUE(quelle.VideoAktiv());
    EXPECT_EQ(quelle.VideoDauerLesen(), 0);
    // QSize(0, 0) is not the same as a default QSize, which is (-1, -1).
    EXPECT_EQ(quelle.VideoGroesseLesen(), QSize(0, 0));
    QImage bild;
    EXPECT_FALSE(quelle.VideoBildHolen(bild));
}

INSTANTIATE_TEST_SUITE_P(
    Alle, UnspielbareDatei,
    ::testing::Values(
        Fall{"Fehlt", nullptr}, Fall{"Leer", [] { return QByteArray(); }},
        Fall{"Zufallsbytes", [] { return Zufallsbytes(64 * 1024); }}, Fall{"NurTon", NurTon},
        Fall{"Abgeschnitten",
             [] { return ErsteHaelfte(Testvideos::Hole(testvideo::Art::H264Mp4).pfad); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VideoquelleFehler, FehlerBeimOeffnenSchliesstDasVorigeVideo) {
    Videoquelle quelle;
    quelle.VideoOeffnen(Testvideos::Hole(testvideo::Art::Wmv2Wmv).pfad);
    EXPECT_THROW(quelle.VideoOeffnen(QStringLiteral("/gibt/es/nicht.avi")), Fehler);
    QImage bild;
    // No picture may come from the earlier video once opening the next has failed.
    EXPECT_FALSE(quelle.VideoBildHolen(bild));
}

} // namespace
