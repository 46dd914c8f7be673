#pragma once
// The random rules of the lifelines and of the two confirmation questions. Every function takes
// the board as plain values: the correct answer (1..4), which answer panels are still enabled
// (position 0 = answer A), and the difficulty.

#include "UTypes.h"

#include <QString>

#include <array>
#include <utility>

// Enabled state of the four answer panels, A..D.
using TEnabledAnswers = std::array<bool, 4>;
inline constexpr TEnabledAnswers AllAnswersEnabled = {true, true, true, true};

// Votes of the audience for A..D; they add up to 100.
using TAudienceVotes = std::array<int, 4>;

// The difficulty the phone and the audience work with: the level in the normal mode, the question
// bank's Difficulty in the chaotic and data-file modes.
int LifelineDifficulty(int gameMode, int level, int bankDifficulty);

// Whether the lifeline question must be asked (setting CfmHelp: 0 always, 1 never, 2 in 19 % of
// the cases by a draw, anything else never). When false the lifeline goes ahead at once.
bool LifelineQuestionNeeded(int cfmHelp);

// Whether the final-answer question must be asked (setting CfmFinal: 0 always, 1 never, 2 always
// at levels 13..15 and at levels 1..12 when a draw of 0..99 falls below 4 x level, anything else
// never).
bool FinalAnswerQuestionNeeded(int cfmFinal, int level);

// 50:50: the two answers (1..4) taken away, in the order drawn; never the correct one.
std::pair<int, int> DrawFiftyFifty(int correctAnswer);

// The friend's answer (1..4): the correct one with probability (115 - 5d)/115, otherwise any
// enabled answer (the correct one included).
int DrawFriendAnswer(int correctAnswer, const TEnabledAnswers &enabled, int difficulty);

// One hundred audience votes, each for an enabled answer.
TAudienceVotes DrawAudienceVotes(int correctAnswer, const TEnabledAnswers &enabled, int difficulty);

// What the player reads out on the phone: the question, CR LF, then one line "X: text" for every
// enabled answer, each but answer D's followed by CR LF.
QString PhoneQuestionText(const TQuestionRecord &question, const TEnabledAnswers &enabled);
