#pragma once
// The game's main window for the tests of its settings, high scores and saved games: an install
// folder copied from the fixture set (with its "save" folder), stored settings, no sound device.

#include "TestSupport.h"
#include "editor/EditorTestSupport.h"

#include "UMain.h"
#include "USettingsStore.h"

#include <QDirIterator>
#include <QTest>

#include <memory>

namespace gamewindow {

// A copy of the fixture install folder, so that tests may write beside the program.
class TAppFolder
{
public:
    TAppFolder()
    {
        const QString source = testsupport::fixture(QStringLiteral("game-flow"));
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = m_dir.filePath(QDir(source).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
        QDir(m_dir.path()).mkpath(QStringLiteral("save"));
    }
    QString path() const { return m_dir.path(); }
    QString saveFolder() const { return m_dir.filePath(QStringLiteral("save")); }

private:
    QTemporaryDir m_dir;
};

// Settings as the game would store them, without questions before the answer or the end.
inline TOptions quietOptions()
{
    TOptions options = DefaultOptions;
    options.Maximized = false;
    options.CfmFinal = 1;
    options.CfmEnd = false;
    options.CfmNext = false;
    return options;
}

inline void storeOptions(const TOptions &options)
{
    auto store = OpenSettingsStore();
    store->remove(OptionsGroup);
    SaveSettings(*store, options, TWindowPlacement{100, 80, 870, 640, false});
    store->sync();
}

inline std::unique_ptr<TfrmMain> startMain(const QString &appDir, const QStringList &arguments = {})
{
    TMainStartup startup;
    startup.AppDir = appDir;
    startup.Arguments = arguments;
    startup.ScreenSize = QSize(1280, 1024);
    startup.SoundOutput = TSoundLayer::TOutput::Manual;
    startup.HistoryPath = testsupport::privateHistoryPath();
    return std::make_unique<TfrmMain>(startup);
}

// A presenter's dialog closed as the player would.
inline void pressEscape(QDialog *dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

// Marks an answer other than the correct one and lets the suspense end at once.
inline void answerWrong(TfrmMain &main)
{
    main.PanelClick(main.Session().CorrectAnswer() == 1 ? 2 : 1);
    main.Timer1Timer();
}

} // namespace gamewindow
