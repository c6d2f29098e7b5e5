#pragma once

#include "model/Projektdaten.h"

#include <QByteArray>
#include <QDataStream>

#include <optional>
#include <string_view>
#include <vector>

namespace kinovark {

// Eigene Daten des Programms im Erweiterungsbereich der Projektdatei. Jeder 256-Byte-Block
// beginnt mit einer Kennung aus 8 ASCII-Zeichen (kürzere mit Nullen aufgefüllt), der laufenden
// Nummer des Blocks (uint32, little endian) und der Gesamtlänge der Nutzdaten (uint32); danach
// folgen bis zu kZusatzNutzlast Bytes. Längere Daten verteilen sich auf mehrere Blöcke derselben
// Kennung. Blöcke mit fremder Kennung bleiben unberührt und in ihrer Reihenfolge, so dass ein
// Leser, der eine Kennung nicht kennt, sie unverändert weiterträgt.
inline constexpr size_t kZusatzKopf = 16;
inline constexpr size_t kZusatzNutzlast = sizeof(TZusatzblock) - kZusatzKopf;

// Die Nutzdaten der Kennung; nullopt, wenn es keinen vollständigen, stimmigen Satz Blöcke gibt
// (fehlende oder doppelte Nummern, widersprüchliche Längen): beschädigte Daten gelten als fehlend.
std::optional<QByteArray> ZusatzLesen(const std::vector<TZusatzblock>& bloecke,
                                      std::string_view kennung);

// Ersetzt alle Blöcke der Kennung durch die neuen Nutzdaten (angehängt am Ende); nullopt entfernt
// sie nur. Eine leere Nutzlast belegt einen Block, damit "vorhanden, aber leer" erhalten bleibt.
void ZusatzSchreiben(std::vector<TZusatzblock>& bloecke, std::string_view kennung,
                     const std::optional<QByteArray>& nutzdaten);

// Stellt einen Datenstrom für die Nutzdaten eines eigenen Blocks ein: Qt-Fassung 6.0, little
// endian, double mit voller Genauigkeit, damit dieselben Werte mit jeder Qt-Fassung und auf jedem
// Rechner dieselben Bytes ergeben.
void BlockstromEinstellen(QDataStream& strom);

} // namespace kinovark
