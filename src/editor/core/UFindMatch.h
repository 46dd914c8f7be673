#pragma once
// Whether a question holds a piece of text: the test the find window runs on every question of
// the documents it searches.

#include "UCtg.h"

#include <QString>
#include <QStringView>

// Where the text is looked for; the numbers are those of the find window's radio group.
enum TFindWhere { fwQuestion = 0, fwAnswers = 1, fwBoth = 2 };

// Prepared once per search text and reused for every question, so that testing a question
// allocates nothing in the usual case.
class TFindMatcher
{
public:
    // The text is used exactly as given, leading and trailing blanks included; an empty text
    // matches nothing. Without `caseSensitive` both it and the compared texts are taken in the
    // locale's upper case.
    TFindMatcher(const QString &text, int where, bool caseSensitive);

    // The question text holds the search text.
    bool MatchQuestion(const TQst &qst);
    // One of the four answers, as stored (a quiz answer with its "&"), holds it.
    bool MatchAnswers(const TQst &qst);
    // The test that `where` asks for.
    bool Matches(const TQst &qst);
    // The same test on the question at `index` of the category, without copying it.
    bool Matches(const TCtg &ctg, int index);

    const QString &Text() const { return m_text; }
    int Where() const { return m_where; }
    bool CaseSensitive() const { return m_caseSensitive; }

private:
    bool contains(QStringView text);
    template <typename TextOf> // TextOf(field) gives the question text (0) or an answer (1..4)
    bool matches(TextOf &&textOf);

    QString m_text;
    QString m_needle; // the text as compared: upper case unless case-sensitive
    int m_where;
    bool m_caseSensitive;
    QString m_buffer; // the upper case of the text being compared
};

// Writes UpperText(text) into `out`, reusing its storage.
void UpperTextInto(QStringView text, QString &out);
