#include "UMain.h"
#include "URandom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Randomize();
    TfrmMain window;
    window.show();
    return app.exec();
}
