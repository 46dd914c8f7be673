#pragma once
// The questions asked in recent games, remembered between games and between runs of the program,
// so that a new game draws the questions the player has not seen lately. A question is known by
// two 32-bit keys: the file it came from (its folder and level file) and its question text as the
// file holds it. The list keeps the last AskedQuestionsBound questions asked; older ones are
// forgotten and count as fresh again.

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

class QSettings;

inline constexpr int AskedQuestionsBound = 2000;

struct TAskedQuestion {
    quint32 File = 0;
    quint32 Question = 0;
    bool operator==(const TAskedQuestion &) const = default;
};

class TAskedQuestions
{
public:
    // The key of a question file: its absolute, cleaned path.
    static quint32 FileKey(const QString &path);
    // The key of a question text, from its bytes in the file; blanks and control characters at
    // either end do not count.
    static quint32 QuestionKey(QByteArrayView question);

    bool IsEmpty() const { return m_entries.isEmpty(); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    const QList<TAskedQuestion> &Entries() const { return m_entries; }
    bool Contains(quint32 file, quint32 question) const;
    // The question keys remembered for one file.
    QSet<quint32> QuestionsOf(quint32 file) const;

    // The question becomes the newest one; beyond the bound the oldest is forgotten.
    void Add(quint32 file, quint32 question);
    // The file starts over: none of its questions counts as asked.
    void ForgetFile(quint32 file);
    void Clear();

    // Whether the list changed since it was read or stored.
    bool HasChanges() const { return !m_changes.isEmpty(); }
    // The changes since the list was read or stored, made again on `stored` (what the store holds
    // now, which another game may have added to); the list becomes the result, with no changes.
    void Rebase(const TAskedQuestions &stored);

    // The stored form: base64 of eight bytes per question (file key, then question key, each
    // little-endian), the oldest first.
    QString Encoded() const;
    // False when `text` is not in the stored form; the list is then empty. A longer list than the
    // bound keeps its newest questions.
    bool Decode(const QString &text);

private:
    enum class TChangeKind : quint8 { Add, ForgetFile, Clear };
    struct TChange {
        TChangeKind Kind;
        TAskedQuestion Entry;
    };
    void apply(const TChange &change);
    void record(const TChange &change);

    QList<TAskedQuestion> m_entries; // the oldest first
    QList<TChange> m_changes;        // since read or stored, the oldest first
};

inline const QString AskedQuestionsGroup = QStringLiteral("Recent Questions");
inline const QString AskedQuestionsValue = QStringLiteral("Asked");

// Reads the list from the store. A value of the wrong type or not in the stored form is removed
// from the store, and the list starts empty.
TAskedQuestions LoadAskedQuestions(QSettings &store);
// Writes the changes of the list to the store, under the store's lock and on what it holds now, so
// that the questions another game on the same store asked meanwhile stay; `asked` becomes what
// is stored. Returns false when the store could not be written.
bool SaveAskedQuestions(QSettings &store, TAskedQuestions &asked);
