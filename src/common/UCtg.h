#pragma once
// A question of the editor and a category of questions.

#include <QList>
#include <QString>
#include <QStringView>

#include <iterator>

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
//
// The texts of all its questions live in one buffer, each question being six positions in it:
// five separate strings per question would cost more than the text itself (an editor holding
// 100,000 questions would spend most of its memory on string headers and heap blocks). Text(),
// which hands out a view, is the way to read a text without copying it.
class TCtg
{
public:
    QString Name;

    void AddQst(const TQst &qst);
    // The texts in the order of TQst: the question, then answers 1 to 4.
    void AddQst(QStringView question, QStringView answer1, QStringView answer2, QStringView answer3,
                QStringView answer4);
    void DeleteQst(int index);
    TQst GetQst(int index) const;
    void SetQst(int index, const TQst &qst);
    int QstCount() const { return static_cast<int>(m_slots.size()); }
    // A text of the question at `index` as stored: field 0 is the question text, 1 to 4 the
    // answers. The view stays valid until the category is next changed.
    QStringView Text(int index, int field) const
    {
        const TSlot &s = m_slots.at(index);
        return QStringView(m_text).sliced(s.Bounds[field], s.Bounds[field + 1] - s.Bounds[field]);
    }
    // The length of the five texts of the question at `index` together.
    qsizetype TextLength(int index) const { return m_slots.at(index).Bounds[5] - m_slots.at(index).Bounds[0]; }
    bool IsQst(int index, const TQst &qst) const; // the question at `index` equals qst
    // Orders the questions by their text in Hungarian order, case-sensitive.
    void SortQsts();
    void Clear();
    // Gives back the room kept for further questions; for a category that is complete.
    void Squeeze();

    // The questions as copies, for walking them in a loop: `for (const TQst &q : ctg.questions())`.
    class TQuestions
    {
    public:
        class const_iterator
        {
        public:
            using iterator_category = std::input_iterator_tag; // each step makes a copy
            using value_type = TQst;
            using difference_type = qsizetype;
            using pointer = void;
            using reference = TQst;
            TQst operator*() const { return m_ctg->GetQst(m_index); }
            const_iterator &operator++()
            {
                ++m_index;
                return *this;
            }
            bool operator==(const const_iterator &) const = default;

        private:
            friend class TQuestions;
            const_iterator(const TCtg *ctg, int index) : m_ctg(ctg), m_index(index) {}
            const TCtg *m_ctg;
            int m_index;
        };
        const_iterator begin() const { return {m_ctg, 0}; }
        const_iterator end() const { return {m_ctg, m_ctg->QstCount()}; }
        qsizetype size() const { return m_ctg->QstCount(); }
        TQst at(qsizetype index) const { return m_ctg->GetQst(static_cast<int>(index)); }
        QList<TQst> toList() const
        {
            QList<TQst> list;
            list.reserve(size());
            for (TQst q : *this)
                list.append(std::move(q));
            return list;
        }

    private:
        friend class TCtg;
        explicit TQuestions(const TCtg *ctg) : m_ctg(ctg) {}
        const TCtg *m_ctg;
    };
    TQuestions questions() const { return TQuestions(this); }

    bool operator==(const TCtg &other) const;

private:
    // Field f of a question is m_text[Bounds[f], Bounds[f + 1]).
    struct TSlot {
        quint32 Bounds[6];
    };
    TSlot append(const QStringView (&texts)[5]);
    void compactIfWasteful();

    QString m_text;
    QList<TSlot> m_slots;
    qsizetype m_unused = 0; // characters of m_text that no question refers to any more
};
Q_DECLARE_TYPEINFO(TCtg, Q_RELOCATABLE_TYPE);
