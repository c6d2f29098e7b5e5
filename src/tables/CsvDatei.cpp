#include "tables/CsvDatei.h"

#include "common/DateiSchreiben.h"
#include "common/Zahlentext.h"

#include <cmath>
#include <string>

namespace kinovark {

namespace {

// Ein Feld mit Trenner, Anführungszeichen oder Zeilenumbruch (etwa in der selbst gewählten
// Längeneinheit) steht in Anführungszeichen, innere Anführungszeichen verdoppelt.
void HaengeFeldAn(QString& text, const QString& feld, QChar trenner) {
    const bool quotieren = feld.contains(trenner) || feld.contains(QLatin1Char('"')) ||
                           feld.contains(QLatin1Char('\n')) || feld.contains(QLatin1Char('\r'));
    if (!quotieren) {
        text += feld;
        return;
    }
    QString innen = feld;
    innen.replace(QLatin1String("\""), QLatin1String("\"\""));
    text += QLatin1Char('"') + innen + QLatin1Char('"');
}

// So groß werden die Stücke, in denen die Datei entsteht: groß genug für wenige Aufrufe, klein
// genug, dass der Text im Cache bleibt und ein Abbruch bald greift.
constexpr size_t kStueckgroesse = size_t{1} << 20;

// Die Messwerte im kürzesten Text, der genau denselben double ergibt, damit die Datei die vollen
// Werte trägt und nicht die gerundeten der Tabelle; ein fehlender Wert bleibt ein leeres Feld.
void HaengeDatenzeileAn(std::string& text, const Auswahltabelle& tabelle, int zeile,
                        char feldtrenner, std::string_view dezimaltrenner) {
    char puffer[kZahlzeichenHoechstens];
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        if (spalte > 0) {
            text += feldtrenner;
        }
        const double wert = tabelle.Wert(spalte, zeile);
        if (!std::isnan(wert)) {
            text.append(puffer, KuerzesteZeichen(puffer, wert, dezimaltrenner));
        }
    }
    text += "\r\n";
}

QByteArray Kopfzeile(const Auswahltabelle& tabelle, QChar trenner) {
    QString kopfzeile = QChar(0xFEFF); // damit Tabellenkalkulationen die Kodierung UTF-8 erkennen
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        if (spalte > 0) {
            kopfzeile += trenner;
        }
        HaengeFeldAn(kopfzeile, tabelle.Koepfe[spalte], trenner);
    }
    kopfzeile += QLatin1String("\r\n");
    return kopfzeile.toUtf8();
}

} // namespace

QChar CsvTrenner() {
    return Dezimaltrenner() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

void SchreibeCsvDatei(const Auswahltabelle& tabelle, const QString& dateiname,
                      const Fortschritt& fortschritt) {
    const QChar trenner = CsvTrenner();
    const Dezimaltrennzeichen dezimaltrenner;
    SichereDatei datei(dateiname);
    datei.Schreiben(Kopfzeile(tabelle, trenner));
    std::string stueck;
    // Eine Zeile hat je Zelle höchstens eine Zahl und ihren Trenner.
    stueck.reserve(kStueckgroesse + size_t(tabelle.Spaltenzahl()) * (kZahlzeichenHoechstens + 1));
    for (int zeile = 1; zeile < tabelle.Zeilenzahl; ++zeile) {
        HaengeDatenzeileAn(stueck, tabelle, zeile, trenner.toLatin1(), dezimaltrenner.Text());
        if (stueck.size() >= kStueckgroesse || zeile + 1 == tabelle.Zeilenzahl) {
            FortschrittMelden(fortschritt, double(zeile) / (tabelle.Zeilenzahl - 1));
            datei.Schreiben(QByteArrayView(stueck.data(), qsizetype(stueck.size())));
            stueck.clear();
        }
    }
    datei.Festschreiben();
}

} // namespace kinovark
