/*
 * Renders a time range of the project's video into a new MP4 with the overlays painted in.
 * VideoExportieren picks the frame indexes, then for each one seeks, decodes, paints through
 * ZeichneExportbild and passes the image to a Codierfaden. That class runs the encoder on its own
 * thread, linked to the caller by a bounded queue under one mutex. Anhaengen is called per frame
 * and Abschliessen once at the end; the result takes the target's name only after that.
 */
#include "video/Videoexport.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Koerper.h"
#include "model/Pfeiloptionen.h"
#include "video/Pfeile.h"
#include "video/Stroboskop.h"
#include "video/Ueberlagerungen.h"
#include "video/Videobildkomposition.h"
#include "video/Videoquelle.h"
#include "video/Videoschreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace kinovark {

namespace {

// Die Bildrate als Bruch: ganze Raten über 1, die der NTSC-Kameras (n · 1000/1001) über 1001.
std::pair<int, int> Bildratenbruch(double rate) {
    // The tolerance absorbs rounding in the given rate: 29.97 is no whole number, but 29.97 *
    // 1.001 = 29.99997 counts as 30 and gives 30000/1001. A rate such as 12.5 fits neither test
    // and becomes 12500/1000.
    if (std::abs(rate - std::round(rate)) < 1e-3)
        return {int(std::round(rate)), 1};
    const double ntsc = rate * 1001 / 1000;
    if (std::abs(ntsc - std::round(ntsc)) < 1e-3)
        return {int(std::round(ntsc)) * 1000, 1001};
    return {int(std::round(rate * 1000)), 1000};
}

std::vector<TMesspunkt> PunkteBis(const std::vector<TMesspunkt>& punkte, int32_t bildzeit) {
    // The points must be sorted by t. upper_bound keeps a point whose time equals the frame's:
    // with t = 0, 40, 80 and frame time 40, the points at 0 and 40 remain.
    const auto ende = std::upper_bound(punkte.begin(), punkte.end(), bildzeit,
                                       [](int32_t t, const TMesspunkt& p) { return t < p.t; });
    return {punkte.begin(), ende};
}

void Spurlinie(QPainter& maler, const std::vector<TMesspunkt>& punkte, const QColor& farbe) {
    if (punkte.size() < 2)
        return;
    QPolygon linie;
    for (const TMesspunkt& p : punkte)
        linie << QPoint(p.PixelX, p.PixelY);
    // Pen and smoothing are restored afterwards, so the discs drawn next do not inherit them.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(farbe, 2));
    maler.drawPolyline(linie);
    maler.restore();
}

// Oben rechts, wo die Achsen ihre Namen nicht haben.
void Zeitstempel(QPainter& maler, const TProjektEinstellungen& e, int32_t bildzeit, int breite) {
    // The font is set before measuring, because the text width decides where the right-aligned
    // text starts. For frame time 1240 and t0 = 200 the value is 1.04 s.
    maler.setFont(QFont(QStringLiteral("Arial"), 12));
    const QString text = QStringLiteral("t = ") + Festkomma((bildzeit - e.t0) / 1000.0L, 5, 3) +
                         QStringLiteral(" s");
    TextMitRand(maler, breite - 10 - maler.fontMetrics().horizontalAdvance(text), 6,
                Videofarben::Schwarz, Videofarben::Weiss, text);
}

// Codiert auf einem eigenen Faden, während der Aufrufer das nächste Bild holt und bemalt:
// Decodieren, Zeichnen und Codieren laufen so nebeneinander. Es warten höchstens zwei Bilder.
// Ein Fehler des Fadens kommt beim nächsten Anhängen oder beim Abschließen heraus.
class Codierfaden {
public:
    // Path and format are captured by value, since the thread may still use them after the
    // constructor's arguments are gone.
    Codierfaden(const QString& pfad, const Videoformat& format)
        : faden_([this, pfad, format] { Laufen(pfad, format); }) {}
    // Ohne Abschliessen (Fehler, Abbruch): die wartenden Bilder verfallen.
    ~Codierfaden() {
        // After Abschliessen the thread is already joined. Otherwise it must be joined here,
        // because destroying a joinable std::thread ends the program.
        if (faden_.joinable()) {
            Beenden(true);
            faden_.join();
        }
    }
    void Anhaengen(QImage bild) {
        std::unique_lock sperre(schutz_);
        // Also wakes on an error: the thread has then left its loop and takes no more images, so
        // waiting for space alone would never end.
        platz_.wait(sperre, [&] { return schlange_.size() < 2 || fehler_; });
        if (fehler_)
            std::rethrow_exception(fehler_);
        schlange_.push_back(std::move(bild));
        bereit_.notify_one();
    }
    void Abschliessen() {
        Beenden(false);
        // Joining waits until the queued images are encoded; after it no other thread can write
        // fehler_, so it is read without the lock.
        faden_.join();
        if (fehler_)
            std::rethrow_exception(fehler_);
    }

private:
    void Beenden(bool abbrechen) {
        const std::lock_guard sperre(schutz_);
        ende_ = true;
        abbrechen_ = abbrechen;
        if (abbrechen)
            schlange_.clear();
        bereit_.notify_one();
    }
    void Laufen(const QString& pfad, const Videoformat& format) {
        try {
            Videoschreiber schreiber(pfad, format);
            for (;;) {
                QImage bild;
                {
                    std::unique_lock sperre(schutz_);
                    bereit_.wait(sperre, [&] { return !schlange_.empty() || ende_; });
                    // An empty queue here means ende_ is set. Images still queued at a normal end
                    // are encoded first; an abort has cleared them.
                    if (schlange_.empty())
                        break;
                    bild = std::move(schlange_.front());
                    schlange_.pop_front();
                    platz_.notify_one();
                }
                // Encoding runs outside the lock, so the caller can queue the next image
                // meanwhile.
                schreiber.BildAnhaengen(bild);
            }
            if (!abbrechen_)
                schreiber.Abschliessen();
        } catch (...) {
            // An exception leaving a thread function would end the program, so it is kept for the
            // caller, who may be waiting for space.
            const std::lock_guard sperre(schutz_);
            fehler_ = std::current_exception();
            platz_.notify_all();
        }
    }

