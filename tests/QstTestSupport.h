#pragma once
// Categories of questions made in one expression, and written out as text, so that a test compares
// a whole document at once.

#include "UCtg.h"

#include <QStringList>

namespace testsupport {

// A category holding the questions, in their order.
inline TCtg category(const QString &name, const QList<TQst> &questions)
{
    TCtg ctg;
    ctg.Name = name;
    for (const TQst &q : questions)
        ctg.AddQst(q);
    return ctg;
}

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
