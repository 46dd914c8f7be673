#pragma once
// What the presenter, the friend on the phone and the player say: the phrase tables and the rules
// that pick a row and complete it. Every pick is an independent uniform draw (PickPhrase).

#include "UTypes.h"

#include <QImage>
#include <QString>
#include <QStringList>

extern const QStringList PhrasesCorrect;        // correct answer, levels 1-4, 6-9, 11-14
extern const QStringList PhrasesGuaranteed5;    // correct answer at level 5
extern const QStringList PhrasesGuaranteed10;   // correct answer at level 10
extern const QStringList PhrasesTopPrize;       // top prize won
extern const QStringList PhrasesFifty;          // 50:50 used
extern const QStringList PhrasesAudience;       // audience asked
extern const QStringList PhrasesFinal;          // final-answer question without the letter
extern const QStringList PhrasesFinalLetter;    // final-answer question with the letter (%s)
extern const QStringList PhrasesLifeline;       // lifeline question
extern const QStringList PhrasesStop;           // stop question
extern const QStringList PhrasesOutOfGameAsk;   // out-of-game dialog opens
extern const QStringList PhrasesOutOfGameMark;  // out-of-game letter chosen (%s)
extern const QStringList PhrasesOutOfGameRight; // out-of-game reveal, chosen letter correct
extern const QStringList PhrasesOutOfGameWrong; // out-of-game reveal, chosen letter wrong (%s)
extern const QStringList PhrasesPhoneHello;     // the friend picks up
extern const QStringList PhrasesPhoneIntro;     // the presenter introduces the call (%s = name)
extern const QStringList PhrasesPhonePlayer;    // the player greets and reads out
extern const QStringList PhrasesPhoneAnswer;    // the friend answers (%s = bare letter)
extern const QStringList PhrasesStopped;        // end dialog, stopped at levels 2-15
extern const QStringList PhrasesStoppedEarly;   // end dialog, stopped at level 1
extern const QStringList PhrasesLost;           // end dialog, wrong answer, first part
extern const QStringList PhrasesLostKeep5;      // wrong answer at 6-10, second part
extern const QStringList PhrasesLostKeep10;     // wrong answer at 11-15, second part

// The name of the built-in presenter.
inline const QString BuiltInPresenterName = QStringLiteral("Bakos Elemér");

// "az A", "a B", "a C", "a D" for answers 1..4.
QString LetterWithArticle(int answer);

// The row with its single "%s" replaced by `value`.
QString FillPhrase(const QString &row, const QString &value);

// The presenter's line after a correct answer at `level` 1..14.
QString PhraseCorrectAnswer(int level);
// The final-answer question for the chosen answer: two times in three a row without the letter,
// otherwise a row naming the answer with its article.
QString PhraseFinalQuestion(int answer);
// Out-of-game dialog: the chosen letter, then the reveal.
QString PhraseOutOfGameMark(int chosenAnswer);
QString PhraseOutOfGameReveal(int chosenAnswer, int correctAnswer);
// Phone conversation.
QString PhrasePhoneIntro(const QString &presenterName);
QString PhrasePhonePlayer(const QString &questionText); // row, CR LF CR LF, the text, CR LF
QString PhrasePhoneAnswer(int answer);                  // the bare letter
// End dialog after stopping (wrongAnswer false) or a wrong answer at `level`.
QString PhraseEndDialog(int level, bool wrongAnswer);

// Who presents: the built-in presenter (setting PresType other than 1) or the player's own.
struct TPresenter {
    QString Name;
    // The bitmap resource to show (bmpBakosElemer or bmpPlayer) when Photo is null.
    int PhotoResource;
    // The own presenter's photo file, loaded; null when a resource is to be shown.
    QImage Photo;
};

TPresenter SetUpPresenter(const TOptions &options);
