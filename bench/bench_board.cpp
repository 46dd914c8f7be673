// The game's board scaled to a 1920x1080 window: one repaint of the whole window (background,
// panels, texts, ladder, buttons, audience chart) must fit in one frame at 60 Hz. Drawn offscreen
// into an image, the median of many repaints; the board at its design size is printed beside it.
#include "BenchSupport.h"
#include "UBoardScale.h"
#include "UMain.h"
#include "USettingsStore.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// Median wall time of `runs` repaints of the whole window into `target`.
double medianRepaintMs(TfrmMain &main, QImage &target, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        {
            QPainter painter(&target);
            main.render(&painter);
        }
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void showGame(TfrmMain &main, qint32 zoom, QSize window)
{
    main.Options.Zoom = zoom;
    main.show();
    main.resize(window);
    QCoreApplication::processEvents();
    main.NewGame();
    main.Session().UseLifeline(3); // the audience chart on the board too
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The benchmark's settings stay out of the user's.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    {
        auto store = OpenSettingsStore();
        TOptions options = DefaultOptions;
        options.Maximized = false;
        options.CfmFinal = 1;
        options.CfmHelp = 1;
        options.CfmPublic = false;
        options.Sounds = false;
        options.DisableHS = true;
        SaveSettings(*store, options, TWindowPlacement{0, 0, 870, 640, false});
    }

    TMainStartup startup;
    startup.AppDir = QStringLiteral(ZORBEL_SOURCE_DIR);
    startup.ScreenSize = QSize(1920, 1080);
    startup.SoundOutput = TSoundLayer::TOutput::Manual;
    const QTemporaryDir historyDir; // the user's history of games stays untouched
    startup.HistoryPath = historyDir.filePath(HistoryFileName);
    constexpr int kRuns = 31;
    const QSize window(1920, 1080 - 31); // a maximised window under a title bar

    TfrmMain scaled(startup);
    showGame(scaled, kZoomAutomatic, window);
    QImage frame(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    medianRepaintMs(scaled, frame, 3); // warm caches (scaled pictures, glyphs)
    const double scaledMs = medianRepaintMs(scaled, frame, kRuns);
    std::printf("  board scale %.3f, window %dx%d, double-size pictures: %s\n", scaled.BoardScale(),
                scaled.width(), scaled.height(), scaled.DoubleSizePictures() ? "yes" : "no");

    TfrmMain original(startup);
    showGame(original, kZoomOriginal, window);
    QImage frameOriginal(original.size(), QImage::Format_ARGB32_Premultiplied);
    medianRepaintMs(original, frameOriginal, 3);
    const double originalMs = medianRepaintMs(original, frameOriginal, kRuns);
    std::printf("  the same window at the original size: %.2f ms\n", originalMs);

    const bool ok = bench::reportValue("board repaint 1920x1080 scaled (median)", scaledMs, "ms", 16.0);
    return ok ? 0 : 1;
}
