#pragma once
// What the game tells its sound: the moments of a game, each with the level it happens at. Which
// sound plays, what stops before it, whether the game waits for it and which settings allow it
// is the business of the implementation (UGameSounds), so that the game's flow can be run and
// checked with a recording stand-in and no sound files at all.

#include <QtGlobal>

enum class TSoundMoment {
    Title,          // the main window shows for the first time
    Jingle,         // a question is about to come up; waited for
    Question,       // a question is on screen: the music of its band
    AnswerMarked,   // the player's answer is marked; the suspense begins
    CorrectAnswer,  // below the top prize
    WrongAnswer,
    TopPrize,
    Stopped,        // the player takes the money
    FiftyFifty,
    AudienceAsked,  // the audience dialog first shows
    AudienceDone,   // the audience dialog closes
    PhoneRinging,   // the phone dialog first shows
    PhoneAnswered,  // the friend picks up
    PhoneQuestion,  // the player reads out the question
    PhoneDone,      // the phone dialog closes
};

class TSoundInterface
{
public:
    virtual ~TSoundInterface() = default;

    virtual void Play(TSoundMoment moment, int level) = 0;
    virtual void StopAllSounds() = 0;
    // A sound that ended a moment ago may still bring the band's music back; from here on it
    // does not (a game ends or begins).
    virtual void CancelMusicResume() = 0;
    // The player changed the sound settings.
    virtual void SettingsChanged() = 0;
    // The window is closing: every sound stops and is let go.
    virtual void CloseSounds() = 0;
};
