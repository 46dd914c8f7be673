#pragma once
// A question of the editor and a category of questions.

#include <QList>
#include <QString>

// In a quiz document the correct answer carries a leading "&", in memory as on disk.
struct TQst {
    QString Question;
    QString Answer1;
    QString Answer2;
    QString Answer3;
    QString Answer4;

    QString &answer(int number); // 1..4
    const QString &answer(int number) const;
    bool operator==(const TQst &) const = default;
};

// Five implicitly shared strings: safe to move in memory, which keeps long lists fast to grow.
Q_DECLARE_TYPEINFO(TQst, Q_RELOCATABLE_TYPE);

void ClearQst(TQst &qst);
// Removes the first character when it is "&"; any other text comes back unchanged.
QString StripCorrectMark(const QString &text);
// A copy with the correct-answer mark removed from the four answers.
TQst CopyQstUnmarked(const TQst &qst);
// Number (1..4) of the first answer that contains "&", the one shown as correct; 0 when none does.
int CorrectAnswerForDisplay(const TQst &qst);

// A category owns its questions by value: questions go in and come out as copies, so an edited
// copy changes nothing until it is written back with SetQst.
class TCtg
{
public:
    QString Name;

    void AddQst(const TQst &qst) { m_questions.append(qst); }
    void AddQst(TQst &&qst) { m_questions.append(std::move(qst)); }
    void DeleteQst(int index) { m_questions.removeAt(index); }
    TQst GetQst(int index) const { return m_questions.at(index); }
    void SetQst(int index, const TQst &qst) { m_questions[index] = qst; }
    int QstCount() const { return static_cast<int>(m_questions.size()); }
    // Orders the questions by their text with the user locale's case-sensitive collation.
    void SortQsts();
    void Clear() { m_questions.clear(); }

    const QList<TQst> &questions() const { return m_questions; }
    bool operator==(const TCtg &) const = default;

private:
    QList<TQst> m_questions;
};
Q_DECLARE_TYPEINFO(TCtg, Q_RELOCATABLE_TYPE);
