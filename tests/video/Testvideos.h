/*
 * Hands out test videos from a map keyed by Art; the returned reference stays valid while further
 * kinds are added, and the files last until the program ends.
 */
#pragma once

#include "Testvideo.h"

#include <QTemporaryDir>
#include <map>

// Schreibt jedes Testvideo einmal je Testprogramm, beim ersten Gebrauch.
class Testvideos {
public:
    static const kinovark::testvideo::Testvideo& Hole(kinovark::testvideo::Art art) {
        static QTemporaryDir ordner;
        static std::map<kinovark::testvideo::Art, kinovark::testvideo::Testvideo> videos;
        auto ort = videos.find(art);
        if (ort == videos.end()) {
            ort = videos.emplace(art, kinovark::testvideo::Schreibe(art, ordner.path())).first;
        }
        return ort->second;
    }
};
