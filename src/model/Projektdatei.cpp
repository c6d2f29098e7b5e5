/*
 * Translates a project to and from its binary file image. The same field templates serve Leser and
 * Schreiber, so the order of calls inside them is the file format: a fixed header, then a counted
 * list of points and a counted list of supplementary blocks. Loading maps or reads the file,
 * parses it into a separate project, unpacks the bodies and only then replaces the caller's data.
 * Saving packs several bodies into the supplementary data first and hands the finished image to
 * the file writer.
 */
#include "model/Projektdatei.h"

#include "common/DateiSchreiben.h"
#include "common/Fehler.h"
#include "common/Speicherseiten.h"
#include "model/Dateiabbild.h"
#include "model/Koerper.h"

#include <QFile>

namespace kinovark {

namespace {

constexpr int32_t kGeschriebeneVersion = 120;
// Version number, settings, video and diagram blocks, 552 bytes together. The sizes must match
// what the field templates write.
constexpr int kKopfGroesse = 4 + 128 + 272 + 148;
constexpr int kPunktGroesse = 328;
constexpr int kZusatzGroesse = 256;
// So viele Punkte vor dem gerade gelesenen fordert das Lesen schon aus dem Speicher an.
constexpr int kPunkteVoraus = 8;

// Eine Beschreibung der Felder je Block dient beiden Richtungen: `A` ist Leser oder Schreiber,
// `E` der Block (beim Schreiben const).
template <typename A, typename E> void Felder(A& a, E& e, TProjektEinstellungen*) {
    a.Zahl(e.Videozeit);
    a.Zahl(e.Bildnummer);
    a.Zahl(e.AutomatischerFortschritt);
    a.Zahl(e.AlleMesspunkteZeigen);
    // Brings the offset from 10 to 12. The padding is read and written like data, so its content
    // survives loading and saving.
    a.Bytes(e.Fuellbytes1);
    a.Zahl(e.BezugslaengePixel);
    a.Zahl(e.Bezugslaenge);
    a.Zahl(e.Skalierung);
    // The number is the width of the field in the file, which stays the same however short the
    // text is.
    a.Text(e.Laengeneinheit, 24);
    a.Zahl(e.Schrittweite);
    a.Text(e.Zeiteinheit, 24);
    a.Zahl(e.t0);
    a.Zahl(e.MesspunktMarkiert);
    a.Bytes(e.Fuellbytes2);
    a.Zahl(e.MarkierterMesspunkt);
    // The order in this list is the order in the file; these ten values fill the last 40 of the
    // block's 128 bytes.
    for (auto* feld : {&e.UrsprungX, &e.UrsprungY, &e.BezugX1, &e.BezugY1, &e.BezugX2, &e.BezugY2,
                       &e.MessstreckeX1, &e.MessstreckeY1, &e.MessstreckeX2, &e.MessstreckeY2}) {
        a.Zahl(*feld);
    }
}

template <typename A, typename V> void Felder(A& a, V& v, TVideoDaten*) {
    a.Text(v.VideoDatei, 256);
    a.Zahl(v.Reserve1);
    a.Zahl(v.Reserve2);
    a.Zahl(v.VideoDauer);
    a.Zahl(v.BilderProSekunde);
}

template <typename A, typename D> void Felder(A& a, D& d, TDiagrammEinstellungen*) {
    a.Zahl(d.Abszisse);
    a.Zahl(d.Ordinate);
    a.Zahl(d.TrendkurveUebernehmen);
    a.Bytes(d.Fuellbytes);
    a.Zahl(d.Trendkurve);
    a.Zahl(d.Reserviert1);
    for (auto* feld : {&d.LinearM, &d.LinearB, &d.QuadratischA, &d.QuadratischB, &d.QuadratischC}) {
        a.Zahl(*feld);
    }
    a.Bytes(d.Reserviert2);
    for (auto* feld :
         {&d.SinusA, &d.SinusB, &d.SinusC, &d.SinusD, &d.SinusGedaempftA, &d.SinusGedaempftB,
          &d.SinusGedaempftC, &d.SinusGedaempftD, &d.SinusGedaempftK}) {
        a.Zahl(*feld);
    }
    a.Bytes(d.Reserviert3);
}

// Eighteen numbers of 4 bytes and a text field of 256 give 328 bytes. A changed field must also
// change kPunktGroesse, because the count check and the buffer size are calculated from it.
template <typename A, typename P> void Felder(A& a, P& p, TMesspunkt*) {
    for (auto* feld : {&p.Reserve1, &p.Reserve2, &p.Nr, &p.t, &p.PixelX, &p.PixelY}) {
        a.Zahl(*feld);
    }
    for (auto* feld : {&p.x, &p.y, &p.Deltat, &p.Deltax, &p.Deltay, &p.s, &p.vx, &p.vy, &p.v, &p.ax,
                       &p.ay, &p.a}) {
        a.Zahl(*feld);
    }
    a.Text(p.Kommentar, 256);
}

template <typename A, typename B> void Block(A& a, B& block) {
    // The null pointer is never dereferenced; its type alone picks the matching overload. const is
    // removed because the writer passes const blocks, which would otherwise not match the tag
    // types.
    Felder(a, block, static_cast<std::remove_const_t<B>*>(nullptr));
}

QString Ungueltig(const QString& pfad, const QString& grund) {
    return MitPlatzhalter(QStringLiteral("Datei %s ist keine gültige Kinovark-Projektdatei: "),
                          pfad) +
           grund;
}

// Liest eine Anzahl und prüft, dass so viele Blöcke im Rest der Datei Platz haben.
int32_t LiesAnzahl(Leser& leser, qsizetype blockgroesse, qsizetype danach, const QString& pfad,
                   const QString& was) {
    int32_t anzahl = 0;
    leser.Zahl(anzahl);
    // Checking before memory is reserved keeps a damaged count from requesting a huge allocation,
    // and dividing avoids the overflow a product could cause. With 660 bytes left and 4 needed
    // afterwards, 656 / 328 allows two points, so a count of 3 is rejected.
    if (anzahl < 0 || anzahl > (leser.Rest() - danach) / blockgroesse) {
        throw Fehler(Ungueltig(pfad, QStringLiteral("die Anzahl der %1 (%2) passt nicht zur "
                                                    "Dateigröße.")
                                         .arg(was)
                                         .arg(anzahl)));
    }
    return anzahl;
}

Projektdaten Zerlegen(Leser& leser, const QString& pfad) {
    Projektdaten projekt;
    leser.Zahl(projekt.Dateiversion);
    Block(leser, projekt.Einstellungen);
    Block(leser, projekt.Video);
    Block(leser, projekt.Diagramm);
    // The 4 bytes kept free belong to the count of supplementary blocks, which follows the points.
    const int32_t anzahl = LiesAnzahl(leser, kPunktGroesse, 4, pfad, QStringLiteral("Messpunkte"));
    // Jeder Punkt wird im Cache gelesen und dann einmal in die Liste geschrieben; bei
    // 100 000 Punkten ist das merklich schneller als erst alle anzulegen und dann zu füllen.
    projekt.Messpunkte.reserve(static_cast<size_t>(anzahl));
    // Has to come after reserve, when the storage exists, and before the first point is written
    // into it.
    GrosseSeitenErbitten(projekt.Messpunkte);
    for (int32_t i = 0; i < anzahl; ++i) {
        TMesspunkt punkt;
        leser.Vorausladen(kPunktGroesse * kPunkteVoraus);
        Block(leser, punkt);
        projekt.Messpunkte.push_back(std::move(punkt));
    }
    // Nothing has to follow these blocks, hence 0; bytes remaining after the last one are not
    // examined.
    projekt.Zusatzdaten.resize(
        LiesAnzahl(leser, kZusatzGroesse, 0, pfad, QStringLiteral("Zusatzblöcke")));
    for (auto& zusatz : projekt.Zusatzdaten) {
        leser.Bytes(zusatz);
    }
    return projekt;
}

QString NichtZuOeffnen(const QString& pfad) {
    return MitPlatzhalter(QStringLiteral("Datei %s kann nicht geöffnet werden"), pfad);
}

// Liest die Datei mit einem Aufruf in einen Puffer ihrer Größe; readAll() wäre bei großen
// Projekten ein Vielfaches langsamer.
QByteArray GanzeDatei(QFile& datei) {
    // A sequential device such as a pipe has no usable size in advance.
    if (datei.isSequential()) {
        return datei.readAll();
    }
    QByteArray bytes(datei.size(), Qt::Uninitialized);
    qint64 gelesen = 0;
    // read may deliver less than requested, so the loop continues behind the bytes already
    // received.
    while (gelesen < bytes.size()) {
        const qint64 stueck = datei.read(bytes.data() + gelesen, bytes.size() - gelesen);
        if (stueck < 0) {
            throw Fehler(NichtZuOeffnen(datei.fileName()));
        }
        // The file ended before its reported size. The buffer is cut to what arrived, and the
        // parser then judges whether that is enough.
        if (stueck == 0) {
            break;
        }
        gelesen += stueck;
    }
    bytes.truncate(gelesen);
    return bytes;
}

// Eine Datei auf der Platte wird in den Speicher eingeblendet und dort zerlegt, statt sie erst
// in einen eigenen Puffer zu kopieren: bei großen Projekten kostete die Kopie samt dem
// zweiten Durchgang durch den Speicher mehr als das Zerlegen selbst.
Projektdaten DateiZerlegen(QFile& datei, const QString& pfad) {
    const qint64 groesse = datei.isSequential() ? 0 : datei.size();
    if (groesse > 0) {
        // The mapping lasts as long as the QFile object, which belongs to the caller, so it
        // outlives the parsing. If mapping fails, the file is read into a buffer instead.
        if (const uchar* abbild = datei.map(0, groesse)) {
            SeitenVorabEinblenden(abbild, static_cast<size_t>(groesse));
            return ProjektAusBytes(QByteArrayView(abbild, groesse), pfad);
        }
    }
    return ProjektAusBytes(GanzeDatei(datei), pfad);
}

} // namespace

QByteArray ProjektAlsBytes(const Projektdaten& projekt) {
    // Mit mehreren Körpern kommt der erste in die Punktliste und die übrigen in ihren Block.
    if (!projekt.Koerper.empty()) {
        // Packing works on a copy, since the caller's project is const. Clearing the bodies
        // afterwards ends the recursion: the second call finds the list empty and writes directly.
        Projektdaten eingepackt = projekt;
        KoerperEinpacken(eingepackt);
        eingepackt.Koerper.clear();
        return ProjektAlsBytes(eingepackt);
    }
    // The 8 bytes are the two counts. Two points and one supplementary block give 552 + 8 + 656 +
    // 256 = 1472 bytes.
    Schreiber schreiber(kKopfGroesse + 8 +
                        qsizetype{kPunktGroesse} * qsizetype(projekt.Messpunkte.size()) +
                        qsizetype{kZusatzGroesse} * qsizetype(projekt.Zusatzdaten.size()));
    // The version is this constant even if the project was loaded with a different Dateiversion.
    schreiber.Zahl(kGeschriebeneVersion);
    Block(schreiber, projekt.Einstellungen);
    Block(schreiber, projekt.Video);
    Block(schreiber, projekt.Diagramm);
    schreiber.Zahl(static_cast<int32_t>(projekt.Messpunkte.size()));
    for (const auto& punkt : projekt.Messpunkte) {
        Block(schreiber, punkt);
    }
    schreiber.Zahl(static_cast<int32_t>(projekt.Zusatzdaten.size()));
    for (const auto& zusatz : projekt.Zusatzdaten) {
        schreiber.Bytes(zusatz);
    }
    return schreiber.Ergebnis();
}

// Turns the reader's internal exceptions into Fehler with the path, so callers need to handle only
// one kind. Unpacking the bodies lies inside the same try block.
Projektdaten ProjektAusBytes(QByteArrayView bytes, const QString& pfad) {
    Leser leser(bytes);
    try {
        Projektdaten projekt = Zerlegen(leser, pfad);
        KoerperAuspacken(projekt);
        return projekt;
    } catch (const Leser::ZuKurz&) {
        throw Fehler(Ungueltig(pfad, QStringLiteral("sie endet vorzeitig.")));
    } catch (const Leser::TextZuLang& zuLang) {
        throw Fehler(Ungueltig(pfad, QStringLiteral("ein Textfeld gibt %1 Zeichen an, es "
                                                    "fasst aber nur %2.")
                                         .arg(zuLang.laenge)
                                         .arg(zuLang.platz)));
    }
}

void ProjektdateiSchreiben(const Projektdaten& projekt, const QString& pfad) {
    DateiSicherSchreiben(pfad, ProjektAlsBytes(projekt));
}

void ProjektdateiLesen(Projektdaten& projekt, const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw Fehler(NichtZuOeffnen(pfad));
    }
    // Parsing into a local project means that an exception here leaves the caller's project
    // untouched.
    Projektdaten gelesen = DateiZerlegen(datei, pfad);
    datei.close();
    // Fields are taken over one by one because the rest, such as Projektdatei, Modus and the
    // display switches, must survive loading.
    projekt.Dateiversion = gelesen.Dateiversion;
    projekt.Einstellungen = std::move(gelesen.Einstellungen);
    projekt.Video = std::move(gelesen.Video);
    projekt.Diagramm = std::move(gelesen.Diagramm);
    projekt.Messpunkte = std::move(gelesen.Messpunkte);
    projekt.Zusatzdaten = std::move(gelesen.Zusatzdaten);
    projekt.Koerper = std::move(gelesen.Koerper);
    projekt.GewaehlterKoerper = gelesen.GewaehlterKoerper;
    projekt.AlleKoerperJeBild = gelesen.AlleKoerperJeBild;
    projekt.AlleKoerperZeigen = gelesen.AlleKoerperZeigen;
    // These places were computed for the previous project and are not part of the file.
    projekt.Schwerpunktorte.clear();
}

} // namespace kinovark