    std::mutex schutz_;
    std::condition_variable bereit_, platz_;
    std::deque<QImage> schlange_;
    bool ende_ = false, abbrechen_ = false;
    std::exception_ptr fehler_;
    std::thread faden_; // zuletzt: startet, wenn alles andere steht
};

} // namespace

void ZeichneExportbild(QImage& bild, const Projektdaten& projekt, const Videoexportauftrag& auftrag,
                       int32_t bildzeit) {
    QPainter maler(&bild);
    ZeichneAchsen(maler, projekt);
    const QColor farbe(QRgb(KoerperFarbe(projekt, projekt.GewaehlterKoerper)));
    if (auftrag.Spur) {
        const std::vector<TMesspunkt> bisher = PunkteBis(projekt.Messpunkte, bildzeit);
        Spurlinie(maler, bisher,
                  farbe == QColor(QRgb(kKoerperfarben[0])) ? Videofarben::Weiss : farbe);
        ZeichneMesspunkte(maler, bisher);
    } else if (projekt.Einstellungen.AlleMesspunkteZeigen) {
        ZeichneMesspunkte(maler, projekt.Messpunkte);
    }
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung) {
        Pfeiloptionen pfeile = PfeileLesen(projekt.Zusatzdaten);
        pfeile.Geschwindigkeit = auftrag.Geschwindigkeit;
        pfeile.Beschleunigung = auftrag.Beschleunigung;
        // With the setting cleared in a copy, PunkteMitPfeil picks only the point of this frame,
        // while the drawing still gets the full project.
        Projektdaten nurDasBild = projekt;
        nurDasBild.Einstellungen.AlleMesspunkteZeigen = 0;
        ZeichnePfeile(maler, projekt, pfeile, PunkteMitPfeil(nurDasBild, bildzeit), bild.width());
    }
    Zeitstempel(maler, projekt.Einstellungen, bildzeit, bild.width());
}

void VideoExportieren(const Projektdaten& projekt, const Videoexportauftrag& auftrag,
                      const QString& ausgabe, const Fortschritt& fortschritt) {
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung)
        PfeileMoeglichPruefen(projekt);
    if (QFileInfo(ausgabe).suffix().toLower() != QLatin1String("mp4"))
        throw Fehler(
            MitPlatzhalter(QStringLiteral("Ein Video wird als MP4 exportiert, nicht %s"), ausgabe));
    Videoquelle quelle(Videoquelle::StandardSpeicherbudget(), 0, Vorratseinstellung::Aus());
    ProjektvideoOeffnen(quelle, projekt);
    const Zeitachse& zeiten = quelle.Zeiten();
    std::vector<int> bilder;
    for (int i = 0; i < zeiten.Anzahl(); ++i) {
        const int32_t t = zeiten.Bildzeit(i);
        if ((!auftrag.Von || t >= *auftrag.Von) && (!auftrag.Bis || t <= *auftrag.Bis))
            bilder.push_back(i);
    }
    if (bilder.empty())
        throw Fehler(QStringLiteral("Zwischen den beiden Zeiten liegt kein Bild des Videos."));
    const auto [rate, nenner] = Bildratenbruch(quelle.Bildrate());
    Videoformat format;
    format.groesse = quelle.VideoGroesseLesen();
    format.bilderProSekunde = rate;
    format.bildrateNenner = nenner;
    format.encoder = QStringLiteral("libx264");
    // The integer division comes first: 30000 / 1001 gives 29, so the distance is 58 images, about
    // two seconds. The lower limit of 1 matters for rates below one image per second.
    format.schluesselabstand = std::max(1, rate / nenner * 2);
    format.faeden = 0;
    // Erst in eine Datei daneben: misslingt oder endet das Schreiben vorher, bleibt eine alte
    // Ausgabe unverändert.
    const QString vorlaeufig = ausgabe + QStringLiteral(".teil.mp4");
    try {
        // Declared inside the try, so an exception destroys it and joins the thread before the
        // handler deletes the partial file.
        Codierfaden schreiber(vorlaeufig, format);
        QImage bild;
        for (size_t n = 0; n < bilder.size(); ++n) {
            FortschrittMelden(fortschritt, double(n) / bilder.size());
            const int32_t t = zeiten.Bildzeit(bilder[n]);
            quelle.VideoPositionSetzen(t);
            if (!quelle.VideoBildHolen(bild))
                throw Fehler(MitPlatzhalter(QStringLiteral("Das Bild bei %s ms fehlt im Video."),
                                            QString::number(t)));
            bild = bild.convertToFormat(QImage::Format_RGB32);
            ZeichneExportbild(bild, projekt, auftrag, t);
            schreiber.Anhaengen(std::move(bild));
        }
        schreiber.Abschliessen();
    } catch (...) {
        QFile::remove(vorlaeufig);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the old output has to go first.
    QFile::remove(ausgabe);
    if (!QFile::rename(vorlaeufig, ausgabe)) {
        QFile::remove(vorlaeufig);
        throw Fehler(
            MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), ausgabe));
    }
}

} // namespace kinovark
