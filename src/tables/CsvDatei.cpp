#include "tables/CsvDatei.h"

#include "common/DateiSchreiben.h"
#include "common/Zahlentext.h"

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

} // namespace

QChar CsvTrenner() {
    return Dezimaltrenner() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

void SchreibeCsvDatei(const Auswahltabelle& tabelle, const QString& dateiname) {
    const QChar trenner = CsvTrenner();
    QString text;
    text.reserve(qsizetype(tabelle.Zellen.size()) * 10);
    text += QChar(0xFEFF); // damit Tabellenkalkulationen die Kodierung UTF-8 erkennen
    for (int zeile = 0; zeile < tabelle.Zeilenzahl; ++zeile) {
        for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
            if (spalte > 0) {
                text += trenner;
            }
            const QString& feld = tabelle.Text(spalte, zeile);
            if (feld != QLatin1String(kPlatzhalter)) {
                HaengeFeldAn(text, feld, trenner);
            }
        }
        text += QLatin1String("\r\n");
    }
    DateiSicherSchreiben(dateiname, text.toUtf8());
}

} // namespace kinovark
