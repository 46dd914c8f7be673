#pragma once
// The "Statisztika" window: the history of games as totals, charts and a table, for one player
// or all. The numbers come from TStatisticsData; this window only draws them, at the board's
// scale and in the colours of the game's scheme.

#include "UGameHistory.h"
#include "UStatisticsData.h"
#include "UTypes.h"

#include <QDialog>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;
class TGamesModel;

inline const QString StatisticsCaption = QStringLiteral("Statisztika");
inline const QString StatisticsClearText = QStringLiteral("Statisztika törlése");
inline const QString StatisticsAllPlayers = QStringLiteral("(minden játékos)");
inline const QString StatisticsClearQuestion =
    QStringLiteral("Biztosan törli az összes eddigi játék adatait?\r\nA törlés nem vonható vissza.");

class TfrmStatistics : public QDialog
{
    Q_OBJECT
public:
    // `history` is open (or not: the window then shows an empty history); not owned.
    TfrmStatistics(TGameHistory &history, const TGameColor &colors, qreal scale, QWidget *parent = nullptr);
    ~TfrmStatistics() override;

    // Reads the history again for the chosen player and redraws.
    void Reload();
    // The games the window shows now, and their numbers.
    const QList<TGameRecord> &Games() const { return m_games; }
    const TStatisticsData &Data() const { return m_data; }

    // The player's commands.
    void cbPlayerChange();
    void btnExportClick();
    // The games shown, as CSV; a failure is told in a message box. True when written.
    bool ExportTo(const QString &path);
    void btnClearClick();
    // Opens the questions of the game in row `row` of the table.
    void ListGamesDoubleClick(int row);

    QComboBox *cbPlayer = nullptr;
    QLabel *LabelTotals = nullptr;
    QTabWidget *PageControl = nullptr;
    QChartView *ChartPrize = nullptr;
    QChartView *ChartLevels = nullptr;
    QChartView *ChartLifelines = nullptr;
    QChartView *ChartCategories = nullptr;
    QTableView *ListGames = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnClose = nullptr;

private:
    void FillPlayers();
    void DrawCharts();

    TGameHistory &m_history;
    TGameColor m_colors;
    qreal m_scale;
    QList<TGameRecord> m_games;
    TStatisticsData m_data;
    TGamesModel *m_model = nullptr;
};

// The questions of one game as a table, in a window of its own over `owner`.
void ShowGameQuestions(const TGameRecord &game, qreal scale, QWidget *owner);

// Opens the window over `owner` and returns when it is closed.
void ShowStatistics(TGameHistory &history, const TGameColor &colors, qreal scale, QWidget *owner);
