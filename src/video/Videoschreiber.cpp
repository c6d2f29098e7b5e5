/*
 * Encodes pictures with FFmpeg and writes the packets into a container file. The constructor
 * builds output context, encoder, stream, file and header in this order, because later steps use
 * what earlier ones have set. BildAnhaengen prepares one YUV frame and Abschliessen signals the
 * end; both go through Senden, which feeds the encoder and writes the packets it has ready.
 * Abschliessen has to be called after the last picture, since the destructor only releases the
 * resources and neither drains the encoder nor writes the trailer.
 */
#include "video/Videoschreiber.h"

#include "common/Fehler.h"
#include "video/FfmpegBesitz.h"

#include <QTransform>
#include <libyuv/convert_from_argb.h>
#include <map>
#include <string>

extern "C" {
#include <libavutil/display.h>
}

namespace kinovark {
namespace {

void Pruefe(int ergebnis, const QString& pfad) {
    if (ergebnis < 0) {
        throw Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), pfad));
    }
}

// avformat_free_context does not close the output, so that comes first; pb is still null when
// construction failed before avio_open.
void AusgabeSchliessen(AVFormatContext* k) {
    if (k->pb) {
        avio_closep(&k->pb);
    }
    avformat_free_context(k);
}
using Ausgabedatei = std::unique_ptr<AVFormatContext, FreigabeMit<AusgabeSchliessen>>;

// 90 and 270 leave a remainder and swap the sides: 1920x1080 shown at 90 degrees is coded as
// 1080x1920.
QSize CodierteGroesse(const Videoformat& f) {
    return f.drehung % 180 ? f.groesse.transposed() : f.groesse;
}

// Das aufrechte Bild gegen den Uhrzeigersinn gedreht: gezeigt wird es im Uhrzeigersinn.
QImage Codiert(const QImage& aufrecht, int drehung) {
    // RGB32 lies in memory as B, G, R, X on little-endian machines, the byte order libyuv calls
    // ARGB.
    const QImage rgb = aufrecht.convertToFormat(QImage::Format_RGB32);
    return drehung ? rgb.transformed(QTransform().rotate(-drehung)) : rgb;
}

const AVCodec* SucheEncoder(const Videoformat& f) {
    const AVCodec* codec = avcodec_find_encoder_by_name(f.encoder.toUtf8().constData());
    return codec ? codec : avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

// x264 bekommt Schlüsselbilder und B-Bilder fest vorgegeben, ohne eigene Szenenwechsel, und
// eine Qualität wie aus einer Kamera. Die übrigen Encoder quantisieren fest und fein: das hält
// die Kanten von Ball, Maßstab und Mustern scharf.
AVDictionary* Qualitaet(AVCodecContext& encoder, const AVCodec& codec, const Videoformat& f) {
    AVDictionary* optionen = nullptr;
    // Tests the encoder found, not the one asked for, so the MPEG-4 fallback takes the other
    // branch. The caller frees the dictionary returned.
    if (std::string(codec.name) == "libx264") {
        const std::string parameter = "keyint=" + std::to_string(f.schluesselabstand) +
                                      ":min-keyint=" + std::to_string(f.schluesselabstand) +
                                      ":scenecut=0:bframes=" + std::to_string(f.bBilder);
        av_dict_set(&optionen, "preset", "veryfast", 0);
        av_dict_set(&optionen, "crf", "20", 0);
        av_dict_set(&optionen, "x264-params", parameter.c_str(), 0);
    } else {
        encoder.flags |= AV_CODEC_FLAG_QSCALE;
        encoder.global_quality = FF_QP2LAMBDA * 3;
    }
    return optionen;
}

} // namespace

struct Videoschreiber::Innen {
    QString pfad;
    int drehung = 0;
    Ausgabedatei datei;
    CodecKontext encoder;
    AVStream* strom = nullptr;
    AvBild bild;
    AvPaket paket;
    int64_t naechsteZeit = 0;
    // Die Dauer jedes Bildes nach seinem Zeitstempel, bis sein Paket den Encoder verlässt:
    // mit B-Bildern kommen die Pakete in anderer Reihenfolge heraus, als die Bilder hinein.
    std::map<int64_t, int64_t> dauern;

    void OeffneEncoder(const Videoformat& f);
    void OeffneStrom();
    void BildpufferAnlegen();
};

