// The character map: its grid of the code page, the two characters it refuses, the current
// character, and insertion into the edit dialog's last active edit box.
#include "EditorTestSupport.h"
#include "UCharMap.h"
#include "UCodec.h"
#include "UQstEditNormal.h"
#include "UQstEditSort.h"

#include <QLineEdit>

namespace {
// Builds the text a grid cell should show for one code from 0 to 255 by decoding that single byte
// with DecodeCp1250. For codes above 127 the cast to char keeps the same bit pattern even where
// char is signed, so the decoder still sees the intended byte.
QString codePageChar(int code)
{
    const char byte = static_cast<char>(code);
    return DecodeCp1250(QByteArrayView(&byte, 1));
}

// Mouse events are aimed at the middle of a cell so they land inside it rather than on a dividing
// line. For example, cell (0, 0) is QRect(2, 2, 12, 16), whose centre is (7, 9).
QPoint cellCentre(const TCharGrid *grid, int col, int row)
{
    return grid->CellRect(col, row).center();
}
} // namespace

class TestCharMap : public QObject
{
    Q_OBJECT
private slots:
    // The map is built with an owner widget and must stay hidden until something shows it. Its
    // size, position and the two child geometries are fixed numbers.
    void window()
    {
        QWidget owner;
        TfrmCharMap map(&owner);
        QCOMPARE(map.windowTitle(), QString("Karaktertábla"));
        QVERIFY(map.windowFlags() & Qt::Tool);
        QCOMPARE(map.size(), QSize(491, 137));
        QCOMPARE(map.pos(), QPoint(20, 20));
        QCOMPARE(map.CharGrid->geometry(), QRect(8, 8, 419, 122));
        QCOMPARE(map.PanelChar->geometry(), QRect(435, 8, 49, 49));
        QVERIFY(!map.isVisible());
        // 32 columns of 12 and 7 rows of 16 pixels with a line between, inside the border.
        QCOMPARE(map.CharGrid->CellRect(0, 0), QRect(2, 2, 12, 16));
        // The last cell shows the strides: x = 2 + 31 × 13 = 405 and y = 2 + 6 × 17 = 104, a cell
        // plus a one-pixel line each way. Its far edges, 417 and 120, leave the same 2-pixel
        // border inside the 419 × 122 grid.
        QCOMPARE(map.CharGrid->CellRect(31, 6), QRect(405, 104, 12, 16));
    }

