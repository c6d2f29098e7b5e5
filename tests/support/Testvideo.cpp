/*
 * Produces test videos from a fixed table of recipes. Schreibe looks up the recipe of a kind,
 * derives a time plan from it, lets SchreibeAlle draw and encode the frames, and fills the
 * returned Testvideo from that same plan, so the expected times are computed and not read back
 * from the file. Steps are the common time unit; they become milliseconds only for the
 * description.
 */
#include "Testvideo.h"

#include "video/Videoschreiber.h"

#include <QDir>
#include <array>
#include <cmath>
#include <stdexcept>

extern "C" {
#include <libavutil/log.h>
}

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace kinovark::testvideo {
namespace {

// The table fills this by position, so a new field belongs at the end with a default, like
// bildrateNenner, which only the Ntsc row sets.
struct Rezept {
    Art art;
    const char* name;
    const char* encoder;
    QSize codiert;
    int bilder;
    int bilderProSekunde; // 0: wechselnde Bilddauern
    int schluesselabstand;
    int bBilder;
    int drehung; // im Uhrzeigersinn, um das Bild aufrecht zu zeigen
    int bildrateNenner = 1;
};

constexpr QSize Klein{160, 120};

// The size is written out: with fewer than 14 rows the rest would be zero-filled entries with a
// null name, so change the count along with the rows.
const std::array<Rezept, 14> Rezepte{{
    {Art::Mpeg1Mpg, "mpeg1.mpg", "mpeg1video", Klein, 60, 25, 12, 2, 0},
    {Art::Mpeg1OhneB, "mpeg1ohneb.mpg", "mpeg1video", Klein, 60, 25, 12, 0, 0},
    {Art::Mpeg4Avi, "mpeg4.avi", "mpeg4", Klein, 60, 25, 12, 2, 0},
    {Art::Wmv2Wmv, "wmv2.wmv", "wmv2", Klein, 60, 25, 12, 0, 0},
    {Art::H264Mp4, "h264.mp4", "libx264", Klein, 100, 25, 250, 3, 0},
    {Art::Hochkant, "hochkant.mp4", "libx264", Klein, 50, 25, 250, 3, 90},
    {Art::Bildrate30, "bildrate30.mpg", "mpeg1video", Klein, 60, 30, 15, 2, 0},
    {Art::VariableBildrate, "variabel.mp4", "libx264", Klein, 60, 0, 250, 0, 0},
    {Art::FullHd, "fullhd.mp4", "libx264", {1920, 1080}, 500, 25, 250, 3, 0},
    {Art::Gross, "gross.mpg", "mpeg1video", {416, 512}, 10, 25, 12, 2, 0},
    {Art::HevcMp4Hochkant, "hevc.mp4", "libx265", Klein, 60, 30, 30, 3, 90},
    {Art::HevcMov60, "hevc60.mov", "libx265", Klein, 90, 60, 60, 3, 270},
    {Art::H264Mov60, "h264_60.mov", "libx264", Klein, 90, 60, 60, 3, 0},
    {Art::Ntsc, "ntsc.mp4", "libx264", Klein, 60, 30000, 250, 3, 0, 1001},
}};

// Die Bilddauern der Art mit wechselnder Bildrate, in ms, reihum.
constexpr std::array<int, 5> WechselndeDauern{40, 20, 60, 33, 47};

const Rezept& RezeptFuer(Art art) {
    for (const Rezept& r : Rezepte) {
        if (r.art == art) {
            return r;
        }
    }
    throw std::logic_error("unbekannte Testvideoart");
}

// Zeitstempel und Dauer jedes Bildes in Schritten: Bildern bei fester Bildrate, sonst ms.
struct Zeitplan {
    long double schritteProSekunde;
    std::vector<int64_t> pts;
    std::vector<int64_t> dauer;
};

// Start times are the running sum of the durations, beginning at 0. With a fixed rate each frame
// lasts one step; with changing durations the steps are ms, giving 0, 40, 60, 120, 153, 200 and so
// on.
Zeitplan PlaneZeiten(const Rezept& r) {
    Zeitplan plan{
        r.bilderProSekunde ? r.bilderProSekunde / (long double)r.bildrateNenner : 1000, {}, {}};
    int64_t pts = 0;
    for (int i = 0; i < r.bilder; ++i) {
        const int64_t dauer =
            r.bilderProSekunde ? 1 : WechselndeDauern[i % WechselndeDauern.size()];
        plan.pts.push_back(pts);
        plan.dauer.push_back(dauer);
        pts += dauer;
    }
    return plan;
}

long double GenauInMillisekunden(int64_t schritte, long double schritteProSekunde) {
    return schritte * 1000.0L / schritteProSekunde;
}

int32_t InMillisekunden(int64_t schritte, long double schritteProSekunde) {
    // Rounds from the exact value each time, so errors do not add up: Ntsc frame 1 at 33.37 ms
    // becomes 33, frame 2 at 66.73 becomes 67.
    return int32_t(std::nearbyint(GenauInMillisekunden(schritte, schritteProSekunde)));
}

QSize Aufrecht(const Rezept& r) {
    // 90 and 270 leave a remainder, 0 and 180 do not, so 160 x 120 with a quarter turn becomes 120
    // x 160.
    return r.drehung % 180 ? r.codiert.transposed() : r.codiert;
}

void SchreibeAlle(const Rezept& r, const Zeitplan& plan, const QString& pfad) {
#if defined(__SANITIZE_ADDRESS__)
    // libx265 behält beim Öffnen des Encoders einen Block, den es nie freigibt; ohne
    // Rahmenzeiger lässt er sich nicht über eine Unterdrückungsliste zuordnen.
    const __lsan::ScopedDisabler ohneLeckpruefung;
#endif
    Videoschreiber schreiber(pfad, {.groesse = Aufrecht(r),
                                    .bilderProSekunde = r.bilderProSekunde,
                                    .bildrateNenner = r.bildrateNenner,
                                    .encoder = QString::fromLatin1(r.encoder),
                                    .schluesselabstand = r.schluesselabstand,
                                    .bBilder = r.bBilder,
                                    .drehung = r.drehung});
    for (int i = 0; i < r.bilder; ++i) {
        schreiber.BildAnhaengen(Zeichne(i, r.bilder, Aufrecht(r), r.art == Art::FullHd),
                                plan.dauer[i]);
    }
    schreiber.Abschliessen();
}

} // namespace

// Kept by hand: a new row in Rezepte does not appear here by itself. Gross is left out as well as
// FullHd.
std::vector<Art> KleineArten() {
    return {Art::Mpeg1Mpg,        Art::Mpeg1OhneB, Art::Mpeg4Avi,   Art::Wmv2Wmv,
            Art::H264Mp4,         Art::Hochkant,   Art::Bildrate30, Art::VariableBildrate,
            Art::HevcMp4Hochkant, Art::HevcMov60,  Art::H264Mov60,  Art::Ntsc};
}

const char* Name(Art art) {
    return RezeptFuer(art).name;
}

Testvideo Schreibe(Art art, const QString& ordner) {
    av_log_set_level(AV_LOG_ERROR);
    const Rezept& rezept = RezeptFuer(art);
    Testvideo video{QDir(ordner).filePath(rezept.name), Aufrecht(rezept), {}, 0, {}};
    const Zeitplan plan = PlaneZeiten(rezept);
    SchreibeAlle(rezept, plan, video.pfad);
    for (int64_t pts : plan.pts) {
        video.bildzeiten.push_back(InMillisekunden(pts, plan.schritteProSekunde));
        video.genaueBildzeiten.push_back(GenauInMillisekunden(pts, plan.schritteProSekunde));
    }
    // The end is the last start plus that frame's own duration, so the plan must not be empty: 59
    // + 1 steps at 25 per second give 2400 ms.
    video.dauer = InMillisekunden(plan.pts.back() + plan.dauer.back(), plan.schritteProSekunde);
    return video;
}

} // namespace kinovark::testvideo
