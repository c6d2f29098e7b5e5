// Die Projektbefehle des Hauptfensters und die Auffrischungen, die Video, Tabellen und
// Diagramme nachtragen. Bis dahin tun sie nichts.
#include "shell/Hauptfenster.h"

namespace kinovark {

void Hauptfenster::NeuClick() {}

void Hauptfenster::OeffnenClick() {}

void Hauptfenster::SpeedButtonVideoLadenClick() {}

bool Hauptfenster::SpeichernClick() {
    return false;
}

bool Hauptfenster::SpeichernUnterClick() {
    return false;
}

void Hauptfenster::TabelleExportierenClick() {}

void Hauptfenster::Diagrammexportieren1Click() {}

void Hauptfenster::TabelleDruckenClick() {}

void Hauptfenster::LoadProject(const QString&) {}

void Hauptfenster::UpdateDiagramm(bool) {}

void Hauptfenster::FuelleAusfuehrlicheTabelle() {}

} // namespace kinovark
