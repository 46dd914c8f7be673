// Start-up of both programs: the time from launching a program to the moment its first window
// is mapped on an X display (a private Xvfb), against a bare Qt main window with a menu bar
// launched the same way. The three are launched in turns, several times, and the medians are
// compared. Then the game's resident memory on its start screen.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kLaunches = 7;
constexpr int kTimeoutMs = 20000;

// A private X server, and a connection that hears of every window mapped on it.
class TDisplay
{
public:
    bool Start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QByteArray number;
        QElapsedTimer waited;
        waited.start();
        while (!number.contains('\n') && waited.elapsed() < 10000) {
            m_server.waitForReadyRead(500);
            number += m_server.readAllStandardOutput();
        }
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        if (!number.contains('\n'))
            return false;
        m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (!m_connection || xcb_connection_has_error(m_connection))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }
    ~TDisplay()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QString Name() const { return m_name; }

    // Forgets what happened before.
    void Drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }
    // Waits for a top-level window to be mapped; false on timeout.
    bool WaitForMappedWindow(const QElapsedTimer &clock, int timeoutMs)
    {
        while (clock.elapsed() < timeoutMs) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                QThread::usleep(200);
                continue;
            }
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            free(event);
            if (mapped)
                return true;
        }
        return false;
    }

private:
    QProcess m_server;
    QString m_name;
    xcb_connection_t *m_connection = nullptr;
};

QString ResidentMemoryMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return QString::number(line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0, 'f', 1);
    }
    return QString();
}

class TLauncher
{
public:
    TLauncher(TDisplay &display, const QString &home) : m_display(display)
    {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"), display.Name());
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // The programs' settings go to a folder of the benchmark's own.
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    }

    // Milliseconds from the launch to the first mapped window; with `rssMb`, the program is left
    // running `settleMs` longer and its resident memory read.
    std::optional<double> Launch(const QString &program, QString *rssMb = nullptr, int settleMs = 0)
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setProgram(program);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        m_display.Drain();
        QElapsedTimer clock;
        clock.start();
        process.start();
        std::optional<double> ms;
        if (process.waitForStarted(kTimeoutMs) && m_display.WaitForMappedWindow(clock, kTimeoutMs))
            ms = clock.nsecsElapsed() / 1e6;
        if (ms && rssMb) {
            QThread::msleep(static_cast<unsigned long>(settleMs));
            *rssMb = ResidentMemoryMb(process.processId());
        }
        process.kill();
        process.waitForFinished(5000);
        return ms;
    }

private:
    TDisplay &m_display;
    QProcessEnvironment m_env;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString bare = dir + QStringLiteral("/bare_window");
    const QString game = dir + QStringLiteral("/../bin/zorbel");
    const QString editor = dir + QStringLiteral("/../bin/zorbeleditor");

    TDisplay display;
    if (!display.Start()) {
        std::printf("startup: skipped, no Xvfb\n");
        return 0;
    }
    QTemporaryDir home;
    TLauncher launcher(display, home.path());

    // A first launch of each fills the disk cache and writes the first-run settings.
    for (const QString &program : {bare, game, editor}) {
        if (!launcher.Launch(program)) {
            std::printf("startup: %s shows no window\n", qPrintable(program));
            return 1;
        }
    }
    std::vector<double> bareMs, gameMs, editorMs;
    for (int i = 0; i < kLaunches; ++i) {
        bareMs.push_back(launcher.Launch(bare).value_or(kTimeoutMs));
        gameMs.push_back(launcher.Launch(game).value_or(kTimeoutMs));
        editorMs.push_back(launcher.Launch(editor).value_or(kTimeoutMs));
    }
    bool ok = bench::reportRatio("startup_zorbel_vs_bare_window", Median(gameMs), Median(bareMs), 2.0);
    ok = bench::reportRatio("startup_zorbeleditor_vs_bare_window", Median(editorMs), Median(bareMs), 2.0) && ok;

    // The start screen as it stands once the title music plays.
    QString rss;
    launcher.Launch(game, &rss, 2000);
    ok = bench::reportValue("zorbel_start_screen_rss", rss.toDouble(), "MB", 55) && ok;
    return ok ? 0 : 1;
}
