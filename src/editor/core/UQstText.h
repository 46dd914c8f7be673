#pragma once
// The texts of a question as the editor checks, copies and pastes them. No windows here: the
// dialogs and the document window call these and show the results.

#include "UCtg.h"
#include "UQstFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// "^" separates the fields of a question line and "&" marks the correct answer; neither may stand
// inside a text or a category name.
bool HasForbiddenChar(const QString &text);

// Position of the first character that a question file cannot store, or -1: a character
// Windows-1250 lacks, or a line break or byte 1A, which would cut the line or the file short.
qsizetype FirstUnstorableChar(const QString &text);

// A name that the category dialogs refuse when it arrives by pasting.
bool IsRefusedName(const QString &name);

// The lines of the edit dialogs' check, in the order the dialog lists them, for the question text
// and the four answers as they stand in the edit boxes.
QStringList QstTextProblems(const TQst &fields);
inline const QString kNoCorrectAnswer = QStringLiteral("Nincs megadva a helyes válasz.");
// A pasted question with more than one answer marked, and a marked one pasted among ordering
// questions, which have none: as a drag between the two kinds of file, it is refused.
inline const QString kSeveralCorrectAnswers = QStringLiteral("Több válasz is helyesként („&”) van megjelölve.");
inline const QString kMarkedInOrdering =
    QStringLiteral("Kvízkérdés („&” jellel megjelölt válasz) nem illeszthető be sorkérdések közé.");
// The error box's text for the problems: the heading, an empty line and one "- " line each;
// empty when there are none.
QString ValidationMessage(const QStringList &problems);

// The clipboard text of the document window's copy command: each question as five lines followed
// by an empty line, answers as stored (the correct one keeps its "&").
QString QstListClipboardText(const QList<TQst> &questions);

// The clipboard text of the edit dialogs' "copy as question": five lines, no line end after the
// last; `marked` (1..4, 0 for none) gets a leading "&".
QString CopyAsQuestionText(const TQst &fields, int marked);

// The non-empty trimmed lines of a text. CR LF, a lone LF and a lone CR each end a line: other
// programs put text on the clipboard with any of them.
QStringList SplitLines(const QString &text);
// Trims, removes one leading "A:" … "D:" or "a:" … "d:", trims again.
QString StripAnswerPrefix(const QString &text);

struct TPastedQst {
    bool valid = false; // false when the text holds no line: the dialog then changes nothing
    TQst fields;        // without any mark
    int marked = 0;     // the last answer line that began with "&", 0 for none
    int marks = 0;      // how many answer lines began with "&"
};
// A question pasted as text: the first line is the question, the next four the answers.
TPastedQst ParsePastedQuestion(const QString &text);

// Questions pasted into a document's question list: the text of "Vágólapra másol" (from this
// editor or another one), or questions in the form that "paste as question" takes, one after the
// other, each of a question line and four answer lines.
struct TPastedQstList {
    QList<TQst> questions; // as the document stores them: a quiz question's answer with its "&"
    int faulty = 0;        // the number (from 1) of the first question that cannot be stored, or 0
    QStringList problems;  // that question's problems, as the edit dialogs list them
};
TPastedQstList ParsePastedQuestionList(const QString &text, TQstFileKind kind);
// The error box's text for a paste that found a faulty question.
QString PastedQstListMessage(const TPastedQstList &pasted);
