#include "video/Bildfolge.h"

#include "common/Zahlentext.h"
#include "video/FfmsFehler.h"

#include <QFile>
#include <algorithm>
#include <mutex>
#include <thread>

namespace kinovark {
namespace {

void FfmsEinrichten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        FFMS_Init(0, 0);
        FFMS_SetLogLevel(FFMS_LOG_QUIET);
    });
}

int RechterWinkel(int grad) {
    return ((grad % 360 + 360) % 360 + 45) / 90 % 4 * 90;
}

// Wie FFMS2 in einem Container springen darf. In MP4 und Matroska ordnen die Zeitstempel jedes
// Bild sicher zu (bis auf HEVC, siehe EnthaeltHevc). In MPEG-Programmströmen fehlt vielen Paketen
// die Anzeigezeit; nach einem Sprung ordnet FFMS2 sich dann oft ein Bild zu früh ein und bleibt für
// den ganzen folgenden Lauf um dieses Bild verschoben, mit und ohne B-Bilder, auch nach einem
// Sprung auf das Bild vor dem Schlüsselbild. Richtig liegt dort nur, wer vom Anfang an der Reihe
// nach decodiert; der Bildspeicher hält die Schritte rückwärts trotzdem kurz. Die übrigen Container
// springen vorsichtig (siehe Bildfolge.h).
struct Sprungweise {
    FFMS_SeekMode modus = FFMS_SEEK_NORMAL;
    bool vorsichtig = true;
};

// HEVC mit B-Bildern, wie x265 es schreibt (offene Bildgruppen): nach einem gewöhnlichen Sprung
// liefert FFMS2 in MP4 Bilder um eins bis zwei verschoben, vermutlich weil hinter einem
// Schlüsselbild B-Bilder folgen, die auf die Gruppe davor verweisen. Vorsichtig gesprungen, also
// vom Bild davor an, stimmt jedes Bild, vorwärts, rückwärts und im Sprung.
bool EnthaeltHevc(const AVFormatContext& datei) {
    for (unsigned i = 0; i < datei.nb_streams; ++i) {
        const AVCodecParameters& codec = *datei.streams[i]->codecpar;
        if (codec.codec_type == AVMEDIA_TYPE_VIDEO && codec.codec_id == AV_CODEC_ID_HEVC) {
            return true;
        }
    }
    return false;
}

Sprungweise SprungweiseFuer(const QByteArray& pfad) {
    AVFormatContext* kontext = nullptr;
    if (avformat_open_input(&kontext, pfad.constData(), nullptr, nullptr) < 0) {
        return {};
    }
    const Eingabedatei datei(kontext);
    const QByteArray name = datei->iformat->name;
    if (name == "mpeg") {
        return {FFMS_SEEK_LINEAR, false};
    }
    if (name.contains("mp4") || name.contains("matroska")) {
        return {FFMS_SEEK_NORMAL, EnthaeltHevc(*datei)};
    }
    return {};
}

} // namespace

// So viele Decoder-Threads, wie ffmpeg selbst nimmt, wenn man es ihm überlässt: einer mehr als
// Kerne (bis 16), auf einem Kern einer. Während ein Thread auf das Bild wartet, auf das sein
// Bild verweist, rechnet der zusätzliche. Die Verzögerung der Bilder zwischen den Threads gleicht
// FFMS2 aus; jedes Bild stimmt weiter mit ffmpegs eigener Decodierung überein.
int Bildfolge::StandardDecoderthreads() {
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    return kerne == 1 ? 1 : int(std::min(kerne + 1, 16u));
}

Bildfolge::Bildfolge(const QString& pfad, const Indizierfortschritt& fortschritt,
                     std::size_t speicherbudget, int decoderthreads,
                     const Vorratseinstellung& vorrat)
    : speicher_(speicherbudget), voraus_([this](int nummer) {
          FfmsFehler fehler;
          return FFMS_GetFrame(quelle_.get(), nummer + versatz_, &fehler);
      }) {
    FfmsEinrichten();
    index_ = IndexLaden(pfad, fortschritt);
    FfmsFehler fehler;
    const int spur = FFMS_GetFirstIndexedTrackOfType(index_.get(), FFMS_TYPE_VIDEO, &fehler);
    if (spur < 0) {
        fehler.Werfen();
    }
    const Sprungweise sprungweise = SprungweiseFuer(QFile::encodeName(pfad));
    vorsichtigSpringen_ = sprungweise.vorsichtig;
    quelle_.reset(FFMS_CreateVideoSource(QFile::encodeName(pfad).constData(), spur, index_.get(),
                                         decoderthreads, sprungweise.modus, &fehler));
    if (!quelle_) {
        fehler.Werfen();
    }
    const FFMS_VideoProperties& eigenschaften = *FFMS_GetVideoProperties(quelle_.get());
    // FFMS2 nennt schon den Winkel im Uhrzeigersinn, um den gedreht gezeigt wird, so wie
    // ffmpeg und jeder Abspieler die Drehmatrix lesen.
    drehung_ = RechterWinkel(eigenschaften.Rotation);
    LiesZeiten(eigenschaften);
    speicher_.BilderHoechstens(size_t(zeiten_.Anzahl()));
    // Das erste Bild gleich decodieren: was sich öffnen lässt, lässt sich auch zeigen.
    const Rohbild& erstes = Bild(0);
    groesse_ =
        drehung_ % 180 ? QSize(erstes.hoehe, erstes.breite) : QSize(erstes.breite, erstes.hoehe);
    if (vorrat.an) {
        VorratAnlegen(pfad, spur, decoderthreads, sprungweise.modus, vorrat);
    }
}

