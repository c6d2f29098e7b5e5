#include "video/Indizierdialog.h"

#include "video/Videoquelle.h"

#include <algorithm>

namespace kinovark {

namespace {
constexpr int Anzeigeverzug = 500; // ms, bevor der Dialog erscheint
} // namespace

Indizierdialog::Indizierdialog(Videoquelle& video, QWidget* eltern)
    : video_(video), dialog_(QStringLiteral("Das Video wird vorbereitet ..."),
                             QStringLiteral("Abbrechen"), 0, 100, eltern) {
    dialog_.setWindowTitle(QStringLiteral("Kinovark"));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(Anzeigeverzug);
    dialog_.setAutoClose(false);
    dialog_.setValue(0);
    video_.IndizierfortschrittSetzen([this](int prozent) { return Fortschritt(prozent); });
}

Indizierdialog::~Indizierdialog() {
    video_.IndizierfortschrittSetzen({});
}

// Läuft im Thread der Oberfläche mitten im Öffnen; der fenstermodale Dialog arbeitet beim
// Setzen des Werts die Ereignisse ab, so dass er sich zeichnet und "Abbrechen" ankommt.
bool Indizierdialog::Fortschritt(int prozent) {
    dialog_.setValue(std::clamp(prozent, 0, 99));
    return dialog_.wasCanceled();
}

} // namespace kinovark
