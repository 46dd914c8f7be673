#pragma once
// Whether a text shows in full on the board: the question on its panel's word-wrapped label, an
// answer on its panel's one-line label, in the board's bold 21-pixel serif font. Needs a
// QGuiApplication (fonts), no window.

#include <QFont>
#include <QSize>
#include <QString>

// The label sizes of the board as designed (the question's and each answer's).
inline constexpr QSize kQuestionLabelSize(633, 57);
inline constexpr QSize kAnswerLabelSize(265, 25);

// The font of the board's question and answer labels.
QFont PanelTextFont();

bool QuestionFitsPanel(const QString &question);
bool AnswerFitsPanel(const QString &answer);
