/*
 * Builds the fixed-layout high-score dialog, with one tab and one three-column list per table,
 * plus the two entry points that use it. FillTables rebuilds every list from the tables.
 * ShowPosition then picks a tab and may select a place, and exec runs the dialog; ShowHighScore
 * calls them in that order. EnterHighScore ranks an end-of-game result in its mode's table and
 * asks for a name. It then inserts or stores the result and shows the tables with the new place
 * selected on that mode's tab.
 */
#include "UHighScore.h"

#include "UDialog.h"
#include "UInputName.h"
#include "UGameWindows.h"
#include "USettingsStore.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kCaption = QStringLiteral("Dicsőségtábla");
const QString kTitle = QStringLiteral("A \"LEGFORINTOSZABBAK\"");
const QStringList kColumns = {QStringLiteral("Név"), QStringLiteral("Nyeremény"), QStringLiteral("Idő")};

// Rows as low as a list view's small-icon rows, so that all fifteen places show without scrolling.
class TCompactRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width the base delegate computes and fixes each row at 17 pixels. Fifteen rows
    // take 255 pixels, which with the 19-pixel header fit inside the list's 281-pixel height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 17);
    }
};

QIcon placeIcon(int place)
{
    // The resource is named by the place as two zero-padded decimal digits: place 3 gives
    // ":/game/hs03" and place 12 gives ":/game/hs12".
    return QIcon(QStringLiteral(":/game/hs%1").arg(place, 2, 10, QLatin1Char('0')));
}

QTreeWidget *makeList(QWidget *page, const char *name)
{
    auto *list = new QTreeWidget(page);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(2, 3, 345, 281);
    list->setFont(SansFont(11, false));
    list->setColumnCount(3);
    list->setHeaderLabels(kColumns);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setIconSize(QSize(16, 16));
    list->setAllColumnsShowFocus(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new TCompactRows(list));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView *header = list->header();
    header->setFixedHeight(19);
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // The three widths, 188 + 95 + 58 = 341 pixels, fit inside the 345-pixel list, which never
    // shows a horizontal scroll bar.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSection(0, 188);
    header->resizeSection(1, 95);
    header->resizeSection(2, 58);
    // Only the prize column's header is right-aligned here; FillTables right-aligns each prize
    // cell to match it.
    list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    return list;
}

QWidget *makePage(QTabWidget *tabs, const char *name, const QString &caption)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

} // namespace

