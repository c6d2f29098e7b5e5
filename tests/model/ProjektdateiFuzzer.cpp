#include "common/Fehler.h"
#include "model/Projektdatei.h"

#include <cstdint>
#include <cstdlib>

// libFuzzer: beliebige Bytes als Projektdatei. Lesen darf nur gelingen oder Fehler werfen;
// was gelesen wurde, muss sich verlustfrei wieder schreiben und lesen lassen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace kinovark;
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    try {
        const QByteArray geschrieben = ProjektAlsBytes(ProjektAusBytes(bytes, "fuzz"));
        if (ProjektAlsBytes(ProjektAusBytes(geschrieben, "fuzz")) != geschrieben) {
            std::abort();
        }
    } catch (const Fehler&) {
    }
    return 0;
}
