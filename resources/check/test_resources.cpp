// The pictures are reached by resource path from every window of both programs; a missing or
// mis-sized one only shows up on screen. This check links the three resource libraries the way
// the programs do and decodes every picture.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

// Two data-driven tests over the compiled-in pictures, each row from a `_data` function run once
// through its test. The first checks a fixed table of resource paths against the pixel size and
// image format each must have. The second reads the alias entries of the three .qrc files and
// checks that each compiled-in picture decodes and equals the file on disk it was built from.
class TestResources : public QObject {
    Q_OBJECT
private slots:
    void namedPicturesHaveTheirSizes_data();
    void namedPicturesHaveTheirSizes();
    void everyListedPictureDecodes_data();
    void everyListedPictureDecodes();
};

void TestResources::namedPicturesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");

    auto row = [](const QString &path, QSize size, const char *format) {
        QTest::newRow(qPrintable(path)) << path << size << QByteArray(format);
    };
    // Four rows, :/JPEG_BACKGR1 to :/JPEG_BACKGR4, all of one size.
    for (int i = 1; i <= 4; ++i)
        row(QStringLiteral(":/JPEG_BACKGR%1").arg(i), {772, 534}, "jpeg");
    row(":/JPEG_PERCENT", {202, 240}, "jpeg");
    row(":/JPEG_ENDIMAGE", {448, 330}, "jpeg");
    row(":/BMP_DOT", {11, 9}, "png");
    // Each help button comes twice, plain and with the "_X" suffix, for example :/BMP_HELP_5050
    // and :/BMP_HELP_5050_X: six rows from this loop.
    for (const char *suffix : {"", "_X"}) {
        row(QStringLiteral(":/BMP_HELP_5050%1").arg(suffix), {71, 45}, "png");
        row(QStringLiteral(":/BMP_HELP_PHONE%1").arg(suffix), {71, 45}, "png");
        row(QStringLiteral(":/BMP_HELP_PUBLIC%1").arg(suffix), {72, 45}, "png");
    }
    row(":/BMP_PLAYER", {130, 160}, "png");
    row(":/BMP_TELEPHONE", {130, 160}, "png");
    row(":/BMP_BAKOSELEMER", {130, 160}, "png");
    row(":/ICON2RC", {32, 32}, "png");
    row(":/ICON3RC", {32, 32}, "png");
    row(":/BMP_BTNFIND", {16, 16}, "png");
    row(":/BMP_BTNSTOP", {16, 16}, "png");
    row(":/game/title", {576, 576}, "png");
    row(":/game/stop", {71, 45}, "png");
    row(":/game/btn_ok", {71, 31}, "png");
    row(":/game/btn_yes", {96, 35}, "png");
    row(":/game/btn_no", {91, 35}, "png");
    row(":/game/btn_next", {139, 32}, "png");
    row(":/game/hs_logo", {40, 40}, "png");
    row(":/game/nosmoking", {110, 109}, "png");
    // Padded to two digits, so the rows run :/game/hs01 to :/game/hs15.
    for (int place = 1; place <= 15; ++place)
        row(QStringLiteral(":/game/hs%1").arg(place, 2, 10, QLatin1Char('0')), {16, 16}, "png");
    row(":/common/about_band", {256, 52}, "png");
    row(":/common/about_icon_game", {32, 32}, "png");
    row(":/common/about_icon_editor", {32, 32}, "png");
    row(":/common/link_home", {16, 16}, "png");
    row(":/common/link_email", {16, 16}, "png");
    row(":/common/quenvar_logo", {341, 68}, "png");
    row(":/common/quenvar_logo_small", {70, 36}, "png");
}

void TestResources::namedPicturesHaveTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    // A ":/" path is looked up in the compiled-in resource tree, so this fails when the alias was
    // never added to a .qrc.
    QVERIFY2(QFile::exists(path), "not compiled in");
    QImageReader reader(path);
    // The aliases carry no file suffix, so the format reported here comes from the picture's
    // contents; a picture stored as the wrong kind fails even if it would decode.
    QCOMPARE(reader.format(), format);
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), size);
}

void TestResources::everyListedPictureDecodes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    const QRegularExpression entry(QStringLiteral("<file alias=\"([^\"]+)\">([^<]+)</file>"));
    const QDir dir(QStringLiteral(ZORBEL_RESOURCES_DIR));
    int count = 0;
    for (const char *qrc : {"common.qrc", "game.qrc", "editor.qrc"}) {
        QFile f(dir.filePath(QString::fromLatin1(qrc)));
        QVERIFY2(f.open(QIODevice::ReadOnly), qrc);
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpressionMatch &m : entry.globalMatch(text)) {
            const QString path = QStringLiteral(":/") + m.captured(1);
            // The second capture is the file path relative to the resources folder, resolved here
            // against it.
            QTest::newRow(qPrintable(path)) << path << dir.filePath(m.captured(2));
            ++count;
        }
    }
    // With no rows the decode test would pass without checking anything, so a .qrc layout the
    // pattern no longer matches fails here instead.
    QVERIFY(count > 100);
}

void TestResources::everyListedPictureDecodes()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    const QImage compiled(path);
    QVERIFY2(!compiled.isNull(), "missing or undecodable");
    // The compiled-in copy must be the picture on disk, not a stale build.
    const QImage onDisk(file);
    // Sizes first, so a mismatch reports the two sizes before the whole-image comparison.
    QCOMPARE(compiled.size(), onDisk.size());
    QCOMPARE(compiled, onDisk);
}

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
