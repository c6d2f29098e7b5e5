/*
 * Turns the stored curve number and its coefficients into a callable function. Each lambda copies
 * its coefficients, widened to long double, so the result keeps working unchanged after the
 * settings change or are destroyed.
 */
#include "trend/Trendmodell.h"

#include <cmath>

namespace kinovark {

std::function<long double(long double)> GespeicherteTrendkurve(const TDiagrammEinstellungen& d) {
    using L = long double;
    switch (d.Trendkurve) {
    case 1:
        return [m = L{d.LinearM}, b = L{d.LinearB}](L x) { return m * x + b; };
    case 2:
        return [a = L{d.QuadratischA}, b = L{d.QuadratischB}, c = L{d.QuadratischC}](L x) {
            return a * x * x + b * x + c;
        };
    case 3:
        return [a = L{d.SinusA}, b = L{d.SinusB}, c = L{d.SinusC}, dd = L{d.SinusD}](L x) {
            return a * std::sin(b * x + c) + dd;
        };
    case 4:
        return [a = L{d.SinusGedaempftA}, b = L{d.SinusGedaempftB}, c = L{d.SinusGedaempftC},
                dd = L{d.SinusGedaempftD}, k = L{d.SinusGedaempftK}](L x) {
            return a * std::exp(-k * x) * std::sin(b * x + c) + dd;
        };
    default:
        // An empty std::function: calling it throws std::bad_function_call, so test it first.
        return {};
    }
}

} // namespace kinovark
