#pragma once
// Operations on a document's list of categories.

#include "UCtg.h"

#include <QList>

// Hungarian alphabetical order of the names, without regard to case (the
// questions inside a category are sorted with case, see TCtg::SortQsts).
void SortCategories(QList<TCtg> &categories);

// Moves the category at `from` to position `to`; the ones between shift by one.
void MoveCategory(QList<TCtg> &categories, int from, int to);
