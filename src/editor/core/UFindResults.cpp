#include "UFindResults.h"

#include "UStrUtils.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>

TFindResults::TFindResults(const QStringList &captions, QObject *parent)
    : QAbstractTableModel(parent)
    , m_captions(captions)
{
}

void TFindResults::Gather(const TCtg &category, int document, const std::vector<int> &questions)
{
    if (questions.empty())
        return;
    const int source = static_cast<int>(m_sources.size());
    m_sources.push_back({category, document});
    for (const int q : questions)
        m_pending.push_back({source, q});
}

void TFindResults::Publish(int sortColumn, bool ascending)
{
    beginResetModel();
    m_rows.insert(m_rows.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    sortRows(m_rows, sortColumn, ascending);
    endResetModel();
}

void TFindResults::Sort(int column, bool ascending)
{
    beginResetModel();
    sortRows(m_rows, column, ascending);
    endResetModel();
}

namespace {
// The rank of each text in the locale's order without regard to case; texts that the collation
// takes as equal share a rank. Each distinct text is keyed once, so a sort then compares numbers.
std::vector<int> collationRanks(const std::vector<QStringView> &texts)
{
    QHash<QStringView, int> rank;
    for (const QStringView text : texts)
        rank.insert(text, 0);
    const QCollator collator = HungarianCollator(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, QStringView>> keyed;
    keyed.reserve(static_cast<size_t>(rank.size()));
    for (auto it = rank.cbegin(); it != rank.cend(); ++it)
        keyed.emplace_back(collator.sortKey(it.key().toString()), it.key());
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    int current = 0;
    for (size_t i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i].first.compare(keyed[i - 1].first) != 0)
            current = static_cast<int>(i);
        rank[keyed[i].second] = current;
    }
    std::vector<int> ranks;
    ranks.reserve(texts.size());
    for (const QStringView text : texts)
        ranks.push_back(rank.value(text));
    return ranks;
}
} // namespace

void TFindResults::sortRows(std::vector<TRow> &rows, int column, bool ascending) const
{
    // All rows of one category share its name: by category, the names are ranked once per
    // category rather than once per row.
    std::vector<QStringView> texts;
    if (column == 1) {
        texts.reserve(rows.size());
        for (const TRow &row : rows)
            texts.push_back(m_sources[static_cast<size_t>(row.Source)].Category.Text(row.Question, 0));
    } else {
        texts.reserve(m_sources.size());
        for (const TSource &source : m_sources)
            texts.push_back(source.Category.Name);
    }
    const std::vector<int> ranks = collationRanks(texts);
    const auto rankOf = [&](size_t i) { return ranks[column == 1 ? i : static_cast<size_t>(rows[i].Source)]; };
    // Ranks are below the number of texts, so the rows are counted into one bucket per rank,
    // each bucket keeping the rows in their present order: a hundred thousand rows cost two
    // passes instead of a comparison sort.
    std::vector<size_t> start(texts.size() + 1, 0);
    for (size_t i = 0; i < rows.size(); ++i)
        ++start[static_cast<size_t>(rankOf(i)) + 1];
    if (!ascending)
        std::reverse(start.begin() + 1, start.end());
    for (size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    const auto bucketOf = [&](size_t i) {
        const auto rank = static_cast<size_t>(rankOf(i));
        return ascending ? rank : texts.size() - 1 - rank;
    };
    std::vector<TRow> sorted(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        sorted[start[bucketOf(i)]++] = rows[i];
    rows = std::move(sorted);
}

void TFindResults::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_pending.clear();
    m_sources.clear();
    endResetModel();
}

QString TFindResults::Text(int row, int column) const
{
    const TRow &r = m_rows.at(static_cast<size_t>(row));
    const TSource &s = m_sources[static_cast<size_t>(r.Source)];
    if (column == 0)
        return s.Category.Name;
    if (column == kDocumentColumn)
        return QString::number(s.Document);
    return s.Category.Text(r.Question, column - 1).toString();
}

int TFindResults::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TFindResults::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

void TFindResults::SetDocumentNames(const QStringList &names)
{
    m_documentNames = names;
}

QVariant TFindResults::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (index.column() == kDocumentColumn) {
        const TRow &r = m_rows.at(static_cast<size_t>(index.row()));
        return m_documentNames.value(m_sources[static_cast<size_t>(r.Source)].Document);
    }
    return Text(index.row(), index.column());
}

QVariant TFindResults::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_captions.size())
        return {};
    return m_captions.at(section);
}
