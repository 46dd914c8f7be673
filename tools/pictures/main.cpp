// make_pictures: paints every picture of the game and the editor and writes them into the
// resources folder, together with the three .qrc lists and the folder's README.
//
//   make_pictures RESOURCES_DIR [--sheet DIR]
//
// --sheet also writes magnified contact sheets of the small pictures and mock-ups of the game's
// board and dialogs, for checking by eye.

#include "catalog.h"
#include "paintkit.h"
#include "preview.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

// These lowercase names give the .qrc file names, the contact-sheet file names and the README
// headings. "?" comes back only for a value outside the four enumerators.
const char *libName(Lib lib)
{
    switch (lib) {
    case Lib::Common: return "common";
    case Lib::Game: return "game";
    case Lib::Editor: return "editor";
    case Lib::Desktop: return "desktop";
    }
    return "?";
}

// These are the CMake target names shown in the README. Desktop has none, because its icons are
// installed and not compiled in.
const char *libTarget(Lib lib)
{
    switch (lib) {
    case Lib::Common: return "zorbel_common_resources";
    case Lib::Game: return "zorbel_game_resources";
    case Lib::Editor: return "zorbel_editor_resources";
    case Lib::Desktop: return "";
    }
    return "?";
}

// Only a lowercase ".jpg" suffix counts, so any other file name takes the PNG path.
bool isJpeg(const QString &file) { return file.endsWith(QLatin1String(".jpg")); }

// The canvas starts black for opaque and JPEG pictures and transparent otherwise, so pixels the
// painter leaves untouched come out black wherever there is no alpha. Ending the painter before
// returning finishes all drawing on img.
QImage render(const Picture &pic)
{
    QImage img(pic.size, QImage::Format_ARGB32_Premultiplied);
    img.fill((pic.opaque || isJpeg(pic.file)) ? Qt::black : Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    pic.paint(p, pic.size);
    p.end();
    return img;
}

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed write
    // therefore leaves the earlier file in place and makes commit return false.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(data);
    return f.commit();
}

bool saveImage(const QImage &img, const QString &path, bool opaque)
{
    // Parent folders are created first, so catalog paths with subfolders can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path);
    if (isJpeg(path)) {
        w.setFormat("jpeg");
        w.setQuality(90);
        w.setOptimizedWrite(true);
        // JPEG has no alpha, so the image is flattened to RGB32 and written at quality 90.
        return w.write(img.convertToFormat(QImage::Format_RGB32));
    }
    w.setFormat("png");
    // Opaque pictures drop the alpha channel. The others are unpremultiplied to ARGB32, the form
    // PNG stores.
    return w.write(img.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32));
}

// A Windows icon file holding PNG-compressed images (read by Windows Vista and later).
QByteArray icoFile(const QList<QImage> &images)
{
    // Each image is encoded to PNG first, so its byte size is known when the directory entries are
    // written.
    QList<QByteArray> pngs;
    for (const QImage &img : images) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.convertToFormat(QImage::Format_ARGB32).save(&buf, "PNG");
        pngs << png;
    }
    QByteArray out;
    // The ICO format is little-endian, and these helpers append 16-bit and 32-bit values low byte
    // first.
    auto u16 = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    // The header holds a reserved zero, type 1 for an icon, and the image count.
    u16(0);
    u16(1);
    u16(int(images.size()));
    // Image data starts after the 6-byte header and a 16-byte entry per image. For the seven icon
    // sizes this is 6 + 112 = 118.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage &img = images[i];
        // Width and height are single bytes, so 256 is stored as 0, as the format requires.
        out.append(char(img.width() >= 256 ? 0 : img.width()));
        out.append(char(img.height() >= 256 ? 0 : img.height()));
        // The palette count and the reserved byte are zero. Then come 1 plane, 32 bits per pixel,
        // and the PNG's length and offset.
        out.append(char(0));
        out.append(char(0));
        u16(1);
        u16(32);
        u32(quint32(pngs[i].size()));
        u32(offset);
        // Each offset moves past the previous PNG, and the PNGs are appended afterwards in the
        // same order.
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

// Each picture of the given library becomes one entry, alias first, then its path relative to the
// .qrc, in catalog order.
QString qrcText(const std::vector<Picture> &all, Lib lib)
{
    QString s;
    QTextStream t(&s);
    t << "<!-- Written by tools/pictures (make_pictures); edit the catalog there, not this file. -->\n";
    t << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const Picture &pic : all)
        if (pic.lib == lib)
            t << "        <file alias=\"" << pic.alias << "\">" << pic.file << "</file>\n";
    t << "    </qresource>\n</RCC>\n";
    return s;
}

