#pragma once

#include <QImage>

namespace kinovark {

// Das Bild des Programms im Info-Fenster (505 × 215): ein schräger Wurf als Folge von
// Messpunkten über einem Achsenkreuz, darüber der Name.
QImage ZeichneProgrammbild();

} // namespace kinovark
