#pragma once
// The window of the question set check: what was found in a folder of level files, and the way
// from a finding to its question in the editor (double-click or Enter).

#include "UGameHistory.h"
#include "UQuestionSetCheck.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

inline const QString kCheckSetCaption = QStringLiteral("Kérdéskészlet ellenőrzése");

class TfrmQuestionSetCheck : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmQuestionSetCheck(QWidget *parent = nullptr);

    // Checks the folder and lists the findings.
    void Check(const QString &folder);
    const TSetCheckResult &Result() const { return m_result; }

    // The game's history, whose answers mark questions out of line with their level.
    QString HistoryPath = TGameHistory::DefaultPath();

    QLabel *LabelFolder;
    QLabel *LabelSummary;
    QTreeWidget *ListFindings;

signals:
    // The author asked for the question of a finding: the file, and the category and row the
    // editor shows it in (-1 when it shows none).
    void questionChosen(const QString &path, int category, int row);

private:
    void ListFindingsActivated(QTreeWidgetItem *item);
    TSetCheckResult m_result;
};
