#include "video/Bildvorrat.h"
#include "FfmpegReferenz.h"
#include "Testvideos.h"
#include "video/Videoquelle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kinovark;
using testvideo::Art;
using namespace std::chrono_literals;

namespace {

// Die Bilder, wie die Videoquelle sie heute zeigt: ohne Vorrat, der Reihe nach decodiert.
const std::vector<QImage>& Decodiert(const QString& pfad) {
    static std::map<QString, std::vector<QImage>> bilder;
    auto ort = bilder.find(pfad);
    if (ort == bilder.end()) {
        Videoquelle quelle(Videoquelle::StandardSpeicherbudget(), 0, Vorratseinstellung::Aus());
        quelle.VideoOeffnen(pfad);
        std::vector<QImage> folge;
        for (int n = 0; n < quelle.Zeiten().Anzahl(); ++n) {
            quelle.VideoPositionSetzen(quelle.Zeiten().Bildzeit(n));
            QImage bild;
            EXPECT_TRUE(quelle.VideoBildHolen(bild));
            folge.push_back(bild.copy());
        }
        ort = bilder.emplace(pfad, std::move(folge)).first;
    }
    return ort->second;
}

// Eine Quelle, deren Bildspeicher nur das gezeigte Bild fasst: jedes andere Bild kommt aus dem
// Vorrat oder wird decodiert.
struct Vorratsquelle {
    Vorratsquelle(std::size_t speicher, std::chrono::milliseconds ruhe, const QString& ordner,
                  std::size_t platte = std::size_t(1) << 30)
        : quelle(1, 0, {.an = true, .grenzen = {speicher, platte, ordner}, .ruhe = ruhe}) {}
    // Springt auf Bild `n` und prüft es Byte für Byte gegen das decodierte.
    void PruefeBild(const std::vector<QImage>& soll, int n) {
        quelle.VideoPositionSetzen(quelle.Zeiten().Bildzeit(n));
        QImage bild;
        ASSERT_TRUE(quelle.VideoBildHolen(bild)) << "Bild " << n;
        ASSERT_TRUE(bild == soll[std::size_t(n)]) << "Bild " << n;
    }
    Videoquelle quelle;
};

class VorratArten : public ::testing::TestWithParam<Art> {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
};

// Ein kleiner Arbeitsspeicher: die ersten Bilder liegen dort, die übrigen in der Datei.
// Gesprungen wird rückwärts, so dass kein Bild dem vorigen folgt.
TEST_P(VorratArten, JedesBildAusDemVorratGleichtDemDecodierten) {
    const QString pfad = Testvideos::Hole(GetParam()).pfad;
    const std::vector<QImage>& soll = Decodiert(pfad);
    QTemporaryDir ordner;
    Vorratsquelle v(64 * 1024, 0ms, ordner.path());
    v.quelle.VideoOeffnen(pfad);
    v.quelle.VorratAbwarten();
    const Vorratsstand stand = v.quelle.VorratStand();
    ASSERT_EQ(stand.bilder, int(soll.size()));
    EXPECT_TRUE(stand.fertig);
    EXPECT_GT(stand.speicherBytes, 0u);
    EXPECT_GT(stand.platteBytes, 0u);
    for (int n = int(soll.size()) - 1; n >= 0; --n) {
        ASSERT_NO_FATAL_FAILURE(v.PruefeBild(soll, n));
    }
    EXPECT_GE(v.quelle.VorratStand().entpackt, int(soll.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Alle, VorratArten, ::testing::ValuesIn(testvideo::KleineArten()),
                         [](const auto& info) {
                             std::string name = testvideo::Name(info.param);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

class Vorrat : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    const QString pfad = Testvideos::Hole(Art::H264Mp4).pfad;
    QTemporaryDir ordner;
};

// Der Durchlauf ruht, solange der Benutzer Bilder decodieren lässt: ein Sprung bekommt sein
// Bild, ohne dass der Durchlauf vorher etwas ablegt, und erst Fortsetzen füllt den Vorrat.
TEST_F(Vorrat, EinSprungBekommtSeinBildZuerst) {
    const std::vector<QImage>& soll = Decodiert(pfad);
    const int letztes = int(soll.size()) - 1;
    Vorratsquelle v(SIZE_MAX, 1h, ordner.path());
    v.quelle.VideoOeffnen(pfad);
    ASSERT_NO_FATAL_FAILURE(v.PruefeBild(soll, letztes));
    EXPECT_EQ(v.quelle.VorratStand().bilder, 0);
    EXPECT_TRUE(v.quelle.VorratStand().ruht);

    // Mitten im Durchlauf: der Sprung auf ein Bild, das noch nicht im Vorrat liegt, lässt ihn
    // wieder ruhen.
    v.quelle.VorratFortsetzen();
    v.quelle.VorratAbwarten(1);
    ASSERT_NO_FATAL_FAILURE(v.PruefeBild(soll, letztes - 1));
    EXPECT_TRUE(v.quelle.VorratStand().ruht || v.quelle.VorratStand().fertig);

    v.quelle.VorratFortsetzen();
    v.quelle.VorratAbwarten();
    EXPECT_EQ(v.quelle.VorratStand().bilder, int(soll.size()));
}

// Ein Video, das nicht ganz in den Vorrat passt: gefüllt wird er zuerst vom Anfang an; nach einem
// Sprung ans Ende mit den Bildern um das Sprungziel, vom Schlüsselbild davor an. MPEG-4 in AVI:
// dort springt die Quelle vorsichtig (siehe Bildfolge).
TEST(VorratZuKlein, FuelltSichUmDieAktuelleZeit) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ordner;
    const QString pfad = Testvideos::Hole(Art::Mpeg4Avi).pfad;
    const std::vector<QImage>& soll = Decodiert(pfad);
    const int anzahl = int(soll.size());
    std::size_t ganz = 0;
    {
        Vorratsquelle alles(SIZE_MAX, 0ms, ordner.path());
        alles.quelle.VideoOeffnen(pfad);
        alles.quelle.VorratAbwarten();
        ganz = alles.quelle.VorratStand().speicherBytes;
    }
    Vorratsquelle v(ganz / 3, 1h, ordner.path(), 0);
    v.quelle.VideoOeffnen(pfad);
    v.quelle.VorratFortsetzen();
    v.quelle.VorratAbwarten();
    const Vorratsstand voll = v.quelle.VorratStand();
    ASSERT_TRUE(voll.fertig);
    ASSERT_GT(voll.bilder, 0);
    ASSERT_LT(voll.bilder, anzahl / 2);
    using Spannen = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(v.quelle.VorratZeiten(), Spannen({{0, v.quelle.Zeiten().Bildzeit(voll.bilder)}}));

    ASSERT_NO_FATAL_FAILURE(v.PruefeBild(soll, anzahl - 1));
    v.quelle.VorratFortsetzen();
    v.quelle.VorratAbwarten();
    const Spannen spannen = v.quelle.VorratZeiten();
    ASSERT_EQ(spannen.size(), 1u);
    EXPECT_GT(spannen[0].first, 0);
    EXPECT_EQ(spannen[0].second, v.quelle.VideoDauerLesen());
    const int erstes = v.quelle.Zeiten().BildBei(spannen[0].first);
    // Das letzte Bild hält noch der Bildspeicher der Quelle; alle davor kommen aus dem Vorrat.
    const int entpackt = v.quelle.VorratStand().entpackt;
    for (int n = erstes; n < anzahl - 1; ++n) {
        ASSERT_NO_FATAL_FAILURE(v.PruefeBild(soll, n));
    }
    EXPECT_EQ(v.quelle.VorratStand().entpackt - entpackt, anzahl - 1 - erstes);
}

// Ohne Fenster, wie die Befehle von kinovark-cli außer vorrat eine Quelle öffnen, decodiert nach
// dem Öffnen nichts im Hintergrund; die Quelle des Fensters ruht erst und füllt dann den Vorrat.
TEST_F(Vorrat, NurDieQuelleDesFenstersFuelltIhn) {
    Videoquelle ohne;
    ohne.VideoOeffnen(pfad);
    EXPECT_TRUE(ohne.VorratStand().fertig);
    EXPECT_EQ(ohne.VorratStand().bilder, 0);
    Vorratsquelle mit(SIZE_MAX, 1h, ordner.path());
    mit.quelle.VideoOeffnen(pfad);
    EXPECT_FALSE(mit.quelle.VorratStand().fertig);
}

// Ein Bild aus bekannten Bytes, jede Ebene halb gleichförmig, halb zufällig, in Streifen verdichtet
// von einem Thread allein und mit Helfern, das erste im Arbeitsspeicher, das zweite in der Datei:
// entpackt gleicht jede Ebene Byte für Byte dem, was abgelegt wurde.
TEST(VorratStreifen, EntpacktJedeEbeneWieAbgelegt) {
    QTemporaryDir ordner;
    std::mt19937 zufall(5);
    std::array<std::vector<uint8_t>, 3> ebenen{std::vector<uint8_t>(64 * 48),
                                               std::vector<uint8_t>(32 * 24),
                                               std::vector<uint8_t>(32 * 24)};
    Rohbild bild;
    bild.format = 0; // AV_PIX_FMT_YUV420P
    bild.breite = 64;
    bild.hoehe = 48;
    for (std::size_t e = 0; e < ebenen.size(); ++e) {
        for (std::size_t i = 0; i < ebenen[e].size(); ++i) {
            ebenen[e][i] = i < ebenen[e].size() / 2 ? uint8_t(e) : uint8_t(zufall());
        }
        bild.ebenen[e] = ebenen[e].data();
        bild.zeilenlaenge[e] = e ? 32 : 64;
        bild.ebenenBytes[e] = ebenen[e].size();
    }
    for (const int helferzahl : {0, 1, 3}) {
        Bildvorrat::Helfer helfer;
        for (int h = 0; h < helferzahl; ++h) {
            helfer.push_back(std::make_unique<Hintergrundauftrag>());
        }
        Bildvorrat vorrat(
            2, {.speicher = bild.Bytes() / 4 * 3, .platte = 1 << 20, .ordner = ordner.path()});
        ASSERT_EQ(vorrat.Ablegen(0, bild, helfer), Bildvorrat::Ablage::Gelungen);
        ASSERT_EQ(vorrat.Ablegen(1, bild, helfer), Bildvorrat::Ablage::Gelungen);
        EXPECT_GT(vorrat.Stand().speicherBytes, 0u) << helferzahl;
        EXPECT_GT(vorrat.Stand().platteBytes, 0u) << helferzahl;
        for (int n = 0; n < 2; ++n) {
            std::vector<uint8_t> puffer;
            Rohbild entpackt;
            ASSERT_TRUE(vorrat.Holen(n, puffer, entpackt));
            for (std::size_t e = 0; e < ebenen.size(); ++e) {
                ASSERT_EQ(entpackt.ebenenBytes[e], ebenen[e].size());
                EXPECT_TRUE(std::equal(ebenen[e].begin(), ebenen[e].end(), entpackt.ebenen[e]))
                    << "Helfer " << helferzahl << ", Bild " << n << ", Ebene " << e;
            }
        }
    }
}

// Der Vorlauf belegt Seiten, hinter und vor dem Schreiber, und verändert dabei kein Byte, das
// schon dasteht oder währenddessen geschrieben wird.
TEST(Seitenvorlauf, LaesstJedesGeschriebeneByteStehen) {
    constexpr std::size_t Groesse = std::size_t(16) << 20;
    void* bereich =
        mmap(nullptr, Groesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(bereich, MAP_FAILED);
    auto* bytes = static_cast<uint8_t*>(bereich);
    const auto muster = [](std::size_t i) { return uint8_t((i * 2654435761u) >> 13); };
    {
        Seitenvorlauf vorlauf;
        for (std::size_t i = 0; i < Groesse / 2; ++i) {
            bytes[i] = muster(i);
        }
        vorlauf.Belegen(bytes, Groesse);
        for (std::size_t i = Groesse / 2; i < Groesse; ++i) {
            bytes[i] = muster(i);
        }
        vorlauf.Abwarten();
    }
    std::size_t falsch = 0;
    for (std::size_t i = 0; i < Groesse; ++i) {
        falsch += bytes[i] != muster(i) ? 1 : 0;
    }
    EXPECT_EQ(falsch, 0u);
    munmap(bereich, Groesse);
}

int Threads() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Die offenen Dateien des Prozesses, deren Ziel `name` enthält, wie das System sie nennt
// (eine gelöschte, noch offene Datei mit "(deleted)").
QStringList OffeneDateien(const QString& name) {
    QStringList ziele;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    for (const QString& eintrag :
         fd.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString ziel = QFile::symLinkTarget(fd.filePath(eintrag));
        if (ziel.contains(name)) {
            ziele << ziel;
        }
    }
    return ziele;
}

// Mitten im Durchlauf liegen Bilder in der Datei, doch im Ordner steht keine: sie ist schon
// gelöscht und nur noch offen. Geschlossen enden sein Thread und die seines Decoders, und die
// Datei ist auch nicht mehr offen, ihr Platz also frei.
TEST_F(Vorrat, SchliessenHaeltDenDurchlaufAnUndGibtDieDateiFrei) {
    Vorratsquelle v(0, 1h, ordner.path());
    const int threadsVorher = Threads();
    v.quelle.VideoOeffnen(pfad);
    v.quelle.VorratFortsetzen();
    v.quelle.VorratAbwarten(2);
    EXPECT_GT(v.quelle.VorratStand().platteBytes, 0u);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    const QStringList offen = OffeneDateien(QStringLiteral("kinovark-bildvorrat-"));
    ASSERT_EQ(offen.size(), 1);
    EXPECT_TRUE(offen[0].startsWith(ordner.path())) << offen[0].toStdString();
    EXPECT_TRUE(offen[0].endsWith(QStringLiteral("(deleted)"))) << offen[0].toStdString();
    v.quelle.VideoLeeren();
    EXPECT_TRUE(OffeneDateien(QStringLiteral("kinovark-bildvorrat-")).isEmpty());
    EXPECT_EQ(Threads(), threadsVorher);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// Ein Programm, das mitten im Durchlauf hart beendet wird (SIGKILL, wie bei einem Absturz),
// hinterlässt im Ordner nichts.
TEST_F(Vorrat, HartBeendetBleibtKeineDateiZurueck) {
    const pid_t kind = fork();
    if (kind == 0) {
        Vorratsquelle v(0, 0ms, ordner.path());
        v.quelle.VideoOeffnen(pfad);
        v.quelle.VorratAbwarten(2);
        raise(SIGSTOP); // die Datei ist angelegt; der Test beendet das Kind hart
        _exit(1);
    }
    ASSERT_GT(kind, 0);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, WUNTRACED), kind);
    ASSERT_TRUE(WIFSTOPPED(status));
    kill(kind, SIGKILL);
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Eine Datei, die sich nicht anlegen oder nicht zu Ende schreiben lässt: der Vorrat nimmt nichts
// mehr auf, jedes Bild kommt wie ohne Vorrat, und nichts wird gemeldet.
struct Plattenfall {
    const char* name;
    bool ordnerIstDatei; // sonst: der Datenträger ist nach wenigen KB voll
};

class VorratOhnePlatte : public ::testing::TestWithParam<Plattenfall> {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
};

int meldungen = 0;

TEST_P(VorratOhnePlatte, ZeigtJedesBildWieOhneVorratUndMeldetNichts) {
    const QString pfad = Testvideos::Hole(Art::H264Mp4).pfad;
    const std::vector<QImage>& soll = Decodiert(pfad);
    QTemporaryDir tmp;
    QString ordner = tmp.path();
    if (GetParam().ordnerIstDatei) {
        QFile datei(tmp.filePath(QStringLiteral("datei")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ordner = datei.fileName() + QStringLiteral("/vorrat");
    }
    meldungen = 0;
    const QtMessageHandler vorher = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++meldungen; });
    Vorratsquelle v(0, 1h, ordner);
    v.quelle.VideoOeffnen(pfad);
    // Nach dem Öffnen (das den Index schreibt) ist der Datenträger nach 20 KB voll.
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    const rlimit voll{20 * 1024, grenze.rlim_max};
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    if (!GetParam().ordnerIstDatei) {
        setrlimit(RLIMIT_FSIZE, &voll);
    }
    v.quelle.VorratFortsetzen();
    v.quelle.VorratAbwarten();
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, signal);
    const Vorratsstand stand = v.quelle.VorratStand();
    EXPECT_TRUE(stand.fertig);
    EXPECT_LT(stand.bilder, int(soll.size()));
    // Auf dem vollen Datenträger fanden die ersten Bilder noch Platz.
    EXPECT_EQ(stand.bilder > 0, !GetParam().ordnerIstDatei) << stand.bilder;
    EXPECT_LE(stand.platteBytes, 20u * 1024);
    for (int n = int(soll.size()) - 1; n >= 0; --n) {
        ASSERT_NO_FATAL_FAILURE(v.PruefeBild(soll, n));
    }
    qInstallMessageHandler(vorher);
    EXPECT_EQ(meldungen, 0);
}

INSTANTIATE_TEST_SUITE_P(Alle, VorratOhnePlatte,
                         ::testing::Values(Plattenfall{"OrdnerNichtAnzulegen", true},
                                           Plattenfall{"DatentraegerVoll", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reste abgestürzter Läufe räumt schon das Anlegen einer Quelle mit Vorrat weg: nur die Datei
// eines beendeten Prozesses wird gelöscht, die eines laufenden und fremde Dateien bleiben.
TEST(VorratAufraeumen, LoeschtNurDieDateienBeendeterProzesse) {
    QTemporaryDir ordner;
    const pid_t kind = fork();
    if (kind == 0) {
        _exit(0);
    }
    ASSERT_GT(kind, 0);
    waitpid(kind, nullptr, 0);
    const auto anlegen = [&](const QString& name) {
        QFile datei(ordner.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        return datei.fileName();
    };
    const QString beendet = anlegen(QStringLiteral("kinovark-bildvorrat-%1-0.bin").arg(kind));
    const QString laufend = anlegen(QStringLiteral("kinovark-bildvorrat-%1-3.bin").arg(getppid()));
    const QString eigen = anlegen(QStringLiteral("kinovark-bildvorrat-%1-0.bin").arg(getpid()));
    const QString fremd = anlegen(QStringLiteral("anderes-%1-0.bin").arg(kind));
    const Videoquelle quelle(1, 0, {.an = true, .grenzen = {0, 0, ordner.path()}});
    EXPECT_FALSE(QFile::exists(beendet));
    EXPECT_TRUE(QFile::exists(laufend));
    EXPECT_TRUE(QFile::exists(eigen));
    EXPECT_TRUE(QFile::exists(fremd));
}

// kinovark-cli vorrat füllt den Vorrat mit so vielen Bildern, wie ffprobe im Video zählt, und
// meldet mit Nachlauf zuletzt die Rechenzeit danach.
TEST(KinovarkCliVorrat, MeldetAlleBilderDesVideos) {
    QTemporaryDir zwischenspeicher;
    const QString pfad = Testvideos::Hole(Art::Mpeg4Avi).pfad;
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), zwischenspeicher.path());
    prozess.setProcessEnvironment(umgebung);
    prozess.start(
        QStringLiteral(KINOVARK_CLI),
        {QStringLiteral("vorrat"), pfad, QStringLiteral("--nachlauf"), QStringLiteral("1")});
    ASSERT_TRUE(prozess.waitForFinished(60000));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    const QString ausgabe = QString::fromUtf8(prozess.readAllStandardOutput());
    const qsizetype anzahl = qsizetype(ffmpegreferenz::Bildzeiten(pfad).size());
    EXPECT_TRUE(ausgabe.startsWith(QStringLiteral("Bilder im Vorrat: %1 von %1\n").arg(anzahl)))
        << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(
        QRegularExpression(QStringLiteral("\nRechenzeit danach: \\d+\\.\\d\\d % eines Kerns\n$"))))
        << ausgabe.toStdString();
    EXPECT_TRUE(QDir(zwischenspeicher.path() + QStringLiteral("/kinovark/bildvorrat")).isEmpty());
}

} // namespace
