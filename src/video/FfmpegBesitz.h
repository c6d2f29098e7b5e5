#pragma once

#include "video/FreigabeMit.h"

#include <ffms.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

// Besitzer für die C-Objekte von FFMS2 und FFmpeg: jedes wird mit der Freigabefunktion seiner
// Bibliothek zerstört, auf jedem Weg aus einer Funktion, auch wenn eine Ausnahme fliegt.
namespace kinovark {

// Die Freigabefunktionen, die einen Zeiger auf den Zeiger erwarten, bekommen eine Hülle.
inline void CodecKontextFreigeben(AVCodecContext* k) {
    avcodec_free_context(&k);
}
inline void BildFreigeben(AVFrame* b) {
    av_frame_free(&b);
}
inline void PaketFreigeben(AVPacket* p) {
    av_packet_free(&p);
}
inline void EingabeSchliessen(AVFormatContext* k) {
    avformat_close_input(&k);
}

using FfmsIndexer = std::unique_ptr<FFMS_Indexer, FreigabeMit<FFMS_CancelIndexing>>;
using FfmsIndex = std::unique_ptr<FFMS_Index, FreigabeMit<FFMS_DestroyIndex>>;
using FfmsVideoquelle = std::unique_ptr<FFMS_VideoSource, FreigabeMit<FFMS_DestroyVideoSource>>;
using SwsKontext = std::unique_ptr<SwsContext, FreigabeMit<sws_freeContext>>;
using CodecKontext = std::unique_ptr<AVCodecContext, FreigabeMit<CodecKontextFreigeben>>;
using AvBild = std::unique_ptr<AVFrame, FreigabeMit<BildFreigeben>>;
using AvPaket = std::unique_ptr<AVPacket, FreigabeMit<PaketFreigeben>>;
using Eingabedatei = std::unique_ptr<AVFormatContext, FreigabeMit<EingabeSchliessen>>;

} // namespace kinovark
