#include "video/Bildvorrat.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <lz4.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace kinovark {
namespace {

// LZ4 im schnellen Modus: auf Full-HD-Bildern verdichtet es fast doppelt so schnell wie im
// gewöhnlichen und legt dabei rund ein Viertel mehr ab; entpackt wird sogar schneller. Neben
// dem Decodieren ist das Verdichten die größte Arbeit des Durchlaufs.
constexpr int Beschleunigung = 32;
// Die Blöcke, in die verdichtet wird: groß genug für Dutzende Full-HD-Bilder, so dass der Rest
// eines Blocks, in den das nächste Bild nicht mehr passt, kaum zählt. Ein eigener Thread belegt
// ihre Seiten `Vorsprung` Bytes vor dem Verdichter (siehe Seitenvorlauf); Seite für Seite beim
// ersten Schreiben kostete es ein Vielfaches.
constexpr std::size_t Blockgroesse = std::size_t(128) << 20;
constexpr std::size_t Vorsprung = std::size_t(32) << 20;

// Große Seiten (2 MB) für die Blöcke: das Belegen kostet damit einen Bruchteil, und der Decoder,
// der zugleich rechnet, verliert weniger Zeit an Fehlgriffe im Seitenpuffer des Prozessors. Der
// Block wird dafür an einer Grenze großer Seiten ausgerichtet. Kennt der Kern sie nicht, bleibt
// es bei gewöhnlichen Seiten.
constexpr std::size_t GrosseSeite = std::size_t(2) << 20;

std::size_t AufGrosseSeiten(std::size_t bytes) {
    return (bytes + GrosseSeite - 1) / GrosseSeite * GrosseSeite;
}

void* GrosseSeitenAnlegen(std::size_t groesse) {
    void* roh = mmap(nullptr, groesse + GrosseSeite, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (roh == MAP_FAILED) {
        return nullptr;
    }
    const auto anfang = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t ausgerichtet = AufGrosseSeiten(anfang);
    if (ausgerichtet > anfang) {
        munmap(roh, ausgerichtet - anfang);
    }
    const std::size_t rest = anfang + GrosseSeite - ausgerichtet;
    if (rest > 0) {
        munmap(reinterpret_cast<void*>(ausgerichtet + groesse), rest);
    }
    auto* bereich = reinterpret_cast<void*>(ausgerichtet);
    madvise(bereich, groesse, MADV_HUGEPAGE);
    return bereich;
}

// Ein Stück einer Ebene, das für sich verdichtet wird.
struct Streifen {
    int ebene = 0;
    std::size_t von = 0;
    std::size_t bytes = 0;
};
using Streifenliste = std::array<Streifen, 16>;

// Teilt jede Ebene in `teile` gleich große Streifen, Ebene für Ebene; liefert ihre Zahl.
int Einteilen(const Rohbild& bild, int teile, Streifenliste& streifen) {
    int anzahl = 0;
    for (int e = 0; e < 4; ++e) {
        const std::size_t bytes = bild.ebenenBytes[e];
        for (int t = 0; t < teile && bytes; ++t) {
            const std::size_t von = bytes * std::size_t(t) / std::size_t(teile);
            streifen[std::size_t(anzahl++)] = {
                e, von, bytes * std::size_t(t + 1) / std::size_t(teile) - von};
        }
    }
    return anzahl;
}

const QString Namensmuster = QStringLiteral("kinovark-bildvorrat-*-*.bin");

QString Dateiname(qint64 prozess, int laufende) {
    return QStringLiteral("kinovark-bildvorrat-%1-%2.bin").arg(prozess).arg(laufende);
}

// Läuft der Prozess nicht mehr? Ein fremder Prozess, der die Nummer übernommen hat, hält die
// Datei bis zum nächsten Aufräumen; gelöscht wird nie die Datei eines laufenden Programms.
bool Beendet(qint64 prozess) {
    return prozess > 0 && prozess != getpid() && kill(pid_t(prozess), 0) != 0 && errno == ESRCH;
}

// Wiederholt pread oder pwrite, bis alle Bytes übertragen sind; false bei Fehler oder Ende.
template <class Uebertragung>
bool Ganz(Uebertragung uebertragung, std::size_t bytes, int64_t versatz) {
    std::size_t erledigt = 0;
    while (erledigt < bytes) {
        const ssize_t schritt =
            uebertragung(erledigt, bytes - erledigt, versatz + int64_t(erledigt));
        if (schritt <= 0) {
            if (schritt < 0 && errno == EINTR) {
                continue;
            }
            return false;
        }
        erledigt += std::size_t(schritt);
    }
    return true;
}

bool GanzSchreiben(int datei, const uint8_t* daten, std::size_t bytes, int64_t versatz) {
    return Ganz([&](std::size_t von, std::size_t n,
                    int64_t ort) { return pwrite(datei, daten + von, n, ort); },
                bytes, versatz);
}

bool GanzLesen(int datei, uint8_t* daten, std::size_t bytes, int64_t versatz) {
    return Ganz([&](std::size_t von, std::size_t n,
                    int64_t ort) { return pread(datei, daten + von, n, ort); },
                bytes, versatz);
}

} // namespace

QString Bildvorrat::StandardOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/kinovark/bildvorrat");
}

