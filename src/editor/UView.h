#pragma once
// The preview of a question in the game's look: a question panel and four answer panels on the
// game's dark background, in its large-screen or small-screen layout.

#include "UCtg.h"

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TVelmarPanel;

class TfrmView : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmView(QWidget *parent = nullptr);

    // The texts as given; the caller removes the correct-answer marks.
    void SetQuestion(const TQst &qst);

    void ApplyLayout1024();
    void ApplyLayout800();
    void mi1024x768Click();
    void mi800x600Click();

    QWidget *Board; // the client area under the menu bar, 728 x 268
    TVelmarPanel *PanelQst;
    QLabel *LabelQst;
    std::array<TVelmarPanel *, 4> AnswerPanels{}; // PanelA .. PanelD
    std::array<QLabel *, 4> LetterLabels{};       // Label1 .. Label4
    std::array<QLabel *, 4> AnswerLabels{};       // LabelA .. LabelD
    QPushButton *btnOK;
    QMenuBar *MainMenu1;
    QAction *mi1024x768;
    QAction *mi800x600;
};

// Shows the question modally, without its correct-answer mark and with no answer singled out;
// the caller's record is not changed.
void ShowPreview(const TQst &qst);
