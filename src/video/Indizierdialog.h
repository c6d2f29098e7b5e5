#pragma once

#include <QProgressDialog>

namespace kinovark {

class Videoquelle;

// Zeigt, solange er lebt, den Fortschritt, mit dem die Videoquelle ein neues Video indiziert,
// und lässt den Benutzer abbrechen. Ein schnell indiziertes Video zeigt ihn gar nicht.
class Indizierdialog {
public:
    Indizierdialog(Videoquelle& video, QWidget* eltern);
    ~Indizierdialog();
    Indizierdialog(const Indizierdialog&) = delete;
    Indizierdialog& operator=(const Indizierdialog&) = delete;

private:
    bool Fortschritt(int prozent);

    Videoquelle& video_;
    QProgressDialog dialog_;
};

} // namespace kinovark
