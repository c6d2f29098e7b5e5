#include "video/Bildvorrat.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <lz4.h>
#include <unistd.h>

namespace kinovark {
namespace {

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
    if (datei_ >= 0) {
        close(datei_);
        QFile::remove(dateipfad_);
    }
}

// Jede Ebene für sich, direkt aus dem Speicher des Decoders: keine Kopie vor dem Verdichten.
bool Bildvorrat::Verdichten(const Rohbild& bild, std::array<int, 4>& groessen, std::size_t& summe) {
    summe = 0;
    std::size_t schranke = 0;
    for (const std::size_t bytes : bild.ebenenBytes) {
        schranke += bytes ? std::size_t(LZ4_compressBound(int(bytes))) : 0;
    }
    if (verdichtet_.size() < schranke) {
        verdichtet_.resize(schranke);
    }
    for (int e = 0; e < 4; ++e) {
        groessen[e] = 0;
        if (!bild.ebenenBytes[e]) {
            continue;
        }
        const int bytes = int(bild.ebenenBytes[e]);
        groessen[e] = LZ4_compress_default(reinterpret_cast<const char*>(bild.ebenen[e]),
                                           reinterpret_cast<char*>(verdichtet_.data() + summe),
                                           bytes, LZ4_compressBound(bytes));
        if (groessen[e] <= 0) {
            return false;
        }
        summe += std::size_t(groessen[e]);
    }
    return true;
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
    const QStorageInfo platte(grenzen_.ordner);
    if (platte.isValid()) {
        grenzen_.platte = std::min(grenzen_.platte, std::size_t(platte.bytesAvailable() / 2));
    }
    const std::lock_guard lock(sperre_);
    dateipfad_ = pfad;
    return true;
}

bool Bildvorrat::InDatei(std::size_t bytes, int64_t& versatz) {
    if (dateiDefekt_ || dateiEnde_ + bytes > grenzen_.platte) {
        return false;
    }
    if (datei_ < 0 && !DateiAnlegen()) {
        dateiDefekt_ = true;
        return false;
    }
    if (!GanzSchreiben(datei_, verdichtet_.data(), bytes, int64_t(dateiEnde_))) {
        dateiDefekt_ = true;
        return false;
    }
    versatz = int64_t(dateiEnde_);
    return true;
}

Bildvorrat::Ablage Bildvorrat::Ablegen(int nummer, const Rohbild& bild) {
    if (nummer < 0 || std::size_t(nummer) >= eintraege_.size()) {
        return Ablage::Fehler;
    }
    Eintrag neu;
    std::size_t summe = 0;
    if (!Verdichten(bild, neu.verdichtet, summe)) {
        return Ablage::Fehler;
    }
    neu.kopf = bild;
    neu.kopf.ebenen = {};
    if (speicherBytes_ + summe <= grenzen_.speicher) {
        neu.speicher = std::make_unique_for_overwrite<uint8_t[]>(summe);
        std::memcpy(neu.speicher.get(), verdichtet_.data(), summe);
    } else if (!InDatei(summe, neu.versatz)) {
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
    const uint8_t* verdichtet = eintrag.speicher.get();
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
    uint8_t* ziel = puffer.data();
    for (int e = 0; e < 4; ++e) {
        if (!kopf.ebenenBytes[e]) {
            continue;
        }
        const int bytes = int(kopf.ebenenBytes[e]);
        if (LZ4_decompress_safe(reinterpret_cast<const char*>(verdichtet),
                                reinterpret_cast<char*>(ziel), eintrag.verdichtet[e],
                                bytes) != bytes) {
            return false;
        }
        bild.ebenen[e] = ziel;
        ziel += bytes;
        verdichtet += eintrag.verdichtet[e];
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
    stand.datei = dateipfad_;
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
