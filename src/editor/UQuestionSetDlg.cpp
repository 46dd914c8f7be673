/*
 * Shows the outcome of checking a folder of level files: the folder, a bold summary line, and a
 * three-column list of findings with an icon for each level. Check runs CheckQuestionSet with the
 * tallies read from HistoryPath, keeps the result in m_result and rebuilds the list. The recheck
 * button repeats this for the stored folder. Each row holds its finding's index, so activating a
 * row looks the finding up in m_result and emits questionChosen with the full file path, category
 * and row.
 */
#include "UQuestionSetDlg.h"

#include "UQuestionStats.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The finding each row stands for: its index in the result.
constexpr int kFindingRole = Qt::UserRole;

// Standard message-box icons for each level; any other value gets an empty icon.
QIcon levelIcon(TFindingLevel level)
{
    switch (level) {
    case TFindingLevel::Error: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case TFindingLevel::Warning: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case TFindingLevel::Info: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return QIcon();
}
} // namespace

TfrmQuestionSetCheck::TfrmQuestionSetCheck(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQuestionSetCheck"));
    setWindowTitle(kCheckSetCaption);
    resize(760, 460);

    LabelFolder = new QLabel(this);
    LabelFolder->setObjectName(QStringLiteral("LabelFolder"));
    // Plain text, so a folder name or summary is never read as rich text.
    LabelFolder->setTextFormat(Qt::PlainText);
    LabelSummary = new QLabel(this);
    LabelSummary->setObjectName(QStringLiteral("LabelSummary"));
    LabelSummary->setTextFormat(Qt::PlainText);
    QFont bold = LabelSummary->font();
    bold.setBold(true);
    LabelSummary->setFont(bold);

    ListFindings = new QTreeWidget(this);
    ListFindings->setObjectName(QStringLiteral("ListFindings"));
    ListFindings->setHeaderLabels({QStringLiteral("Fájl"), QStringLiteral("Sor"), QStringLiteral("Megjegyzés")});
    ListFindings->setRootIsDecorated(false);
    ListFindings->setUniformRowHeights(true);
    ListFindings->setAllColumnsShowFocus(true);
    ListFindings->header()->setStretchLastSection(true);
    ListFindings->setColumnWidth(0, 150);
    ListFindings->setColumnWidth(1, 50);
    connect(ListFindings, &QTreeWidget::itemActivated, this, &TfrmQuestionSetCheck::ListFindingsActivated);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *btnRecheck = buttons->addButton(QStringLiteral("Újra&ellenőrzés"), QDialogButtonBox::ActionRole);
    btnRecheck->setObjectName(QStringLiteral("btnRecheck"));
    QPushButton *btnClose = buttons->addButton(QStringLiteral("&Bezárás"), QDialogButtonBox::RejectRole);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter in the list goes to the question, not to a button.
    btnRecheck->setAutoDefault(false);
    btnClose->setAutoDefault(false);
    // Rechecks the folder of the last Check, kept in m_result.
    connect(btnRecheck, &QPushButton::clicked, this, [this] { Check(m_result.Folder); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelFolder);
    layout->addWidget(LabelSummary);
    layout->addWidget(ListFindings, 1);
    layout->addWidget(buttons);
}

void TfrmQuestionSetCheck::Check(const QString &folder)
{
    // The check runs on the GUI thread, so a wait cursor is shown until it returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_result = CheckQuestionSet(folder, ReadQuestionTallies(HistoryPath));
    QApplication::restoreOverrideCursor();

    LabelFolder->setText(QDir::toNativeSeparators(folder));
    LabelSummary->setText(m_result.Summary());
    ListFindings->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_result.Findings.size());
    for (int i = 0; i < m_result.Findings.size(); ++i) {
        const TSetFinding &f = m_result.Findings.at(i);
        auto *item = new QTreeWidgetItem({f.File, f.Line > 0 ? QString::number(f.Line) : QString(), f.Text});
        item->setIcon(0, levelIcon(f.Level));
        item->setToolTip(2, f.Text);
        // The index ties the row back to m_result.Findings.
        item->setData(0, kFindingRole, i);
        items << item;
    }
    ListFindings->addTopLevelItems(items);
    // The first row is made current so Enter can open it at once.
    if (!items.isEmpty())
        ListFindings->setCurrentItem(items.first());
}

void TfrmQuestionSetCheck::ListFindingsActivated(QTreeWidgetItem *item)
{
    // An item without a valid index, or a null item, does nothing.
    const int index = item ? item->data(0, kFindingRole).toInt() : -1;
    if (index < 0 || index >= m_result.Findings.size())
        return;
    const TSetFinding &f = m_result.Findings.at(index);
    // f.File is joined to the checked folder to give the full path.
    emit questionChosen(QDir(m_result.Folder).filePath(f.File), f.Category, f.Row);
}
