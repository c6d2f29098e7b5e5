/*
 * Asks top-level X11 windows titled "ActiveMovie Window" to close. It opens its own connection to
 * the display, looks up the needed atoms once and then goes through the screens. On each screen it
 * collects the candidate windows, reads their titles and sends a close message to those that
 * match. The windows are only asked, not destroyed, and nobody waits for the outcome.
 */
#include "video/ActiveMovieFensterSchliessen.h"

#include "video/FreigabeMit.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>
#include <xcb/xcb.h>

namespace kinovark {
namespace {

using Verbindung = std::unique_ptr<xcb_connection_t, FreigabeMit<xcb_disconnect>>;
// xcb allocates replies with malloc and leaves them to the caller, hence std::free.
template <typename T> using Antwort = std::unique_ptr<T, FreigabeMit<std::free>>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only if the
    // request fails.
    const Antwort<xcb_intern_atom_reply_t> antwort(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Atome {
    explicit Atome(xcb_connection_t* x)
        : protokolle(Atom(x, "WM_PROTOCOLS")), loeschen(Atom(x, "WM_DELETE_WINDOW")),
          schliessen(Atom(x, "_NET_CLOSE_WINDOW")), netName(Atom(x, "_NET_WM_NAME")),
          utf8(Atom(x, "UTF8_STRING")), clientListe(Atom(x, "_NET_CLIENT_LIST")) {}
    xcb_atom_t protokolle, loeschen, schliessen, netName, utf8, clientListe;
};

Antwort<xcb_get_property_reply_t> Eigenschaft(xcb_connection_t* x, xcb_window_t fenster,
                                              xcb_atom_t name, xcb_atom_t typ) {
    // The length counts 32-bit units, so at most 256 KiB are read. If the window has vanished
    // meanwhile, the result is null, which Werte turns into an empty list.
    return Antwort<xcb_get_property_reply_t>(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenster, name, typ, 0, 1 << 16), nullptr));
}

template <typename T> std::vector<T> Werte(const xcb_get_property_reply_t* antwort) {
    // A missing property has format 0 and ends here; one of another type arrives without data and
    // gives an empty list below.
    if (!antwort || antwort->format != sizeof(T) * 8) {
        return {};
    }
    const auto* anfang = static_cast<const T*>(xcb_get_property_value(antwort));
    // The length is in bytes: 12 bytes of uint32_t give 3 values.
    return {anfang, anfang + xcb_get_property_value_length(antwort) / int(sizeof(T))};
}

QString Titel(xcb_connection_t* x, const Atome& a, xcb_window_t fenster) {
    const auto netName = Eigenschaft(x, fenster, a.netName, a.utf8);
    const auto utf8 = Werte<char>(netName.get());
    if (!utf8.empty()) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    // Fallback for windows without a UTF-8 title; STRING properties are Latin-1.
    const auto wmName = Eigenschaft(x, fenster, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    const auto latin1 = Werte<char>(wmName.get());
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

// Die Kinder der Wurzel und, falls ein Fenstermanager sie führt, seine Liste der Anwendungsfenster
// (unter einem Fenstermanager hängen sie in Rahmenfenstern und sind keine Kinder der Wurzel).
std::set<xcb_window_t> FensterObersterEbene(xcb_connection_t* x, const Atome& a,
                                            xcb_window_t wurzel) {
    // The set keeps a window found in both sources from being asked twice.
    std::set<xcb_window_t> fenster;
    const Antwort<xcb_query_tree_reply_t> baum(
        xcb_query_tree_reply(x, xcb_query_tree(x, wurzel), nullptr));
    if (baum) {
        const xcb_window_t* kinder = xcb_query_tree_children(baum.get());
        fenster.insert(kinder, kinder + xcb_query_tree_children_length(baum.get()));
    }
    const auto liste = Eigenschaft(x, wurzel, a.clientListe, XCB_ATOM_WINDOW);
    for (uint32_t f : Werte<uint32_t>(liste.get())) {
        fenster.insert(f);
    }
    return fenster;
}

bool KenntLoeschen(xcb_connection_t* x, const Atome& a, xcb_window_t fenster) {
    const auto protokolle = Eigenschaft(x, fenster, a.protokolle, XCB_ATOM_ATOM);
    for (uint32_t protokoll : Werte<uint32_t>(protokolle.get())) {
        if (protokoll == a.loeschen) {
            return true;
        }
    }
    return false;
}

void Schliessen(xcb_connection_t* x, const Atome& a, xcb_window_t wurzel, xcb_window_t fenster) {
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    // A window that lists WM_DELETE_WINDOW gets the message itself; for the others the request
    // goes to the root window, where the window manager receives it.
    if (KenntLoeschen(x, a, fenster)) {
        nachricht.window = fenster;
        nachricht.type = a.protokolle;
        nachricht.data.data32[0] = a.loeschen;
        nachricht.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x, 0, fenster, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&nachricht));
        return;
    }
    nachricht.window = fenster;
    nachricht.type = a.schliessen;
    nachricht.data.data32[0] = XCB_CURRENT_TIME;
    nachricht.data.data32[1] = 2; // Quelle: ein Werkzeug des Benutzers
    xcb_send_event(x, 0, wurzel,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&nachricht));
}

} // namespace

bool IstActiveMovieTitel(const QString& titel) {
    qsizetype anfang = 0, ende = titel.size();
    // Blanks and control characters at both ends don't count: " ActiveMovie Window\n" gives anfang
    // 1, ende 19 and matches. Case and inner spaces must agree.
    while (anfang < ende && titel[anfang].unicode() <= 32) {
        ++anfang;
    }
    while (ende > anfang && titel[ende - 1].unicode() <= 32) {
        --ende;
    }
    return QStringView(titel).mid(anfang, ende - anfang) == QLatin1String("ActiveMovie Window");
}

void ActiveMovieFensterSchliessen() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;
    }
    const Verbindung verbindung(xcb_connect(nullptr, nullptr));
    xcb_connection_t* x = verbindung.get();
    // xcb_connect returns an object even on failure, so the error state is tested, not the
    // pointer.
    if (xcb_connection_has_error(x)) {
        return;
    }
    const Atome atome(x);
    for (auto bildschirm = xcb_setup_roots_iterator(xcb_get_setup(x)); bildschirm.rem;
         xcb_screen_next(&bildschirm)) {
        const xcb_window_t wurzel = bildschirm.data->root;
        for (xcb_window_t fenster : FensterObersterEbene(x, atome, wurzel)) {
            if (IstActiveMovieTitel(Titel(x, atome, fenster))) {
                Schliessen(x, atome, wurzel, fenster);
            }
        }
    }
    // Sent events wait in the output buffer, and disconnecting doesn't flush it; without this the
    // last messages could be lost.
    xcb_flush(x);
}

} // namespace kinovark