    // Cells run row by row from code 32, so code = 32 + 32 × row + col. For example, (21, 5) gives
    // 32 + 160 + 21 = 213 and (31, 6) gives 255. Seven rows of 32 therefore cover codes 32 to 255.
    void gridHoldsTheCodePage_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::newRow("first cell") << 0 << 0 << 32;
        QTest::newRow("row 1 starts with @") << 0 << 1 << 64;
        QTest::newRow("ampersand") << 6 << 0 << 38;
        QTest::newRow("caret") << 30 << 1 << 94;
        QTest::newRow("row 3 starts with the euro sign") << 0 << 3 << 128;
        QTest::newRow("O with double acute") << 21 << 5 << 213;
        QTest::newRow("u with double acute") << 27 << 6 << 251;
        QTest::newRow("last cell") << 31 << 6 << 255;
    }
    void gridHoldsTheCodePage()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, code);
        QWidget owner;
        TfrmCharMap map(&owner);
        QCOMPARE(map.CharGrid->Cell(col, row), codePageChar(code));
    }

    // Before any move the panel shows the space of cell (0, 0). Merely hovering makes a cell
    // current; no click is needed.
    void currentCharacterIsShown()
    {
        QWidget owner;
        TfrmCharMap map(&owner);
        map.show();
        QCOMPARE(map.PanelChar->text(), QString(" "));
        QTest::mouseMove(map.CharGrid, cellCentre(map.CharGrid, 21, 5));
        QCOMPARE(map.CharGrid->Col(), 21);
        QCOMPARE(map.CharGrid->Row(), 5);
        QCOMPARE(map.PanelChar->text(), QString("Ő"));
        // The ampersand itself, not read as a hot-key marker.
        map.CharGrid->SetCurrent(6, 0);
        QCOMPARE(map.PanelChar->text(), QString("&"));
        QCOMPARE(map.PanelChar->textFormat(), Qt::PlainText);
        // The Down arrow moves from (6, 0) to (6, 1), which is code 32 + 32 + 6 = 70.
        QTest::keyClick(map.CharGrid, Qt::Key_Down);
        QCOMPARE(map.PanelChar->text(), QString("F"));
    }

    // The "&" at (6, 0) and the "^" at (30, 1) are the two characters the map refuses. A refused
    // cell gets the fixed shade unless it is current, in which case Highlight wins, as the switch
    // to (0, 0) shows.
    void forbiddenCellsAreShaded()
    {
        QWidget owner;
        TfrmCharMap map(&owner);
        map.show();
        map.CharGrid->SetCurrent(6, 0); // "&"
        // Each call grabs a fresh image so that the repaint after SetCurrent is seen. The pixel
        // sampled is one inside the cell's top-left corner, clear of both the dividing line and
        // the glyph.
        auto colourAt = [&](int col, int row) {
            const QImage image = map.CharGrid->grab().toImage();
            return image.pixelColor(map.CharGrid->CellRect(col, row).topLeft() + QPoint(1, 1));
        };
        const QPalette palette = map.CharGrid->palette();
        QCOMPARE(colourAt(6, 0), palette.color(QPalette::Highlight));
        QCOMPARE(colourAt(30, 1), QColor(191, 205, 219)); // "^"
        QCOMPARE(colourAt(7, 0), palette.color(QPalette::Base));
        map.CharGrid->SetCurrent(0, 0);
        QCOMPARE(colourAt(6, 0), QColor(191, 205, 219));
        QCOMPARE(colourAt(0, 0), palette.color(QPalette::Highlight));
    }

    // Each expected text assumes the caret sits after "eg" in "egyik". A refused character or a
    // right-button click leaves the text unchanged, while the space at (0, 0) is inserted like any
    // other character.
    void clickInsertsAtTheCaretOfTheLastActiveAnswer_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("O with double acute") << 21 << 5 << int(Qt::LeftButton) << "egŐyik";
        QTest::newRow("ampersand refused") << 6 << 0 << int(Qt::LeftButton) << "egyik";
        QTest::newRow("caret refused") << 30 << 1 << int(Qt::LeftButton) << "egyik";
        QTest::newRow("right button") << 21 << 5 << int(Qt::RightButton) << "egyik";
        QTest::newRow("space") << 0 << 0 << int(Qt::LeftButton) << "eg yik";
    }
    void clickInsertsAtTheCaretOfTheLastActiveAnswer()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, button);
        QFETCH(QString, expected);
        TfrmQstEditNormal dialog;
        dialog.SetQuestion({"Kérdés", "első", "második", "egyik", "negyedik"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Edit3 gets the focus and its caret before the map opens. Edit1's caret is then moved
        // without focus, so only an insertion that follows the last focused box, not the last
        // touched one, gives the expected text.
        dialog.Edit3->setFocus();
        dialog.Edit3->setCursorPosition(2);
        dialog.Edit1->setCursorPosition(0);
        dialog.miToolsCharMap->trigger();
        TfrmCharMap *map = dialog.CharMap;
        QVERIFY(map->isVisible());
        // The button comes from the data column as an int and is cast back to Qt::MouseButton.
        QTest::mouseClick(map->CharGrid, Qt::MouseButton(button), {}, cellCentre(map->CharGrid, col, row));
        QCOMPARE(dialog.Edit3->text(), expected);
        QCOMPARE(dialog.Edit1->text(), QString("első"));
        QVERIFY(map->isVisible()); // the map stays open
    }

    // One map serves the whole dialog. Each step changes which box had the focus last and checks
    // that the insertion lands there.
    void insertionReplacesTheSelectionAndFollowsTheFocus()
    {
        TfrmQstEditSort dialog;
        dialog.SetQuestion({"Kérdés", "első", "második", "harmadik", "negyedik"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.miToolsCharMap->trigger();
        TCharGrid *grid = dialog.CharMap->CharGrid;

        dialog.Edit2->setFocus();
        dialog.Edit2->setSelection(0, 3); // "más"
        // The selected "más" (0 to 3) is replaced, so "második" becomes "ű" + "odik".
        QTest::mouseClick(grid, Qt::LeftButton, {}, cellCentre(grid, 27, 6)); // "ű"
        QCOMPARE(dialog.Edit2->text(), QString("űodik"));

        // Enter on the current cell acts as a click; the arrows move it.
        dialog.EditQst->setFocus();
        // Position 6 is the end of "Kérdés". Cell (1, 0) is code 33, and Right moves to (2, 0),
        // code 34, which Enter then inserts.
        dialog.EditQst->setCursorPosition(6);
        grid->SetCurrent(1, 0);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(dialog.EditQst->text(), QString("Kérdés\""));

        // The category box is only shown.
        dialog.EditCtg->setText("Sport");
        dialog.EditCtg->setFocus();
        // Cell (1, 2) is code 97, an ordinary letter, so an unchanged text shows that the box is
        // refused rather than the character.
        QTest::mouseClick(grid, Qt::LeftButton, {}, cellCentre(grid, 1, 2));
        QCOMPARE(dialog.EditCtg->text(), QString("Sport"));
    }
};

ZORBEL_TEST_MAIN(TestCharMap, QApplication)
#include "tst_charmap.moc"
