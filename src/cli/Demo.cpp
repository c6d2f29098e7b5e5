/*
 * Produces a demonstration folder holding a rendered throw video and a project file that measures
 * it. Both are derived from the wurfszene functions, so the calibration, the clicked points and
 * the drawn ball agree without any measuring. BefehlDemo creates the folder, then the video, then
 * the project that points to that video. A Fehler thrown on the way becomes a message and exit
 * code 1.
 */
#include "capture/Kalibrierung.h"
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Wurfszene.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "video/Videoschreiber.h"

#include <QDir>

namespace kinovark {

namespace {
const QString Videoname = QStringLiteral("Wurf.avi");
const QString Projektname = QStringLiteral("Wurf.Kinovark");

void VideoSchreiben(const QString& pfad) {
    Videoschreiber schreiber(
        pfad, {.groesse = wurfszene::Groesse, .bilderProSekunde = wurfszene::BilderProSekunde});
    for (int nummer = 0; nummer < wurfszene::Bilder; ++nummer)
        schreiber.BildAnhaengen(wurfszene::Zeichne(wurfszene::Bildzeit(nummer)));
    schreiber.Abschliessen();
}

// Kalibriert wie ein Benutzer: Bezugslinie auf dem Maßstab (1 m), Ursprung am Abwurfpunkt,
// t = 0 beim Abwurf; dann ein Klick auf den Ball in jedem Bild seines Fluges.
Projektdaten Wurfprojekt(const QString& videopfad) {
    using namespace wurfszene;
    Projektdaten projekt;
    projekt.Video.VideoDatei = videopfad;
    // Frames are numbered from 0 to Bilder - 1, so the time of number Bilder is the end of the
    // last frame and thus the duration.
    projekt.Video.VideoDauer = Bildzeit(Bilder);
    projekt.Video.BilderProSekunde = BilderProSekunde;
    TProjektEinstellungen& e = projekt.Einstellungen;
    const QLineF massstab = Massstab();
    e.BezugX1 = Runden(massstab.x1());
    e.BezugY1 = Runden(massstab.y1());
    e.BezugX2 = Runden(massstab.x2());
    e.BezugY2 = Runden(massstab.y2());
    BezugslaengeUebernehmen(e, QStringLiteral("1"), 0);
    e.UrsprungX = Runden(Abwurfpunkt.x());
    e.UrsprungY = Runden(Abwurfpunkt.y());
    ZeitnullpunktSetzen(e, Abwurfzeit);

    // Walks the same frame numbers as VideoSchreiben, so a point's time belongs to the frame
    // showing the ball there. Frames before or after the flight get no point.
    for (int nummer = 0; nummer < Bilder; ++nummer) {
        const int32_t t = Bildzeit(nummer);
        if (Fliegt(t)) {
            const QPointF ball = Ballmitte(t);
            MesspunktSetzen(projekt, Runden(ball.x()), Runden(ball.y()), t);
        }
    }
    projekt = Durchgerechnet(std::move(projekt));

    // Im Diagramm y über t, mit der Wurfparabel als Trendkurve.
    TDiagrammEinstellungen& d = projekt.Diagramm;
    d.Abszisse = 0;
    d.Ordinate = 2;
    d.Trendkurve = 2;
    // With origin and time zero at the release, the height is Vy·t - G/2·t², so the curve needs no
    // constant term.
    d.QuadratischA = float(-G / 2.0);
    d.QuadratischB = float(Vy);
    return projekt;
}
} // namespace

int BefehlDemo(const QStringList& argumente) {
    if (argumente.size() != 1) {
        FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli demo ORDNER\n"));
        return 1;
    }
    try {
        QDir ordner(argumente.first());
        // mkpath on "." creates the folder itself with missing parents and also succeeds if it
        // already exists.
        if (!ordner.mkpath(QStringLiteral(".")))
            throw Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"),
                                        ordner.path()));
        // The project stores the absolute path, so the video reference does not depend on the
        // working directory of this call.
        const QString video = QFileInfo(ordner.filePath(Videoname)).absoluteFilePath();
        VideoSchreiben(video);
        ProjektdateiSchreiben(Wurfprojekt(video), ordner.filePath(Projektname));
    } catch (const Fehler& f) {
        FehlerAusgeben(f.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
