// The list of every picture the two programs carry: where it is reachable in Qt, which file
// holds it, its size, which resource library compiles it in, and who paints it.
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// Desktop pictures are not compiled in: the install rules put them into the icon theme.
enum class Lib { Common, Game, Editor, Desktop };

using PaintFn = std::function<void(QPainter &, QSize)>;

struct Picture {
    QString alias;  // resource path without ":/", e.g. "JPEG_BACKGR1" or "game/title"
    QString file;   // path below the resources folder; ".jpg" writes JPEG, anything else PNG
    QSize size;
    Lib lib;
    QString role;
    PaintFn paint;
    bool opaque = false;  // painted on black instead of transparency (always so for JPEG)
};

std::vector<Picture> catalog();

// Painters, grouped by the file that holds them.
namespace scenes {
void background(QPainter &p, QSize s, int mood);  // 0 calm, 1 warm, 2 intense, 3 after the game
void percent(QPainter &p, QSize s);
void endImage(QPainter &p, QSize s);
void title(QPainter &p, QSize s);
void sideMenu(QPainter &p, QSize s);
void noSmoking(QPainter &p, QSize s);
}  // namespace scenes

namespace portraits {
void player(QPainter &p, QSize s);
void telephone(QPainter &p, QSize s);
void presenter(QPainter &p, QSize s);
}  // namespace portraits

namespace buttons {
enum class Lifeline { Fifty, Phone, Audience };
void dot(QPainter &p, QSize s);
void lifeline(QPainter &p, QSize s, Lifeline which, bool used);
void stop(QPainter &p, QSize s);
enum class Face { Ok, Yes, No, Next };
void dialogButton(QPainter &p, QSize s, Face face);
}  // namespace buttons

namespace logos {
void quenvar(QPainter &p, QSize s);
void quenvarSmall(QPainter &p, QSize s);
void aboutBand(QPainter &p, QSize s);
void gameLogo(QPainter &p, QSize s);       // small round logo (high-score window)
void gameAppIcon(QPainter &p, QSize s);
void editorAppIcon(QPainter &p, QSize s);
}  // namespace logos

namespace icons {
// Every small icon is painted by name; the names are those of catalog.cpp.
void paint(QPainter &p, QSize s, const QString &name);
void highScore(QPainter &p, QSize s, int place);
void downArrow(QPainter &p, QSize s);
}  // namespace icons
