// startclock: times a program from outside, on an X server of its own (Xvfb).
//
//   startclock [--steps-back N] [--ready-line] [--kill] [--timeout S] -- program [args...]
//
// Start-up ends at the first damage after the program's top-level window is mapped that covers
// the whole window: windows that animate for ever have no last paint, so the first full one
// is the mark. Then the program is watched until its main thread has been quiet for a while
// ("busy until"), Alt+B is pressed N times (the page-stepping key, each press waited out), the
// resident memory is read from /proc, and SIGTERM is timed until the process has ended.
// With --ready-line the program shows no window: it is ready once it prints a line.
//
// Prints one "key value" line per figure (times in milliseconds from the start, memory in KiB).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "startclock: %s\n", why.c_str());
    std::exit(2);
}

// Nanoseconds the process's main thread has spent on a processor.
long long mainThreadRunNs(pid_t pid)
{
    std::ifstream in(
        "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
}

long statusKiB(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

struct Options {
    int stepsBack = 0;
    bool readyLine = false;
    bool kill = false;
    double timeoutMs = 120000;
    char** argv = nullptr;
};

class Clock {
public:
    explicit Clock(const Options& o)
        : m_opt(o)
    {
    }

    int run()
    {
        if (!m_opt.readyLine) openDisplay();
        start();
        if (m_opt.readyLine)
            waitForReadyLine();
        else
            waitForFullPaint();
        const double busy = waitQuiet(m_painted);
        report("busy_ms", busy - m_t0);
        for (int i = 0; i < m_opt.stepsBack; ++i) {
            pressAltB();
            waitQuiet(nowMs());
        }
        if (m_opt.stepsBack > 0) std::printf("title %s\n", windowTitle().c_str());
        report("rss_kib", double(statusKiB(m_pid, "VmRSS")));
        report("hwm_kib", double(statusKiB(m_pid, "VmHWM")));
        const double t = nowMs();
        ::kill(m_pid, m_opt.kill ? SIGKILL : SIGTERM);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        if (!m_opt.kill) {
            report("exit_ms", nowMs() - t);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                fail("the program did not end normally");
        }
        return 0;
    }

private:
    void report(const char* key, double value) { std::printf("%s %.3f\n", key, value); }

    void openDisplay()
    {
        m_dpy = XOpenDisplay(nullptr);
        if (!m_dpy) fail("cannot open the display");
        int error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(m_dpy, &m_damageEvent, &error)) fail("no DAMAGE extension");
        if (!XTestQueryExtension(m_dpy, &error, &error, &major, &minor)) fail("no XTEST extension");
        XSelectInput(m_dpy, DefaultRootWindow(m_dpy), SubstructureNotifyMask);
        XSync(m_dpy, False);
    }

    void start()
    {
        int out[2] = { -1, -1 };
        if (m_opt.readyLine && pipe(out) != 0) fail("pipe");
        m_t0 = nowMs();
        m_pid = fork();
        if (m_pid < 0) fail("fork");
        if (m_pid == 0) {
            if (m_opt.readyLine) {
                dup2(out[1], STDOUT_FILENO);
                close(out[0]);
                close(out[1]);
            }
            execvp(m_opt.argv[0], m_opt.argv);
            std::perror("exec");
            _exit(127);
        }
        if (m_opt.readyLine) {
            close(out[1]);
            m_readyFd = out[0];
        }
    }

    void checkAlive()
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            fail("the program ended before it was measured");
        if (nowMs() - m_t0 > m_opt.timeoutMs) {
            ::kill(m_pid, SIGKILL);
            fail("timed out");
        }
    }

    void waitForReadyLine()
    {
        char c = 0;
        for (;;) {
            pollfd p { m_readyFd, POLLIN, 0 };
            if (poll(&p, 1, 50) > 0) {
                const ssize_t n = read(m_readyFd, &c, 1);
                if (n <= 0) fail("the program closed its output before it was ready");
                if (c == '\n') break;
            }
            checkAlive();
        }
        m_painted = nowMs();
        report("ready_ms", m_painted - m_t0);
    }

    void waitForFullPaint()
    {
        std::map<Window, Damage> damages;
        std::map<Window, bool> mapped;
        const int fd = ConnectionNumber(m_dpy);
        while (m_painted == 0) {
            while (XPending(m_dpy) && m_painted == 0) {
                XEvent ev;
                XNextEvent(m_dpy, &ev);
                if (ev.type == CreateNotify
                    && ev.xcreatewindow.parent == DefaultRootWindow(m_dpy)) {
                    // Watched from its creation, so that no paint after the map is missed.
                    damages[ev.xcreatewindow.window]
                        = XDamageCreate(m_dpy, ev.xcreatewindow.window, XDamageReportRawRectangles);
                } else if (ev.type == MapNotify && damages.count(ev.xmap.window)) {
                    mapped[ev.xmap.window] = true;
                    if (m_window == 0) {
                        report("map_ms", nowMs() - m_t0);
                        m_window = ev.xmap.window;
                    }
                } else if (ev.type == m_damageEvent + XDamageNotify) {
                    const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&ev);
                    if (!mapped[d->drawable]) continue;
                    if (d->area.x <= 0 && d->area.y <= 0
                        && d->area.x + d->area.width >= d->geometry.width
                        && d->area.y + d->area.height >= d->geometry.height) {
                        m_painted = nowMs();
                        m_window = d->drawable;
                        report("paint_ms", m_painted - m_t0);
                        std::printf("window %dx%d\n", d->geometry.width, d->geometry.height);
                    }
                }
            }
            if (m_painted) break;
            pollfd p { fd, POLLIN, 0 };
            poll(&p, 1, 20);
            checkAlive();
        }
        // The window animates for ever: stop listening to its paints.
        for (auto& [w, d] : damages)
            XDamageDestroy(m_dpy, d);
        XSync(m_dpy, False);
    }

    // Waits until the main thread has been quiet for a while; returns the end of its last
    // busy stretch (no earlier than from).
    double waitQuiet(double from)
    {
        constexpr double sampleMs = 10, quietMs = 400, busyShare = 0.5;
        double last = from;
        double t = nowMs();
        long long ns = mainThreadRunNs(m_pid);
        for (;;) {
            usleep(useconds_t(sampleMs * 1000));
            drainEvents();
            const double t2 = nowMs();
            const long long ns2 = mainThreadRunNs(m_pid);
            if ((ns2 - ns) / 1e6 >= busyShare * (t2 - t)) last = t2;
            t = t2;
            ns = ns2;
            if (t - last >= quietMs && t - from >= quietMs) return last;
            checkAlive();
        }
    }

    void drainEvents()
    {
        if (!m_dpy) return;
        while (XPending(m_dpy)) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
        }
    }

    void pressAltB()
    {
        if (!m_dpy) return;
        XSetInputFocus(m_dpy, m_window, RevertToParent, CurrentTime);
        XSync(m_dpy, False);
        usleep(20000);
        const KeyCode alt = XKeysymToKeycode(m_dpy, XK_Alt_L);
        const KeyCode b = XKeysymToKeycode(m_dpy, XK_b);
        XTestFakeKeyEvent(m_dpy, alt, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, b, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, b, False, CurrentTime);
        XTestFakeKeyEvent(m_dpy, alt, False, CurrentTime);
        XSync(m_dpy, False);
    }

    std::string windowTitle()
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        const Atom name = XInternAtom(m_dpy, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(m_dpy, "UTF8_STRING", False);
        std::string title;
        if (XGetWindowProperty(
                m_dpy, m_window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
                == Success
            && data) {
            title.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        return title;
    }

    Options m_opt;
    Display* m_dpy = nullptr;
    int m_damageEvent = 0;
    pid_t m_pid = 0;
    int m_readyFd = -1;
    Window m_window = 0;
    double m_t0 = 0, m_painted = 0;
};

} // namespace

int main(int argc, char** argv)
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--steps-back" && i + 1 < argc)
            o.stepsBack = std::atoi(argv[++i]);
        else if (a == "--ready-line")
            o.readyLine = true;
        else if (a == "--kill")
            o.kill = true;
        else if (a == "--timeout" && i + 1 < argc)
            o.timeoutMs = std::atof(argv[++i]) * 1000;
        else
            fail("unknown option " + a);
    }
    if (i >= argc)
        fail("usage: startclock [--steps-back N] [--ready-line] [--kill] [--timeout S] -- program "
             "[args...]");
    o.argv = argv + i;
    setvbuf(stdout, nullptr, _IOLBF, 0);
    return Clock(o).run();
}