void Bildvorrat::Aufraeumen(const QString& ordner) {
    static const QRegularExpression name(QStringLiteral("^kinovark-bildvorrat-(\\d+)-\\d+\\.bin$"));
    const QDir dir(ordner);
    for (const QString& datei : dir.entryList({Namensmuster}, QDir::Files)) {
        const QRegularExpressionMatch treffer = name.match(datei);
        if (treffer.hasMatch() && Beendet(treffer.captured(1).toLongLong())) {
            QFile::remove(dir.filePath(datei));
        }
    }
}

Bildvorrat::Bildvorrat(int anzahl, Vorratsgrenzen grenzen)
    : grenzen_(std::move(grenzen)), eintraege_(std::size_t(std::max(anzahl, 0))) {}

Bildvorrat::~Bildvorrat() {
    vorlauf_.reset(); // vor dem Freigeben der Blöcke, die er belegt
    if (datei_ >= 0) {
        close(datei_);
    }
    if (!dateipfad_.isEmpty()) {
        QFile::remove(dateipfad_);
    }
    for (const Block& block : bloecke_) {
        munmap(block.anfang, block.groesse);
    }
}

Bildvorrat::Helfer Bildvorrat::HelferAnlegen() {
    const unsigned kerne = std::thread::hardware_concurrency();
    Helfer helfer;
    for (unsigned i = 1; i < std::clamp(kerne / 2, 1u, 4u); ++i) {
        helfer.push_back(std::make_unique<Hintergrundauftrag>());
    }
    return helfer;
}

// Verdichtet jeden Streifen direkt aus dem Speicher des Decoders an einen eigenen Ort hinter den
// Bildern des laufenden Blocks, Thread w die Streifen w, w + Threads, … (so verteilt sich jede
// Ebene auf alle), und schiebt die Ergebnisse der Helfer danach lückenlos aneinander. Liefert ihren
// Anfang (nullptr bei einem Fehler) und in `summe` ihre Bytes.
const uint8_t* Bildvorrat::Verdichten(const Rohbild& bild, Helfer& helfer, Eintrag& eintrag,
                                      std::size_t& summe) {
    eintrag.teile = std::min(int(helfer.size()) + 1, StreifenHoechstens / 4);
    Streifenliste streifen;
    const int anzahl = Einteilen(bild, eintrag.teile, streifen);
    std::array<std::size_t, StreifenHoechstens> orte{};
    std::size_t schranke = 0;
    for (int i = 0; i < anzahl; ++i) {
        orte[std::size_t(i)] = schranke;
        schranke += std::size_t(LZ4_compressBound(int(streifen[std::size_t(i)].bytes)));
    }
    uint8_t* ziel = Schreibplatz(schranke);
    if (!ziel) {
        return nullptr;
    }
    // Ohne Helfer kommt jeder Streifen gleich hinter den vorigen, und nichts ist zu verschieben.
    const bool allein = eintrag.teile == 1;
    const auto verdichte = [&](int thread) {
        for (int i = thread; i < anzahl; i += eintrag.teile) {
            const Streifen& s = streifen[std::size_t(i)];
            if (allein && i > 0) {
                orte[std::size_t(i)] =
                    orte[std::size_t(i - 1)] +
                    std::size_t(std::max(0, eintrag.verdichtet[std::size_t(i - 1)]));
            }
            eintrag.verdichtet[std::size_t(i)] =
                LZ4_compress_fast(reinterpret_cast<const char*>(bild.ebenen[s.ebene] + s.von),
                                  reinterpret_cast<char*>(ziel + orte[std::size_t(i)]),
                                  int(s.bytes), LZ4_compressBound(int(s.bytes)), Beschleunigung);
        }
    };
    const auto mit = std::size_t(eintrag.teile - 1);
    for (std::size_t h = 0; h < mit; ++h) {
        helfer[h]->Starte([&verdichte, thread = int(h) + 1] { verdichte(thread); });
    }
    verdichte(0);
    for (std::size_t h = 0; h < mit; ++h) {
        helfer[h]->Warte();
    }
    summe = 0;
    for (int i = 0; i < anzahl; ++i) {
        const int bytes = eintrag.verdichtet[std::size_t(i)];
        if (bytes <= 0) {
            return nullptr;
        }
        if (orte[std::size_t(i)] != summe) {
            std::memmove(ziel + summe, ziel + orte[std::size_t(i)], std::size_t(bytes));
        }
        summe += std::size_t(bytes);
    }
    return ziel;
}

