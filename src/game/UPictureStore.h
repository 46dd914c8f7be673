#pragma once
// The board's pictures, each decoded the first time it is asked for and then kept: the start
// screen decodes only what it shows, and the window appears without waiting for the backgrounds
// and the title picture.

#include <QHash>
#include <QPixmap>
#include <QString>

class TPictureStore
{
public:
    // The picture of a resource path, at the present size (see SetDoubleSize); a null picture if
    // the resource cannot be read.
    QPixmap Picture(const QString &resource);
    // The pictures of JpegResources and BitmapResources by their positions; a null picture for a
    // position outside them.
    QPixmap Jpeg(int index);
    QPixmap Bitmap(int index);

    // At twice the size the "@2x" files are used where they exist. A change forgets what was
    // decoded at the other size.
    void SetDoubleSize(bool doubleSize);

    // The resource whose decoded picture `picture` is (a copy of), or an empty string.
    QString ResourceOf(const QPixmap &picture) const;

private:
    bool m_doubleSize = false;
    QHash<QString, QPixmap> m_decoded;
};
