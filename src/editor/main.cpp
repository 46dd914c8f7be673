#include "UMain.h"
#include "URandom.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The file dialogs and the standard texts of Qt in Hungarian, where Qt's translations are
    // installed; without them those few texts stay English.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    Randomize();
    // Every argument names a question file to open once the frame is up.
    QStringList files = QApplication::arguments();
    files.removeFirst();
    TfrmMain window(files);
    window.showMaximized();
    return app.exec();
}
