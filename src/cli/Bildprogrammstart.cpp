#include "cli/Bildprogrammstart.h"

#include "cli/Ausgabe.h"
#include "common/Fehler.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace kinovark {

namespace {

// Im Bauordner liegt kinovark-cli-bild neben kinovark-cli, installiert bei den Hilfsprogrammen,
// relativ zum Ordner von kinovark-cli, damit auch ein entpacktes Paket es findet.
std::filesystem::path Bildprogramm() {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::path ordner = fs::read_symlink("/proc/self/exe", fehler).parent_path();
    const fs::path daneben = ordner / "kinovark-cli-bild";
    if (fs::exists(daneben, fehler)) {
        return daneben;
    }
    return (ordner / KINOVARK_HILFSORDNER_RELATIV / "kinovark-cli-bild").lexically_normal();
}

} // namespace

int ImBildprogrammAusfuehren(char** argv) {
    const std::string pfad = Bildprogramm().string();
    argv[0] = const_cast<char*>(pfad.c_str());
    execv(pfad.c_str(), argv);
    FehlerAusgeben(MitPlatzhalter(QStringLiteral("Das Programm %s kann nicht gestartet werden"),
                                  QString::fromStdString(pfad)) +
                   QLatin1Char('\n'));
    return 1;
}

} // namespace kinovark
