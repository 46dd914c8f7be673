// The yardstick of the start-up benchmark: a bare main window with a menu bar, on the same Qt.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    for (const char *title : {"&Game", "&Help", "&Options", "&About"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.resize(862, 609);
    window.show();
    return app.exec();
}
