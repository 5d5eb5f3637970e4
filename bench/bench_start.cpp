// Start and memory of the program against a bare Qt program, pair by pair
// in one run, under the X server named by DISPLAY (bench/run start makes a
// private Xvfb and the database).
//
//   bench_start --programm PATH --leer PATH [--paare N]
//
// Each run starts the program, takes the time from the start of the process
// to the mapping of the window "Login", reads the proportional set size
// (from /proc/PID/smaps_rollup, see pssMB) once the window has settled, presses
// Enter in it (the account of the bench signs in with an empty password),
// waits for the window "FMain", sets it to the full screen, and reads the
// proportional set size again. The bare program (bench_start_leer) runs the
// same way right after, so both of a pair see the same machine. This driver
// links no Qt: it shares no pages with the programs it measures.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
    double startMs = 0;
    double anmeldungMB = 0;
    double hauptfensterMB = 0;
};

class X {
public:
    X()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            throw std::runtime_error("Kein X-Server (DISPLAY)");
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_screen->root, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(m_c);
        m_enter = keycode(0xff0d);
    }
    ~X() { xcb_disconnect(m_c); }

    // Waits for the mapping of a top-level window with the given caption;
    // returns it, or 0 when the time runs out. Other windows are reported.
    xcb_window_t warteAufFenster(const std::string& titel, Uhr::time_point bis)
    {
        for (;;) {
            xcb_generic_event_t* e;
            while ((e = xcb_poll_for_event(m_c))) {
                const bool karte = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t w = karte ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window : 0;
                std::free(e);
                if (!karte)
                    continue;
                const std::string name = titelVon(w);
                if (name == titel)
                    return w;
                if (!name.empty())
                    std::fprintf(stderr, "  (Fenster \"%s\" statt \"%s\")\n", name.c_str(), titel.c_str());
            }
            if (xcb_connection_has_error(m_c))
                throw std::runtime_error("X-Verbindung verloren");
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
            if (rest <= 0)
                return 0;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1, static_cast<int>(rest));
        }
    }

    void enterDruecken(xcb_window_t w)
    {
        for (uint8_t art : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t k{};
            k.response_type = art;
            k.detail = m_enter;
            k.time = XCB_CURRENT_TIME;
            k.root = m_screen->root;
            k.event = w;
            k.child = XCB_NONE;
            k.same_screen = 1;
            xcb_send_event(m_c, 1, w, art == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char*>(&k));
        }
        xcb_flush(m_c);
    }

    void vollbild(xcb_window_t w)
    {
        const uint32_t werte[] = {0, 0, m_screen->width_in_pixels, m_screen->height_in_pixels};
        xcb_configure_window(m_c, w,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             werte);
        xcb_flush(m_c);
    }

private:
    std::string titelVon(xcb_window_t w)
    {
        auto c = xcb_get_property(m_c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* r = xcb_get_property_reply(m_c, c, nullptr);
        std::string s;
        if (r) {
            s.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     static_cast<std::size_t>(xcb_get_property_value_length(r)));
            std::free(r);
        }
        return s;
    }

    xcb_keycode_t keycode(uint32_t keysym)
    {
        const xcb_setup_t* s = xcb_get_setup(m_c);
        const int anzahl = s->max_keycode - s->min_keycode + 1;
        auto c = xcb_get_keyboard_mapping(m_c, s->min_keycode, static_cast<uint8_t>(anzahl));
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(m_c, c, nullptr);
        if (!r)
            throw std::runtime_error("Keine Tastaturbelegung");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        xcb_keycode_t gefunden = 0;
        for (int i = 0; i < anzahl && !gefunden; ++i)
            for (int j = 0; j < r->keysyms_per_keycode; ++j)
                if (syms[i * r->keysyms_per_keycode + j] == keysym) {
                    gefunden = static_cast<xcb_keycode_t>(s->min_keycode + i);
                    break;
                }
        std::free(r);
        if (!gefunden)
            throw std::runtime_error("Keine Taste fuer Enter");
        return gefunden;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xcb_keycode_t m_enter = 0;
};

// The proportional set size as if every shared page were shared by exactly
// the two programs of a pair: private pages in full, shared pages half. The
// plain Pss would also divide by every other process on the machine that
// maps the same libraries, and so drift with what else runs.
double pssMB(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string zeile;
    double privat = 0, geteilt = 0;
    bool gelesen = false;
    while (std::getline(f, zeile)) {
        const auto wert = [&](const char* feld) {
            return zeile.rfind(feld, 0) == 0 ? std::strtod(zeile.c_str() + std::strlen(feld), nullptr) : 0.0;
        };
        privat += wert("Private_Clean:") + wert("Private_Dirty:");
        geteilt += wert("Shared_Clean:") + wert("Shared_Dirty:");
        gelesen = gelesen || zeile.rfind("Rss:", 0) == 0;
    }
    if (!gelesen)
        throw std::runtime_error("smaps_rollup nicht lesbar");
    return (privat + geteilt / 2) / 1024.0;
}