QString readmeText(const std::vector<Picture> &all)
{
    QString s;
    QTextStream t(&s);
    t << "# Pictures of ZORBEL and ZORBEL Editor\n\n"
         "Every picture here is painted by our own generator, `tools/pictures` (a small Qt 6 program\n"
         "built with the others; the test `tst_pictures` checks that it paints exactly these files). Do\n"
         "not edit the pictures, the `.qrc` files or this README by hand: change the painter or the\n"
         "catalog in `tools/pictures/` and regenerate, from the repository root:\n\n"
         "```\n"
         "./dev build                                                  # builds the generator too\n"
         "build/tools/pictures/make_pictures resources\n"
         "build/tools/pictures/make_pictures resources --sheet /tmp/sheets   # also contact sheets\n"
         "```\n\n"
         "(`cmake -S tools/pictures -B /tmp/pics-build` builds the generator on its own.)\n\n"
         "The output is deterministic (fixed random seeds), so an unchanged generator rewrites the same\n"
         "files. The fonts used are Liberation Sans/Serif/Sans Narrow and DejaVu Sans, from the font files\n"
         "in `tools/pictures/fonts/` (licences beside them), never the installed ones.\n\n"
         "## Using them\n\n"
         "`CMakeLists.txt` here builds three static libraries from the `.qrc` lists; linking one is\n"
         "enough to make its pictures available (Qt links the resource initialisers in through an\n"
         "object library, so no `Q_INIT_RESOURCE` is needed):\n\n"
         "| Target | .qrc | Holds |\n|---|---|---|\n"
         "| `zorbel_common_resources` | `common.qrc` | About window, maker's logos, link pictures (both programs) |\n"
         "| `zorbel_game_resources` | `game.qrc` | everything of the game (`zorbel`) |\n"
         "| `zorbel_editor_resources` | `editor.qrc` | everything of the editor (`zorbeleditor`) |\n\n"
         "Each picture is reachable as `\":/\" + alias`, e.g. `QPixmap(\":/JPEG_BACKGR1\")`,\n"
         "`QPixmap(\":/BMP_HELP_5050_X\")`, `QIcon(\":/editor/filenew\")`. The game's and the editor's named\n"
         "resources keep their names exactly (`JPEG_…`, `BMP_…`, `ICON2RC`, `ICON3RC`); all others live under\n"
         "`common/`, `game/` or `editor/`. The files keep their extensions; the aliases have none.\n"
         "JPEG resources are real JPEG files (quality 90); every other picture is a PNG with an alpha\n"
         "channel (PNG replaces the Windows bitmaps; portraits and the About band are opaque).\n\n"
         "`check/test_resources.cpp` (CTest name `resources`) links the three libraries as the programs\n"
         "do and decodes every listed picture, checking the sizes of the named ones.\n\n"
         "`game/zorbel.ico` and `editor/zorbeleditor.ico` hold the application icons (16–256 px) for a\n"
         "Windows resource script; they are not in any `.qrc`. In Qt, build the window icon from the\n"
         "`appicon_*` PNGs (all sizes added to one `QIcon`). The About window shows\n"
         "`:/common/about_icon_game` or `:/common/about_icon_editor` as its 32x32 program icon.\n\n"
         "`ICON2RC` and `ICON3RC` are 32x32 PNGs (an icon file is not needed: `QIcon(\":/ICON2RC\")`\n"
         "works); add `:/editor/icon2rc_16` or `:/editor/icon3rc_16` to the same `QIcon` for a crisp\n"
         "title-bar icon.\n\n"
         "The portraits are stylised illustrations of nobody in particular; every text a picture\n"
         "carries is Hungarian.\n\n"
         "`desktop/hicolor/` holds the icons of the three file types in the layout of the desktop's\n"
         "icon theme; they are not compiled in: `dist/CMakeLists.txt` installs them.\n";

    // Desktop is left out of this loop and gets its own table below, without a resource column,
    // because its files are not in a .qrc.
    for (Lib lib : {Lib::Common, Lib::Game, Lib::Editor}) {
        t << "\n## " << libName(lib) << ".qrc — `" << libTarget(lib) << "`\n\n";
        t << "| Resource | File | Size | Role |\n|---|---|---|---|\n";
        for (const Picture &pic : all)
            if (pic.lib == lib)
                t << "| `:/" << pic.alias << "` | `" << pic.file << "` | " << pic.size.width() << "x"
                  << pic.size.height() << " | " << QString(pic.role).replace('|', "\\|") << " |\n";
    }
    t << "\n## desktop — installed into the icon theme\n\n";
    t << "| File | Size | Role |\n|---|---|---|\n";
    for (const Picture &pic : all)
        if (pic.lib == Lib::Desktop)
            t << "| `" << pic.file << "` | " << pic.size.width() << "x" << pic.size.height() << " | "
              << pic.role << " |\n";
    return s;
}