TfrmHighScore::TfrmHighScore(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHighScore"));
    setWindowTitle(kCaption);
    setFixedSize(374, 414);
    setFont(SansFont(11, false));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 10, 40, 40);
    Image1->setPixmap(QPixmap(QStringLiteral(":/game/hs_logo")));

    Label1 = new QLabel(kTitle, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(68, 18, 286, 24);
    Label1->setFont(SerifFont(21, true));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(8, 58, 358, 315);
    PageControl->setUsesScrollButtons(false);
    ListViewNormal = makeList(makePage(PageControl, "TabSheet1", QStringLiteral("&Normál játékmód")),
                              "ListViewNormal");
    ListViewChaotic = makeList(makePage(PageControl, "TabSheet2", QStringLiteral("&Kaotikus játékmód")),
                               "ListViewChaotic");
    ListViewDataFile = makeList(makePage(PageControl, "TabSheet3", QStringLiteral("Önálló &adatfájl")),
                                "ListViewDataFile");

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(152, 381, 73, 25);
    btnOK->setFont(VerdanaFont(11));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    // OK accepts the dialog, and keyPressEvent routes Esc through this button too.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmHighScore::FillTables(const THighScoreTables &tables)
{
    // Lists() is ordered normal, chaotic, data file, so table t of `tables` fills tab t.
    const std::array<QTreeWidget *, 3> lists = Lists();
    for (size_t t = 0; t < lists.size(); ++t) {
        QTreeWidget *list = lists[t];
        // Repainting is off while the list is cleared and refilled, and comes back on once all
        // kHighScorePlaces rows are in.
        list->setUpdatesEnabled(false);
        list->clear();
        for (int place = 1; place <= kHighScorePlaces; ++place) {
            // Place p reads entry p - 1, so a row's index is its place minus one; ShowPosition
            // relies on this.
            const THighScoreEntry &entry = tables[t][static_cast<size_t>(place - 1)];
            auto *item = new QTreeWidgetItem(list);
            item->setText(0, HighScoreName(entry));
            item->setIcon(0, placeIcon(place));
            item->setText(1, FormatMoney(entry.Prize) + QStringLiteral(" Ft"));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(2, FormatTime(entry.Time));
        }
        list->setUpdatesEnabled(true);
    }
}

void TfrmHighScore::ShowPosition(int position, int page)
{
    // The tab and the selection are checked separately. Page 5 with position 3 shows tab 0,
    // selects nothing and focuses OK. Page 2 with position 3 shows tab 2 and selects its third
    // row.
    const int tab = (page == 1 || page == 2) ? page : 0;
    PageControl->setCurrentIndex(tab);
    if (position > 0 && position <= kHighScorePlaces && page >= 0 && page <= 2) {
        QTreeWidget *list = Lists()[static_cast<size_t>(page)];
        // The row is looked up by index, so FillTables must have run before this call.
        QTreeWidgetItem *item = list->topLevelItem(position - 1);
        list->setCurrentItem(item);
        item->setSelected(true);
        list->scrollToItem(item);
        list->setFocus();
    } else {
        btnOK->setFocus();
    }
}

void TfrmHighScore::keyPressEvent(QKeyEvent *event)
{
    // Esc presses OK as Enter does: the window only shows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Since clicking OK calls accept, a window closed with Esc still makes ShowHighScore
        // return true.
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ShowHighScore(const THighScoreTables &tables, int position, int page, QWidget *owner)
{
    TfrmHighScore window(WindowOwner(owner));
    window.FillTables(tables);
    window.ShowPosition(position, page);
    const bool ok = window.exec() == QDialog::Accepted;
    for (QTreeWidget *list : window.Lists())
        list->clear();
    return ok;
}

int EnterHighScore(THighScoreTables &tables, int gameMode, qint32 prize, TDateTime time, QString &playerName,
                   const QString &userName, QWidget *owner, QSettings *store, bool *written)
{
    // Only modes 0, 1 and 2 have a table; any other mode enters nothing and returns -1 without
    // asking for a name.
    if (gameMode < 0 || gameMode > 2)
        return -1;
    THighScoreTable &table = tables[static_cast<size_t>(gameMode)];
    // A place of zero or below means the prize does not reach the table, so no name is asked.
    const int place = HighScoreRank(prize, table, time);
    if (place <= 0)
        return -1;
    // The name to offer is worked out from playerName and userName and written back into
    // playerName before the name dialog opens.
    playerName = HighScoreDefaultName(playerName, userName);
    ShowInputName(playerName, owner);
    // The edit refuses what the table cannot hold; a name that still could not be stored keeps
    // the result out of the table rather than writing it wrongly.
    int entered = 0;
    if (store) {
        bool ok = false;
        // With a store, StoreHighScore gets all the tables and the mode, and reports through ok
        // whether the write worked. `written` is set only on this path and is left untouched when
        // store is null.
        entered = StoreHighScore(*store, tables, gameMode, StorableName(playerName), prize, time, ok);
        if (written)
            *written = ok;
    } else {
        // Without a store, only this mode's in-memory table changes.
        entered = InsertHighScore(table, StorableName(playerName), prize, time);
    }
    if (entered <= 0)
        return -1;
    // The mode also serves as the page: mode 1 opens the second tab with the entered place
    // selected.
    ShowHighScore(tables, entered, gameMode, owner);
    return entered;
}