// The largest parts of that size by mapping (file or [heap], [anon] ...),
// printed for the warm-up run: where the memory goes.
void aufschluesseln(pid_t pid, const std::string& wer)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, double> teile;
    std::string zeile, abbildung = "[anon]";
    while (std::getline(f, zeile)) {
        std::istringstream w(zeile);
        std::string erstes;
        w >> erstes;
        if (erstes.empty())
            continue;
        if (erstes.back() != ':' || erstes.find('-') != std::string::npos) {
            std::string feld;
            abbildung = "[anon]";
            for (int i = 0; i < 4 && (w >> feld); ++i) {
            }
            if (w >> feld)
                abbildung = feld;
            continue;
        }
        double kb = 0;
        w >> kb;
        if (erstes == "Private_Clean:" || erstes == "Private_Dirty:")
            teile[abbildung] += kb;
        else if (erstes == "Shared_Clean:" || erstes == "Shared_Dirty:")
            teile[abbildung] += kb / 2;
    }
    std::vector<std::pair<double, std::string>> liste;
    for (const auto& [name, kb] : teile)
        liste.emplace_back(kb, name);
    std::sort(liste.rbegin(), liste.rend());
    std::printf("%s beim Hauptfenster, die groessten Teile:\n", wer.c_str());
    for (std::size_t i = 0; i < liste.size() && i < 12; ++i)
        std::printf("  %8.0f kB  %s\n", liste[i].first, liste[i].second.c_str());
}

void ruhe(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

Messung lauf(X& x, const std::string& programm, bool zeigen = false)
{
    Messung m;
    const auto t0 = Uhr::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("fork");
    struct Ende {
        pid_t pid;
        ~Ende()
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } ende{pid};

    const xcb_window_t anmeldung = x.warteAufFenster("Login", t0 + std::chrono::seconds(30));
    const auto t1 = Uhr::now();
    if (!anmeldung)
        throw std::runtime_error(programm + ": kein Fenster \"Login\"");
    m.startMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // Settled: the first paint is done and the focus timer has run.
    ruhe(700);
    m.anmeldungMB = pssMB(pid);

    x.enterDruecken(anmeldung);
    const xcb_window_t haupt = x.warteAufFenster("FMain", Uhr::now() + std::chrono::seconds(30));
    if (!haupt)
        throw std::runtime_error(programm + ": kein Fenster \"FMain\" nach der Anmeldung");
    x.vollbild(haupt);
    ruhe(1000);
    m.hauptfensterMB = pssMB(pid);
    if (zeigen)
        aufschluesseln(pid, programm.substr(programm.rfind('/') + 1));
    return m;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}

int main(int argc, char** argv)
{
    std::string programm, leer;
    int paare = 21;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--programm")
            programm = argv[i + 1];
        else if (a == "--leer")
            leer = argv[i + 1];
        else if (a == "--paare")
            paare = std::max(1, std::atoi(argv[i + 1]));
    }
    if (programm.empty() || leer.empty()) {
        std::fprintf(stderr, "Aufruf: bench_start --programm PFAD --leer PFAD [--paare N]\n");
        return 2;
    }
    try {
        X x;
        // One run of each first, so both start with warm caches.
        lauf(x, programm, true);
        lauf(x, leer, true);
        std::vector<double> start[2], anmeldung[2], haupt[2], startQ, anmeldungQ, hauptQ;
        for (int i = 0; i < paare; ++i) {
            // Turn about which goes first, so neither always follows the other.
            Messung p, l;
            if (i % 2 == 0) {
                p = lauf(x, programm);
                l = lauf(x, leer);
            } else {
                l = lauf(x, leer);
                p = lauf(x, programm);
            }
            const Messung* beide[2] = {&p, &l};
            for (int k = 0; k < 2; ++k) {
                start[k].push_back(beide[k]->startMs);
                anmeldung[k].push_back(beide[k]->anmeldungMB);
                haupt[k].push_back(beide[k]->hauptfensterMB);
            }
            startQ.push_back(p.startMs / l.startMs);
            anmeldungQ.push_back(p.anmeldungMB / l.anmeldungMB);
            hauptQ.push_back(p.hauptfensterMB / l.hauptfensterMB);
            std::printf("Paar %2d: Start %6.1f / %6.1f ms, Anmeldung %5.1f / %5.1f MB, Hauptfenster %5.1f / %5.1f MB\n",
                        i + 1, p.startMs, l.startMs, p.anmeldungMB, l.anmeldungMB, p.hauptfensterMB, l.hauptfensterMB);
            std::fflush(stdout);
        }
        std::printf("\nMedian von %d Paaren (Programm / leeres Qt-Programm, Verhaeltnis je Paar):\n", paare);
        std::printf("  Start bis Anmeldefenster sichtbar:  %6.1f ms / %6.1f ms  %.2fx  (Ziel hoechstens 1.3x)\n",
                    median(start[0]), median(start[1]), median(startQ));
        std::printf("  Speicher beim Anmeldefenster (PSS): %6.1f MB / %6.1f MB  %.2fx  (Ziel hoechstens 1.4x)\n",
                    median(anmeldung[0]), median(anmeldung[1]), median(anmeldungQ));
        std::printf("  Speicher beim Hauptfenster (PSS):   %6.1f MB / %6.1f MB  %.2fx  (Ziel hoechstens 1.4x)\n",
                    median(haupt[0]), median(haupt[1]), median(hauptQ));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_start: %s\n", e.what());
        return 1;
    }
    return 0;
}
