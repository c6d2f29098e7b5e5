#include "Testvideo.h"
#include "video/Bildfolge.h"
#include "video/Bildwandler.h"
#include "video/FfmsFehler.h"
#include "video/Videoquelle.h"

#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

// Die Videoquelle an einem Full-HD-H.264-Video mit B-Bildern und einem Schlüsselbild alle 250
// Bilder (Bilder 0 und 250), oder an einem beliebigen Video: bench_video --video=PFAD (oder die
// Umgebungsvariable KINOVARK_BENCH_VIDEO). Jede Messung misst im selben Lauf das schlichte
// Decodieren derselben Bilder am Stück und meldet das Verhältnis.
namespace {

using namespace kinovark;
// Gemessen wird die Wanduhr: sie zeigt, wie lange ein Schritt auf sich warten lässt, auch wenn
// ein zweiter Thread voraus decodiert. Daneben steht die Rechenzeit des ganzen Prozesses; liegt
// sie weit über der Wanduhr, lief die Maschine nicht allein.
double Uhrzeit(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Das gemessene Video: Pfad und Zeit jedes Bildes.
struct Messvideo {
    QString pfad;
    std::vector<int32_t> bildzeiten;
};

QString& GewaehlterPfad() {
    static QString pfad = qEnvironmentVariable("KINOVARK_BENCH_VIDEO");
    return pfad;
}

// Das synthetisierte Video entsteht einmal je Lauf; es zu schreiben dauert länger als alle
// Messungen. Ein gewähltes Video beschreibt die Videoquelle selbst.
const Messvideo& FullHd() {
    static QTemporaryDir ordner;
    static const Messvideo video = [] {
        if (GewaehlterPfad().isEmpty()) {
            const testvideo::Testvideo t =
                testvideo::Schreibe(testvideo::Art::FullHd, ordner.path());
            return Messvideo{t.pfad, t.bildzeiten};
        }
        Videoquelle quelle;
        quelle.VideoOeffnen(GewaehlterPfad());
        const Zeitachse zeiten = quelle.Zeiten();
        Messvideo video{GewaehlterPfad(), {}};
        for (int i = 0; i < zeiten.Anzahl(); ++i) {
            video.bildzeiten.push_back(zeiten.Bildzeit(i));
        }
        return video;
    }();
    return video;
}

int Bildanzahl() {
    return int(FullHd().bildzeiten.size());
}

struct Dauer {
    double wand = 0;
    double rechnen = 0;
};

// Misst Wanduhr und Rechenzeit des Prozesses für `arbeit`.
template <class Arbeit> Dauer Miss(Arbeit&& arbeit) {
    const double wand = Uhrzeit(CLOCK_MONOTONIC), rechnen = Uhrzeit(CLOCK_PROCESS_CPUTIME_ID);
    arbeit();
    return {Uhrzeit(CLOCK_MONOTONIC) - wand, Uhrzeit(CLOCK_PROCESS_CPUTIME_ID) - rechnen};
}

// Decodiert die Bilder von `erstes` bis `letztes` am Stück mit FFMS2, ohne Kopie und Wandlung,
// mit so vielen Decoder-Threads wie die Videoquelle (oder `threads`); das Bild davor wird vorher
// ungemessen decodiert, damit kein Sprung mitgezählt wird.
Dauer AmStueck(int erstes, int letztes, int threads = Bildfolge::StandardDecoderthreads()) {
    const QByteArray pfad = FullHd().pfad.toUtf8();
    FfmsIndex index = IndexLaden(FullHd().pfad, {});
    FfmsFehler fehler;
    const int spur = FFMS_GetFirstIndexedTrackOfType(index.get(), FFMS_TYPE_VIDEO, &fehler);
    FfmsVideoquelle quelle(FFMS_CreateVideoSource(pfad.constData(), spur, index.get(), threads,
                                                  FFMS_SEEK_NORMAL, &fehler));
    if (erstes > 0) {
        FFMS_GetFrame(quelle.get(), erstes - 1, &fehler);
    }
    return Miss([&] {
        for (int i = erstes; i <= letztes; ++i) {
            benchmark::DoNotOptimize(FFMS_GetFrame(quelle.get(), i, &fehler));
        }
    });
}

// Eine frisch geöffnete Quelle, die das Bild `nummer` schon zeigt. Ohne Vorrat, denn diese
// Messungen gelten dem Decodieren; die mit Vorrat stehen am Ende.
std::unique_ptr<Videoquelle> QuelleBei(int nummer, int threads = 0) {
    auto quelle = std::make_unique<Videoquelle>(Videoquelle::StandardSpeicherbudget(), threads,
                                                Vorratseinstellung::Aus());
    quelle->VideoOeffnen(FullHd().pfad);
    quelle->VideoPositionSetzen(FullHd().bildzeiten[nummer]);
    QImage bild;
    quelle->VideoBildHolen(bild);
    return quelle;
}

// 250 Einzelschritte von `von` aus in Richtung `schritt`, jeder mit dem Holen des Bildes.
void Schritte(benchmark::State& zustand, int von, int schritt) {
    constexpr int Anzahl = 250;
    const int bis = von + schritt * (Anzahl - 1);
    if (std::max(von, bis) >= Bildanzahl()) {
        zustand.SkipWithError("Das Video hat dafür zu wenige Bilder.");
        return;
    }
    Dauer schritte, amStueck;
    std::vector<double> verhaeltnisse; // je Durchgang, denn die Last der Maschine schwankt
    for (auto _ : zustand) {
        auto quelle = QuelleBei(von - schritt);
        QImage bild;
        const Dauer dauer = Miss([&] {
            for (int i = von; i != bis + schritt; i += schritt) {
                quelle->VideoPositionSetzen(FullHd().bildzeiten[i]);
                quelle->VideoBildHolen(bild);
            }
        });
        zustand.SetIterationTime(dauer.wand);
        schritte.wand += dauer.wand;
        schritte.rechnen += dauer.rechnen;
        const Dauer decodieren = AmStueck(std::min(von, bis), std::max(von, bis));
        amStueck.wand += decodieren.wand;
        amStueck.rechnen += decodieren.rechnen;
        verhaeltnisse.push_back(dauer.wand / decodieren.wand);
    }
    const double n = double(zustand.iterations()) * Anzahl;
    zustand.counters["ms_je_Schritt"] = 1000 * schritte.wand / n;
    zustand.counters["ms_je_Bild_am_Stueck"] = 1000 * amStueck.wand / n;
    // Der Bereich des Bildspeichers bleibt für das nächste Video stehen: nur der erste Durchgang
    // der ersten Messung schreibt in frische Seiten. Er wird eigens gemeldet, das Verhältnis ist
    // der Median der übrigen.
    zustand.counters["Verhaeltnis_erster_Durchgang"] = verhaeltnisse.front();
    std::sort(verhaeltnisse.begin() + 1, verhaeltnisse.end());
    zustand.counters["Verhaeltnis"] = verhaeltnisse[1 + (verhaeltnisse.size() - 1) / 2];
    zustand.counters["Verhaeltnis_Rechenzeit"] = schritte.rechnen / amStueck.rechnen;
}

void SchritteVorwaerts(benchmark::State& zustand) {
    Schritte(zustand, 125, +1);
}
BENCHMARK(SchritteVorwaerts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void SchritteRueckwaerts(benchmark::State& zustand) {
    Schritte(zustand, 374, -1);
}
BENCHMARK(SchritteRueckwaerts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// Wie lange ffmpeg selbst für die ersten `bilder` Bilder braucht, mit seiner Vorgabe an Threads
// (-threads 0: so viele wie Kerne), vom Start des Programms bis zu seinem Ende.
double FfmpegLauf(int bilder) {
    return Miss([bilder] {
               QProcess ffmpeg;
               ffmpeg.start(QStringLiteral("ffmpeg"),
                            {"-v", "error", "-threads", "0", "-i", FullHd().pfad, "-frames:v",
                             QString::number(bilder), "-f", "null", "-"});
               ffmpeg.waitForFinished(-1);
           })
        .wand;
}

// Dasselbe ohne das Starten des Programms und seines Decoders: davon abgezogen wird ein Lauf
// über ein Bild.
double FfmpegAmStueck(int anzahl) {
    return FfmpegLauf(anzahl) - FfmpegLauf(1);
}

// Der erste Durchgang nach dem Öffnen, wie ihn ein Benutzer erlebt, der das Video einmal Bild
// für Bild vorwärts durchgeht: jedes Mal eine frisch geöffnete Quelle (das Öffnen selbst wird
// nicht gemessen), Bild 0 bis 499. Verglichen mit ffmpegs eigenem Decodieren derselben Bilder
// mit seiner Vorgabe an Threads.
// Erstes Argument: die Zahl der Decoder-Threads (0: die Vorgabe des Programms). Zweites: 0 für
// den Speicher, den das Programm bereitlegt, während der Benutzer das Video wählt (main wartet,
// bis er beschrieben ist), 1 für frischen Speicher in jedem Durchgang, wie wenn das Video ohne
// Dateidialog geöffnet wird (von der Befehlszeile). Die Messungen mit frischem Speicher kommen
// zuletzt, denn sie ersetzen den bereitgelegten.
int Threads(const benchmark::State& zustand) {
    return zustand.range(0) > 0 ? int(zustand.range(0)) : Bildfolge::StandardDecoderthreads();
}

void ErsterDurchgangVorwaerts(benchmark::State& zustand) {
    const int anzahl = std::min(500, Bildanzahl());
    const bool frisch = zustand.range(1) != 0;
    double schritte = 0, ffmpeg = 0;
    std::size_t andersGross = 0;
    for (auto _ : zustand) {
        // Ein Budget, das es noch nicht gab, bekommt einen eigenen, frischen Bereich.
        andersGross += frisch ? 4096 : 0;
        Videoquelle quelle(Videoquelle::StandardSpeicherbudget() + andersGross, Threads(zustand),
                           Vorratseinstellung::Aus());
        quelle.VideoOeffnen(FullHd().pfad);
        QImage bild;
        const double dauer = Miss([&] {
                                 for (int i = 0; i < anzahl; ++i) {
                                     quelle.VideoPositionSetzen(FullHd().bildzeiten[i]);
                                     quelle.VideoBildHolen(bild);
                                 }
                             }).wand;
        zustand.SetIterationTime(dauer);
        schritte += dauer;
        ffmpeg += FfmpegAmStueck(anzahl);
    }
    const double n = double(zustand.iterations()) * anzahl;
    zustand.counters["ms_je_Schritt"] = 1000 * schritte / n;
    zustand.counters["ms_je_Bild_ffmpeg"] = 1000 * ffmpeg / n;
    zustand.counters["Verhaeltnis_zu_ffmpeg"] = schritte / ffmpeg;
    zustand.counters["ms_je_Bild_FFMS2"] =
        1000 * AmStueck(0, anzahl - 1, Threads(zustand)).wand / anzahl;
    zustand.counters["Decoderthreads"] = Threads(zustand);
}
BENCHMARK(ErsterDurchgangVorwaerts)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Schritte, wie ein Mensch sie macht: zwischen zwei Schritten liegt Zeit, in der das nächste
// Bild schon voraus decodiert wird. Gemessen wird nur der Schritt selbst. Danach die
// Rechenzeit des Prozesses, während das Video steht: nach dem Öffnen belegt ein Thread die Seiten
// des Bildspeichers, nach einem Schritt decodiert einer das nächste Bild, danach läuft nichts.
void SchritteMitBedenkzeit(benchmark::State& zustand) {
    constexpr int Anzahl = 40;
    if (125 + Anzahl > Bildanzahl()) {
        zustand.SkipWithError("Das Video hat dafür zu wenige Bilder.");
        return;
    }
    auto quelle = QuelleBei(124);
    std::this_thread::sleep_for(std::chrono::seconds(3)); // das Öffnen klingt ab
    QImage bild;
    double schritte = 0;
    for (auto _ : zustand) {
        double durchgang = 0;
        for (int i = 125; i < 125 + Anzahl; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            durchgang += Miss([&] {
                             quelle->VideoPositionSetzen(FullHd().bildzeiten[i]);
                             quelle->VideoBildHolen(bild);
                         }).wand;
        }
        zustand.SetIterationTime(durchgang);
        schritte += durchgang;
    }
    const double decodieren = AmStueck(125, 125 + Anzahl - 1).wand * double(zustand.iterations());
    const double n = double(zustand.iterations()) * Anzahl;
    zustand.counters["ms_je_Schritt"] = 1000 * schritte / n;
    zustand.counters["Verhaeltnis"] = schritte / decodieren;
    const Dauer stehen = Miss([] { std::this_thread::sleep_for(std::chrono::seconds(2)); });
    zustand.counters["Prozent_eines_Kerns_im_Stehen"] = 100 * stehen.rechnen / stehen.wand;
}
BENCHMARK(SchritteMitBedenkzeit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Sprünge auf zufällige Bilder, verglichen mit dem Decodieren eines Schlüsselbildabstands.
void ZufaelligerSprung(benchmark::State& zustand) {
    auto quelle = QuelleBei(0, Threads(zustand));
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> bildnummer(0, Bildanzahl() - 1);
    QImage bild;
    double spruenge = 0, groessterSprung = 0;
    for (auto _ : zustand) {
        const double dauer =
            Miss([&] {
                quelle->VideoPositionSetzen(FullHd().bildzeiten[bildnummer(zufall)]);
                quelle->VideoBildHolen(bild);
            }).wand;
        zustand.SetIterationTime(dauer);
        spruenge += dauer;
        groessterSprung = std::max(groessterSprung, dauer);
    }
    const double abstand = AmStueck(0, std::min(249, Bildanzahl() - 1), Threads(zustand)).wand;
    zustand.counters["ms_je_Sprung"] = 1000 * spruenge / double(zustand.iterations());
    zustand.counters["ms_groesster_Sprung"] = 1000 * groessterSprung;
    zustand.counters["ms_Schluesselbildabstand"] = 1000 * abstand;
    zustand.counters["Verhaeltnis"] = spruenge / double(zustand.iterations()) / abstand;
    zustand.counters["Decoderthreads"] = Threads(zustand);
}
BENCHMARK(ZufaelligerSprung)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// Wandlung eines Full-HD-Bildes nach RGB: der Bildwandler des Programms und zum Vergleich
// swscale mit anderen Schaltern.
const Rohbild& ErstesBild() {
    static Bildfolge folge(FullHd().pfad, {}, Videoquelle::StandardSpeicherbudget());
    return folge.Bild(0);
}

void WandlungBildwandler(benchmark::State& zustand) {
    Bildwandler wandler;
    QImage ziel;
    for (auto _ : zustand) {
        wandler.Wandle(ErstesBild(), 0, ziel);
    }
}
BENCHMARK(WandlungBildwandler)->Unit(benchmark::kMillisecond);

void WandlungSwscale(benchmark::State& zustand, int schalter) {
    const Rohbild& bild = ErstesBild();
    SwsKontext kontext(sws_getContext(bild.breite, bild.hoehe, AVPixelFormat(bild.format),
                                      bild.breite, bild.hoehe, AV_PIX_FMT_RGB32, schalter, nullptr,
                                      nullptr, nullptr));
    QImage ziel(bild.breite, bild.hoehe, QImage::Format_RGB32);
    uint8_t* nach[4] = {ziel.bits(), nullptr, nullptr, nullptr};
    const int nachZeile[4] = {int(ziel.bytesPerLine()), 0, 0, 0};
    for (auto _ : zustand) {
        sws_scale(kontext.get(), bild.ebenen.data(), bild.zeilenlaenge.data(), 0, bild.hoehe, nach,
                  nachZeile);
    }
}
BENCHMARK_CAPTURE(WandlungSwscale, FastBilinear, SWS_FAST_BILINEAR)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WandlungSwscale, Point, SWS_POINT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WandlungSwscale, BilinearGenau,
                  SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT)
    ->Unit(benchmark::kMillisecond);

// Das Drehen eines Hochformat-Bildes aus einem Telefon (1920 x 1080 quer codiert).
void Drehen(benchmark::State& zustand) {
    QImage quer(1920, 1080, QImage::Format_RGB32);
    quer.fill(Qt::gray);
    QImage hoch;
    for (auto _ : zustand) {
        Drehe(quer, 90, hoch);
    }
}
BENCHMARK(Drehen)->Unit(benchmark::kMillisecond);

// Der Vorrat: ein Durchlauf decodiert das ganze Video im Hintergrund, verglichen mit ffmpegs
// eigenem Decodieren des ganzen Videos mit seiner Vorgabe an Threads (-threads 0). Gemessen wird
// der Durchlauf selbst, vom Anlegen seines Decoders bis zum letzten abgelegten Bild, wie ffmpeg
// vom Start bis zum Ende; der Durchlauf ruht dabei nicht erst. Daneben steht das Verhältnis zu
// ffmpeg ohne dessen Start, und die Dauer vom Öffnen des Videos an (mit dem Index).
Vorratseinstellung SofortigerVorrat() {
    Vorratseinstellung einstellung = Videoquelle::StandardVorrat();
    einstellung.ruhe = {};
    return einstellung;
}

void VorratDurchlauf(benchmark::State& zustand) {
    double durchlauf = 0, mitOeffnen = 0, ffmpeg = 0, ffmpegStart = 0;
    Vorratsstand stand;
    for (auto _ : zustand) {
        mitOeffnen +=
            Miss([&] {
                Videoquelle quelle(Videoquelle::StandardSpeicherbudget(), 0, SofortigerVorrat());
                quelle.VideoOeffnen(FullHd().pfad);
                quelle.VorratAbwarten();
                stand = quelle.VorratStand();
            }).wand;
        zustand.SetIterationTime(stand.sekunden);
        durchlauf += stand.sekunden;
        ffmpeg += FfmpegLauf(Bildanzahl());
        ffmpegStart += FfmpegLauf(1);
    }
    const double n = double(zustand.iterations());
    const double verdichtet = double(stand.speicherBytes + stand.platteBytes);
    zustand.counters["s_Durchlauf"] = durchlauf / n;
    zustand.counters["s_mit_Oeffnen"] = mitOeffnen / n;
    zustand.counters["s_ffmpeg"] = ffmpeg / n;
    zustand.counters["Verhaeltnis_zu_ffmpeg"] = durchlauf / ffmpeg;
    zustand.counters["Verhaeltnis_ohne_ffmpegs_Start"] = durchlauf / (ffmpeg - ffmpegStart);
    zustand.counters["Bilder"] = stand.bilder;
    zustand.counters["KB_je_Bild"] = verdichtet / std::max(1, stand.bilder) / 1024;
    zustand.counters["Prozent_der_Rohdaten"] = 100 * verdichtet / double(stand.rohBytes);
    zustand.counters["MB_Speicher"] = double(stand.speicherBytes) / (1 << 20);
    zustand.counters["MB_Datei"] = double(stand.platteBytes) / (1 << 20);
}
BENCHMARK(VorratDurchlauf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Eine Quelle, deren Vorrat das ganze Video hält, für alle Messungen danach; sie zeigt Bild
// `nummer`. Ihr eigener Bildspeicher fasst nur das gezeigte Bild, so dass jedes andere aus dem
// Vorrat kommt wie nach einem Durchlauf durch ein langes Video.
Videoquelle& GefuellteQuelle(int nummer) {
    static const std::unique_ptr<Videoquelle> quelle = [] {
        auto q = std::make_unique<Videoquelle>(1, 0, SofortigerVorrat());
        q->VideoOeffnen(FullHd().pfad);
        q->VorratAbwarten();
        return q;
    }();
    quelle->VideoPositionSetzen(FullHd().bildzeiten[nummer]);
    QImage bild;
    quelle->VideoBildHolen(bild);
    return *quelle;
}

// Nach dem Durchlauf: Sprünge auf zufällige Bilder, Schritte rückwärts, und ein Zug am Regler
// über das ganze Video (jedes fünfte Bild, wie eine Hand ihn zieht).
void NachDemDurchlauf(benchmark::State& zustand, int von, int schritt, bool zufaellig) {
    Videoquelle& quelle = GefuellteQuelle(von);
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> bildnummer(0, Bildanzahl() - 1);
    int nummer = von;
    QImage bild;
    double summe = 0, groesster = 0;
    for (auto _ : zustand) {
        nummer = zufaellig ? bildnummer(zufall) : (nummer + schritt + Bildanzahl()) % Bildanzahl();
        const double dauer = Miss([&] {
                                 quelle.VideoPositionSetzen(FullHd().bildzeiten[nummer]);
                                 quelle.VideoBildHolen(bild);
                             }).wand;
        zustand.SetIterationTime(dauer);
        summe += dauer;
        groesster = std::max(groesster, dauer);
    }
    const double n = double(zustand.iterations());
    zustand.counters["ms_je_Bild"] = 1000 * summe / n;
    zustand.counters["ms_groesstes"] = 1000 * groesster;
    zustand.counters["Bilder_je_Sekunde"] = n / summe;
    zustand.counters["aus_dem_Vorrat"] = quelle.VorratStand().entpackt;
}
BENCHMARK_CAPTURE(NachDemDurchlauf, ZufaelligerSprung, 0, 0, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(NachDemDurchlauf, SchritteRueckwaerts, 374, -1, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(250);
BENCHMARK_CAPTURE(NachDemDurchlauf, ReglerZiehen, 0, 5, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// Nach dem Durchlauf rechnet nichts mehr im Hintergrund: die Rechenzeit des ganzen Prozesses
// über zehn Sekunden, in denen niemand ein Bild holt, in Prozent eines Kerns.
void NachDemDurchlaufUntaetig(benchmark::State& zustand) {
    GefuellteQuelle(0);
    double prozent = 0;
    for (auto _ : zustand) {
        const Dauer dauer = Miss([] { std::this_thread::sleep_for(std::chrono::seconds(10)); });
        zustand.SetIterationTime(dauer.wand);
        prozent = 100 * dauer.rechnen / dauer.wand;
    }
    zustand.counters["Prozent_eines_Kerns"] = prozent;
}
BENCHMARK(NachDemDurchlaufUntaetig)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // --video=PFAD gehört dieser Messung, nicht Google Benchmark.
    const std::string schalter = "--video=";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind(schalter, 0) == 0) {
            GewaehlterPfad() = QString::fromLocal8Bit(argv[i] + schalter.size());
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Wie im Programm, während der Benutzer ein Video wählt: der Speicher für die Bilder wird
    // bereitgelegt, bevor das Video geöffnet wird; gemessen wird erst, wenn er beschrieben ist.
    const double start = Uhrzeit(CLOCK_MONOTONIC);
    Videoquelle::SpeicherVorbereiten();
    while (!Bildspeicher::Vorbereitet()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fprintf(stderr, "Speicher bereitgelegt in %.0f ms\n",
                 1000 * (Uhrzeit(CLOCK_MONOTONIC) - start));
    FullHd();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
