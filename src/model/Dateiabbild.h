#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kinovark {

// Schreibt Felder eines Dateiabbilds nacheinander, little-endian, ohne Lücken.
class Schreiber {
public:
    explicit Schreiber(qsizetype groesse);

    void Zahl(int32_t wert) { Anhaengen(qToLittleEndian(wert)); }
    void Zahl(uint8_t wert) { Anhaengen(wert); }
    void Zahl(float wert) { Anhaengen(qToLittleEndian(std::bit_cast<uint32_t>(wert))); }
    template <size_t N> void Bytes(const std::array<uint8_t, N>& bytes) {
        Anhaengen(bytes.data(), N);
    }
    // Ein Längenbyte und die Zeichen in Windows-1252, auf `platz` Byte aufgefüllt;
    // ein zu langer Text wird gekürzt, damit die Felder danach an ihrer Stelle bleiben.
    void Text(const QString& text, int platz);

    QByteArray Ergebnis() { return std::move(bytes_); }

private:
    template <typename T> void Anhaengen(const T& wert) { Anhaengen(&wert, sizeof(T)); }
    void Anhaengen(const void* daten, size_t groesse) {
        const auto anzahl = static_cast<qsizetype>(groesse);
        if (position_ + anzahl > bytes_.size()) {
            bytes_.resize(position_ + anzahl);
        }
        std::memcpy(bytes_.data() + position_, daten, groesse);
        position_ += anzahl;
    }

    QByteArray bytes_;
    qsizetype position_ = 0;
};

// Liest Felder eines Dateiabbilds nacheinander und liest nie über sein Ende hinaus.
class Leser {
public:
    struct ZuKurz {};
    struct TextZuLang {
        int laenge;
        int platz;
    };

    explicit Leser(QByteArrayView bytes) : bytes_(bytes) {}

    void Zahl(int32_t& wert) { wert = qFromLittleEndian<int32_t>(Nimm(sizeof(int32_t))); }
    void Zahl(uint8_t& wert) { wert = static_cast<uint8_t>(*Nimm(1)); }
    void Zahl(float& wert) {
        wert = std::bit_cast<float>(qFromLittleEndian<uint32_t>(Nimm(sizeof(uint32_t))));
    }
    template <size_t N> void Bytes(std::array<uint8_t, N>& bytes) {
        std::memcpy(bytes.data(), Nimm(N), N);
    }
    // Ein Längenbyte, das mehr Zeichen angibt als das Feld fasst, gilt als Fehler.
    void Text(QString& text, int platz);

    qsizetype Rest() const { return bytes_.size() - position_; }
    // Kündigt an, dass die Bytes `abstand` hinter der Leseposition bald gebraucht werden: große
    // Dateien liegen nicht im Cache, und jeder Block wartete sonst auf den Speicher.
    void Vorausladen(qsizetype abstand) const {
        if (abstand < Rest()) {
            __builtin_prefetch(bytes_.data() + position_ + abstand);
        }
    }

private:
    const char* Nimm(qsizetype anzahl) {
        if (anzahl > Rest()) {
            throw ZuKurz{};
        }
        const char* anfang = bytes_.data() + position_;
        position_ += anzahl;
        return anfang;
    }

    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

} // namespace kinovark
