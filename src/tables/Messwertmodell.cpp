/*
 * Supplies a Qt table view with one row per measurement point and works out cell texts and numbers
 * when they are asked for. The fixed columns come first and the computed quantities follow; data()
 * and headerData() use the same index lookup to tell the two apart. The computed values, the fine
 * values and the row count are snapshots, so Neu() has to run after the points change and before
 * views read them again. A project without points still shows one blank row, which the cell code
 * treats as having no value.
 */
#include "tables/Messwertmodell.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Groessen.h"
#include "model/Groessenwahl.h"

#include <cmath>
#include <limits>

namespace kinovark {

// Axis numbers skip the first entry of kAlleSpalten: axis 0 gives entry 1 and axis 8 gives entry
// 9. The -1 that the model starts with gives nullopt.
std::optional<Spalte> AchsenSpalte(int32_t achse) {
    if (achse < 0 || achse + 1 >= int32_t(kAlleSpalten.size()))
        return std::nullopt;
    return kAlleSpalten[size_t(achse) + 1];
}

namespace {
// Der Wert, wie sein Zelltext ihn zeigt.
double GezeigterWert(long double wert, Zahlformat format) {
    // Scale, round, scale back: with three decimals 0.0004 becomes 0.4, then 0. A value of -0.0004
    // ends as negative zero, which is neither above nor below 0 in the colour tests.
    const long double faktor = std::pow(10.0L, Nachkommastellen(format));
    return double(std::nearbyint(wert * faktor) / faktor);
}
} // namespace

// The project is held by reference and must outlive the model. SollZeilen() already reads projekt_
// here, so that member has to stay declared before zeilen_.
Messwertmodell::Messwertmodell(const Projektdaten& projekt, Zahlformat format, QObject* eltern)
    : QAbstractTableModel(eltern), projekt_(projekt), format_(format),
      fein_(FeinwerteLesen(projekt)), zeilen_(SollZeilen()) {}

int Messwertmodell::SollZeilen() const {
    return std::max<int>(1, int(projekt_.Messpunkte.size()));
}

void Messwertmodell::SpaltenSetzen(std::vector<std::optional<Spalte>> spalten) {
    beginResetModel();
    spalten_ = std::move(spalten);
    // The row count is refreshed inside the reset, so a change in the number of points since the
    // last call is announced along with it.
    zeilen_ = SollZeilen();
    endResetModel();
}

void Messwertmodell::KopfzeileSetzen(Kopfzeile kopf) {
    kopf_ = kopf;
    // Without columns the last index would be -1, which is no valid range for the signal.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void Messwertmodell::BerechneteSetzen(const QStringList& namen) {
    beginResetModel();
    berechnet_ = namen;
    // Needs the new names in berechnet_, and must finish before the reset ends, because views may
    // then read the new columns.
    BerechneteRechnen();
    zeilen_ = SollZeilen();
    endResetModel();
}

// Ein Name, den es nicht mehr gibt, oder eine Formel, die nicht mehr passt, lässt die Spalte
// leer, statt die Tabelle anzuhalten: die Wahl folgt mit der nächsten Meldung.
void Messwertmodell::BerechneteRechnen() {
    berechneteWerte_.clear();
    if (berechnet_.isEmpty())
        return;
    try {
        berechneteWerte_ = BerechneteWerte(projekt_, berechnet_);
    } catch (const Fehler&) {
        // If the calculation throws, all computed columns are filled with missing values. There is
        // still one list per name, so BerechneteDaten can index by column without a check.
        berechneteWerte_.assign(size_t(berechnet_.size()),
                                std::vector<float>(projekt_.Messpunkte.size(), KeinWertF));
    }
}

int Messwertmodell::BerechneteBei(int spalte) const {
    // With 12 fixed columns, table column 12 is computed quantity 0, while column 11 gives -1 and
    // stays a fixed one.
    const int k = spalte - int(spalten_.size());
    return k >= 0 && k < int(berechnet_.size()) ? k : -1;
}

QVariant Messwertmodell::BerechneteDaten(int groesse, size_t zeile, int rolle) const {
    const auto& werte = berechneteWerte_[size_t(groesse)];
    // The cache can be shorter than the row asked for, as with the blank row of an empty project;
    // that counts as a missing value.
    const float wert = zeile < werte.size() ? werte[zeile] : KeinWertF;
    if (rolle == kWertRolle)
        return BerechneterWertFehlt(wert) ? std::numeric_limits<double>::quiet_NaN()
                                          : GezeigterWert(wert, format_);
    if (zeile >= projekt_.Messpunkte.size())
        return QString();
    char puffer[kZahlzeichenHoechstens];
    const char* ende =
        BerechneteZeichenSchreiben(puffer, wert, format_, Dezimaltrennzeichen().Text());
    return QString::fromUtf8(puffer, ende - puffer);
}

void Messwertmodell::AchsenSetzen(int32_t abszisse, int32_t ordinate) {
    abszisse_ = abszisse;
    ordinate_ = ordinate;
    const QStringList namen = Achsengroessen(projekt_);
    for (int i = 0; i < 2; ++i) {
        const int32_t achse = i == 0 ? abszisse : ordinate;
        // Fixed axes leave the name empty, since IstAchse finds them through AchsenSpalte; a name
        // is kept just for computed ones.
        achsennamen_[i] = achse >= kFesteAchsen && achse < namen.size() ? namen[achse] : QString();
    }
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void Messwertmodell::Neu() {
    // Both snapshots are renewed before any row signal, because a view may read cells as soon as
    // endInsertRows() runs.
    fein_ = FeinwerteLesen(projekt_);
    BerechneteRechnen();
    const int soll = SollZeilen();
    // Growing from 3 to 5 points inserts rows 3 to 4, and shrinking back removes the same two.
    // zeilen_ changes between begin and end because rowCount() reports it. Going from no points to
    // one keeps the single row, so the dataChanged below is what fills it.
    if (soll > zeilen_) {
        beginInsertRows({}, zeilen_, soll - 1);
        zeilen_ = soll;
        endInsertRows();
    } else if (soll < zeilen_) {
        beginRemoveRows({}, soll, zeilen_ - 1);
        zeilen_ = soll;
        endRemoveRows();
    }
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(zeilen_ - 1, columnCount() - 1));
    }
}

