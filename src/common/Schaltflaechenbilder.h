#pragma once

#include <QIcon>

namespace kinovark {

// Die Bilder der Bildschaltflächen, mit QPainter gezeichnet.
enum class Bildart {
    Menue,
    Anfang,
    Zurueck,
    Abspielen,
    Pause,
    Vor,
    Ende,
    NullZeit,
    Loeschen,
    Vergroessern,
    Verkleinern,
};

QIcon Schaltflaechenbild(Bildart art, int groesse);

} // namespace kinovark