// Contact sheets hold only pictures whose longer side is 200 px or less. They are magnified 4x up
// to 48 px, 3x up to 100 px and 2x above that, so a 32 px icon shows at 128 px.
void writeSheets(const std::vector<Picture> &all, const std::map<QString, QImage> &images,
                 const QString &dir)
{
    QDir().mkpath(dir);
    for (Lib lib : {Lib::Common, Lib::Game, Lib::Editor, Lib::Desktop}) {
        struct Item { QString label; QImage img; };
        QList<Item> items;
        for (const Picture &pic : all) {
            if (pic.lib != lib)
                continue;
            const int m = std::max(pic.size.width(), pic.size.height());
            if (m > 200)
                continue;
            const int scale = m <= 48 ? 4 : (m <= 100 ? 3 : 2);
            // at() throws on a missing alias, so every alias must be in images, as main fills it
            // for every picture.
            items << Item{pic.alias, images.at(pic.alias).scaled(pic.size * scale)};
        }
        const int maxW = 1100, maxH = 1100;
        // Lay out in rows, and the rows on pages.
        struct Placed { int page; QPoint at; };
        QList<Placed> at;
        int page = 0, x = 10, y = 10, rowH = 0;
        QList<int> pageH{0};
        for (const Item &it : items) {
            // Each slot is at least 90 px wide so its label fits, with 14 px between slots and 24
            // px under each row for labels.
            const int w = std::max(it.img.width(), 90);
            if (x + w > maxW) {
                x = 10;
                y += rowH + 24;
                rowH = 0;
            }
            // The y > 10 test keeps an item that is too tall for any page on the current page,
            // instead of opening empty pages forever.
            if (y + it.img.height() + 24 > maxH && y > 10) {
                ++page;
                pageH << 0;
                x = 10;
                y = 10;
                rowH = 0;
            }
            at << Placed{page, QPoint(x, y)};
            x += w + 14;
            rowH = std::max(rowH, it.img.height());
            // Each page's height follows its lowest row, plus 34 px for the label.
            pageH[page] = std::max(pageH[page], y + rowH + 34);
        }
        for (int pg = 0; pg <= page; ++pg) {
            QImage sheet(maxW, pageH[pg], QImage::Format_ARGB32_Premultiplied);
            sheet.fill(QColor(0xE8, 0xE8, 0xEC));
            QPainter p(&sheet);
            for (int i = 0; i < items.size(); ++i) {
                if (at[i].page != pg)
                    continue;
                const QRect r(at[i].at, items[i].img.size());
                // Half on a dark checkerboard, half on light, to judge both backgrounds.
                for (int cy = r.top(); cy <= r.bottom(); cy += 8)
                    for (int cx = r.left(); cx <= r.right(); cx += 8) {
                        // Cell parity is counted from the image's corner, so every picture's
                        // checkerboard starts the same way. The left half gets the dark colours.
                        const bool odd = ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2;
                        const bool dark = cx < r.center().x();
                        // Intersecting with r clips the partial cells at the right and bottom
                        // edges.
                        p.fillRect(QRect(cx, cy, 8, 8).intersected(r),
                                   dark ? (odd ? QColor(0x30, 0x30, 0x34) : QColor(0x48, 0x48, 0x4E))
                                        : (odd ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xDC, 0xDC, 0xE0)));
                    }
                p.drawImage(r.topLeft(), items[i].img);
                p.setPen(Qt::black);
                p.setFont(kit::sans(11));
                p.drawText(QPoint(r.left(), r.bottom() + 15), items[i].label);
            }
            p.end();
            // Files are named sheet_<lib>_<n>.png, with pages numbered from 1. A failed save is
            // not counted.
            sheet.save(QStringLiteral("%1/sheet_%2_%3.png").arg(dir, libName(lib)).arg(pg + 1));
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Offscreen rendering needs no display, but a platform the caller chose is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No installed font takes part, not even one of the same name in another version: fontconfig
    // gets a configuration without font folders, so it knows only the files registered below.
    QTemporaryDir fontconfig;
    const QString fontconfigFile = fontconfig.filePath(QStringLiteral("fonts.conf"));
    // The configuration names only a cache folder inside the temporary directory. That directory
    // is removed when main returns, after all painting is done.
    if (!fontconfig.isValid()
        || !writeFileAtomically(fontconfigFile, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
                                                    .arg(fontconfig.path().toHtmlEscaped())
                                                    .toUtf8())) {
        std::fprintf(stderr, "make_pictures: cannot write a fontconfig configuration\n");
        return 1;
    }
    // This must be set before QGuiApplication is created, which is when fonts are first set up.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fontconfigFile));
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QString outDir, sheetDir;
    // --sheet takes the next argument, and the first other argument is the output folder; any
    // further argument gives the usage error with exit code 2. A trailing --sheet with nothing
    // after it is treated as an ordinary argument, so "make_pictures res --sheet" fails with the
    // usage message.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheetDir = args[++i];
        else if (outDir.isEmpty())
            outDir = args[i];
        else {
            std::fprintf(stderr, "usage: make_pictures RESOURCES_DIR [--sheet DIR]\n");
            return 2;
        }
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: make_pictures RESOURCES_DIR [--sheet DIR]\n");
        return 2;
    }

    // Font loading runs before anything is written, so a missing font stops the run with nothing
    // changed.
    if (const QString error = kit::loadFonts(QStringLiteral(PICTURE_FONTS_DIR)); !error.isEmpty()) {
        std::fprintf(stderr, "make_pictures: %s\n", qPrintable(error));
        return 1;
    }

    const QDir out(outDir);
    const std::vector<Picture> all = catalog();

    // Catch slips in the catalog before anything is written.
    QMap<QString, int> seenAlias, seenFile;
    // A repeated alias or file stops the run before any output. The message names the alias even
    // when it is the file that repeats.
    for (const Picture &pic : all) {
        if (++seenAlias[pic.alias] > 1 || ++seenFile[pic.file] > 1) {
            std::fprintf(stderr, "make_pictures: duplicate alias or file: %s\n", qPrintable(pic.alias));
            return 1;
        }
    }

    std::map<QString, QImage> images;
    int failures = 0;
    // Every picture is kept in images even when its write fails, because the icon files and the
    // sheets read from there.
    for (const Picture &pic : all) {
        const QImage img = render(pic);
        images[pic.alias] = img;
        const QString path = out.filePath(pic.file);
        if (!saveImage(img, path, pic.opaque)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        // Only the header is read back, to confirm that the stored size matches the catalog.
        QImageReader back(path);
        if (back.size() != pic.size) {
            std::fprintf(stderr, "make_pictures: %s came out %dx%d\n", qPrintable(path),
                         back.size().width(), back.size().height());
            ++failures;
        }
    }

    // Windows icon files for resource scripts.
    const QList<int> icoSizes{16, 24, 32, 48, 64, 128, 256};
    // Each .ico gathers the seven appicon sizes in ascending order. images.at throws if the
    // catalog lacks any of them.
    for (const auto &[dir, name] : {std::pair{QStringLiteral("game"), QStringLiteral("zorbel")},
                                    std::pair{QStringLiteral("editor"), QStringLiteral("zorbeleditor")}}) {
        QList<QImage> imgs;
        for (int sz : icoSizes)
            imgs << images.at(QStringLiteral("%1/appicon_%2").arg(dir).arg(sz));
        if (!writeFileAtomically(out.filePath(QStringLiteral("%1/%2.ico").arg(dir, name)), icoFile(imgs)))
            ++failures;
    }

    // Remove pictures an older catalog left behind.
    QSet<QString> keep;
    // Paths are normalised on both sides, so the iterator's paths compare equal to the catalog's.
    for (const Picture &pic : all)
        keep << QDir::cleanPath(out.filePath(pic.file));
    keep << QDir::cleanPath(out.filePath("game/zorbel.ico"))
         << QDir::cleanPath(out.filePath("editor/zorbeleditor.ico"));
    // Only .png, .jpg and .ico files under these four folders can be deleted. The .qrc files, the
    // README and anything else are left alone.
    for (const char *sub : {"common", "game", "editor", "desktop"}) {
        QDirIterator it(out.filePath(sub), {"*.png", "*.jpg", "*.ico"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = QDir::cleanPath(it.next());
            if (!keep.contains(f))
                QFile::remove(f);
        }
    }

    // The .qrc lists and the README are written from the same catalog after the pictures, using
    // the same atomic writes.
    for (Lib lib : {Lib::Common, Lib::Game, Lib::Editor}) {
        if (!writeFileAtomically(out.filePath(QStringLiteral("%1.qrc").arg(libName(lib))),
                                 qrcText(all, lib).toUtf8()))
            ++failures;
    }
    if (!writeFileAtomically(out.filePath("README.md"), readmeText(all).toUtf8()))
        ++failures;

    // Sheets and mock-ups are made only when asked for, and they don't affect the exit code.
    if (!sheetDir.isEmpty()) {
        writeSheets(all, images, sheetDir);
        writeMockups(images, sheetDir);
    }

    // Any failure gives exit code 1, though everything else was still written.
    std::printf("make_pictures: %d pictures written to %s%s\n", int(all.size()),
                qPrintable(out.absolutePath()), failures ? " (with failures)" : "");
    return failures ? 1 : 0;
}
