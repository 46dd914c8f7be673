#include "UMain.h"
#include "UMiscUtils.h"
#include "URandom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseHungarianQtTexts();
    Randomize();
    // Every argument names a question file to open once the frame is up.
    QStringList files = QApplication::arguments();
    files.removeFirst();
    TfrmMain window(files);
    window.showMaximized();
    return app.exec();
}
