/*
 * Keeps the recent-question list in memory together with a log of changes since it was read or
 * stored. Each Add, ForgetFile and Clear is applied at once and also logged. SaveAskedQuestions,
 * under the store lock, loads what the store holds now, replays the log on it through Rebase, and
 * writes the encoded result. Lists changed by two programs on one store therefore merge rather
 * than one overwriting the other.
 */
#include "UAskedQuestions.h"

#include "UStoreLock.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtEndian>

#include <algorithm>

namespace {
constexpr int kEntryBytes = 8;

// FNV-1a: stable across runs, machines and Qt versions, which a stored key needs (qHash is seeded
// per process).
quint32 fnv1a(QByteArrayView bytes)
{
    quint32 hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}
} // namespace

quint32 TAskedQuestions::FileKey(const QString &path)
{
    // The path is made absolute and cleaned before its UTF-8 bytes are hashed, so "dir/./a.kvz"
    // and "dir/a.kvz" give the same key.
    return fnv1a(QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toUtf8());
}

quint32 TAskedQuestions::QuestionKey(QByteArrayView question)
{
    qsizetype begin = 0;
    qsizetype end = question.size();
    // Every byte up to and including the space counts as a blank here; an all-blank text leaves an
    // empty slice to hash.
    while (begin < end && static_cast<unsigned char>(question[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(question[end - 1]) <= ' ')
        --end;
    return fnv1a(question.sliced(begin, end - begin));
}

bool TAskedQuestions::Contains(quint32 file, quint32 question) const
{
    return m_entries.contains(TAskedQuestion{file, question});
}

QSet<quint32> TAskedQuestions::QuestionsOf(quint32 file) const
{
    QSet<quint32> keys;
    for (const TAskedQuestion &entry : m_entries) {
        if (entry.File == file)
            keys.insert(entry.Question);
    }
    return keys;
}

void TAskedQuestions::Add(quint32 file, quint32 question)
{
    record({TChangeKind::Add, {file, question}});
}

void TAskedQuestions::ForgetFile(quint32 file)
{
    record({TChangeKind::ForgetFile, {file, 0}});
}

void TAskedQuestions::Clear()
{
    record({TChangeKind::Clear, {}});
}

void TAskedQuestions::apply(const TChange &change)
{
    switch (change.Kind) {
    case TChangeKind::Add:
        // Removing a duplicate first moves it to the newest end instead of storing it twice; the
        // trim then cuts from the oldest end, so 2001 entries become the newest 2000.
        m_entries.removeOne(change.Entry);
        m_entries.append(change.Entry);
        if (m_entries.size() > AskedQuestionsBound)
            m_entries.remove(0, m_entries.size() - AskedQuestionsBound);
        break;
    case TChangeKind::ForgetFile:
        m_entries.removeIf([file = change.Entry.File](const TAskedQuestion &entry) { return entry.File == file; });
        break;
    case TChangeKind::Clear:
        m_entries.clear();
        break;
    }
}

void TAskedQuestions::record(const TChange &change)
{
    apply(change);
    m_changes.append(change);
    // A program that never gets to store its list (or runs games by the thousand between two
    // writes) keeps no endless log: beyond the bound the log becomes "the list as it is now",
    // which replaces what is stored.
    if (m_changes.size() > 2 * AskedQuestionsBound) {
        m_changes.clear();
        m_changes.append({TChangeKind::Clear, {}});
        for (const TAskedQuestion &entry : m_entries)
            m_changes.append({TChangeKind::Add, entry});
    }
}

void TAskedQuestions::Rebase(const TAskedQuestions &stored)
{
    m_entries = stored.m_entries;
    // The stored list is the base. Replaying each logged change on it keeps another writer's
    // additions, unless a logged Clear or ForgetFile removes them.
    for (const TChange &change : std::as_const(m_changes))
        apply(change);
    m_changes.clear();
}

QString TAskedQuestions::Encoded() const
{
    // Leaving the bytes uninitialized is enough, because the loop writes all eight bytes of every
    // entry.
    QByteArray bytes(m_entries.size() * kEntryBytes, Qt::Uninitialized);
    char *p = bytes.data();
    for (const TAskedQuestion &entry : m_entries) {
        qToLittleEndian(entry.File, p);
        qToLittleEndian(entry.Question, p + 4);
        p += kEntryBytes;
    }
    return QString::fromLatin1(bytes.toBase64());
}

bool TAskedQuestions::Decode(const QString &text)
{
    m_entries.clear();
    m_changes.clear();
    const QByteArray latin = text.toLatin1();
    // Characters outside Latin-1 would be altered by toLatin1, so such text is rejected rather
    // than decoded from changed bytes.
    if (QString::fromLatin1(latin) != text)
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
    // An empty text decodes to zero bytes, which gives an empty list and true.
    if (!decoded || decoded.decoded.size() % kEntryBytes != 0)
        return false;
    const QByteArray &bytes = decoded.decoded;
    const qsizetype count = bytes.size() / kEntryBytes;
    // Only the last AskedQuestionsBound entries are read: from 2500 stored entries, reading starts
    // at entry 500.
    const qsizetype first = std::max<qsizetype>(0, count - AskedQuestionsBound);
    m_entries.reserve(count - first);
    for (qsizetype i = first; i < count; ++i) {
        const char *p = bytes.constData() + i * kEntryBytes;
        m_entries.append({qFromLittleEndian<quint32>(p), qFromLittleEndian<quint32>(p + 4)});
    }
    return true;
}

TAskedQuestions LoadAskedQuestions(QSettings &store)
{
    TAskedQuestions asked;
    store.beginGroup(AskedQuestionsGroup);
    const QVariant value = store.value(AskedQuestionsValue);
    // A missing value is left alone. A non-string or undecodable value is removed, and the list
    // stays empty either way.
    if (value.isValid() && (value.typeId() != QMetaType::QString || !asked.Decode(value.toString())))
        store.remove(AskedQuestionsValue);
    store.endGroup();
    return asked;
}

bool SaveAskedQuestions(QSettings &store, TAskedQuestions &asked)
{
    return ChangeStoreLocked(store, [&] {
        // The reload happens inside the locked step, so the store cannot change between this read
        // and the write below.
        asked.Rebase(LoadAskedQuestions(store));
        store.beginGroup(AskedQuestionsGroup);
        store.setValue(AskedQuestionsValue, asked.Encoded());
        store.endGroup();
    });
}
