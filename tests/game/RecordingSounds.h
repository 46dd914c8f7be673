/*
 * Each override appends one string to the public Calls list, so a test can drive the game and then
 * read Calls, Moments or Last. Play records a moment name and its level joined by a space, while
 * every other call records a single word. Moments depends on that difference to separate the
 * sounds from the stops and the rest.
 */
#pragma once
// A stand-in for the game's sound that writes down what it is told, in order: "Jingle 6",
// "StopAll", … — so tests see which sound the game asks for at which moment, without files.

#include "USoundInterface.h"

#include <QStringList>

namespace testsupport {

// Gives a fixed text for each listed moment. The switch has no default, so a value outside these
// cases falls through to the "?" after it.
inline QString MomentName(TSoundMoment moment)
{
    switch (moment) {
    case TSoundMoment::Title: return QStringLiteral("Title");
    case TSoundMoment::Jingle: return QStringLiteral("Jingle");
    case TSoundMoment::Question: return QStringLiteral("Question");
    case TSoundMoment::AnswerMarked: return QStringLiteral("AnswerMarked");
    case TSoundMoment::CorrectAnswer: return QStringLiteral("CorrectAnswer");
    case TSoundMoment::WrongAnswer: return QStringLiteral("WrongAnswer");
    case TSoundMoment::TopPrize: return QStringLiteral("TopPrize");
    case TSoundMoment::Stopped: return QStringLiteral("Stopped");
    case TSoundMoment::FiftyFifty: return QStringLiteral("FiftyFifty");
    case TSoundMoment::AudienceAsked: return QStringLiteral("AudienceAsked");
    case TSoundMoment::AudienceDone: return QStringLiteral("AudienceDone");
    case TSoundMoment::PhoneRinging: return QStringLiteral("PhoneRinging");
    case TSoundMoment::PhoneAnswered: return QStringLiteral("PhoneAnswered");
    case TSoundMoment::PhoneQuestion: return QStringLiteral("PhoneQuestion");
    case TSoundMoment::PhoneDone: return QStringLiteral("PhoneDone");
    }
    return QStringLiteral("?");
}

class TRecordingSounds : public TSoundInterface
{
public:
    void Play(TSoundMoment moment, int level) override
    {
        // For example, Play(TSoundMoment::Jingle, 6) records "Jingle 6".
        Calls << QStringLiteral("%1 %2").arg(MomentName(moment)).arg(level);
    }
    void StopAllSounds() override { Calls << QStringLiteral("StopAll"); }
    void CancelMusicResume() override { Calls << QStringLiteral("CancelResume"); }
    void SettingsChanged() override { Calls << QStringLiteral("SettingsChanged"); }
    void CloseSounds() override { Calls << QStringLiteral("Close"); }

    // The moments alone, without the stops and the rest.
    QStringList Moments() const
    {
        QStringList moments;
        for (const QString &call : Calls) {
            // Only Play entries hold a space, because no name returned by MomentName has one.
            // Words such as "StopAll" or "CancelResume" are therefore left out.
            if (call.contains(u' '))
                moments << call;
        }
        return moments;
    }
    // Returns an empty QString when nothing has been recorded, rather than reading past an empty
    // list.
    QString Last() const { return Calls.isEmpty() ? QString() : Calls.last(); }

    QStringList Calls;
};

} // namespace testsupport
