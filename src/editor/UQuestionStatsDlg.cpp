/*
 * Lists per-question statistics from the game history in a sortable table and lets the user jump
 * to a question. Fill builds the rows with BuildQuestionStats, keeps them in m_rows and creates
 * one TStatsItem per row. Each item stores its row index under kRowRole and, for number columns, a
 * double sort key under kSortRole. Sorting compares those keys numerically and otherwise compares
 * the shown texts in locale order. Marked rows are drawn in red and counted for the summary.
 * Activating an item emits questionChosen with the category and row from m_rows.
 */
#include "UQuestionStatsDlg.h"

#include "UStrUtils.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The row of the statistics each item stands for.
constexpr int kRowRole = Qt::UserRole;
// What a column sorts by: numbers as numbers, not as the texts they are shown as.
constexpr int kSortRole = Qt::UserRole + 1;

// colCount is the number of columns and bounds the column loops.
enum TColumn { colCategory, colQuestion, colLevel, colAsked, colAnswers, colShare, colTime, colMark, colCount };

class TStatsItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The number lambda in Fill always stores a double, so numeric columns compare as numbers: 9
    // sorts before 10, whereas the texts "10" and "9" would sort the other way. Text columns have
    // no key and fall back to the text.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // A detached item compares on column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, kSortRole);
        const QVariant b = other.data(column, kSortRole);
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
            return a.toDouble() < b.toDouble();
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

QString percentText(double share)
{
    // The share is a fraction: 0.256 becomes "26 %", with no decimals.
    return QLocale(QLocale::Hungarian).toString(share * 100, 'f', 0) + QStringLiteral(" %");
}
} // namespace

TfrmQuestionStats::TfrmQuestionStats(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQuestionStats"));
    setWindowTitle(kQuestionStatsCaption);
    resize(860, 460);

    LabelSummary = new QLabel(this);
    LabelSummary->setObjectName(QStringLiteral("LabelSummary"));
    LabelSummary->setTextFormat(Qt::PlainText);

    ListQuestions = new QTreeWidget(this);
    ListQuestions->setObjectName(QStringLiteral("ListQuestions"));
    ListQuestions->setHeaderLabels({QStringLiteral("Kategória"), QStringLiteral("Kérdés"), QStringLiteral("Szint"),
                                    QStringLiteral("Feltéve"), QStringLiteral("Válasz"), QStringLiteral("Helyes"),
                                    QStringLiteral("Átlagos idő"), QStringLiteral("Jelzés")});
    ListQuestions->setRootIsDecorated(false);
    ListQuestions->setUniformRowHeights(true);
    ListQuestions->setAllColumnsShowFocus(true);
    // Document order until a header is clicked.
    ListQuestions->header()->setSortIndicator(-1, Qt::AscendingOrder);
    ListQuestions->setSortingEnabled(true);
    ListQuestions->setColumnWidth(colCategory, 120);
    ListQuestions->setColumnWidth(colQuestion, 280);
    // Gives the width of 64 to the columns from level to average time; the mark column keeps the
    // default width.
    for (int column = colLevel; column < colMark; ++column)
        ListQuestions->setColumnWidth(column, 64);
    connect(ListQuestions, &QTreeWidget::itemActivated, this, &TfrmQuestionStats::ListQuestionsActivated);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *btnClose = buttons->addButton(QStringLiteral("&Bezárás"), QDialogButtonBox::RejectRole);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false); // Enter in the list goes to the question
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelSummary);
    layout->addWidget(ListQuestions, 1);
    layout->addWidget(buttons);
}

void TfrmQuestionStats::Fill(const QString &title, const QList<TCtg> &categories, int documentLevel,
                             const QHash<quint32, TQuestionTally> &tallies)
{
    setWindowTitle(kQuestionStatsCaption + QStringLiteral(" – ") + title);
    m_rows = BuildQuestionStats(categories, documentLevel, tallies);
    int marked = 0;
    // Sorting is off while items are added, so they are not re-sorted one by one. Turning it back
    // on sorts by the column the user chose, if any.
    ListQuestions->setSortingEnabled(false);
    ListQuestions->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        const TQuestionStatsRow &r = m_rows.at(i);
        auto *item = new TStatsItem;
        item->setText(colCategory, categories.at(r.Category).Name);
        item->setText(colQuestion, r.Question);
        item->setToolTip(colQuestion, r.Question);
        const auto number = [&](int column, double value, const QString &text) {
            item->setText(column, text);
            item->setData(column, kSortRole, value);
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        };
        // A level of 0 or less is shown blank but still sorts by its value.
        number(colLevel, r.Level, r.Level > 0 ? QString::number(r.Level) : QString());
        number(colAsked, r.Asked, QString::number(r.Asked));
        number(colAnswers, r.Answers, QString::number(r.Answers));
        // Rows with no answers get -1 as key, so in ascending order they come before any real
        // share, 0 % included; the same holds for time.
        number(colShare, r.Answers > 0 ? r.Share : -1.0, r.Answers > 0 ? percentText(r.Share) : QString());
        number(colTime, r.Answers > 0 ? r.AverageSeconds : -1.0, r.Answers > 0 ? HungarianSeconds(r.AverageSeconds) : QString());
        item->setText(colMark, QuestionMarkText(r.Mark));
        // The row index travels with the item, so it stays right after any re-sort.
        item->setData(0, kRowRole, i);
        // Every column of a marked row is shown in red.
        if (r.Mark != TQuestionMark::None) {
            ++marked;
            for (int column = 0; column < colCount; ++column)
                item->setForeground(column, QColor(0xB0, 0x00, 0x00));
        }
        items << item;
    }
    ListQuestions->addTopLevelItems(items);
    ListQuestions->setSortingEnabled(true);
    // With no tallies, the summary says nothing has been asked. Otherwise it gives the row count,
    // the marked count and the answer threshold QuestionMarkMinAnswers.
    LabelSummary->setText(tallies.isEmpty()
                              ? QStringLiteral("A játékok történetében még nincs kérdés.")
                              : QStringLiteral("%1 kérdést tettek fel a játékokban, ebből %2 jelzett "
                                               "(legalább %3 válasz után).")
                                    .arg(FormatMoney(static_cast<qint32>(m_rows.size())), FormatMoney(marked),
                                         QString::number(QuestionMarkMinAnswers)));
    // The first built row is made current; after a re-sort this may not be the top row.
    if (!items.isEmpty())
        ListQuestions->setCurrentItem(items.first());
}

void TfrmQuestionStats::ListQuestionsActivated(QTreeWidgetItem *item)
{
    // A null item or an index outside m_rows is ignored.
    const int index = item ? item->data(0, kRowRole).toInt() : -1;
    if (index < 0 || index >= m_rows.size())
        return;
    emit questionChosen(m_rows.at(index).Category, m_rows.at(index).Row);
}