std::optional<Spalte> Messwertmodell::SpalteBei(int spalte) const {
    if (spalte < 0 || spalte >= int(spalten_.size()))
        return std::nullopt;
    return spalten_[size_t(spalte)];
}

bool Messwertmodell::IstAchse(int spalte) const {
    // Computed columns are matched by name. The empty test keeps an unnamed column from matching
    // the empty name stored for a fixed axis.
    if (const int k = BerechneteBei(spalte); k >= 0)
        return !berechnet_[k].isEmpty() &&
               (berechnet_[k] == achsennamen_[0] || berechnet_[k] == achsennamen_[1]);
    const std::optional<Spalte> groesse = SpalteBei(spalte);
    // The first test matters for separators: their nullopt would otherwise equal the nullopt that
    // AchsenSpalte gives for an axis of -1.
    return groesse && (groesse == AchsenSpalte(abszisse_) || groesse == AchsenSpalte(ordinate_));
}

int Messwertmodell::rowCount(const QModelIndex& eltern) const {
    if (eltern.isValid())
        return 0;
    return zeilen_;
}

int Messwertmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : int(spalten_.size() + size_t(berechnet_.size()));
}

QVariant Messwertmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid())
        return {};
    if (rolle == kAchsenRolle)
        return IstAchse(index.column());
    if (const int k = BerechneteBei(index.column());
        k >= 0 && (rolle == Qt::DisplayRole || rolle == kWertRolle))
        return BerechneteDaten(k, size_t(index.row()), rolle);
    const std::optional<Spalte> spalte = SpalteBei(index.column());
    const size_t zeile = size_t(index.row());
    // False for separators and for the blank row, which then give an empty text and NaN.
    const bool mitWert = spalte && zeile < projekt_.Messpunkte.size();
    if (rolle == Qt::DisplayRole)
        return mitWert ? Zellentext(*spalte, projekt_.Messpunkte[zeile], projekt_.Einstellungen,
                                    fein_, format_)
                       : QString();
    if (rolle == kWertRolle) {
        if (!mitWert)
            return std::numeric_limits<double>::quiet_NaN();
        const long double wert =
            Spaltenwert(*spalte, projekt_.Messpunkte[zeile], projekt_.Einstellungen, fein_);
        // Checked after narrowing to double, so a value too large for double also counts as
        // missing.
        return FehlenderWert(*spalte, wert) || !std::isfinite(double(wert))
                   ? std::numeric_limits<double>::quiet_NaN()
                   : GezeigterWert(wert, format_);
    }
    return {};
}

QVariant Messwertmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal)
        return {};
    if (rolle == kAchsenRolle)
        return IstAchse(abschnitt);
    if (rolle != Qt::DisplayRole)
        return {};
    if (const int k = BerechneteBei(abschnitt); k >= 0) {
        return kopf_ == Kopfzeile::OhneEinheiten
                   ? berechnet_[k]
                   : Groessenkopf(berechnet_[k], projekt_.Einstellungen.Laengeneinheit,
                                  GroessenLesen(projekt_.Zusatzdaten));
    }
    const std::optional<Spalte> spalte = SpalteBei(abschnitt);
    if (!spalte || (*spalte == Spalte::Nummer && kopf_ != Kopfzeile::Vollstaendig))
        return QString();
    const QString kopf = Spaltenkopf(*spalte, projekt_.Einstellungen.Laengeneinheit);
    // Cuts at the first space, so "vx [in m/s]" becomes "vx".
    return kopf_ == Kopfzeile::OhneEinheiten ? kopf.section(QLatin1Char(' '), 0, 0) : kopf;
}

} // namespace kinovark
