// The About window both programs share.
#include "EditorTestSupport.h"
#include "UAbout.h"
#include "UMaker.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

using testsupport::ModalDriver;

// Stands in as the handler for link schemes, recording each URL instead of opening it. open must
// be a slot because QDesktopServices calls the handler by method name.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

namespace {
// Gives no extra tab, so the editor's window has just two tabs.
TAboutParams editorParams()
{
    TAboutParams p;
    p.title = "ZORBEL Editor";
    p.iconPath = ":/common/about_icon_editor";
    return p;
}

TAboutParams gameParams()
{
    TAboutParams p;
    p.title = "ZORBEL";
    p.extraTab = TAboutExtraTab{"&Hang infó",
                                {{"SDL2\r\nversion 2.26", "Copyright (C) the SDL authors", "https://www.libsdl.org/"},
                                 {"libmpg123\r\nversion 1.31", "Copyright (C) the mpg123 project", "https://mpg123.org/"}}};
    return p;
}
} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void tabsOfEachProgram()
    {
        TfrmAbout editor(editorParams());
        QCOMPARE(editor.windowTitle(), QString("Névjegy"));
        QCOMPARE(editor.size(), QSize(450, 341));
        QCOMPARE(editor.LabelTitle->text(), QString("ZORBEL Editor"));
        QCOMPARE(editor.PageControl->count(), 2);
        QCOMPARE(editor.PageControl->tabText(0), QString("&Névjegy"));
        QCOMPARE(editor.PageControl->tabText(1), QString("&Licenc"));
        QCOMPARE(editor.findChild<QLabel *>("LabelVersion")->text(), QString("verzió 1.5"));
        QCOMPARE(editor.LabelHomepage1->text(), kHomePage);
        QCOMPARE(editor.LabelEmail1->text(), kEmailAddress);

        TfrmAbout game(gameParams());
        QCOMPARE(game.LabelTitle->text(), QString("ZORBEL"));
        QCOMPARE(game.PageControl->count(), 3);
        QCOMPARE(game.PageControl->tabText(2), QString("&Hang infó"));
        QCOMPARE(game.findChild<QLabel *>("LabelCredit2")->text(), QString("libmpg123\nversion 1.31"));
        // Links holds the window's own links followed by one per credit, and clicking them yields
        // URLs in that order, with the last credit's address last.
        QCOMPARE(game.Links.size(), 5);
    }

    void linksUnderlineOnHoverAndOpen()
    {
        TfrmAbout window(gameParams());
        window.show();
        // Hovering only toggles the underline. The text colour is LinkColor before, during and
        // after the hover.
        for (QLabel *link : window.Links) {
            QCOMPARE(link->palette().color(QPalette::WindowText), TfrmAbout::LinkColor());
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(link, &enter);
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), TfrmAbout::LinkColor());
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(link, &leave);
            QVERIFY(!link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), TfrmAbout::LinkColor());
        }
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        // Shows the credits tab before the credit links are clicked.
        window.PageControl->setCurrentIndex(2);
        for (QLabel *link : window.Links)
            QTest::mouseClick(link, Qt::LeftButton);
        // Clicking a label that is not a link opens nothing, so the count stays at five.
        window.LabelClick(window.findChild<QLabel *>("LabelVersion")); // not a link: nothing
        // Unregisters the handlers before the local catcher is destroyed, so no later call reaches
        // a dead object.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(catcher.urls.size(), 5);
        QCOMPARE(catcher.urls.at(0), QUrl(kHomePage));
        QCOMPARE(catcher.urls.at(2), QUrl("mailto:" + kEmailAddress));
        QCOMPARE(catcher.urls.at(4), QUrl("https://mpg123.org/"));
    }

    void closesWithEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void closesWithEnterAndEscape()
    {
        QFETCH(int, key);
        ModalDriver driver;
        // ShowAbout blocks while the dialog is modal, so the driver runs this check inside the
        // open dialog.
        driver.then([key](QDialog *d) {
            auto *window = qobject_cast<TfrmAbout *>(d);
            // It always opens on the first tab.
            QCOMPARE(window->PageControl->currentIndex(), 0);
            // Leaves the window on the second tab before closing. The check that it opens on the
            // first tab therefore shows the tab is not remembered.
            window->PageControl->setCurrentIndex(1);
            QTest::keyClick(window->findChild<QPushButton *>("btnOK"), Qt::Key(key));
        });
        // Closing with either Enter or Esc must make ShowAbout return true.
        QVERIFY(ShowAbout(editorParams()));
        // Proves that the callback actually ran, and on failure prints the driver's report.
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }
};

// The About window is made of widgets, so this test needs a QApplication rather than a core or GUI
// application.
ZORBEL_TEST_MAIN(TestAbout, QApplication)
#include "tst_about.moc"