void Videoschreiber::Innen::OeffneEncoder(const Videoformat& f) {
    const AVCodec* codec = SucheEncoder(f);
    if (!codec) {
        Pruefe(AVERROR_ENCODER_NOT_FOUND, pfad);
    }
    const QSize codiert = CodierteGroesse(f);
    encoder.reset(avcodec_alloc_context3(codec));
    encoder->width = codiert.width();
    encoder->height = codiert.height();
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame at a fixed rate, 1001/30000 s for 30000/1001, otherwise 1 ms. With
    // single durations the 25 below is only a nominal rate; the timestamps carry the timing.
    encoder->time_base =
        f.bilderProSekunde ? AVRational{f.bildrateNenner, f.bilderProSekunde} : AVRational{1, 1000};
    encoder->framerate =
        f.bilderProSekunde ? AVRational{f.bilderProSekunde, f.bildrateNenner} : AVRational{25, 1};
    encoder->gop_size = f.schluesselabstand;
    encoder->max_b_frames = f.bBilder;
    encoder->thread_count = f.faeden;
    if (datei->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVDictionary* optionen = Qualitaet(*encoder, *codec, f);
    // avcodec_open2 leaves options it did not recognise in the dictionary, so it is freed before
    // Pruefe can throw.
    const int ergebnis = avcodec_open2(encoder.get(), codec, &optionen);
    av_dict_free(&optionen);
    Pruefe(ergebnis, pfad);
}

void Videoschreiber::Innen::OeffneStrom() {
    strom = avformat_new_stream(datei.get(), nullptr);
    if (!strom) {
        Pruefe(AVERROR(ENOMEM), pfad);
    }
    Pruefe(avcodec_parameters_from_context(strom->codecpar, encoder.get()), pfad);
    strom->time_base = encoder->time_base;
    if (drehung != 0) {
        auto* matrix = reinterpret_cast<int32_t*>(
            av_stream_new_side_data(strom, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
        if (!matrix) {
            Pruefe(AVERROR(ENOMEM), pfad);
        }
        // Die Matrix nimmt den Winkel im Uhrzeigersinn; zurückgelesen (av_display_rotation_get)
        // heißt er gegen den Uhrzeigersinn, darum zeigt ffprobe hier -drehung.
        av_display_rotation_set(matrix, drehung);
    }
}

void Videoschreiber::Innen::BildpufferAnlegen() {
    bild.reset(av_frame_alloc());
    bild->format = AV_PIX_FMT_YUV420P;
    bild->width = encoder->width;
    bild->height = encoder->height;
    Pruefe(av_frame_get_buffer(bild.get(), 0), pfad);
    paket.reset(av_packet_alloc());
}

Videoschreiber::Videoschreiber(const QString& pfad, const Videoformat& format)
    : innen_(std::make_unique<Innen>()) {
    Innen& i = *innen_;
    i.pfad = pfad;
    i.drehung = format.drehung;
    const QByteArray name = pfad.toUtf8();
    AVFormatContext* datei = nullptr;
    Pruefe(avformat_alloc_output_context2(&datei, nullptr, nullptr, name.constData()), pfad);
    // Takes ownership at once, so a throw in a later step frees the context; datei goes on as a
    // plain view of it.
    i.datei.reset(datei);
    i.OeffneEncoder(format);
    i.OeffneStrom();
    // Opened only after encoder and stream are set up, so a format that fails there neither
    // creates nor truncates a file.
    Pruefe(avio_open(&datei->pb, name.constData(), AVIO_FLAG_WRITE), pfad);
    Pruefe(avformat_write_header(datei, nullptr), pfad);
    i.BildpufferAnlegen();
}

Videoschreiber::~Videoschreiber() = default;

void Videoschreiber::BildAnhaengen(const QImage& bild, int64_t dauer) {
    Innen& i = *innen_;
    const QImage rgb = Codiert(bild, i.drehung).scaled(i.bild->width, i.bild->height);
    // The encoder may still hold a reference to the previous picture's buffer; then this gives the
    // frame a new one instead of overwriting pixels not yet coded.
    Pruefe(av_frame_make_writable(i.bild.get()), i.pfad);
    // libyuv wandelt mit derselben Matrix (BT.601, begrenzter Bereich) wie swscale, aber mit
    // SIMD um ein Vielfaches schneller: bei einem Full-HD-Video mit seiner Messung ist das
    // Wandeln sonst so teuer wie das Codieren.
    libyuv::ARGBToI420(rgb.constBits(), int(rgb.bytesPerLine()), i.bild->data[0],
                       i.bild->linesize[0], i.bild->data[1], i.bild->linesize[1], i.bild->data[2],
                       i.bild->linesize[2], i.bild->width, i.bild->height);
    i.bild->pts = i.naechsteZeit;
    i.bild->quality = i.encoder->global_quality;
    // Durations of 40 and 60 ms give timestamps 0 and 40, and 100 for the next picture. dauer must
    // be positive, or two pictures would share a timestamp and one map entry.
    i.dauern[i.naechsteZeit] = dauer;
    i.naechsteZeit += dauer;
    Senden(true);
}

void Videoschreiber::Abschliessen() {
    Senden(false);
    Pruefe(av_write_trailer(innen_->datei.get()), innen_->pfad);
}

void Videoschreiber::Senden(bool mitBild) {
    Innen& i = *innen_;
    Pruefe(avcodec_send_frame(i.encoder.get(), mitBild ? i.bild.get() : nullptr), i.pfad);
    while (avcodec_receive_packet(i.encoder.get(), i.paket.get()) >= 0) {
        // The lookup must precede the rescaling, since the keys are in the encoder's time base.
        const auto dauer = i.dauern.find(i.paket->pts);
        i.paket->duration = dauer != i.dauern.end() ? dauer->second : 0;
        if (dauer != i.dauern.end()) {
            i.dauern.erase(dauer);
        }
        // avformat_write_header may have changed the stream's time base: with 1/12800, timestamp 3
        // at 25 frames per second becomes 1536.
        av_packet_rescale_ts(i.paket.get(), i.encoder->time_base, i.strom->time_base);
        i.paket->stream_index = i.strom->index;
        Pruefe(av_interleaved_write_frame(i.datei.get(), i.paket.get()), i.pfad);
    }
}

} // namespace kinovark
