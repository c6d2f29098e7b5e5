#pragma once

#include <functional>

namespace kinovark {

// Meldet den Fortschritt des Indizierens in Prozent; gibt sie true zurück, bricht es ab.
using Indizierfortschritt = std::function<bool(int prozent)>;

} // namespace kinovark
