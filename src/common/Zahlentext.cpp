#include "common/Zahlentext.h"

#include "common/Fehler.h"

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

long double Zehnerpotenz(int exponent) {
    if (exponent >= 0 && exponent <= kGroessterExponent) {
        return kZehnerpotenzen[exponent];
    }
    if (exponent < 0 && exponent >= -kGroessterExponent) {
        return 1.0L / kZehnerpotenzen[-exponent]; // genau gerundet wie 10^exponent
    }
    return std::pow(10.0L, static_cast<long double>(exponent));
}

// Exponent der höchsten Dezimalstelle eines positiven Betrags (123,4 -> 2; 0,04 -> -2).
int DezimalExponent(long double betrag) {
    // Schätzung aus dem Zweierexponenten, dann durch Vergleich genau gemacht.
    int zweierExponent = 0;
    std::frexp(betrag, &zweierExponent);
    int exponent = static_cast<int>(std::floor((zweierExponent - 1) * 0.30102999566398120));
    while (betrag < Zehnerpotenz(exponent)) {
        --exponent;
    }
    while (betrag >= Zehnerpotenz(exponent + 1)) {
        ++exponent;
    }
    return exponent;
}

// Ganzzahl `ziffern` als Dezimalzahl mit `dezimalen` Nachkommastellen, in einem Zug gebaut.
QString FestkommaText(bool negativ, uint64_t ziffern, int dezimalen, QChar trenner) {
    char16_t puffer[48];
    char16_t* ende = puffer + std::size(puffer);
    char16_t* anfang = ende;
    const bool null = ziffern == 0; // "-0,0000" gäbe es nicht: kein Minus vor einer Null
    int stelle = 0;
    do {
        if (stelle == dezimalen && dezimalen > 0) {
            *--anfang = trenner.unicode();
        }
        *--anfang = static_cast<char16_t>(u'0' + ziffern % 10);
        ziffern /= 10;
        ++stelle;
    } while (ziffern != 0 || stelle <= dezimalen);
    if (negativ && !null) {
        *--anfang = u'-';
    }
    return QString(reinterpret_cast<const QChar*>(anfang), ende - anfang);
}

// Exponentform mit `praezision` gültigen Stellen, etwa "1,2346E5".
QString ExponentText(bool negativ, long double betrag, int praezision, QChar trenner) {
    int exponent = DezimalExponent(betrag);
    long double mantisse = std::round(betrag / Zehnerpotenz(exponent - praezision + 1));
    if (mantisse >= Zehnerpotenz(praezision)) {
        mantisse = std::round(mantisse / 10.0L);
        ++exponent;
    }
    QString text = FestkommaText(negativ, static_cast<uint64_t>(mantisse), praezision - 1, trenner);
    text += QLatin1Char('E');
    text += QString::number(exponent);
    return text;
}

QString NichtEndlichText(long double wert) {
    if (std::isnan(wert)) {
        return QStringLiteral("NAN");
    }
    return wert < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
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

QString Festkomma(long double wert, int praezision, int dezimalen) {
    // So passen alle Ziffern in eine 64-Bit-Ganzzahl.
    praezision = std::clamp(praezision, 1, 10);
    dezimalen = std::clamp(dezimalen, 0, 9);
    if (!std::isfinite(wert)) {
        return NichtEndlichText(wert);
    }
    const QChar trenner = Dezimaltrenner();
    const bool negativ = std::signbit(wert);
    const long double betrag = std::fabs(wert);
    if (betrag == 0.0L) {
        return FestkommaText(false, 0, dezimalen, trenner);
    }
    // Höchstens `praezision` gültige und höchstens `dezimalen` Nachkommastellen: was weniger
    // Stellen übrig lässt, bestimmt die Rundungsstelle.
    const int exponent = DezimalExponent(betrag);
    const int stellen = std::min(dezimalen, praezision - 1 - exponent);
    if (stellen < 0) {
        return ExponentText(negativ, betrag, praezision, trenner);
    }
    const long double gerundet = std::round(betrag * Zehnerpotenz(stellen));
    if (gerundet >= Zehnerpotenz(praezision + stellen)) {
        // Das Runden hat eine Stelle vor dem Komma hinzugefügt (9999,7 -> 10000).
        return ExponentText(negativ, betrag, praezision, trenner);
    }
    const auto ziffern = static_cast<uint64_t>(gerundet * Zehnerpotenz(dezimalen - stellen));
    return FestkommaText(negativ, ziffern, dezimalen, trenner);
}

QString KurzesFormat(long double wert) {
    return Festkomma(wert, 4, 3);
}

QString LangesFormat(long double wert) {
    return Festkomma(wert, 5, 4);
}

QString KuerzesteDezimalform(double wert) {
    char puffer[400];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof(puffer), wert, std::chars_format::fixed);
    if (fehler != std::errc{}) {
        return NichtEndlichText(wert);
    }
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
