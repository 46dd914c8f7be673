/*
 * Implements the question with its four answers as plain strings, and a category that packs every
 * question's five texts into one shared buffer. TCtg::append writes a question's texts at the end
 * of m_text and returns their six bounds. AddQst and SetQst keep those bounds in m_slots, while
 * SetQst and DeleteQst add the abandoned characters to m_unused so that compactIfWasteful can
 * rewrite the buffer. Reading goes through the bounds, and sorting reorders only the slots, never
 * the text.
 */
#include "UCtg.h"

#include "UStrUtils.h"

#include <algorithm>

QString &TQst::answer(int number)
{
    // Any number other than 1, 2 or 3, 0 included, gives Answer4.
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
    // Looks for "&" anywhere in the answer, not only at its start, whereas StripCorrectMark
    // removes only a leading one.
    for (int i = 1; i <= 4; ++i)
        if (qst.answer(i).contains(QLatin1Char('&')))
            return i;
    return 0;
}

TCtg::TSlot TCtg::append(const QStringView (&texts)[5])
{
    qsizetype total = 0;
    for (const QStringView t : texts)
        total += t.size();
    // Positions are 32-bit: a category of more than four thousand million characters is beyond
    // any question file.
    Q_ASSERT(m_text.size() + total <= qsizetype(0xFFFFFFFFu));
    TSlot slot;
    slot.Bounds[0] = static_cast<quint32>(m_text.size());
    // Grows by at least half plus 64 so that many appends reallocate rarely: holding 1000
    // characters and adding 10 reserves room for 1564.
    if (m_text.capacity() < m_text.size() + total)
        m_text.reserve(std::max<qsizetype>(m_text.size() + total, m_text.size() + m_text.size() / 2 + 64));
    for (int f = 0; f < 5; ++f) {
        m_text.append(texts[f]);
        // Bounds[f + 1] ends field f and starts the next: texts "Q?", "a", "b", "c", "d" appended
        // at position 100 get bounds 100, 102, 103, 104, 105, 106.
        slot.Bounds[f + 1] = static_cast<quint32>(m_text.size());
    }
    return slot;
}

void TCtg::AddQst(QStringView question, QStringView answer1, QStringView answer2, QStringView answer3,
                  QStringView answer4)
{
    const QStringView texts[5] = {question, answer1, answer2, answer3, answer4};
    const auto inside = [this](QStringView t) {
        return !t.isEmpty() && t.data() >= m_text.constData() && t.data() < m_text.constData() + m_text.size();
    };
    // A text of this very category would move while the buffer grows: copied first.
    if (std::any_of(std::begin(texts), std::end(texts), inside)) {
        AddQst(TQst{question.toString(), answer1.toString(), answer2.toString(), answer3.toString(),
                    answer4.toString()});
        return;
    }
    m_slots.append(append(texts));
}

void TCtg::AddQst(const TQst &qst)
{
    AddQst(qst.Question, qst.Answer1, qst.Answer2, qst.Answer3, qst.Answer4);
}

TQst TCtg::GetQst(int index) const
{
    return TQst{Text(index, 0).toString(), Text(index, 1).toString(), Text(index, 2).toString(),
                Text(index, 3).toString(), Text(index, 4).toString()};
}

bool TCtg::IsQst(int index, const TQst &qst) const
{
    for (int f = 0; f < 5; ++f)
        if (Text(index, f) != QStringView(f == 0 ? qst.Question : qst.answer(f)))
            return false;
    return true;
}

void TCtg::SetQst(int index, const TQst &qst)
{
    // The old texts stay in the buffer as waste; the new ones are appended, so earlier views from
    // Text() may move or die.
    const TSlot old = m_slots.at(index);
    const QStringView texts[5] = {qst.Question, qst.Answer1, qst.Answer2, qst.Answer3, qst.Answer4};
    m_slots[index] = append(texts);
    m_unused += old.Bounds[5] - old.Bounds[0];
    compactIfWasteful();
}

void TCtg::DeleteQst(int index)
{
    const TSlot old = m_slots.at(index);
    m_slots.removeAt(index);
    m_unused += old.Bounds[5] - old.Bounds[0];
    compactIfWasteful();
}

void TCtg::Clear()
{
    m_text.clear();
    m_slots.clear();
    m_unused = 0;
}

void TCtg::Squeeze()
{
    m_text.squeeze();
    m_slots.squeeze();
}

void TCtg::compactIfWasteful()
{
    // When the last question is gone, the whole buffer goes with its waste.
    if (m_slots.isEmpty()) {
        Clear();
        return;
    }
    // Edits leave their old texts behind; once they are half the buffer, the live texts move
    // together. Each question moves at most once per halving, so edits stay cheap on average.
    if (m_unused < 4096 || m_unused * 2 < m_text.size())
        return;
    QString text;
    text.reserve(m_text.size() - m_unused);
    // A question's five texts are contiguous, so one slice copies them all and each bound shifts
    // by the same amount; the new buffer follows the current slot order.
    for (TSlot &slot : m_slots) {
        const quint32 start = slot.Bounds[0];
        const quint32 moved = static_cast<quint32>(text.size());
        text.append(QStringView(m_text).sliced(start, slot.Bounds[5] - start));
        for (quint32 &bound : slot.Bounds)
            bound = bound - start + moved;
    }
    m_text = std::move(text);
    m_unused = 0;
}

bool TCtg::operator==(const TCtg &other) const
{
    // Only the name and the texts count, not where they lie in the buffer or how much waste it
    // holds.
    if (Name != other.Name || QstCount() != other.QstCount())
        return false;
    for (int i = 0; i < QstCount(); ++i)
        for (int f = 0; f < 5; ++f)
            if (Text(i, f) != other.Text(i, f))
                return false;
    return true;
}

void TCtg::SortQsts()
{
    // Compares the question texts only, and std::sort is not stable, so questions with equal text
    // may end up in any order.
    const QCollator collator = HungarianCollator(Qt::CaseSensitive);
    const QStringView text(m_text);
    std::sort(m_slots.begin(), m_slots.end(), [&](const TSlot &a, const TSlot &b) {
        return collator.compare(text.sliced(a.Bounds[0], a.Bounds[1] - a.Bounds[0]),
                                text.sliced(b.Bounds[0], b.Bounds[1] - b.Bounds[0]))
               < 0;
    });
}
