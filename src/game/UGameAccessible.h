#pragma once
// What a screen reader learns of the game: the money ladder as a list of its fifteen prizes with
// the question being played selected and the prize won so far in its description; the picture
// buttons (the lifelines, the stop button, the dialogs' buttons) as buttons, unavailable while
// they cannot be used; the board's controls by name; the presenter's dialogs by their speaker and
// their text. The hexagonal panels have their own interface (UVelmarPanelAccessible).

#include "UGameView.h"
#include "ULifelines.h"

#include <QAccessibleWidget>
#include <QHash>

class QDialog;
class QLabel;
class TfrmMain;
class TImage;
class TMoneyGrid;

inline const QString kLadderName = QStringLiteral("Nyereménylétra");
inline const QString kAudienceChartName = QStringLiteral("Közönség szavazata");
inline const QString kLifelineUsedText = QStringLiteral("Felhasználva");
inline const QString kAnswerMarkedText = QStringLiteral("Megjelölve");
inline const QString kAnswerCorrectText = QStringLiteral("Helyes válasz");

// Installs the interfaces of the hexagonal panels, the ladder and the pictures, once.
void InstallGameAccessibility();

// Names the controls of the board that show no text of their own.
void NameBoardControls(TfrmMain &main);

// A label of the start screen's menu is a button to a screen reader, pressed as it is clicked.
// Marked before it gets its text, so that the screen reader never meets it as a plain label.
void MarkAsMenuButton(QLabel *label);

// Tells a screen reader that what a control says has changed (a new question, a new level).
void AnnounceChange(QWidget *control, QAccessible::Event event = QAccessible::NameChanged);

// What an answer's look tells, as its description: marked, then shown as the correct one (the
// reveal's blink does not take that back); a new question clears it.
void DescribeAnswerLook(QWidget *panel, TAnswerLook look);
void ClearAnswerLook(QWidget *panel);

// The audience's votes in words, for the chart that shows them.
void DescribeAudienceChart(QWidget *chart, const TAudienceVotes &votes);

// A presenter's dialog is named by who speaks and described by what its labels say; a change
// while it shows is announced.
void DescribeDialog(QDialog *dialog, const QString &speaker, const QWidget *nameStrip);

// The money ladder: one list item per prize, top prize first; the row of the question being
// played is selected. It reads the level from the main window it sits in.
class TLadderAccessible : public QAccessibleWidget
{
public:
    explicit TLadderAccessible(TMoneyGrid *grid);
    ~TLadderAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    TMoneyGrid *grid() const;
    // The level being played, 0 between games.
    int level() const;
    // "5. kérdés: 100.000 Ft"
    QString rowText(int row) const;

private:
    mutable QHash<int, QAccessible::Id> m_rows;
};

// A picture: a button when something listens to its clicks, else a graphic. A picture button
// shows the hand cursor while it can be used (a used lifeline shows the arrow); a screen reader
// gets the same from its state.
class TImageAccessible : public QAccessibleWidget
{
public:
    explicit TImageAccessible(TImage *image);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TImage *image() const;
    bool usable() const;
    // A button that can be pressed now.
    static bool usable(const TImage *image);
};
