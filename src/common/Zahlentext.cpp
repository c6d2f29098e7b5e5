#include "common/Zahlentext.h"

#include "common/Fehler.h"

#include <QByteArray>
#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kinovark {

void GebietsschemaWaehlen() {
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

namespace {

int32_t AufInt32Begrenzt(long double wert) {
    if (std::isnan(wert)) {
        return 0;
    }
    constexpr long double kleinster = std::numeric_limits<int32_t>::min();
    constexpr long double groesster = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::fmax(kleinster, std::fmin(groesster, wert)));
}

// Zehnerpotenzen, die in long double exakt sind: so bleibt das Skalieren eines float- oder
// double-Wertes vor dem Runden ohne zusätzlichen Rundungsfehler.
constexpr int kGroessterExponent = 27;
constexpr std::array<long double, kGroessterExponent + 1> ZehnerpotenzenTabelle() {
    std::array<long double, kGroessterExponent + 1> tabelle{};
    long double p = 1.0L;
    for (auto& eintrag : tabelle) {
        eintrag = p;
        p *= 10.0L;
    }
    return tabelle;
}
constexpr auto kZehnerpotenzen = ZehnerpotenzenTabelle();

// Ihre Kehrwerte, genau gerundet wie 10^-k; einmal beim Übersetzen geteilt statt bei jeder Zahl.
constexpr std::array<long double, kGroessterExponent + 1> KehrwerteTabelle() {
    std::array<long double, kGroessterExponent + 1> tabelle{};
    for (size_t k = 0; k < tabelle.size(); ++k) {
        tabelle[k] = 1.0L / kZehnerpotenzen[k];
    }
    return tabelle;
}
constexpr auto kKehrwerte = KehrwerteTabelle();

long double Zehnerpotenz(int exponent) {
    if (exponent >= 0 && exponent <= kGroessterExponent) {
        return kZehnerpotenzen[exponent];
    }
    if (exponent < 0 && exponent >= -kGroessterExponent) {
        return kKehrwerte[-exponent];
    }
    return std::pow(10.0L, static_cast<long double>(exponent));
}

// Rundet einen Betrag (nicht negativ) wie std::round, Hälften von der Null weg, ohne den
// Aufruf der Bibliothek: der Nachkommateil einer Gleitkommazahl ist immer exakt darstellbar,
// der Vergleich mit 0,5 also genau.
long double BetragRunden(long double betrag) {
    if (!(betrag < 0x1p62L)) {
        return std::round(betrag);
    }
    const auto ganz = static_cast<int64_t>(betrag);
    return static_cast<long double>(ganz + (betrag - static_cast<long double>(ganz) >= 0.5L));
}

// Die Teiler zwischen ganzzahligem Teil und Nachkommastellen, bis zu den 9 Nachkommastellen,
// die Festkomma höchstens schreibt.
constexpr std::array<uint64_t, 10> kGanzeZehnerpotenzen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Exponent der höchsten Dezimalstelle eines positiven Betrags (123,4 -> 2; 0,04 -> -2).
int DezimalExponent(long double betrag) {
    // Fast alle Beträge liegen im Bereich der Tabellen: dort finden ein paar Vergleiche die
    // Stelle schneller als jede Schätzung.
    int exponent = 0;
    if (betrag >= 1.0L && betrag < kZehnerpotenzen[kGroessterExponent]) {
        while (betrag >= kZehnerpotenzen[exponent + 1]) {
            ++exponent;
        }
        return exponent;
    }
    if (betrag < 1.0L && betrag >= kKehrwerte[kGroessterExponent]) {
        do {
            --exponent;
        } while (betrag < kKehrwerte[-exponent]);
        return exponent;
    }
    // Sonst eine Schätzung aus dem Zweierexponenten, dann durch Vergleich genau gemacht.
    int zweierExponent = 0;
    std::frexp(betrag, &zweierExponent);
    exponent = static_cast<int>(std::floor((zweierExponent - 1) * 0.30102999566398120));
    while (betrag < Zehnerpotenz(exponent)) {
        --exponent;
    }
    while (betrag >= Zehnerpotenz(exponent + 1)) {
        ++exponent;
    }
    return exponent;
}

// Die hundert Ziffernpaare "00" bis "99": zwei Stellen mit einer Division.
constexpr std::array<char, 200> ZiffernpaareTabelle() {
    std::array<char, 200> tabelle{};
    for (size_t i = 0; i < 100; ++i) {
        tabelle[2 * i] = static_cast<char>('0' + i / 10);
        tabelle[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return tabelle;
}
constexpr auto kZiffernpaare = ZiffernpaareTabelle();

// Schreibt genau `stellen` Ziffern von `zahl` (mit führenden Nullen) von hinten nach vorn,
// je Schritt zwei.
void StellenSchreiben(char* ziel, uint64_t zahl, int stellen) {
    while (stellen >= 2) {
        stellen -= 2;
        const size_t paar = 2 * static_cast<size_t>(zahl % 100);
        ziel[stellen] = kZiffernpaare[paar];
        ziel[stellen + 1] = kZiffernpaare[paar + 1];
        zahl /= 100;
    }
    if (stellen == 1) {
        ziel[0] = static_cast<char>('0' + zahl % 10);
    }
}

// Ganzzahl `ziffern` als Dezimalzahl mit `dezimalen` Nachkommastellen, etwa 123 mit 4 als
// "0,0123": der ganzzahlige Teil über std::to_chars, dann der Trenner, dann die
// Nachkommastellen mit führenden Nullen.
char* FestkommaZiffern(char* ziel, bool negativ, uint64_t ziffern, int dezimalen,
                       std::string_view trenner) {
    if (negativ && ziffern != 0) { // "-0,0000" gäbe es nicht: kein Minus vor einer Null
        *ziel++ = '-';
    }
    const uint64_t teiler = kGanzeZehnerpotenzen[static_cast<size_t>(dezimalen)];
    ziel = std::to_chars(ziel, ziel + 24, ziffern / teiler).ptr;
    if (dezimalen == 0) {
        return ziel;
    }
    if (trenner.size() == 1) {
        *ziel++ = trenner.front();
    } else {
        ziel = std::copy(trenner.begin(), trenner.end(), ziel);
    }
    StellenSchreiben(ziel, ziffern % teiler, dezimalen);
    return ziel + dezimalen;
}

// Exponentform mit `praezision` gültigen Stellen, etwa "1,2346E5".
char* ExponentZeichen(char* ziel, bool negativ, long double betrag, int praezision,
                      std::string_view trenner) {
    int exponent = DezimalExponent(betrag);
    long double mantisse = std::round(betrag / Zehnerpotenz(exponent - praezision + 1));
    if (mantisse >= Zehnerpotenz(praezision)) {
        mantisse = std::round(mantisse / 10.0L);
        ++exponent;
    }
    ziel =
        FestkommaZiffern(ziel, negativ, static_cast<uint64_t>(mantisse), praezision - 1, trenner);
    *ziel++ = 'E';
    return std::to_chars(ziel, ziel + 8, exponent).ptr;
}

char* NichtEndlichZeichen(char* ziel, long double wert) {
    const std::string_view text = std::isnan(wert) ? "NAN" : wert < 0 ? "-INF" : "INF";
    return std::copy(text.begin(), text.end(), ziel);
}

QString AlsQString(const char* anfang, const char* ende) {
    return QString::fromUtf8(anfang, ende - anfang);
}

QString OhneLeerraum(const QString& text) {
    return text.trimmed();
}

// Bringt eine Eingabe in die Form, die std::from_chars liest: Trenner als Punkt, ohne "+".
std::string FuerFromChars(const QString& text, bool mitTrenner) {
    const QChar trenner = Dezimaltrenner();
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text[i];
        if (mitTrenner && (zeichen == trenner || zeichen == QLatin1Char(','))) {
            ergebnis += '.';
        } else if (zeichen == QLatin1Char('+') && i == 0) {
            continue;
        } else if (zeichen.isDigit() && zeichen.unicode() < 128) {
            ergebnis += zeichen.toLatin1();
        } else if (zeichen == QLatin1Char('-') || zeichen == QLatin1Char('+') ||
                   (mitTrenner && (zeichen == QLatin1Char('e') || zeichen == QLatin1Char('E')))) {
            ergebnis += zeichen.toLatin1();
        } else {
            return {}; // ein fremdes Zeichen macht die ganze Eingabe ungültig
        }
    }
    return ergebnis;
}

template <typename Zahl> bool LiesGanz(const std::string& text, Zahl& wert) {
    if (text.empty()) {
        return false;
    }
    const char* ende = text.data() + text.size();
    const auto [zeiger, fehler] = std::from_chars(text.data(), ende, wert);
    return fehler == std::errc{} && zeiger == ende;
}

} // namespace

int32_t Runden(long double wert) {
    return AufInt32Begrenzt(std::nearbyint(wert));
}

int32_t Abschneiden(long double wert) {
    return AufInt32Begrenzt(std::trunc(wert));
}

QChar Dezimaltrenner() {
    const QString trenner = QLocale().decimalPoint();
    return trenner.isEmpty() ? QLatin1Char('.') : trenner.front();
}

Dezimaltrennzeichen::Dezimaltrennzeichen() {
    const QByteArray utf8 = QString(Dezimaltrenner()).toUtf8();
    laenge_ = static_cast<size_t>(std::min<qsizetype>(utf8.size(), sizeof(zeichen_)));
    std::copy_n(utf8.constData(), laenge_, zeichen_);
}

char* FestkommaSchreiben(char* ziel, long double wert, int praezision, int dezimalen,
                         std::string_view trenner) {
    // So passen alle Ziffern in eine 64-Bit-Ganzzahl.
    praezision = std::clamp(praezision, 1, 10);
    dezimalen = std::clamp(dezimalen, 0, 9);
    if (!std::isfinite(wert)) {
        return NichtEndlichZeichen(ziel, wert);
    }
    const bool negativ = std::signbit(wert);
    const long double betrag = std::fabs(wert);
    if (betrag == 0.0L) {
        return FestkommaZiffern(ziel, false, 0, dezimalen, trenner);
    }
    // Höchstens `praezision` gültige und höchstens `dezimalen` Nachkommastellen: was weniger
    // Stellen übrig lässt, bestimmt die Rundungsstelle.
    const int exponent = DezimalExponent(betrag);
    const int stellen = std::min(dezimalen, praezision - 1 - exponent);
    if (stellen < 0) {
        return ExponentZeichen(ziel, negativ, betrag, praezision, trenner);
    }
    const long double gerundet = BetragRunden(betrag * Zehnerpotenz(stellen));
    if (gerundet >= Zehnerpotenz(praezision + stellen)) {
        // Das Runden hat eine Stelle vor dem Komma hinzugefügt (9999,7 -> 10000).
        return ExponentZeichen(ziel, negativ, betrag, praezision, trenner);
    }
    const auto ziffern = static_cast<uint64_t>(gerundet * Zehnerpotenz(dezimalen - stellen));
    return FestkommaZiffern(ziel, negativ, ziffern, dezimalen, trenner);
}

char* KuerzesteZeichen(char* ziel, double wert, std::string_view trenner) {
    if (!std::isfinite(wert)) {
        return NichtEndlichZeichen(ziel, wert);
    }
    char* ende = std::to_chars(ziel, ziel + 32, wert).ptr; // höchstens 24 Zeichen
    char* punkt = std::find(ziel, ende, '.');
    if (punkt == ende) {
        return ende;
    }
    // Der Trenner kann länger sein als der Punkt: den Rest dahinter verschieben.
    std::copy_backward(punkt + 1, ende, ende + static_cast<std::ptrdiff_t>(trenner.size()) - 1);
    std::copy(trenner.begin(), trenner.end(), punkt);
    return ende + static_cast<std::ptrdiff_t>(trenner.size()) - 1;
}

QString Festkomma(long double wert, int praezision, int dezimalen) {
    char puffer[kZahlzeichenHoechstens];
    return AlsQString(puffer, FestkommaSchreiben(puffer, wert, praezision, dezimalen,
                                                 Dezimaltrennzeichen().Text()));
}

QString KurzesFormat(long double wert) {
    return Festkomma(wert, 4, 3);
}

QString LangesFormat(long double wert) {
    return Festkomma(wert, 5, 4);
}

QString KuerzesteDezimalform(double wert) {
    if (!std::isfinite(wert)) {
        char puffer[8];
        return AlsQString(puffer, NichtEndlichZeichen(puffer, wert));
    }
    char puffer[400];
    const char* ende =
        std::to_chars(puffer, puffer + sizeof(puffer), wert, std::chars_format::fixed).ptr;
    QString text = QString::fromLatin1(puffer, ende - puffer);
    text.replace(QLatin1Char('.'), Dezimaltrenner());
    return text;
}

double LiesGleitkommawert(const QString& text) {
    double wert = 0;
    if (!LiesGanz(FuerFromChars(OhneLeerraum(text), true), wert) || !std::isfinite(wert)) {
        throw Fehler(MitPlatzhalter(QStringLiteral("'%s' ist kein gültiger Gleitkommawert"), text));
    }
    return wert;
}

int32_t LiesIntegerwert(const QString& text) {
    int32_t wert = 0;
    if (!LiesGanz(FuerFromChars(OhneLeerraum(text), false), wert)) {
        throw Fehler(MitPlatzhalter(QStringLiteral("'%s' ist kein gültiger Integerwert"), text));
    }
    return wert;
}

} // namespace kinovark