// Die Datei entsteht erst, wenn der Arbeitsspeicher voll ist. Sie belegt höchstens die Hälfte
// des freien Platzes, damit der Vorrat den Datenträger des Benutzers nicht füllt.
bool Bildvorrat::DateiAnlegen() {
    static std::atomic<int> laufende = 0;
    if (!QDir().mkpath(grenzen_.ordner)) {
        return false;
    }
    const QString pfad = QDir(grenzen_.ordner).filePath(Dateiname(getpid(), laufende++));
    datei_ = open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (datei_ < 0) {
        return false;
    }
    if (unlink(QFile::encodeName(pfad).constData()) != 0) {
        dateipfad_ = pfad;
    }
    const QStorageInfo platte(grenzen_.ordner);
    if (platte.isValid()) {
        grenzen_.platte = std::min(grenzen_.platte, std::size_t(platte.bytesAvailable() / 2));
    }
    return true;
}

// Platz für `bytes` Bytes hinter den Bildern des laufenden Blocks; nullptr, wenn kein Block mehr
// anzulegen ist. Ein Bild, das dort nicht in den Arbeitsspeicher passt, geht von dort in die
// Datei, und der Platz bleibt für das nächste. Der Vorlauf entsteht auf dem Thread, der ablegt,
// und erbt so dessen niedrige Priorität.
uint8_t* Bildvorrat::Schreibplatz(std::size_t bytes) {
    while (block_ < bloecke_.size() && bloecke_[block_].groesse - bloecke_[block_].belegt < bytes) {
        ++block_;
    }
    if (block_ == bloecke_.size()) {
        const std::size_t groesse = std::max(Blockgroesse, AufGrosseSeiten(bytes));
        void* bereich = GrosseSeitenAnlegen(groesse);
        if (!bereich) {
            return nullptr;
        }
        bloecke_.push_back({static_cast<uint8_t*>(bereich), groesse});
    }
    Block& block = bloecke_[block_];
    if (!vorlauf_) {
        vorlauf_ = std::make_unique<Seitenvorlauf>();
    }
    vorlauf_->Belegen(block.anfang,
                      std::min(block.groesse, AufGrosseSeiten(block.belegt + bytes + Vorsprung)));
    return block.anfang + block.belegt;
}

bool Bildvorrat::InDatei(const uint8_t* daten, std::size_t bytes, int64_t& versatz) {
    if (dateiDefekt_ || dateiEnde_ + bytes > grenzen_.platte) {
        return false;
    }
    if (datei_ < 0 && !DateiAnlegen()) {
        dateiDefekt_ = true;
        return false;
    }
    if (!GanzSchreiben(datei_, daten, bytes, int64_t(dateiEnde_))) {
        dateiDefekt_ = true;
        return false;
    }
    versatz = int64_t(dateiEnde_);
    return true;
}

Bildvorrat::Ablage Bildvorrat::Ablegen(int nummer, const Rohbild& bild, Helfer& helfer) {
    if (nummer < 0 || std::size_t(nummer) >= eintraege_.size()) {
        return Ablage::Fehler;
    }
    Eintrag neu;
    std::size_t summe = 0;
    const uint8_t* verdichtet = Verdichten(bild, helfer, neu, summe);
    if (!verdichtet) {
        return Ablage::Fehler;
    }
    neu.kopf = bild;
    neu.kopf.ebenen = {};
    if (speicherBytes_ + summe <= grenzen_.speicher) {
        neu.speicher = verdichtet;
        bloecke_[block_].belegt += summe;
    } else if (!InDatei(verdichtet, summe, neu.versatz)) {
        return dateiDefekt_ ? Ablage::Fehler : Ablage::Voll;
    }
    const std::lock_guard lock(sperre_);
    (neu.speicher ? speicherBytes_ : dateiEnde_) += summe;
    rohBytes_ += bild.Bytes();
    Eintrag& eintrag = eintraege_[std::size_t(nummer)];
    bilder_ += eintrag.speicher || eintrag.versatz >= 0 ? 0 : 1;
    eintrag = std::move(neu);
    return Ablage::Gelungen;
}

