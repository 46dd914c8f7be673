#pragma once
// The high-score window with its three tables, and the end-of-game step that enters a result.

#include "UHighScores.h"
#include "UStrUtils.h"

#include <QDialog>

#include <array>

class QLabel;
class QSettings;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class TfrmHighScore : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHighScore(QWidget *parent = nullptr);

    // Fills the three lists, places 1 to 15 in order.
    void FillTables(const THighScoreTables &tables);
    // Shows the tab of `page` (0 normal, 1 chaotic, 2 data file; anything else normal) and, when
    // `position` is 1..15, selects that place in it and gives its list the focus.
    void ShowPosition(int position, int page);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QTabWidget *PageControl = nullptr;
    QTreeWidget *ListViewNormal = nullptr;
    QTreeWidget *ListViewChaotic = nullptr;
    QTreeWidget *ListViewDataFile = nullptr;
    QPushButton *btnOK = nullptr;

    std::array<QTreeWidget *, 3> Lists() const { return {ListViewNormal, ListViewChaotic, ListViewDataFile}; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Shows the tables over `owner`; true when the window was closed with OK.
bool ShowHighScore(const THighScoreTables &tables, int position, int page, QWidget *owner = nullptr);

// The end of a game that may enter the table of `gameMode`: when the prize takes a place, the
// player is asked for a name (offered: `playerName`, or `userName` when that is blank), which
// becomes the new `playerName`; the result is inserted and the tables are shown with it selected.
// Returns the place taken, or -1. With a `store` the result is entered in the tables as stored
// (StoreHighScore) and written at once; `written` tells whether that worked.
int EnterHighScore(THighScoreTables &tables, int gameMode, qint32 prize, TDateTime time, QString &playerName,
                   const QString &userName, QWidget *owner = nullptr, QSettings *store = nullptr,
                   bool *written = nullptr);
