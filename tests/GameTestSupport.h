#pragma once
// Small makers of the game's values for tests.

#include "UStrUtils.h"
#include "UTypes.h"

#include <QStringList>

namespace testsupport {

// A duration of s seconds as a day count.
inline TDateTime seconds(int s)
{
    return s / 86400.0;
}

// A drawn question with its four answers (A to D) and the number of the correct one.
inline TQuestionRecord question(const QString &text, const QStringList &answers, int correct)
{
    TQuestionRecord q;
    q.Question = text;
    for (int i = 1; i <= 4; ++i)
        q.Answers[i] = answers.at(i - 1);
    q.Correct = quint8(correct);
    return q;
}

} // namespace testsupport
