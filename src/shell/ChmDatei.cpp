/*
 * Reads pages and lookup tables from a compiled help file through chmlib. Lies fetches a whole
 * object and relies on Finde, which also covers a file that could not be opened. Startthema and
 * ThemaZuKontext walk binary tables obtained from Lies and pass the names found there through
 * VorhandenerPfad, so a returned path exists in the file.
 */
#include "shell/ChmDatei.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <chm_lib.h>

namespace kinovark {
namespace {

// Checks no bounds: the caller must make sure that four bytes follow the position.
uint32_t Wort32(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<uint32_t>(daten.constData() + stelle);
}

uint16_t Wort16(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<uint16_t>(daten.constData() + stelle);
}

// Eine nullterminierte Zeichenkette ab der Stelle.
QString Zeichenkette(const QByteArray& daten, qsizetype stelle) {
    // Without a terminator, mid gets -1 and takes the rest of the data.
    const qsizetype ende = daten.indexOf('\0', stelle);
    return QString::fromLatin1(daten.mid(stelle, ende < 0 ? -1 : ende - stelle));
}

} // namespace

void ChmDatei::Schliessen::operator()(chmFile* datei) const {
    chm_close(datei);
}

ChmDatei::ChmDatei(const QString& pfad) : datei_(chm_open(QFile::encodeName(pfad).constData())) {}

bool ChmDatei::Finde(const QString& pfad, chmUnitInfo& objekt) const {
    // Objects are looked up by absolute path, so "start.htm" is searched as "/start.htm".
    const QByteArray name = (pfad.startsWith(u'/') ? pfad : u'/' + pfad).toUtf8();
    return datei_ &&
           chm_resolve_object(datei_.get(), name.constData(), &objekt) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmDatei::Lies(const QString& pfad) const {
    chmUnitInfo objekt{};
    if (!Finde(pfad, objekt))
        return std::nullopt;
    QByteArray inhalt(static_cast<qsizetype>(objekt.length), Qt::Uninitialized);
    const LONGINT64 gelesen = chm_retrieve_object(
        datei_.get(), &objekt, reinterpret_cast<unsigned char*>(inhalt.data()), 0, objekt.length);
    // A short read counts as a failure, because the buffer is uninitialised and its tail would
    // hold random bytes.
    if (gelesen < 0 || static_cast<LONGUINT64>(gelesen) != objekt.length)
        return std::nullopt;
    return inhalt;
}

// #SYSTEM: nach der Versionsnummer Einträge aus Kennung, Länge und Daten; Kennung 2 ist das
// Startthema.
std::optional<QString> ChmDatei::Startthema() const {
    const auto system = Lies(QStringLiteral("#SYSTEM"));
    if (!system)
        return std::nullopt;
    for (qsizetype stelle = 4; stelle + 4 <= system->size();) {
        const uint16_t kennung = Wort16(*system, stelle);
        const uint16_t laenge = Wort16(*system, stelle + 2);
        stelle += 4;
        // An entry that claims more data than is left ends the search instead of reading past the
        // end.
        if (stelle + laenge > system->size())
            break;
        // An entry at 4 with length 10 has its data at 8 to 17. Cutting at 18 keeps an
        // unterminated name from running into the next entry.
        if (kennung == 2)
            return VorhandenerPfad(Zeichenkette(system->left(stelle + laenge), stelle));
        stelle += laenge;
    }
    return std::nullopt;
}

// #IVB: Gesamtlänge, dann Paare aus Kontextnummer und Stelle des Seitennamens in #STRINGS.
std::optional<QString> ChmDatei::ThemaZuKontext(uint32_t kontext) const {
    const auto ivb = Lies(QStringLiteral("#IVB"));
    const auto texte = Lies(QStringLiteral("#STRINGS"));
    if (!ivb || !texte || ivb->size() < 4)
        return std::nullopt;
    // The stated length is capped by the real size, so a damaged table cannot lead the loop
    // outside the data.
    const qsizetype ende = std::min<qsizetype>(ivb->size(), 4 + Wort32(*ivb, 0));
    for (qsizetype stelle = 4; stelle + 8 <= ende; stelle += 8) {
        const uint32_t stelleImText = Wort32(*ivb, stelle + 4);
        if (Wort32(*ivb, stelle) == kontext && stelleImText < texte->size())
            return VorhandenerPfad(Zeichenkette(*texte, stelleImText));
    }
    return std::nullopt;
}

// Manche Übersetzer legen in den Verweisen den Pfad ab, unter dem die Quelle beim Übersetzen
// lag. Gilt dann der letzte Teil des Pfads, der in der Datei vorkommt.
std::optional<QString> ChmDatei::VorhandenerPfad(const QString& eintrag) const {
    // For "C:/quelle/html/start.htm" the tries are the whole path, "quelle/html/start.htm",
    // "html/start.htm" and "start.htm"; the first hit, and so the longest, wins.
    QStringList teile = eintrag.split(u'/', Qt::SkipEmptyParts);
    while (!teile.isEmpty()) {
        const QString pfad = teile.join(u'/');
        chmUnitInfo objekt{};
        if (Finde(pfad, objekt))
            return pfad;
        teile.removeFirst();
    }
    return std::nullopt;
}

} // namespace kinovark
