#pragma once
// Small makers of the game's values for tests.

#include "TestSupport.h"
#include "UCodec.h"
#include "UConsts.h"
#include "UGameLog.h"
#include "UStrUtils.h"
#include "UTypes.h"

#include <QDate>
#include <QDir>
#include <QLocale>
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

inline void writeCp1250(const QString &path, const QString &text)
{
    QByteArray bytes;
    QVERIFY(EncodeCp1250(text, bytes));
    QVERIFY(writeBytes(path, bytes));
}

// A complete question set: level file n holds `perFile` questions "Lnn/k".
inline void makeQuestionSet(const QString &folder, int perFile = 1, const QString &skip = QString())
{
    QDir().mkpath(folder);
    for (int level = 1; level <= kLevelCount; ++level) {
        const QString name = LevelFiles.at(level - 1);
        if (name == skip)
            continue;
        QString text = QStringLiteral("# KVZ\r\n<Szint>\r\n");
        for (int k = 1; k <= perFile; ++k)
            text += QStringLiteral("=L%1/%2^&jó^rossz1^rossz2^rossz3\r\n").arg(level, 2, 10, QLatin1Char('0')).arg(k);
        text += QStringLiteral("</Szint>\r\n");
        writeCp1250(folder + QLatin1Char('/') + name, text);
    }
}

// The day the log fixtures (tests/fixtures/game/log/) were played on.
inline const QDate kLogDay(2025, 3, 14);

// The game of the log fixtures: a correct answer, then every lifeline and a wrong answer.
inline QStringList wrongAnswerGameLog()
{
    TGameLog log;
    log.ClearLog();
    log.AddLogLines(LogOpeningLines(false, QString(), QDateTime(kLogDay, QTime(20, 5, 9))));
    const TQuestionRecord q1 =
        question(QStringLiteral("Mi Magyarország fővárosa?"), {"Debrecen", "Budapest", "Szeged", "Pécs"}, 2);
    log.AddLogLines(LogQuestionBlock(1, q1));
    log.AddLogLines(LogAnswerBlock(q1, 2, 2, seconds(7)));
    const TQuestionRecord q2 = question(QStringLiteral("Melyik elem vegyjele a <Fe> & mi a \"jele\"?"),
                                        {"Arany", "Vas", "Réz", "Ón"}, 2);
    log.AddLogLines(LogQuestionBlock(2, q2));
    log.AddLogLines(LogFiftyBlock(4, 1));
    log.AddLogLines(LogPhoneBlock(2));
    log.AddLogLines(LogAudienceBlock({0, 71, 29, 0}));
    log.AddLogLines(LogAnswerBlock(q2, 2, 3, seconds(65)));
    log.AddLogLines(LogEndLines(geWrongAnswer));
    log.AddLogLines(LogClosingLines(QDateTime(kLogDay, QTime(20, 7, 30)), seconds(141)));
    return log.Lines();
}

// A log fixture with its date placeholder filled in: the Hungarian date, whatever the locale.
inline QByteArray expectedLogFile(const QString &name)
{
    QByteArray bytes = readBytes(fixture(QStringLiteral("game/log/") + name));
    QByteArray dateBytes;
    EncodeCp1250(QStringLiteral("2025. 03. 14."), dateBytes);
    return bytes.replace("{DATE}", dateBytes);
}

} // namespace testsupport
