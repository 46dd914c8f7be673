#pragma once
// Small makers of the game's values for tests.

#include "TestSupport.h"
#include "UCodec.h"
#include "UGameLog.h"
#include "UStrUtils.h"
#include "UTypes.h"

#include <QDate>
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
