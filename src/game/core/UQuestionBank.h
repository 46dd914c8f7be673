#pragma once
// Where a game's questions come from, and the drawing of one question from a quiz-question file.

#include "UAskedQuestions.h"
#include "UTypes.h"

#include <QString>
#include <QStringList>

// Results of ReadRandomQuestion.
enum TReadQuestionResult {
    rqOk = 0,         // a question was read; the record is valid
    rqNoQuestion = 1, // the file holds no question line
    rqReadError = 2,  // opening or reading the file failed
    rqNoAnswer = 3,   // one of the four answers of the chosen line is empty
    rqNoCorrect = 4,  // no answer of the chosen line begins with "&"
    rqNoFileName = 5  // the path is empty
};

// The question bank's part of the game state.
struct TQuestionBank {
    int GameMode = gmNormal;  // 0 normal, 1 chaotic, 2 data file
    QString QuestionFolder;   // folder of the question set, always ending in a separator
    QStringList UsedQuestions; // question texts already served in this game (modes 1 and 2)
    int Difficulty = 6;       // of the question on screen; 6 between games
    TAskedQuestions Asked;    // asked in recent games, kept from game to game

    // Case-insensitive, as the player sees two questions differing only in case as the same.
    bool IsUsedQuestion(const QString &question) const;
};

// The default question folder, <app>/data/kerdesek/ (with a trailing separator).
QString DefaultQuestionFolder(const QString &appDir);

// True when the trimmed folder name is not empty, the folder exists and holds all fifteen level
// files, each plausibly a question file in Windows-1250 (see LookOfQstFile).
bool IsCompleteQuestionSet(const QString &folder);

// Fixes GameMode and QuestionFolder at the start of a new or loaded game. An incomplete or missing
// question-set folder is replaced by the default one: options.DataDir is reset to its placeholder
// and the returned warning text is to be shown; otherwise the result is empty.
QString ChooseQuestionSource(TQuestionBank &bank, TOptions &options, const QString &appDir);

// Picks one question line of a quiz-question file at random. `lineNumber` receives the 1-based
// number of the chosen line (0 while none was chosen). Reads the file twice, caches nothing.
TReadQuestionResult ReadRandomQuestion(const QString &path, TQuestionRecord &record, int &lineNumber);

// Like ReadRandomQuestion, but the line is drawn among the questions that `asked` does not hold
// for this file. When it holds them all, the file starts over: its questions are forgotten and the
// draw is among all of them. `questionKey` receives the key of the chosen question, for `asked`
// once the question is taken. `category`, when given, receives the name of the category the
// question stands in (empty outside any).
TReadQuestionResult ReadFreshQuestion(const QString &path, TAskedQuestions &asked, TQuestionRecord &record,
                                      int &lineNumber, quint32 &questionKey, QString *category = nullptr);

// Parses a question line (without its leading "=") as the game reads it: the texts trimmed, the
// first answer that begins with "&" the correct one, without that mark. rqNoAnswer and rqNoCorrect
// for what the game refuses.
TReadQuestionResult ParseQuestionLine(QStringView lineWithoutEquals, TQuestionRecord &record);

// Exchanges random pairs of answers `passes` times, keeping Correct on the correct answer.
void ShuffleAnswers(TQuestionRecord &record, int passes);

// The message that ends the program after a failed draw; empty for rqOk.
QString QuestionErrorMessage(TReadQuestionResult result, const QString &path, int lineNumber);

struct TDrawnQuestion {
    TReadQuestionResult Result = rqOk;
    QString Path;           // the file the question came from
    int LineNumber = 0;
    TQuestionRecord Record; // shuffled when Result is rqOk
    quint32 QuestionKey = 0; // TAskedQuestions::QuestionKey of its text
    QString Category;        // the category it stands in within its file
    QString ErrorMessage;   // the fatal message when Result is not rqOk
};

// Draws the question of `level` by the bank's GameMode among the questions not asked in recent
// games, sets bank.Difficulty, records the question in bank.Asked and, in modes 1 and 2, in
// UsedQuestions. `dataFile` is the setting DataFile (mode 2).
TDrawnQuestion DrawNextQuestion(TQuestionBank &bank, int level, const QString &dataFile);
