#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

struct chmFile;
struct chmUnitInfo;

namespace kinovark {

// Eine kompilierte HTML-Hilfedatei, gelesen mit chmlib: Seiten und Bilder nach ihrem Pfad in
// der Datei, das Startthema und die Zuordnung der Hilfekontexte zu Seiten.
class ChmDatei {
public:
    // Öffnet die Datei; eine fehlende oder beschädigte Datei ergibt eine leere Hilfe.
    explicit ChmDatei(const QString& pfad);

    bool Offen() const { return datei_ != nullptr; }
    // Der Inhalt des Objekts mit dem Pfad (mit oder ohne führenden "/").
    std::optional<QByteArray> Lies(const QString& pfad) const;
    // Die Startseite der Hilfe, wie das Hilfeprojekt sie festlegt.
    std::optional<QString> Startthema() const;
    // Die Seite zu einem Hilfekontext (etwa 1001 für die Hauptseite).
    std::optional<QString> ThemaZuKontext(uint32_t kontext) const;

private:
    bool Finde(const QString& pfad, chmUnitInfo& objekt) const;
    std::optional<QString> VorhandenerPfad(const QString& eintrag) const;

    struct Schliessen {
        void operator()(chmFile* datei) const;
    };
    std::unique_ptr<chmFile, Schliessen> datei_;
};

} // namespace kinovark
