#pragma once
// The rows of the find window: every question that matched, with its category and the number of
// its document, kept as the search saw them.

#include "UCtg.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Columns: the category, the question text, answers 1 to 4 as stored, then the document's
// number. A category with matches is kept as a copy, which shares the document's storage until
// either changes; a row is two numbers. So a search with a hundred thousand results makes no
// strings at all: the texts are made when the list shows them.
class TFindResults : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kColumns = 7;
    static constexpr int kDocumentColumn = 6;

    explicit TFindResults(const QStringList &captions, QObject *parent = nullptr);

    // Rows are gathered out of sight and shown all at once by Publish: adding them one category
    // at a time would re-lay-out the list after every category.
    void Gather(const TCtg &category, int document, const std::vector<int> &questions);
    int GatheredCount() const { return static_cast<int>(m_pending.size()); }
    // Shows the gathered rows after those already shown, in the given order.
    void Publish(int sortColumn, bool ascending);
    // Orders the rows by the category (column 0) or the question text (1), in Hungarian
    // order without regard to case; rows that compare equal keep their order.
    void Sort(int column, bool ascending);
    void Clear();

    // The text of a cell as stored, the document column as a decimal number.
    QString Text(int row, int column) const;
    // The names the document column shows for the document numbers, from 0.
    void SetDocumentNames(const QStringList &names);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TSource {
        TCtg Category;
        int Document;
    };
    struct TRow {
        int Source;
        int Question;
    };
    void sortRows(std::vector<TRow> &rows, int column, bool ascending) const;

    QStringList m_captions;
    QStringList m_documentNames;
    std::vector<TSource> m_sources;
    std::vector<TRow> m_rows;
    std::vector<TRow> m_pending;
};
