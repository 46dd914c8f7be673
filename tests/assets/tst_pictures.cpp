// The picture generator still paints the shipped pictures: every file it writes is in resources/
// with the same size and the same pixels, its text files are the same bytes, and resources/ holds
// no picture that it no longer writes. The painting is deterministic but for the last bit of some
// antialiased pixels: Qt's rasterizer picks its code by the processor it runs on, so a channel
// may differ by kRounding and no more.

#include "TestSupport.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>

#include <algorithm>
#include <cstdlib>

namespace {
const QString kResources = QStringLiteral(ZORBEL_SOURCE_DIR "/resources");
const QStringList kPictureFolders = {QStringLiteral("common"), QStringLiteral("game"), QStringLiteral("editor")};
const QStringList kPictureSuffixes = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.ico")};

// Files below `root` (relative, sorted) that match the name filters; all files without filters.
QStringList filesBelow(const QString &root, const QStringList &filters = {})
{
    QStringList files;
    QDirIterator it(root, filters, QDir::Files, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

constexpr int kRounding = 2;

bool isPicture(const QString &file)
{
    return file.endsWith(QLatin1String(".png")) || file.endsWith(QLatin1String(".jpg"))
           || file.endsWith(QLatin1String(".ico"));
}

// Every image of the file (an icon file holds several sizes), as 32-bit ARGB.
QList<QImage> imagesOf(const QString &path)
{
    QList<QImage> images;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        images << image.convertToFormat(QImage::Format_ARGB32);
    } while (reader.jumpToNextImage());
    return images;
}

// How two pictures of one size differ beyond rounding: the number of pixels and the largest
// channel difference.
QString pixelDifference(const QImage &a, const QImage &b)
{
    int pixels = 0;
    int largest = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            int channel = 0;
            for (int shift : {0, 8, 16, 24})
                channel = std::max(channel, std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
            if (channel <= kRounding)
                continue;
            if (pixels++ == 0)
                first = QPoint(x, y);
            largest = std::max(largest, channel);
        }
    }
    return pixels == 0 ? QString()
                       : QStringLiteral("%1 pixels differ (first at %2,%3), by up to %4")
                             .arg(QString::number(pixels), QString::number(first.x()),
                                  QString::number(first.y()), QString::number(largest));
}
} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
    QTemporaryDir m_out;
    QStringList m_written;

private slots:
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedChannels);
        generator.start(QStringLiteral(MAKE_PICTURES), {m_out.path()});
        QVERIFY(generator.waitForFinished(-1));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
        m_written = filesBelow(m_out.path());
        QVERIFY(!m_written.isEmpty());
    }

    void writtenFile_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : std::as_const(m_written))
            QTest::newRow(qPrintable(file)) << file;
    }
    void writtenFile()
    {
        QFETCH(QString, file);
        const QString shipped = kResources + QLatin1Char('/') + file;
        const QString written = m_out.filePath(file);
        QVERIFY2(QFileInfo::exists(shipped), "the generator writes a file that is not shipped");
        if (!isPicture(file)) {
            QVERIFY2(testsupport::readBytes(written) == testsupport::readBytes(shipped), "the bytes differ");
            return;
        }
        const QList<QImage> painted = imagesOf(written);
        const QList<QImage> kept = imagesOf(shipped);
        QVERIFY(!painted.isEmpty());
        QVERIFY2(!kept.isEmpty(), "the shipped picture does not decode");
        QCOMPARE(kept.size(), painted.size());
        for (qsizetype i = 0; i < painted.size(); ++i) {
            QCOMPARE(kept[i].size(), painted[i].size());
            const QString difference = pixelDifference(painted[i], kept[i]);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // A picture the generator no longer paints would be left behind in the programs unseen.
    void everyShippedPictureWritten()
    {
        QStringList stale;
        for (const QString &folder : kPictureFolders) {
            for (const QString &file : filesBelow(kResources + QLatin1Char('/') + folder, kPictureSuffixes)) {
                if (!m_written.contains(folder + QLatin1Char('/') + file))
                    stale << folder + QLatin1Char('/') + file;
            }
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1String(", "))));
    }
};

ZORBEL_TEST_MAIN(TestPictures, QGuiApplication)
#include "tst_pictures.moc"
