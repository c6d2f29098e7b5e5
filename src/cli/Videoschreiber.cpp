/*
 * Encodes images as MPEG-4 and writes them into an AVI file through FFmpeg. The constructor sets
 * up the encoder, container, file header and colour conversion; BildAnhaengen converts one image
 * and passes it to Senden, which moves finished packets into the file. Abschliessen must be called
 * once after the last image, because the destructor only releases resources and writes neither the
 * remaining packets nor the trailer.
 */
#include "cli/Videoschreiber.h"

#include "common/Fehler.h"
#include "video/FfmpegBesitz.h"

namespace kinovark {

namespace {
// FFmpeg signals errors as negative values. The code itself is dropped; the user sees the same
// message with the path in each case.
void Pruefe(int ergebnis, const QString& pfad) {
    if (ergebnis < 0)
        throw Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), pfad));
}

inline void AusgabeSchliessen(AVFormatContext* k) {
    // pb is still null if the constructor failed before avio_open. The file has to be closed
    // first, because the pointer to it lives in the context that is freed next.
    if (k->pb)
        avio_closep(&k->pb);
    avformat_free_context(k);
}
using Ausgabedatei = std::unique_ptr<AVFormatContext, FreigabeMit<AusgabeSchliessen>>;
} // namespace

struct Videoschreiber::Innen {
    QString pfad;
    Ausgabedatei datei;
    CodecKontext encoder;
    // Belongs to the format context in datei and is freed with it, hence the plain pointer.
    AVStream* strom = nullptr;
    SwsKontext wandler;
    AvBild bild;
    AvPaket paket;
    int64_t naechsteZeit = 0;
};

Videoschreiber::Videoschreiber(const QString& pfad, QSize groesse, int bilderProSekunde)
    : innen_(std::make_unique<Innen>()) {
    Innen& i = *innen_;
    i.pfad = pfad;
    const QByteArray name = pfad.toUtf8();
    AVFormatContext* datei = nullptr;
    Pruefe(avformat_alloc_output_context2(&datei, nullptr, "avi", name.constData()), pfad);
    // Ownership is taken at once, so that an exception from a later step still frees the context.
    // The plain pointer stays usable for the rest of the constructor.
    i.datei.reset(datei);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec)
        Pruefe(AVERROR_ENCODER_NOT_FOUND, pfad);
    i.encoder.reset(avcodec_alloc_context3(codec));
    i.encoder->width = groesse.width();
    i.encoder->height = groesse.height();
    i.encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one image, so pts can simply count images: at 25 images per second, image 50
    // lies at 2 s.
    i.encoder->time_base = {1, bilderProSekunde};
    i.encoder->framerate = {bilderProSekunde, 1};
    i.encoder->gop_size = 12;
    // Feste, feine Quantisierung: scharfe Kanten an Ball und Maßstab.
    i.encoder->flags |= AV_CODEC_FLAG_QSCALE;
    i.encoder->global_quality = FF_QP2LAMBDA * 3;
    // Has to be set before avcodec_open2, since the encoder decides on opening whether its headers
    // go into extradata or into the stream.
    if (datei->oformat->flags & AVFMT_GLOBALHEADER)
        i.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Pruefe(avcodec_open2(i.encoder.get(), codec, nullptr), pfad);

    i.strom = avformat_new_stream(datei, nullptr);
    // Copied only after the encoder is open, so that the extradata it produced reaches the stream
    // before the file header is written.
    Pruefe(avcodec_parameters_from_context(i.strom->codecpar, i.encoder.get()), pfad);
    i.strom->time_base = i.encoder->time_base;
    Pruefe(avio_open(&datei->pb, name.constData(), AVIO_FLAG_WRITE), pfad);
    Pruefe(avformat_write_header(datei, nullptr), pfad);

    i.bild.reset(av_frame_alloc());
    i.bild->format = AV_PIX_FMT_YUV420P;
    i.bild->width = groesse.width();
    i.bild->height = groesse.height();
    Pruefe(av_frame_get_buffer(i.bild.get(), 0), pfad);
    i.wandler.reset(sws_getContext(groesse.width(), groesse.height(), AV_PIX_FMT_RGB32,
                                   groesse.width(), groesse.height(), AV_PIX_FMT_YUV420P,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr));
    i.paket.reset(av_packet_alloc());
}

Videoschreiber::~Videoschreiber() = default;

void Videoschreiber::BildAnhaengen(const QImage& bild) {
    Innen& i = *innen_;
    // scaled ignores the aspect ratio by default, so an image of another size is stretched to the
    // frame. The result has exactly the dimensions sws_scale expects.
    const QImage rgb =
        bild.convertToFormat(QImage::Format_RGB32).scaled(i.bild->width, i.bild->height);
    // The encoder may still hold a reference to the previous image's buffer; in that case the
    // frame gets a new one instead of being overwritten.
    Pruefe(av_frame_make_writable(i.bild.get()), i.pfad);
    const uint8_t* quelle[] = {rgb.constBits()};
    const int zeile[] = {int(rgb.bytesPerLine())};
    sws_scale(i.wandler.get(), quelle, zeile, 0, i.bild->height, i.bild->data, i.bild->linesize);
    i.bild->pts = i.naechsteZeit++;
    i.bild->quality = i.encoder->global_quality;
    Senden(true);
}

void Videoschreiber::Abschliessen() {
    Senden(false);
    Pruefe(av_write_trailer(innen_->datei.get()), innen_->pfad);
}

void Videoschreiber::Senden(bool mitBild) {
    Innen& i = *innen_;
    // A null frame tells the encoder that no more images follow, and it then hands out what it
    // held back.
    Pruefe(avcodec_send_frame(i.encoder.get(), mitBild ? i.bild.get() : nullptr), i.pfad);
    // One image can yield no packet or several. The loop ends at the first negative result, which
    // is also how the encoder says that it needs more input or is fully drained.
    while (avcodec_receive_packet(i.encoder.get(), i.paket.get()) >= 0) {
        // avformat_write_header may have changed the stream's time base, so the times are
        // converted from the encoder's ticks. The write call below takes over the packet's data
        // and leaves it blank for the next round.
        av_packet_rescale_ts(i.paket.get(), i.encoder->time_base, i.strom->time_base);
        i.paket->stream_index = i.strom->index;
        Pruefe(av_interleaved_write_frame(i.datei.get(), i.paket.get()), i.pfad);
    }
}

} // namespace kinovark
