/*
 * Implements the random draws behind the lifelines and the confirmation prompts, using Random(n)
 * as a value in 0..n-1. Each function reads only its arguments and the random source, so callers
 * pass the board state on every call. Friend and audience both draw from the enabled panels
 * through one shared helper, and LifelineDifficulty supplies the difficulty they scale with.
 */
#include "ULifelines.h"

#include "UConsts.h"
#include "URandom.h"

#include <algorithm>

namespace {
// An answer panel drawn uniformly among the enabled ones. A board with none enabled cannot occur
// in a game; it is taken as all four enabled rather than drawing forever.
int drawEnabledAnswer(const TEnabledAnswers &enabled)
{
    // Without any enabled panel the loop condition fails after one draw, so it returns a plain
    // 1..4 instead of spinning forever.
    const bool any = std::any_of(enabled.begin(), enabled.end(), [](bool e) { return e; });
    int b;
    do {
        b = Random(4) + 1;
    } while (any && !enabled[static_cast<size_t>(b - 1)]);
    return b;
}
} // namespace

int LifelineDifficulty(int gameMode, int level, int bankDifficulty)
{
    return gameMode == gmNormal ? level : bankDifficulty;
}

bool LifelineQuestionNeeded(int cfmHelp)
{
    switch (cfmHelp) {
    case 0:
        return true;
    case 2:
        return Random(100) + 1 < 20;
    default:
        return false;
    }
}

bool FinalAnswerQuestionNeeded(int cfmFinal, int level)
{
    switch (cfmFinal) {
    case 0:
        return true;
    case 2:
        if (level >= 13)
            return true;
        // Level 5 passes draws 0..19 (20 %), and level 12 passes 0..47 (48 %).
        return Random(100) < 4 * level;
    default:
        return false;
    }
}

std::pair<int, int> DrawFiftyFifty(int correctAnswer)
{
    int p;
    do {
        p = Random(4);
    } while (p + 1 == correctAnswer);
    int q;
    do {
        q = Random(4);
    } while (q + 1 == correctAnswer || q == p);
    return {p + 1, q + 1};
}

int DrawFriendAnswer(int correctAnswer, const TEnabledAnswers &enabled, int difficulty)
{
    const int r = Random(115) + 1;
    if (r > 5 * difficulty)
        return correctAnswer;
    return drawEnabledAnswer(enabled);
}

TAudienceVotes DrawAudienceVotes(int correctAnswer, const TEnabledAnswers &enabled, int difficulty)
{
    TAudienceVotes votes = {0, 0, 0, 0};
    for (int vote = 0; vote < 100; ++vote) {
        int b = drawEnabledAnswer(enabled);
        const int x = Random(75) + 1;
        // x is 1..75, so at difficulty 5 the votes with x below 40 (39 of 75) are redrawn: y above
        // 5 (15 of 20) sends them to the correct answer, and the rest draw an enabled panel again.
        // The other votes keep their first uniform draw.
        if (x < 60 - 4 * difficulty) {
            const int y = Random(20) + 1;
            b = y > difficulty ? correctAnswer : drawEnabledAnswer(enabled);
        }
        if (b >= 1 && b <= 4)
            ++votes[static_cast<size_t>(b - 1)];
    }
    return votes;
}

QString PhoneQuestionText(const TQuestionRecord &question, const TEnabledAnswers &enabled)
{
    QString text = question.Question + QStringLiteral("\r\n");
    for (int i = 1; i <= 4; ++i) {
        if (!enabled[static_cast<size_t>(i - 1)])
            continue;
        text += AnswerLetter(i) + QStringLiteral(": ") + question.Answers[i];
        if (i < 4)
            text += QStringLiteral("\r\n");
    }
    return text;
}
