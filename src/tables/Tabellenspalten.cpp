#include "tables/Tabellenspalten.h"

#include "common/Zahlentext.h"
#include "model/Kinematik.h"

namespace kinovark {

namespace {

// Die sechs Größen, die die Tabellen nur aus dem Punkt lesen; t, x, y stehen nie leer.
bool GespeicherterWert(Spalte spalte) {
    return spalte >= Spalte::v;
}

} // namespace

QString Spaltenkopf(Spalte spalte, const QString& laengeneinheit) {
    const QString& u = laengeneinheit;
    switch (spalte) {
    case Spalte::Nummer:
        return QStringLiteral("Nr.");
    case Spalte::t:
        return QStringLiteral("t [in s]");
    case Spalte::x:
        return QStringLiteral("x [in %1]").arg(u);
    case Spalte::y:
        return QStringLiteral("y [in %1]").arg(u);
    case Spalte::v:
        return QStringLiteral("v [in %1/s]").arg(u);
    case Spalte::vx:
        return QStringLiteral("vx [in %1/s]").arg(u);
    case Spalte::vy:
        return QStringLiteral("vy [in %1/s]").arg(u);
    case Spalte::a:
        return QStringLiteral("a [in %1/s²]").arg(u);
    case Spalte::ax:
        return QStringLiteral("ax [in %1/s²]").arg(u);
    case Spalte::ay:
        return QStringLiteral("ay [in %1/s²]").arg(u);
    }
    return {};
}

long double Spaltenwert(Spalte spalte, const TMesspunkt& punkt,
                        const TProjektEinstellungen& einstellungen, const Feinwerte& fein) {
    using Lang = long double;
    const auto& e = einstellungen;
    switch (spalte) {
    case Spalte::Nummer:
        return punkt.Nr;
    case Spalte::t:
        return (Punktzeit(punkt, fein.Zeiten) - e.t0) / 1000.0L;
    case Spalte::x:
        return OrtX(punkt, e, fein);
    case Spalte::y:
        return OrtY(punkt, e, fein);
    case Spalte::v:
        return punkt.v;
    case Spalte::vx:
        return punkt.vx;
    case Spalte::vy:
        return punkt.vy;
    case Spalte::a:
        return punkt.a;
    case Spalte::ax:
        return punkt.ax;
    case Spalte::ay:
        return punkt.ay;
    }
    return 0;
}

QString Zellentext(Spalte spalte, const TMesspunkt& punkt,
                   const TProjektEinstellungen& einstellungen, const Feinwerte& fein,
                   Zahlformat format) {
    if (spalte == Spalte::Nummer) {
        return QString::number(punkt.Nr);
    }
    const long double wert = Spaltenwert(spalte, punkt, einstellungen, fein);
    if (GespeicherterWert(spalte) && wert == KeinWertF) {
        return QString::fromLatin1(kPlatzhalter);
    }
    return format == Zahlformat::Kurz ? KurzesFormat(wert) : LangesFormat(wert);
}

} // namespace kinovark