// Der Durchlauf bekommt eine eigene Quelle desselben Index mit zwei Decoder-Threads mehr: während
// er ein Bild verdichtet, holt er keines ab, und die zusätzlichen Threads halten die übrigen so
// lange beschäftigt (auf zwei Kernen brauchte der Durchlauf mit einem mehr etwa ein Zehntel, mit
// zweien noch einige Prozent weniger Zeit). Der Index wird nur gelesen und bleibt länger bestehen
// als der Durchlauf.
void Bildfolge::VorratAnlegen(const QString& pfad, int spur, int decoderthreads,
                              FFMS_SeekMode modus, const Vorratseinstellung& einstellung) {
    vorrat_ = std::make_unique<Bildvorrat>(Anzahl(), einstellung.grenzen);
    const Vorratsdurchlauf::Quellenbau bau = [this, datei = QFile::encodeName(pfad), spur,
                                              decoderthreads, modus] {
        FfmsFehler fehler;
        const int threads = decoderthreads > 1 ? std::min(decoderthreads + 2, 16) : 1;
        FfmsVideoquelle quelle(
            FFMS_CreateVideoSource(datei.constData(), spur, index_.get(), threads, modus, &fehler));
        if (!quelle) {
            fehler.Werfen();
        }
        return quelle;
    };
    Vorratsdurchlauf::Sprungweise sprungweise{
        [this](int nummer) { return SchluesselbildVor(nummer); }, vorsichtigSpringen_};
    durchlauf_ = std::make_unique<Vorratsdurchlauf>(*vorrat_, Anzahl(), versatz_, bau,
                                                    std::move(sprungweise), einstellung.ruhe);
}

Vorratsstand Bildfolge::VorratStand() const {
    Vorratsstand stand;
    if (vorrat_) {
        stand = vorrat_->Stand();
        stand.fertig = durchlauf_->Fertig();
        stand.ruht = durchlauf_->Ruht();
        stand.sekunden = durchlauf_->Sekunden();
    } else {
        stand.anzahl = Anzahl();
        stand.fertig = true;
    }
    return stand;
}

std::vector<std::pair<int, int>> Bildfolge::VorratLaeufe() const {
    return vorrat_ ? vorrat_->Laeufe() : std::vector<std::pair<int, int>>{};
}

void Bildfolge::VorratFortsetzen() {
    if (durchlauf_) {
        durchlauf_->Fortsetzen();
    }
}

void Bildfolge::VorratAbwarten(int mindestens) {
    if (durchlauf_) {
        durchlauf_->Abwarten(mindestens);
    }
}

// Bilder vor dem ersten Schlüsselbild (ein Video, das mitten in einer Bildgruppe beginnt)
// kann kein Decoder herstellen: ffmpeg lässt sie aus, FFMS2 liefert für sie eine Kopie eines
// späteren Bildes zur Zeit eines Pakets, das nie ein Bild wurde. Die Bildfolge beginnt darum
// mit dem ersten Schlüsselbild, und ihre Zeiten zählen von dort.
void Bildfolge::LiesZeiten(const FFMS_VideoProperties& eigenschaften) {
    FFMS_Track* spur = FFMS_GetTrackFromVideo(quelle_.get());
    const FFMS_TrackTimeBase& basis = *FFMS_GetTimeBase(spur);
    const long double msJeEinheit = static_cast<long double>(basis.Num) / basis.Den;
    const int anzahl = eigenschaften.NumFrames;
    versatz_ = 0;
    while (versatz_ < anzahl && !FFMS_GetFrameInfo(spur, versatz_)->KeyFrame) {
        ++versatz_;
    }
    if (versatz_ == anzahl) {
        versatz_ = 0; // ohne markierte Schlüsselbilder: alles zeigen, was kommt
    }
    const int64_t erstes = FFMS_GetFrameInfo(spur, versatz_)->PTS;
    std::vector<int64_t> zeitstempel;
    for (int i = versatz_; i < anzahl; ++i) {
        const FFMS_FrameInfo& info = *FFMS_GetFrameInfo(spur, i);
        zeitstempel.push_back(info.PTS - erstes);
        schluesselbild_.push_back(info.KeyFrame != 0);
    }
    const long double ende = eigenschaften.LastEndTime > eigenschaften.LastTime
                                 ? eigenschaften.LastEndTime
                                 : eigenschaften.LastTime;
    const long double anfang = versatz_ ? erstes * msJeEinheit / 1000.0L : eigenschaften.FirstTime;
    const long double letztes = zeitstempel.back() * msJeEinheit;
    zeiten_ = Zeitachse(std::move(zeitstempel), basis.Num, basis.Den, (ende - anfang) * 1000.0L);
    // Die Bildrate der Datei; ohne Angabe die mittlere aus den Zeiten der Bilder.
    if (eigenschaften.FPSNumerator > 0 && eigenschaften.FPSDenominator > 0)
        bildrate_ = double(eigenschaften.FPSNumerator) / eigenschaften.FPSDenominator;
    else if (letztes > 0)
        bildrate_ = double((zeiten_.Anzahl() - 1) * 1000.0L / letztes);
}

