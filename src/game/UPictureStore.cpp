/*
 * Keeps each decoded picture under its resource path, so a path is decoded through GamePicture at
 * most once per size. Jpeg and Bitmap turn a table position into a path and go through Picture,
 * SetDoubleSize empties the cache when the size changes, and ResourceOf looks back from a pixmap
 * to its path.
 */
#include "UPictureStore.h"

#include "UConsts.h"
#include "UScaledWidgets.h"

QPixmap TPictureStore::Picture(const QString &resource)
{
    auto it = m_decoded.find(resource);
    if (it == m_decoded.end())
        it = m_decoded.insert(resource, GamePicture(resource, m_doubleSize));
    // The returned copy shares the cached pixmap's data and so its cacheKey, which is what
    // ResourceOf matches on.
    return *it;
}

QPixmap TPictureStore::Jpeg(int index)
{
    if (index < 0 || index >= static_cast<int>(JpegResources.size()))
        return {};
    return Picture(ResourcePath(JpegResources[static_cast<size_t>(index)]));
}

QPixmap TPictureStore::Bitmap(int index)
{
    if (index < 0 || index >= static_cast<int>(BitmapResources.size()))
        return {};
    return Picture(ResourcePath(BitmapResources[static_cast<size_t>(index)]));
}

void TPictureStore::SetDoubleSize(bool doubleSize)
{
    if (doubleSize == m_doubleSize)
        return;
    m_doubleSize = doubleSize;
    // Emptying the cache makes the next Picture call decode again at the new size.
    m_decoded.clear();
}

QString TPictureStore::ResourceOf(const QPixmap &picture) const
{
    if (picture.isNull())
        return {};
    // A linear scan over every cached picture; a picture modified after it was returned gets a new
    // cacheKey and is no longer found.
    for (auto it = m_decoded.cbegin(); it != m_decoded.cend(); ++it)
        if (it->cacheKey() == picture.cacheKey())
            return it.key();
    return {};
}
