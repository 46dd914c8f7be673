// Rough mock-ups of the game's main window and a presenter dialog built from the pictures, so
// they can be judged together (written only with --sheet, never into the resources).

#include "preview.h"
#include "paintkit.h"

#include <QPainter>

using namespace kit;

namespace {

// Six-point plate outline, pointed at the middle of each side; c is how far the four slanted
// corners are pulled in, so c = 25 on a 50-pixel-high rect gives 45-degree slants.
QPolygonF hexagon(const QRectF &r, qreal c)
{
    QPolygonF h;
    h << QPointF(r.left(), r.top() + c * r.height() / 50.0 * 0 + r.height() / 2)
      << QPointF(r.left() + c, r.top()) << QPointF(r.right() - c, r.top())
      << QPointF(r.right(), r.top() + r.height() / 2) << QPointF(r.right() - c, r.bottom())
      << QPointF(r.left() + c, r.bottom());
    return h;
}

// Draws one answer plate; its text boxes have fixed widths (30 for the letter, 265 for the text)
// and are not fitted to r. The marked look comes from the colours alone, as the B call below
// shows.
void answerPanel(QPainter &p, const QRectF &r, const QString &letter, const QString &text,
                 const QColor &panel, const QColor &letterC, const QColor &textC)
{
    p.setPen(QPen(col::outline, 6));
    p.setBrush(panel);
    p.drawPolygon(hexagon(r, 25));
    QFont f = serif(21, true);
    p.setFont(f);
    p.setPen(letterC);
    p.drawText(QRectF(r.left() + 22, r.top() + 12, 30, 25), Qt::AlignLeft | Qt::AlignVCenter, letter);
    p.setPen(textC);
    p.drawText(QRectF(r.left() + 48, r.top() + 12, 265, 25), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Paints an 870 by 620 window: a 705-pixel play area plus a 165-pixel column. Idle shows only the
// title and side menu; otherwise it draws the ladder, lifelines, audience chart and question
// panels. Each img.at key must exist, as std::map::at throws std::out_of_range.
void board(QPainter &p, const std::map<QString, QImage> &img, int level, bool idle)
{
    const QRect mainR(0, 0, 705, 620);
    // Levels 1 to 5 pick JPEG_BACKGR1, 6 to 10 pick 2 and anything higher 3, so the mock-up levels
    // 3, 7 and 13 each get one; idle uses 4.
    const QString bg = idle ? QStringLiteral("JPEG_BACKGR4")
                            : QStringLiteral("JPEG_BACKGR%1").arg(level <= 5 ? 1 : (level <= 10 ? 2 : 3));
    p.drawImage(mainR, img.at(bg));

    // Right-hand column.
    const QRect right(705, 0, 165, 620);
    p.fillRect(right, Qt::black);
    p.fillRect(QRect(705, 0, 1, 620), Qt::white);
    const int rx = right.left();
    if (idle) {
        p.drawImage(QPoint(rx + 10 + 28, 48 + 8), img.at("game/side_menu"));
        const char *labels[] = {"Új játék", "Megnyitás", "Beállítások", "Súgó", "Kilépés"};
        p.setFont(sans(16, true));
        for (int i = 0; i < 5; ++i) {
            p.setPen(i == 1 ? col::ladderCurrent : QColor(Qt::white));
            p.drawText(QRect(rx + 10 + 16, 48 + 88 + i * 32, 105, 20), Qt::AlignCenter, QString::fromUtf8(labels[i]));
        }
        const QImage &title = img.at("game/title");
        // Integer halves centre the 576-pixel title: 705/2 - 288 = 64 and 620/2 - 288 = 22.
        p.drawImage(QRect(705 / 2 - 288, 620 / 2 - 288, 576, 576), title);
        return;
    }
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(rx + 16, 12, 134, 280));
    const char *money[] = {"40.000.000", "20.000.000", "10.000.000", "5.000.000", "3.000.000", "1.500.000",
                           "800.000", "500.000", "300.000", "200.000", "100.000", "50.000", "25.000",
                           "10.000", "5.000"};
    QFont lf = sans(15, true);
    p.setFont(lf);
    // Row r shows level 15 - r, so money[0] goes with level 15; 15 rows of 18 pixels from y = 17
    // end at 287, inside the frame's 12 to 292.
    for (int r = 0; r < 15; ++r) {
        const int lv = 15 - r;
        const QRect row(rx + 17, 17 + r * 18, 133, 18);
        // Levels 15, 10 and 5 are white; the current level overrides this with a filled row and
        // black text, and passed levels get a dot.
        QColor fg = (lv == 15 || lv == 10 || lv == 5) ? QColor(Qt::white) : col::ladderYellow;
        if (lv == level) {
            p.fillRect(row, col::ladderCurrent);
            fg = Qt::black;
        }
        p.setPen(fg);
        p.drawText(QRect(row.left(), row.top() + 2, 20, 16), Qt::AlignRight | Qt::AlignTop, QString::number(lv));
        p.drawText(QRect(row.left() + 39, row.top() + 2, 96, 16), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(money[r]));
        if (lv < level)
            p.drawImage(QPoint(row.left() + 22 + 2, row.top() + 5), img.at("BMP_DOT"));
    }
    p.setPen(Qt::white);
    p.setFont(sans(12));
    p.drawText(QRect(rx + 99, 298, 52, 13), Qt::AlignRight, QStringLiteral("0:03:17"));
    p.drawImage(QPoint(rx + 18 + 28, 316 + 24), img.at("BMP_HELP_5050_X"));
    p.drawImage(QPoint(rx + 18 + 28, 316 + 88), img.at("BMP_HELP_PHONE"));
    p.drawImage(QPoint(rx + 18 + 28, 316 + 152), img.at("BMP_HELP_PUBLIC_X"));
    p.drawImage(QPoint(rx + 47, 532), img.at("game/stop"));

    // Audience chart.
    p.fillRect(QRect(16, 16, 199, 240), Qt::black);
    p.drawImage(QPoint(16, 16), img.at("JPEG_PERCENT"));
    p.save();
    p.translate(16, 16);
    p.setPen(QColor(173, 205, 248));
    p.drawRect(0, 0, 198, 239);
    p.drawRect(20, 30, 160, 180);
    for (int x = 20; x <= 160; x += 20)
        p.drawLine(x, 30, x, 210);
    for (int y = 30; y <= 190; y += 20)
        p.drawLine(20, y, 180, y);
    const int pct[] = {12, 61, 20, 7};
    for (int i = 0; i < 4; ++i) {
        // 1.81 pixels per percent: 61 gives lround(110.41) = 110, and 99 is the most that fits the
        // 180-pixel grid.
        const int h = int(std::lround(pct[i] * 1.81));
        // The gradient spans the 110 pixels above the 211 baseline, the tallest bar here, so
        // shorter bars show only its lower colours.
        QLinearGradient g(0, 211 - 110, 0, 211);
        g.setColorAt(0, QColor(29, 255, 252));
        g.setColorAt(1, QColor(255, 0, 255));
        p.fillRect(QRect(31 + 40 * i, 211 - h, 19, h), g);
        QFont pf = sans(15, true);
        p.setFont(pf);
        p.setPen(Qt::white);
        p.drawText(QPoint(30 + 40 * i, 7 + 14), QStringLiteral("%1%").arg(pct[i]));
        p.setFont(sans(19, true));
        p.setPen(QColor(255, 156, 47));
        p.drawText(QPoint(35 + 40 * i, 214 + 18), QString(QChar('A' + i)));
    }
    p.restore();

    // Board panels.
    const qreal left = 705 / 2.0 - 697 / 2.0;
    const qreal cTop = 620 - 50 - 10, aTop = cTop - 50 - 8, qTop = aTop - 80 - 8;
    p.setPen(QPen(col::outline, 6));
    p.setBrush(Qt::black);
    p.drawPolygon(hexagon(QRectF(left, qTop, 697, 80), 25));
    p.setFont(serif(21, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(left + 32, qTop + 12, 633, 57), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Melyik magyar város nevezetessége a Szent István-bazilika?"));
    // Plates are 337 wide and the right column starts at left + 360, giving a 23-pixel gap and the
    // same right edge as the question panel.
    answerPanel(p, QRectF(left, aTop, 337, 50), "A:", "Debrecen", Qt::black, col::letter, Qt::white);
    answerPanel(p, QRectF(left + 360, aTop, 337, 50), "B:", "Budapest", col::marked, Qt::white, Qt::black);
    answerPanel(p, QRectF(left, cTop, 337, 50), "C:", "Szeged", Qt::black, col::letter, Qt::white);
    answerPanel(p, QRectF(left + 360, cTop, 337, 50), "D:", "Pécs", Qt::black, col::letter, Qt::white);
    p.drawImage(QPoint(705 - 70 - 10, 10), img.at("common/quenvar_logo_small"));
}

// Paints one 448 by 197 dialog at the painter's origin; "yesno" draws two buttons, "next" one, and
// any other value the OK button.
void dialog(QPainter &p, const std::map<QString, QImage> &img, const QString &portrait, const QString &name,
            const QString &button)
{
    p.fillRect(QRect(0, 0, 448, 197), Qt::black);
    p.drawImage(QPoint(8, 8), img.at(portrait));
    p.fillRect(QRect(8, 173, 130, 17), Qt::blue);
    p.setPen(Qt::white);
    p.setFont(sans(12, true));
    p.drawText(QRect(8, 173, 130, 17), Qt::AlignCenter, name);
    p.setFont(sans(11, true));
    p.drawText(QRect(152, 16, 281, 129), Qt::TextWordWrap,
               QStringLiteral("Gratulálok, helyes válasz. Folytassuk a játékot a következő kérdéssel!"));
    if (button == QLatin1String("yesno")) {
        p.drawImage(QPoint(168, 156), img.at("game/btn_yes"));
        p.drawImage(QPoint(328, 156), img.at("game/btn_no"));
    } else if (button == QLatin1String("next")) {
        p.drawImage(QPoint(148, 158), img.at("game/btn_next"));
    } else {
        p.drawImage(QPoint(368, 158), img.at("game/btn_ok"));
    }
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, 447, 196));
}

}  // namespace

void writeMockups(const std::map<QString, QImage> &img, const QString &dir)
{
    // Level 0 is passed as idle, so four files come out: mock_board_3, _7, _13 and _0.png.
    for (int level : {3, 7, 13, 0}) {
        QImage shot(870, 620, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&shot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        board(p, img, level, level == 0);
        p.end();
        shot.save(QStringLiteral("%1/mock_board_%2.png").arg(dir).arg(level));
    }
    // 3 * 197 + 20 = 611 rows: three dialogs and two 10-pixel gaps where the gray fill shows.
    QImage dlgs(448, 197 * 3 + 20, QImage::Format_ARGB32_Premultiplied);
    dlgs.fill(Qt::darkGray);
    QPainter p(&dlgs);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, 0);
    dialog(p, img, "BMP_BAKOSELEMER", QStringLiteral("Bakos Elemér"), "yesno");
    // Translations add up, so each 207 step (197 plus the gap) puts the next dialog at 207, then
    // 414.
    p.translate(0, 207);
    dialog(p, img, "BMP_TELEPHONE", QStringLiteral("Telefon"), "next");
    p.translate(0, 207);
    dialog(p, img, "BMP_PLAYER", QStringLiteral("Játékos"), "ok");
    p.end();
    dlgs.save(QStringLiteral("%1/mock_dialogs.png").arg(dir));
}