const Rohbild& Bildfolge::Bild(int nummer) {
    VorausEintragen(voraus_.Abholen(nummer));
    const Rohbild* bild = speicher_.Finde(nummer);
    if (!bild && vorrat_ && vorrat_->Holen(nummer, entpackt_, vorratsbild_)) {
        return vorratsbild_;
    }
    if (!bild) {
        if (durchlauf_) {
            durchlauf_->Vortritt();
            durchlauf_->Wunsch(nummer);
        }
        // Nur ein Schritt rückwärts holt den ganzen Lauf davor; ein Sprung zurück decodiert
        // bloß bis zu seinem Bild, denn ob danach rückwärts geschritten wird, ist offen.
        if (nummer < naechstesBild_ && speicher_.Enthaelt(nummer + 1)) {
            HoleLaufBis(nummer);
            bild = speicher_.Finde(nummer);
        } else {
            bild = &Decodiere(nummer);
        }
    }
    VorausPlanen(nummer);
    return *bild;
}

const FFMS_Frame& Bildfolge::HoleVonFfms(int nummer) {
    VorausAnhalten();
    FfmsFehler fehler;
    const FFMS_Frame* bild = FFMS_GetFrame(quelle_.get(), nummer + versatz_, &fehler);
    if (!bild) {
        fehler.Werfen();
    }
    naechstesBild_ = nummer + 1;
    return *bild;
}

// Steht FFMS2 direkt hinter dem gezeigten Bild oder ein paar Bilder weiter, decodiert der
// Vorausdecoder die folgenden Bilder, bis so viele ausstehen, wie der Speicher neben dem
// gezeigten Bild fasst, höchstens VorausHoechstens. Ein Bild, das schon im Speicher liegt,
// beendet den Lauf: dahinter müsste FFMS2 springen.
void Bildfolge::VorausPlanen(int nummer) {
    constexpr std::size_t VorausHoechstens = 8;
    if (bytesJeBild_ == 0 || nummer >= naechstesBild_) {
        return;
    }
    const std::size_t tiefe = std::min(VorausHoechstens, speicher_.Fassung(bytesJeBild_) - 1);
    if (naechstesBild_ > nummer + int(tiefe)) {
        return;
    }
    while (naechstesBild_ < Anzahl() && naechstesBild_ <= nummer + int(tiefe) &&
           voraus_.Ausstehend() < tiefe && !speicher_.Enthaelt(naechstesBild_)) {
        voraus_.Auftragen(naechstesBild_, speicher_.Reservieren(bytesJeBild_));
        ++naechstesBild_;
    }
}

// Trägt die fertigen Bilder in den Speicher ein. Wo eines misslang oder verworfen wurde, steht
// FFMS2 nun dort; Bild() decodiert es bei Bedarf noch einmal selbst und meldet einen Fehler.
void Bildfolge::VorausEintragen(std::vector<Vorausdecoder::Ergebnis> ergebnisse) {
    for (Vorausdecoder::Ergebnis& ergebnis : ergebnisse) {
        if (ergebnis.gelungen) {
            speicher_.Eintragen(ergebnis.nummer, ergebnis.platz, ergebnis.bild);
        } else {
            speicher_.Zurueckgeben(ergebnis.platz);
            naechstesBild_ = std::min(naechstesBild_, ergebnis.nummer);
        }
    }
}

void Bildfolge::VorausAnhalten() {
    VorausEintragen(voraus_.Anhalten());
}

const Rohbild& Bildfolge::Decodiere(int nummer) {
    VorausAnhalten();
    const int schluesselbild = SchluesselbildVor(nummer);
    const bool sprung = nummer < naechstesBild_ || schluesselbild > naechstesBild_;
    if (vorsichtigSpringen_ && sprung && schluesselbild > 0) {
        HoleVonFfms(schluesselbild - 1);
    }
    const FFMS_Frame& bild = HoleVonFfms(nummer);
    bytesJeBild_ = Rohbild::Bytes(bild);
    return speicher_.Aufnehmen(nummer, bild);
}

void Bildfolge::HoleLaufBis(int nummer) {
    const int laenge = int(speicher_.Fassung(bytesJeBild_));
    const int anfang = std::max(SchluesselbildVor(nummer), nummer - laenge + 1);
    for (int i = anfang; i <= nummer; ++i) {
        if (!speicher_.Enthaelt(i)) {
            Decodiere(i);
        }
    }
}

int Bildfolge::SchluesselbildVor(int nummer) const {
    for (int i = nummer; i > 0; --i) {
        if (schluesselbild_[i]) {
            return i;
        }
    }
    return 0;
}

} // namespace kinovark