void Bildvorrat::Leeren() {
    const std::lock_guard lock(sperre_);
    for (Eintrag& eintrag : eintraege_) {
        eintrag = Eintrag();
    }
    for (Block& block : bloecke_) {
        block.belegt = 0;
    }
    block_ = 0;
    bilder_ = 0;
    speicherBytes_ = 0;
    rohBytes_ = 0;
    dateiEnde_ = 0;
}

bool Bildvorrat::Enthaelt(int nummer) const {
    const std::lock_guard lock(sperre_);
    if (nummer < 0 || std::size_t(nummer) >= eintraege_.size()) {
        return false;
    }
    const Eintrag& eintrag = eintraege_[std::size_t(nummer)];
    return eintrag.speicher || eintrag.versatz >= 0;
}

bool Bildvorrat::Holen(int nummer, std::vector<uint8_t>& puffer, Rohbild& bild) {
    const std::lock_guard lock(sperre_);
    if (nummer < 0 || std::size_t(nummer) >= eintraege_.size()) {
        return false;
    }
    const Eintrag& eintrag = eintraege_[std::size_t(nummer)];
    const uint8_t* verdichtet = eintrag.speicher;
    if (!verdichtet) {
        if (eintrag.versatz < 0) {
            return false;
        }
        std::size_t summe = 0;
        for (const int groesse : eintrag.verdichtet) {
            summe += std::size_t(groesse);
        }
        gelesen_.resize(summe);
        if (!GanzLesen(datei_, gelesen_.data(), summe, eintrag.versatz)) {
            return false;
        }
        verdichtet = gelesen_.data();
    }
    const Rohbild& kopf = eintrag.kopf;
    if (puffer.size() < kopf.Bytes()) {
        puffer.resize(kopf.Bytes());
    }
    bild = kopf;
    std::array<uint8_t*, 4> ebenen{};
    uint8_t* ziel = puffer.data();
    for (int e = 0; e < 4; ++e) {
        if (kopf.ebenenBytes[e]) {
            ebenen[e] = ziel;
            bild.ebenen[e] = ziel;
            ziel += kopf.ebenenBytes[e];
        }
    }
    Streifenliste streifen;
    const int anzahl = Einteilen(kopf, eintrag.teile, streifen);
    for (int i = 0; i < anzahl; ++i) {
        const Streifen& s = streifen[std::size_t(i)];
        const int bytes = eintrag.verdichtet[std::size_t(i)];
        if (LZ4_decompress_safe(reinterpret_cast<const char*>(verdichtet),
                                reinterpret_cast<char*>(ebenen[s.ebene] + s.von), bytes,
                                int(s.bytes)) != int(s.bytes)) {
            return false;
        }
        verdichtet += bytes;
    }
    ++entpackt_;
    return true;
}

Vorratsstand Bildvorrat::Stand() const {
    const std::lock_guard lock(sperre_);
    Vorratsstand stand;
    stand.bilder = bilder_;
    stand.anzahl = int(eintraege_.size());
    stand.speicherBytes = speicherBytes_;
    stand.platteBytes = dateiEnde_;
    stand.rohBytes = rohBytes_;
    stand.entpackt = entpackt_;
    return stand;
}

std::vector<std::pair<int, int>> Bildvorrat::Laeufe() const {
    const std::lock_guard lock(sperre_);
    std::vector<std::pair<int, int>> laeufe;
    for (int i = 0; i < int(eintraege_.size()); ++i) {
        const Eintrag& eintrag = eintraege_[std::size_t(i)];
        if (!eintrag.speicher && eintrag.versatz < 0) {
            continue;
        }
        if (!laeufe.empty() && laeufe.back().second == i - 1) {
            laeufe.back().second = i;
        } else {
            laeufe.emplace_back(i, i);
        }
    }
    return laeufe;
}

} // namespace kinovark
