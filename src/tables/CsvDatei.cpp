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

// Die Messwerte im kürzesten Text, der genau denselben double ergibt, damit die Datei die vollen
// Werte trägt und nicht die gerundeten der Tabelle; ein fehlender Wert bleibt ein leeres Feld.
void HaengeDatenzeilenAn(std::string& text, const Auswahltabelle& tabelle, char feldtrenner) {
    const Dezimaltrennzeichen dezimaltrenner;
    char puffer[kZahlzeichenHoechstens];
    for (int zeile = 1; zeile < tabelle.Zeilenzahl; ++zeile) {
        for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
            if (spalte > 0) {
                text += feldtrenner;
            }
            const double wert = tabelle.Wert(spalte, zeile);
            if (!std::isnan(wert)) {
                text.append(puffer, KuerzesteZeichen(puffer, wert, dezimaltrenner.Text()));
            }
        }
        text += "\r\n";
    }
}

} // namespace

QChar CsvTrenner() {
    return Dezimaltrenner() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

void SchreibeCsvDatei(const Auswahltabelle& tabelle, const QString& dateiname) {
    const QChar trenner = CsvTrenner();
    QString kopfzeile = QChar(0xFEFF); // damit Tabellenkalkulationen die Kodierung UTF-8 erkennen
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        if (spalte > 0) {
            kopfzeile += trenner;
        }
        HaengeFeldAn(kopfzeile, tabelle.Koepfe[spalte], trenner);
    }
    kopfzeile += QLatin1String("\r\n");
    const QByteArray kopf = kopfzeile.toUtf8();
    std::string text(kopf.constData(), size_t(kopf.size()));
    // Der kürzeste Text eines double hat bis zu 24 Zeichen, meist um die 18.
    text.reserve(text.size() + size_t(tabelle.Spaltenzahl()) * size_t(tabelle.Zeilenzahl) * 20);
    HaengeDatenzeilenAn(text, tabelle, trenner.toLatin1());
    DateiSicherSchreiben(dateiname, QByteArrayView(text.data(), qsizetype(text.size())));
}

} // namespace kinovark
