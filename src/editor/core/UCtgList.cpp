/*
 * Reorders a document's category list, either by sorting on name or by moving one entry.
 */
#include "UCtgList.h"

#include "UStrUtils.h"

#include <algorithm>

void SortCategories(QList<TCtg> &categories)
{
    const QCollator collator = HungarianCollator(Qt::CaseInsensitive);
    // The stable sort keeps names the collator finds equal, such as ones differing only in case,
    // in their current order.
    std::stable_sort(categories.begin(), categories.end(), [&collator](const TCtg &a, const TCtg &b) {
        return collator.compare(a.Name, b.Name) < 0;
    });
}

void MoveCategory(QList<TCtg> &categories, int from, int to)
{
    // Equal or out-of-range indices leave the list unchanged.
    if (from == to || from < 0 || to < 0 || from >= categories.size() || to >= categories.size())
        return;
    categories.move(from, to);
}
