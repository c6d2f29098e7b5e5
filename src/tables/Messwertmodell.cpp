#include "tables/Messwertmodell.h"

#include <cmath>
#include <limits>

namespace kinovark {

std::optional<Spalte> AchsenSpalte(int32_t achse) {
    if (achse < 0 || achse + 1 >= int32_t(kAlleSpalten.size()))
        return std::nullopt;
    return kAlleSpalten[size_t(achse) + 1];
}

namespace {
// Der Wert, wie sein Zelltext ihn zeigt.
double GezeigterWert(long double wert, Zahlformat format) {
    const long double faktor = std::pow(10.0L, Nachkommastellen(format));
    return double(std::nearbyint(wert * faktor) / faktor);
}
} // namespace

Messwertmodell::Messwertmodell(const Projektdaten& projekt, Zahlformat format, QObject* eltern)
    : QAbstractTableModel(eltern), projekt_(projekt), format_(format),
      fein_(FeinwerteLesen(projekt)), zeilen_(SollZeilen()) {}

int Messwertmodell::SollZeilen() const {
    return std::max<int>(1, int(projekt_.Messpunkte.size()));
}

void Messwertmodell::SpaltenSetzen(std::vector<std::optional<Spalte>> spalten) {
    beginResetModel();
    spalten_ = std::move(spalten);
    zeilen_ = SollZeilen();
    endResetModel();
}

void Messwertmodell::KopfzeileSetzen(Kopfzeile kopf) {
    kopf_ = kopf;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void Messwertmodell::AchsenSetzen(int32_t abszisse, int32_t ordinate) {
    abszisse_ = abszisse;
    ordinate_ = ordinate;
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void Messwertmodell::Neu() {
    fein_ = FeinwerteLesen(projekt_);
    const int soll = SollZeilen();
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
    if (spalte < 0 || spalte >= columnCount())
        return std::nullopt;
    return spalten_[size_t(spalte)];
}

bool Messwertmodell::IstAchse(int spalte) const {
    const std::optional<Spalte> groesse = SpalteBei(spalte);
    return groesse && (groesse == AchsenSpalte(abszisse_) || groesse == AchsenSpalte(ordinate_));
}

int Messwertmodell::rowCount(const QModelIndex& eltern) const {
    if (eltern.isValid())
        return 0;
    return zeilen_;
}

int Messwertmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : int(spalten_.size());
}

QVariant Messwertmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid())
        return {};
    if (rolle == kAchsenRolle)
        return IstAchse(index.column());
    const std::optional<Spalte> spalte = SpalteBei(index.column());
    const size_t zeile = size_t(index.row());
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
    const std::optional<Spalte> spalte = SpalteBei(abschnitt);
    if (!spalte || (*spalte == Spalte::Nummer && kopf_ != Kopfzeile::Vollstaendig))
        return QString();
    const QString kopf = Spaltenkopf(*spalte, projekt_.Einstellungen.Laengeneinheit);
    return kopf_ == Kopfzeile::OhneEinheiten ? kopf.section(QLatin1Char(' '), 0, 0) : kopf;
}

} // namespace kinovark
