#include "Testvideo.h"

#include "video/FfmpegBesitz.h"

#include <QDir>
#include <QTransform>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

namespace kinovark::testvideo {
namespace {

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
};

constexpr QSize Klein{160, 120};

const std::array<Rezept, 9> Rezepte{{
    {Art::Mpeg1Mpg, "mpeg1.mpg", "mpeg1video", Klein, 60, 25, 12, 2, 0},
    {Art::Mpeg4Avi, "mpeg4.avi", "mpeg4", Klein, 60, 25, 12, 2, 0},
    {Art::Wmv2Wmv, "wmv2.wmv", "wmv2", Klein, 60, 25, 12, 0, 0},
    {Art::H264Mp4, "h264.mp4", "libx264", Klein, 100, 25, 250, 3, 0},
    {Art::Hochkant, "hochkant.mp4", "libx264", Klein, 50, 25, 250, 3, 90},
    {Art::Bildrate30, "bildrate30.mpg", "mpeg1video", Klein, 60, 30, 15, 2, 0},
    {Art::VariableBildrate, "variabel.mp4", "libx264", Klein, 60, 0, 250, 0, 0},
    {Art::FullHd, "fullhd.mp4", "libx264", {1920, 1080}, 500, 25, 250, 3, 0},
    {Art::Gross, "gross.mpg", "mpeg1video", {416, 512}, 10, 25, 12, 2, 0},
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

void Pruefe(int ergebnis, const char* schritt) {
    if (ergebnis < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(ergebnis, text, sizeof text);
        throw std::runtime_error(std::string(schritt) + ": " + text);
    }
}

// Zeitstempel und Dauer jedes Bildes in der Zeitbasis des Encoders.
struct Zeitplan {
    AVRational zeitbasis;
    std::vector<int64_t> pts;
    std::vector<int64_t> dauer;
};

Zeitplan PlaneZeiten(const Rezept& r) {
    Zeitplan plan{
        r.bilderProSekunde ? AVRational{1, r.bilderProSekunde} : AVRational{1, 1000}, {}, {}};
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

int32_t InMillisekunden(int64_t wert, AVRational zeitbasis) {
    return int32_t(std::nearbyint(wert * 1000.0L * zeitbasis.num / zeitbasis.den));
}

class Ausgabedatei {
public:
    explicit Ausgabedatei(const QString& pfad) {
        Pruefe(avformat_alloc_output_context2(&ctx_, nullptr, nullptr, pfad.toUtf8().constData()),
               "Ausgabeformat");
    }
    ~Ausgabedatei() {
        if (ctx_->pb) {
            avio_closep(&ctx_->pb);
        }
        avformat_free_context(ctx_);
    }
    Ausgabedatei(const Ausgabedatei&) = delete;
    Ausgabedatei& operator=(const Ausgabedatei&) = delete;
    AVFormatContext* operator->() const { return ctx_; }
    AVFormatContext* get() const { return ctx_; }

private:
    AVFormatContext* ctx_ = nullptr;
};

class Schreiber {
public:
    Schreiber(const Rezept& r, const QString& pfad)
        : rezept_(r), plan_(PlaneZeiten(r)), datei_(pfad) {
        OeffneEncoder();
        OeffneStrom();
        Pruefe(avio_open(&datei_->pb, pfad.toUtf8().constData(), AVIO_FLAG_WRITE), "avio_open");
        Pruefe(avformat_write_header(datei_.get(), nullptr), "Kopf");
    }

    void SchreibeAlle(QSize aufrecht) {
        AvBild bild(av_frame_alloc());
        bild->format = AV_PIX_FMT_YUV420P;
        bild->width = rezept_.codiert.width();
        bild->height = rezept_.codiert.height();
        Pruefe(av_frame_get_buffer(bild.get(), 0), "Bildpuffer");
        SwsKontext wandler(sws_getContext(bild->width, bild->height, AV_PIX_FMT_RGB32, bild->width,
                                          bild->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                          nullptr, nullptr));
        for (int i = 0; i < rezept_.bilder; ++i) {
            const QImage rgb =
                Codiert(Zeichne(i, rezept_.bilder, aufrecht, rezept_.art == Art::FullHd));
            Pruefe(av_frame_make_writable(bild.get()), "beschreibbar");
            const uint8_t* quelle[] = {rgb.constBits()};
            const int zeile[] = {int(rgb.bytesPerLine())};
            sws_scale(wandler.get(), quelle, zeile, 0, bild->height, bild->data, bild->linesize);
            bild->pts = plan_.pts[i];
            bild->quality = encoder_->global_quality;
            Sende(bild.get());
        }
        Sende(nullptr);
        Pruefe(av_write_trailer(datei_.get()), "Abschluss");
    }

private:
    // Das aufrechte Bild gegen den Uhrzeigersinn gedreht: gezeigt wird es im Uhrzeigersinn.
    QImage Codiert(const QImage& aufrecht) const {
        if (rezept_.drehung == 0) {
            return aufrecht;
        }
        return aufrecht.transformed(QTransform().rotate(-rezept_.drehung));
    }

    void OeffneEncoder() {
        const AVCodec* codec = avcodec_find_encoder_by_name(rezept_.encoder);
        if (!codec) {
            codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        }
        encoder_.reset(avcodec_alloc_context3(codec));
        encoder_->width = rezept_.codiert.width();
        encoder_->height = rezept_.codiert.height();
        encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder_->time_base = plan_.zeitbasis;
        encoder_->framerate = {rezept_.bilderProSekunde ? rezept_.bilderProSekunde : 25, 1};
        encoder_->gop_size = rezept_.schluesselabstand;
        encoder_->max_b_frames = rezept_.bBilder;
        if (datei_->oformat->flags & AVFMT_GLOBALHEADER) {
            encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        AVDictionary* optionen = nullptr;
        if (std::string(codec->name) == "libx264") {
            const std::string parameter =
                "keyint=" + std::to_string(rezept_.schluesselabstand) +
                ":min-keyint=" + std::to_string(rezept_.schluesselabstand) +
                ":scenecut=0:bframes=" + std::to_string(rezept_.bBilder);
            av_dict_set(&optionen, "preset", "veryfast", 0);
            av_dict_set(&optionen, "crf", "20", 0);
            av_dict_set(&optionen, "x264-params", parameter.c_str(), 0);
        } else {
            // Feste, feine Quantisierung hält die Blöcke des Musters scharf.
            encoder_->flags |= AV_CODEC_FLAG_QSCALE;
            encoder_->global_quality = FF_QP2LAMBDA * 3;
        }
        const int ergebnis = avcodec_open2(encoder_.get(), codec, &optionen);
        av_dict_free(&optionen);
        Pruefe(ergebnis, "Encoder");
    }

    void OeffneStrom() {
        strom_ = avformat_new_stream(datei_.get(), nullptr);
        Pruefe(avcodec_parameters_from_context(strom_->codecpar, encoder_.get()), "Parameter");
        strom_->time_base = encoder_->time_base;
        if (rezept_.drehung != 0) {
            auto* matrix = reinterpret_cast<int32_t*>(
                av_stream_new_side_data(strom_, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
            av_display_rotation_set(matrix, -rezept_.drehung);
        }
    }

    void Sende(const AVFrame* bild) {
        Pruefe(avcodec_send_frame(encoder_.get(), bild), "Codieren");
        AvPaket paket(av_packet_alloc());
        while (avcodec_receive_packet(encoder_.get(), paket.get()) >= 0) {
            paket->duration = DauerBei(paket->pts);
            av_packet_rescale_ts(paket.get(), encoder_->time_base, strom_->time_base);
            paket->stream_index = strom_->index;
            Pruefe(av_interleaved_write_frame(datei_.get(), paket.get()), "Schreiben");
        }
    }

    int64_t DauerBei(int64_t pts) const {
        for (size_t i = 0; i < plan_.pts.size(); ++i) {
            if (plan_.pts[i] == pts) {
                return plan_.dauer[i];
            }
        }
        return 0;
    }

    const Rezept& rezept_;
    Zeitplan plan_;
    Ausgabedatei datei_;
    CodecKontext encoder_;
    AVStream* strom_ = nullptr;
};

QSize Aufrecht(const Rezept& r) {
    return r.drehung % 180 ? r.codiert.transposed() : r.codiert;
}

} // namespace

std::vector<Art> KleineArten() {
    return {Art::Mpeg1Mpg, Art::Mpeg4Avi,   Art::Wmv2Wmv,         Art::H264Mp4,
            Art::Hochkant, Art::Bildrate30, Art::VariableBildrate};
}

const char* Name(Art art) {
    return RezeptFuer(art).name;
}

Testvideo Schreibe(Art art, const QString& ordner) {
    av_log_set_level(AV_LOG_ERROR);
    const Rezept& rezept = RezeptFuer(art);
    Testvideo video{QDir(ordner).filePath(rezept.name), Aufrecht(rezept), {}, 0};
    Schreiber(rezept, video.pfad).SchreibeAlle(video.groesse);
    const Zeitplan plan = PlaneZeiten(rezept);
    for (int64_t pts : plan.pts) {
        video.bildzeiten.push_back(InMillisekunden(pts, plan.zeitbasis));
    }
    video.dauer = InMillisekunden(plan.pts.back() + plan.dauer.back(), plan.zeitbasis);
    return video;
}

} // namespace kinovark::testvideo
