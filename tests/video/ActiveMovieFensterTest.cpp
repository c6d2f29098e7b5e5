/*
 * Tests the closing of windows titled "ActiveMovie Window", from the bare title comparison up to
 * real X11 messages. The fixture starts a virtual X server and keeps one connection to it, on
 * which the test creates windows and waits for messages. The function under test finds its server
 * through DISPLAY, so each test that calls it sets that variable and puts the old value back
 * afterwards. The connection owns the windows created here and is closed before the server ends.
 */
#include "video/ActiveMovieFensterSchliessen.h"
#include "video/FreigabeMit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace kinovark;

namespace {

TEST(ActiveMovieTitel, NurDerGenaueTitelOhneRandzeichen) {
    struct Fall {
        const char* titel;
        bool passt;
    };
    // Whitespace is ignored at the ends only and letter case counts; the doubled space inside the
    // title must not match.
    for (const Fall& f :
         {Fall{"ActiveMovie Window", true}, Fall{" \t ActiveMovie Window\n\r", true},
          Fall{"activemovie window", false}, Fall{"ActiveMovie  Window", false},
          Fall{"ActiveMovie Window 2", false}, Fall{"", false}}) {
        EXPECT_EQ(IstActiveMovieTitel(QString::fromLatin1(f.titel)), f.passt) << f.titel;
    }
}

TEST(ActiveMovieFenster, OhneAnzeigeGeschiehtNichts) {
    const QByteArray vorher = qgetenv("DISPLAY");
    // First no display at all, then a named one that is not expected to answer. There is nothing
    // to compare: the test passes if both calls simply return.
    qunsetenv("DISPLAY");
    ActiveMovieFensterSchliessen();
    qputenv("DISPLAY", ":98765");
    ActiveMovieFensterSchliessen();
    qputenv("DISPLAY", vorher);
}

using Verbindung = std::unique_ptr<xcb_connection_t, FreigabeMit<xcb_disconnect>>;

// Ein eigener virtueller X-Server für den Test; der Test entfällt, wenn Xvfb fehlt.
class AnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (programm.isEmpty()) {
            GTEST_SKIP() << "Xvfb fehlt";
        }
        for (int versuch = 0; versuch < 5 && !x; ++versuch) {
            // The number is drawn anew from 300 to 899 for each of up to five attempts, since one
            // may already be in use.
            anzeige = QStringLiteral(":%1").arg(QRandomGenerator::global()->bounded(300, 900));
            server.start(programm, {anzeige, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            server.waitForStarted();
            for (int warten = 0; warten < 50 && server.state() == QProcess::Running; ++warten) {
                // xcb_connect returns an object even on failure, so the error state has to be
                // asked, and v disconnects a failed attempt at the end of the pass.
                Verbindung v(xcb_connect(anzeige.toLatin1().constData(), nullptr));
                if (!xcb_connection_has_error(v.get())) {
                    x = std::move(v);
                    break;
                }
                QThread::msleep(100);
            }
            if (!x) {
                server.kill();
                server.waitForFinished();
            }
        }
        ASSERT_TRUE(x) << "Xvfb startet nicht";
        wurzel = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    }
    void TearDown() override {
        x.reset();
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished();
        }
    }

    xcb_atom_t Atom(const char* name) {
        auto* antwort = xcb_intern_atom_reply(
            x.get(), xcb_intern_atom(x.get(), 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = antwort->atom;
        std::free(antwort);
        return atom;
    }

    xcb_window_t Fenster(const char* titel, bool kenntLoeschen) {
        const xcb_window_t f = xcb_generate_id(x.get());
        xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, f, wurzel, 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, f, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(std::strlen(titel)), titel);
        if (kenntLoeschen) {
            const xcb_atom_t loeschen = Atom("WM_DELETE_WINDOW");
            xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, f, Atom("WM_PROTOCOLS"),
                                XCB_ATOM_ATOM, 32, 1, &loeschen);
        }
        return f;
    }

    QProcess server;
    QString anzeige;
    Verbindung x;
    xcb_window_t wurzel = 0;
};

TEST_F(AnXvfb, SchliessanfrageNurAnFensterMitDemTitel) {
    // Der Test spielt selbst den Fenstermanager, um _NET_CLOSE_WINDOW zu empfangen.
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // _NET_CLOSE_WINDOW is sent to the root window, whereas WM_DELETE_WINDOW goes to the window
    // itself, whose creator is this connection; both therefore arrive on x.
    xcb_change_window_attributes(x.get(), wurzel, XCB_CW_EVENT_MASK, &maske);
    const xcb_window_t mitProtokoll = Fenster(" ActiveMovie Window\t", true);
    const xcb_window_t ohneProtokoll = Fenster("ActiveMovie Window", false);
    Fenster("ActiveMovie window", true);
    Fenster("Kinovark", false);
    // Requests are buffered; without the flush the other connection might not find the windows
    // yet.
    xcb_flush(x.get());

    const QByteArray vorher = qgetenv("DISPLAY");
    qputenv("DISPLAY", anzeige.toLatin1());
    ActiveMovieFensterSchliessen();
    qputenv("DISPLAY", vorher);

    std::vector<std::pair<xcb_window_t, xcb_atom_t>> nachrichten;
    for (int warten = 0; warten < 20 && nachrichten.size() < 2; ++warten) {
        while (xcb_generic_event_t* ereignis = xcb_poll_for_event(x.get())) {
            // The top bit only marks events that a client sent and would spoil the comparison.
            if ((ereignis->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                // A WM_PROTOCOLS message carries the actual request in its first data word, while
                // _NET_CLOSE_WINDOW is itself the type. Reduced to one atom each, both can be
                // compared below.
                const auto* n = reinterpret_cast<xcb_client_message_event_t*>(ereignis);
                nachrichten.emplace_back(
                    n->window, n->type == Atom("WM_PROTOCOLS") ? n->data.data32[0] : n->type);
            }
            std::free(ereignis);
        }
        QThread::msleep(50);
    }
    using Paar = std::pair<xcb_window_t, xcb_atom_t>;
    EXPECT_EQ(nachrichten, (std::vector<Paar>{{mitProtokoll, Atom("WM_DELETE_WINDOW")},
                                              {ohneProtokoll, Atom("_NET_CLOSE_WINDOW")}}));
}

} // namespace
