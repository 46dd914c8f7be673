#pragma once
// Categories of questions written out as text, so that a test compares a whole document at once.

#include "UCtg.h"

#include <QStringList>

namespace testsupport {

// One line per category ("<name>") and per question ("question|a1|a2|a3|a4").
inline QString describe(const QList<TCtg> &categories)
{
    QStringList lines;
    for (const TCtg &c : categories) {
        lines << "<" + c.Name + ">";
        for (const TQst &q : c.questions())
            lines << QStringList{q.Question, q.Answer1, q.Answer2, q.Answer3, q.Answer4}.join('|');
    }
    return lines.join('\n');
}

} // namespace testsupport
