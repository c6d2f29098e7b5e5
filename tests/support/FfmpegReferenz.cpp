/*
 * Fetches reference values for a video from the separate programs ffmpeg and ffprobe, and compares
 * pictures with each other. Aufruf starts both tools and turns a failure into an exception, so
 * callers never work with half a result. Pictures travel through PNG files in a temporary folder,
 * times through the text output of ffprobe; both lists count from 0 in output order.
 * AehnlichstesBild uses Abweichung to find which reference picture a given one matches.
 */
#include "FfmpegReferenz.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace kinovark::ffmpegreferenz {
namespace {

QByteArray Aufruf(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    // waitForFinished also returns false if the program could not start. After a crash the exit
    // code means nothing, so the exit status is checked before it.
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit ||
        prozess.exitCode() != 0) {
        throw std::runtime_error((programm + QLatin1Char(' ') + argumente.join(QLatin1Char(' ')) +
                                  QStringLiteral(": ") +
                                  QString::fromUtf8(prozess.readAllStandardError()))
                                     .toStdString());
    }
    return prozess.readAllStandardOutput();
}

} // namespace

void Ffmpeg(const QStringList& argumente) {
    // -y overwrites without asking, since nobody is there to answer. With -v error the error
    // output holds only what belongs in the exception text.
    Aufruf(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + argumente);
}

std::vector<QImage> Bilder(const QString& video) {
    QTemporaryDir ordner;
    // passthrough: jedes decodierte Bild genau einmal, keines verdoppelt oder ausgelassen.
    Ffmpeg({"-i", video, "-fps_mode", "passthrough", ordner.filePath("%05d.png")});
    std::vector<QImage> bilder;
    // ffmpeg counts its files from 1, so 00001.png becomes entry 0. The first missing number ends
    // the list.
    for (int i = 1;; ++i) {
        const QString datei =
            ordner.filePath(QStringLiteral("%1.png").arg(i, 5, 10, QLatin1Char('0')));
        if (!QFile::exists(datei)) {
            return bilder;
        }
        bilder.push_back(QImage(datei).convertToFormat(QImage::Format_RGB32));
    }
}

std::vector<double> GenaueBildzeiten(const QString& video) {
    const QByteArray text = Aufruf(QStringLiteral("ffprobe"),
                                   {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                    "frame=best_effort_timestamp_time", "-of", "csv=p=0", video});
    std::vector<double> sekunden;
    for (const QByteArray& zeile : text.split('\n')) {
        // Hinter der Zeit kann ein Komma vor Angaben zu Seitendaten stehen.
        const QByteArray feld = zeile.split(',').front().trimmed();
        // The empty piece after the last line break is neither a number nor N/A and drops out
        // here.
        bool zahl = false;
        const double s = feld.toDouble(&zahl);
        if (zahl) {
            sekunden.push_back(s);
        } else if (feld == "N/A") {
            // Das letzte Bild, das erst beim Leeren des Decoders herauskommt, hat in AVI und
            // MPEG-Programmströmen keine Zeit: es folgt im Abstand der Bilder davor.
            const std::size_t n = sekunden.size();
            // Continues the last distance: after 2.32 and 2.36 s comes 2 * 2.36 - 2.32 = 2.40 s.
            // With fewer than two times before it the entry is 0.
            sekunden.push_back(n >= 2 ? 2 * sekunden[n - 1] - sekunden[n - 2] : 0.0);
        }
    }
    std::vector<double> zeiten;
    // Counts from the first picture, so a video starting at 0.5 s has its picture at 0.54 s at 40
    // ms. With an empty list the loop does not run and front() is not called.
    for (double s : sekunden) {
        zeiten.push_back((s - sekunden.front()) * 1000.0);
    }
    return zeiten;
}

std::vector<int32_t> Bildzeiten(const QString& video) {
    std::vector<int32_t> zeiten;
    for (double ms : GenaueBildzeiten(video)) {
        zeiten.push_back(int32_t(std::nearbyint(ms)));
    }
    return zeiten;
}

double Abweichung(const QImage& a, const QImage& b) {
    // 255 is the largest difference possible, so pictures of unequal size never count as similar.
    // Empty pictures end here too; below they would divide by zero.
    if (a.size() != b.size() || a.isNull()) {
        return 255;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(zeile));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(zeile));
        for (int i = 0; i < x.width(); ++i) {
            summe += std::abs(qRed(p[i]) - qRed(q[i])) + std::abs(qGreen(p[i]) - qGreen(q[i])) +
                     std::abs(qBlue(p[i]) - qBlue(q[i]));
        }
    }
    // The mean over three colour channels and all pixels lies between 0 and 255, whatever the
    // picture size.
    return summe / (3.0 * x.width() * x.height());
}

int AehnlichstesBild(const QImage& bild, const std::vector<QImage>& bilder) {
    int bestes = -1;
    double kleinste = 1e9;
    for (int i = 0; i < int(bilder.size()); ++i) {
        const double abweichung = Abweichung(bild, bilder[i]);
        // Among equally similar pictures the first wins. An empty list gives -1.
        if (abweichung < kleinste) {
            kleinste = abweichung;
            bestes = i;
        }
    }
    return bestes;
}

} // namespace kinovark::ffmpegreferenz
