#include "UCtg.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QString &TQst::answer(int number)
{
    switch (number) {
    case 1: return Answer1;
    case 2: return Answer2;
    case 3: return Answer3;
    default: return Answer4;
    }
}

const QString &TQst::answer(int number) const
{
    return const_cast<TQst *>(this)->answer(number);
}

void ClearQst(TQst &qst)
{
    qst = TQst();
}

QString StripCorrectMark(const QString &text)
{
    return text.startsWith(QLatin1Char('&')) ? text.mid(1) : text;
}

TQst CopyQstUnmarked(const TQst &qst)
{
    TQst copy = qst;
    for (int i = 1; i <= 4; ++i)
        copy.answer(i) = StripCorrectMark(copy.answer(i));
    return copy;
}

int CorrectAnswerForDisplay(const TQst &qst)
{
    for (int i = 1; i <= 4; ++i)
        if (qst.answer(i).contains(QLatin1Char('&')))
            return i;
    return 0;
}

void TCtg::SortQsts()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(m_questions.begin(), m_questions.end(), [&collator](const TQst &a, const TQst &b) {
        return collator.compare(a.Question, b.Question) < 0;
    });
}
