#pragma once
// The "Kérdésstatisztika" window of a document: its questions the games have asked, how often,
// how many answers were right and how fast, with the marks of the questions out of line with
// their level. The columns sort; a double-click (or Enter) goes to the question in its document.

#include "UQuestionStats.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

inline const QString kQuestionStatsCaption = QStringLiteral("Kérdésstatisztika");

class TfrmQuestionStats : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmQuestionStats(QWidget *parent = nullptr);

    // Lists the questions of `categories` found in `tallies`; `title` names the document.
    void Fill(const QString &title, const QList<TCtg> &categories, int documentLevel,
              const QHash<quint32, TQuestionTally> &tallies);
    const QList<TQuestionStatsRow> &Rows() const { return m_rows; }

    QLabel *LabelSummary;
    QTreeWidget *ListQuestions;

signals:
    // The author asked for the question in `category`, `row` of the document.
    void questionChosen(int category, int row);

private:
    void ListQuestionsActivated(QTreeWidgetItem *item);
    QList<TQuestionStatsRow> m_rows;
};
