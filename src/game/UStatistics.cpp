/*
 * Shows the game history as a statistics dialog: a player filter, a totals line, four charts and a
 * table of games, with CSV export and clearing. Reload is the one refresh path: it asks the
 * history for the chosen player's games, keeps them in m_games, derives m_data with
 * BuildStatisticsData, points the table model at m_games and redraws every chart from m_data. The
 * model holds only a pointer into the dialog, so it is detached before m_games is replaced.
 * Double-clicking a table row opens ShowGameQuestions, a table of that game's answers.
 */
#include "UStatistics.h"

#include "UAtomicFile.h"
#include "UFileDialogs.h"
#include "UGameWindows.h"
#include "UMessages.h"
#include "UQstFile.h"
#include "UScaledWidgets.h"
#include "UStrUtils.h"

#include <QAbstractTableModel>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QString kExportTitle = QStringLiteral("Játékok exportálása");
const QStringList kExportFilters = {QStringLiteral("CSV fájlok (*.csv)"), QStringLiteral("Minden fájl (*.*)")};
// %1 takes the export path in native form.
const QString kUnencodableText =
    QStringLiteral("%1\r\n\r\nA fájl mentése sikertelen.\r\nA játékok között olyan szöveg van (például egy "
                   "játékos neve), amely Windows-1250 kódolással nem írható le.");
// The window's design size, before the board's scale.
constexpr QSize kDesignSize(760, 560);

// The chart's and the table's texts stay put whatever the machine's locale.
QString moneyText(qint64 value)
{
    return FormatMoney(static_cast<qint32>(value)) + QStringLiteral(" Ft");
}


// An axis of counts: whole numbers only, some five steps up to `most`.
QValueAxis *countAxis(int most)
{
    // The range is at least 0 to 1, so a chart with no counts still has an axis.
    auto *axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setRange(0, std::max(most, 1));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    // (most + 4) / 5 rounds the step up: most 12 gives a step of 3 and ticks 0, 3, 6, 9, 12; most
    // 3 gives a step of 1.
    axis->setTickInterval(std::max(1, (most + 4) / 5));
    return axis;
}

} // namespace

// The table of games; a model, so that ten thousand games cost no widget item each.
class TGamesModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The list is not owned and must stay alive and unchanged while it is set; the reset makes
    // attached views drop all their indices and rows.
    void SetGames(const QList<TGameRecord> *games)
    {
        beginResetModel();
        m_games = games;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        // A flat table: any valid parent has no rows and no columns.
        return parent.isValid() || !m_games ? 0 : static_cast<int>(m_games->size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 7; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char *const columns[] = {"Befejezés", "Játékos", "Mód", "Szint", "Nyeremény", "Vége",
                                              "Kérdések"};
        // Only the seven horizontal display headers have text; the vertical header is hidden by
        // the dialog.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 7)
            return QVariant();
        return QString::fromUtf8(columns[section]);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_games || !index.isValid())
            return QVariant();
        // The newest game on top.
        const TGameRecord &g = m_games->at(m_games->size() - 1 - index.row());
        // The level, prize and question-count columns are numbers and are right-aligned.
        if (role == Qt::TextAlignmentRole && (index.column() == 3 || index.column() == 4 || index.column() == 6))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        switch (index.column()) {
        case 0:
            return HistoryTimeText(g.End);
        case 1:
            return g.Player;
        case 2:
            // Games marked Loaded get a suffix after their mode.
            return HistoryModeText(g.Mode) + (g.Loaded ? QStringLiteral(" (betöltött)") : QString());
        case 3:
            return g.Level;
        case 4:
            return moneyText(g.Prize);
        case 5:
            return HistoryEndingText(g.Ending);
        case 6:
            // Returned as a number, so the view shows it as an integer.
            return static_cast<int>(g.Answers.size());
        }
        return QVariant();
    }
    // The game shown in `row`.
    const TGameRecord *GameAt(int row) const
    {
        if (!m_games || row < 0 || row >= m_games->size())
            return nullptr;
        // The same reversal as data, so a shown row maps back to its game: with 10 games, row 0 is
        // at(9) and row 9 is at(0).
        return &m_games->at(m_games->size() - 1 - row);
    }

private:
    // Points at the dialog's m_games, or null while Reload replaces it.
    const QList<TGameRecord> *m_games = nullptr;
};

TfrmStatistics::TfrmStatistics(TGameHistory &history, const TGameColor &colors, qreal scale, QWidget *parent)
    : QDialog(parent), m_history(history), m_colors(colors), m_scale(scale)
{
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(StatisticsCaption);
    // The whole dialog's font is the design font at the board's scale, and every child inherits
    // it.
    setFont(ScaledFont(ArialFont(12), scale));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *playerLabel = new QLabel(QStringLiteral("Já&tékos:"), this);
    cbPlayer = new QComboBox(this);
    cbPlayer->setObjectName(QStringLiteral("cbPlayer"));
    cbPlayer->setMinimumContentsLength(20);
    playerLabel->setBuddy(cbPlayer);
    LabelTotals = new QLabel(this);
    LabelTotals->setObjectName(QStringLiteral("LabelTotals"));
    LabelTotals->setTextFormat(Qt::PlainText);
    top->addWidget(playerLabel);
    top->addWidget(cbPlayer);
    top->addSpacing(16);
    top->addWidget(LabelTotals, 1);
    layout->addLayout(top);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Each chart view becomes a tab page; its chart is created later by DrawCharts.
    const auto chartPage = [&](QChartView *&view, const char *name, const QString &caption) {
        view = new QChartView(PageControl);
        view->setObjectName(QLatin1String(name));
        view->setRenderHint(QPainter::Antialiasing);
        PageControl->addTab(view, caption);
    };
    chartPage(ChartPrize, "ChartPrize", QStringLiteral("&Nyeremények"));
    chartPage(ChartLevels, "ChartLevels", QStringLiteral("&Meddig jutott"));
    chartPage(ChartLifelines, "ChartLifelines", QStringLiteral("&Segítségek"));
    chartPage(ChartCategories, "ChartCategories", QStringLiteral("&Kategóriák"));
    ListGames = new QTableView(PageControl);
    ListGames->setObjectName(QStringLiteral("ListGames"));
    ListGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListGames->setSelectionMode(QAbstractItemView::SingleSelection);
    ListGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListGames->verticalHeader()->hide();
    ListGames->horizontalHeader()->setStretchLastSection(true);
    // Parented to the table view, so it is destroyed with it.
    m_model = new TGamesModel(ListGames);
    ListGames->setModel(m_model);
    PageControl->addTab(ListGames, QStringLiteral("&Játékok"));
    layout->addWidget(PageControl, 1);

    auto *buttons = new QHBoxLayout;
    btnExport = new QPushButton(QStringLiteral("&Exportálás CSV-be..."), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnClear = new QPushButton(StatisticsClearText, this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClose = new QPushButton(QStringLiteral("Bezárás"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    // Any change of player, by the user, rebuilds the whole dialog through Reload.
    connect(cbPlayer, &QComboBox::currentIndexChanged, this, [this] { cbPlayerChange(); });
    connect(btnExport, &QPushButton::clicked, this, &TfrmStatistics::btnExportClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmStatistics::btnClearClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListGames, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { ListGamesDoubleClick(index.row()); });

    // The design size at the board's scale, e.g. 760 x 560 at 1.5 gives 1140 x 840.
    resize(kDesignSize * scale);
    // The players must be listed before Reload, which reads the chosen player from the combo box.
    FillPlayers();
    Reload();
}

TfrmStatistics::~TfrmStatistics() = default;

void TfrmStatistics::FillPlayers()
{
    // Without blocking, clearing and refilling the list would emit currentIndexChanged and reload
    // several times; callers reload once afterwards.
    const QSignalBlocker block(cbPlayer);
    // Index 0 is the all-players entry, represented by an empty name.
    const QString current = cbPlayer->currentIndex() > 0 ? cbPlayer->currentText() : QString();
    cbPlayer->clear();
    cbPlayer->addItem(StatisticsAllPlayers);
    cbPlayer->addItems(m_history.Players());
    // A player no longer in the history gives -1 from findText, and the selection falls back to
    // index 0.
    const int index = current.isEmpty() ? 0 : cbPlayer->findText(current);
    cbPlayer->setCurrentIndex(std::max(index, 0));
}

void TfrmStatistics::Reload()
{
    // An empty name asks the history for the games of all players.
    const QString player = cbPlayer->currentIndex() > 0 ? cbPlayer->currentText() : QString();
    // Detached first so the model never refers to a list while it is being reassigned.
    m_model->SetGames(nullptr);
    m_games = m_history.Games(player);
    m_data = BuildStatisticsData(m_games);
    m_model->SetGames(&m_games);
    LabelTotals->setText(QStringLiteral("Játékok: %1    Legjobb nyeremény: %2    Átlagos nyeremény: %3")
                             .arg(QString::number(m_data.Games), moneyText(m_data.BestPrize),
                                  moneyText(qRound64(m_data.AveragePrize))));
    // Clearing needs an open history; both buttons stay disabled while the chosen player has no
    // games.
    btnClear->setEnabled(m_history.IsOpen() && m_data.Games > 0);
    btnExport->setEnabled(m_data.Games > 0);
    DrawCharts();
}

void TfrmStatistics::DrawCharts()
{
    // Every chart takes its colours from the game's colour scheme, converted to QColor.
    const QColor panel = ToQColor(m_colors.PanelColor);
    const QColor text = ToQColor(m_colors.TextColor);
    const QColor letter = ToQColor(m_colors.LetterColor);
    const QColor mark = ToQColor(m_colors.MarkPanelColor);
    const QColor good = ToQColor(m_colors.GoodPanelColor);
    const QFont labels = ScaledFont(ArialFont(11), m_scale);
    const QFont title = ScaledFont(ArialFont(14, true), m_scale);

    // A fresh chart per redraw; setChart releases the previous chart without deleting it, so it is
    // deleted here after the swap.
    const auto newChart = [&](QChartView *view, const QString &caption) {
        auto *chart = new QChart;
        chart->setTitle(caption);
        chart->setTitleFont(title);
        chart->setTitleBrush(text);
        chart->setBackgroundBrush(panel);
        chart->legend()->setLabelColor(text);
        chart->legend()->setFont(labels);
        QChart *old = view->chart();
        view->setChart(chart);
        delete old;
        return chart;
    };
    const auto styleAxis = [&](QAbstractAxis *axis) {
        axis->setLabelsFont(labels);
        axis->setLabelsColor(text);
        axis->setTitleBrush(letter);
        axis->setTitleFont(labels);
        axis->setLinePenColor(letter);
        // Grid lines are a darker shade of the axis line colour.
        axis->setGridLineColor(letter.darker(130));
    };
    // The axes styled alike, the horizontal one below the chart and the vertical one on its left.
    const auto attachAxes = [&](QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y) {
        styleAxis(x);
        styleAxis(y);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    // Bar sets share the border and label colours and differ only in fill.
    const auto barSet = [&](const QString &name, const QColor &color) {
        auto *set = new QBarSet(name);
        set->setColor(color);
        set->setBorderColor(letter);
        set->setLabelColor(text);
        return set;
    };

    // The prize of each game, in the order the games ended.
    {
        QChart *chart = newChart(ChartPrize, QStringLiteral("Nyeremény játékonként"));
        chart->legend()->hide();
        auto *series = new QLineSeries;
        series->setColor(mark.lighter(140));
        QList<QPointF> points;
        points.reserve(m_data.PrizeOverTime.size());
        for (const TPrizePoint &p : m_data.PrizeOverTime)
            points.append(QPointF(static_cast<qreal>(p.TimeMs), p.Prize));
        series->replace(points);
        chart->addSeries(series);
        auto *x = new QDateTimeAxis;
        x->setFormat(QStringLiteral("yyyy.MM.dd. HH:mm"));
        auto *y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%.0f"));
        y->setTitleText(QStringLiteral("Ft"));
        y->setMin(0);
        if (!points.isEmpty()) {
            // One millisecond is added at the end so a single game, whose first and last times are
            // equal, still gives a range of nonzero width.
            x->setRange(QDateTime::fromMSecsSinceEpoch(m_data.PrizeOverTime.first().TimeMs),
                        QDateTime::fromMSecsSinceEpoch(m_data.PrizeOverTime.last().TimeMs + 1));
            // At least 1, so a best prize of 0 does not give an empty y range.
            y->setMax(std::max<qreal>(m_data.BestPrize, 1));
        }
        attachAxes(chart, series, x, y);
        // Without a game the axes would only count 0, 0, 1, 1 from the start of 1970.
        x->setVisible(!points.isEmpty());
        y->setVisible(!points.isEmpty());
    }

    // How far the games went.
    {
        QChart *chart = newChart(ChartLevels, QStringLiteral("Elért szint"));
        chart->legend()->hide();
        QBarSet *set = barSet(QStringLiteral("Játékok"), mark);
        QStringList levels;
        int most = 0;
        // Levels 1 to 15 are charted by position in LevelsReached; element 0 is not shown.
        for (int level = 1; level <= 15; ++level) {
            const int count = m_data.LevelsReached[static_cast<size_t>(level)];
            *set << count;
            most = std::max(most, count);
            levels << QString::number(level);
        }
        auto *series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        auto *x = new QBarCategoryAxis;
        x->append(levels);
        QValueAxis *y = countAxis(most);
        y->setTitleText(QStringLiteral("Játékok"));
        attachAxes(chart, series, x, y);
    }

    // The lifelines, and how often the question they were used on was then answered right.
    {
        QChart *chart = newChart(ChartLifelines, QStringLiteral("Segítségek"));
        QBarSet *used = barSet(QStringLiteral("Felhasználva"), mark);
        QBarSet *saved = barSet(QStringLiteral("Utána helyes válasz"), good);
        int most = 0;
        // The values are matched by position to the three category labels set below, and the axis
        // is sized from the Used counts.
        for (const TLifelineUse &use : m_data.Lifelines) {
            *used << use.Used;
            *saved << use.Saved;
            most = std::max(most, use.Used);
        }
        auto *series = new QBarSeries;
        series->append(used);
        series->append(saved);
        chart->addSeries(series);
        auto *x = new QBarCategoryAxis;
        x->append({QStringLiteral("50:50"), QStringLiteral("Telefon"), QStringLiteral("Közönség")});
        QValueAxis *y = countAxis(most);
        attachAxes(chart, series, x, y);
    }

    // Right answers per category, the names down the side where long ones have room.
    {
        QChart *chart = newChart(ChartCategories, QStringLiteral("Helyes válaszok kategóriánként"));
        QBarSet *answers = barSet(QStringLiteral("Megválaszolt"), mark);
        QBarSet *right = barSet(QStringLiteral("Helyes"), good);
        QStringList names;
        int most = 0;
        for (const TCategoryTally &tally : m_data.Categories) {
            *answers << tally.Answers;
            *right << tally.Right;
            names << tally.Category;
            most = std::max(most, tally.Answers);
        }
        // Horizontal bars put the categories on the vertical axis, so here the count axis is
        // passed as x and the names axis as y.
        auto *series = new QHorizontalBarSeries;
        series->append(answers);
        series->append(right);
        chart->addSeries(series);
        auto *y = new QBarCategoryAxis;
        y->append(names);
        QValueAxis *x = countAxis(most);
        attachAxes(chart, series, x, y);
    }
}

void TfrmStatistics::cbPlayerChange()
{
    Reload();
}

void TfrmStatistics::btnExportClick()
{
    // The export dialog has no start folder of its own and suggests a default file name.
    const QString path =
        ChooseSaveFile(this, {kExportTitle, kExportFilters, QStringLiteral("csv"), {}, QStringLiteral("jatekok.csv")});
    if (!path.isEmpty())
        ExportTo(path);
}

// Exports m_games, i.e. only the games of the chosen player, in the order the history returned
// them.
bool TfrmStatistics::ExportTo(const QString &path)
{
    QByteArray bytes;
    // A false result means some text could not be encoded as Windows-1250, which gets its own
    // message.
    if (!HistoryCsvBytes(m_games, bytes)) {
        ShowError(kUnencodableText.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // An empty result from WriteFileAtomically means success; any other result reports a save
    // failure.
    if (!WriteFileAtomically(path, bytes).isEmpty()) {
        ShowError(SaveFailedMessage(path));
        return false;
    }
    return true;
}

void TfrmStatistics::btnClearClick()
{
    if (AskYesNo(StatisticsClearQuestion) != QMessageBox::Yes)
        return;
    // The error names the history's path and its last error text.
    if (!m_history.Clear())
        ShowError(QStringLiteral("%1\r\n\r\nA játékok története nem törölhető.\r\n%2")
                      .arg(QDir::toNativeSeparators(m_history.Path()), m_history.LastError()));
    // Refreshed even after a failed clear, so the dialog shows what the history now holds.
    FillPlayers();
    Reload();
}

void TfrmStatistics::ListGamesDoubleClick(int row)
{
    // GameAt returns null for a row outside the table, so a stray index does nothing.
    if (const TGameRecord *game = m_model->GameAt(row))
        ShowGameQuestions(*game, m_scale, this);
}

// A modal table with one row per recorded answer, in the stored order, and seven columns.
void ShowGameQuestions(const TGameRecord &game, qreal scale, QWidget *owner)
{
    QDialog dialog(WindowOwner(owner));
    dialog.setObjectName(QStringLiteral("frmGameQuestions"));
    dialog.setWindowTitle(QStringLiteral("%1 – %2").arg(game.Player, HistoryTimeText(game.End)));
    dialog.setFont(ScaledFont(ArialFont(12), scale));
    auto *layout = new QVBoxLayout(&dialog);
    auto *table = new QTableWidget(static_cast<int>(game.Answers.size()), 7, &dialog);
    table->setObjectName(QStringLiteral("ListQuestions"));
    table->setHorizontalHeaderLabels({QStringLiteral("Szint"), QStringLiteral("Kategória"), QStringLiteral("Fájl"),
                                      QStringLiteral("Válasz"), QStringLiteral("Helyes"), QStringLiteral("Idő"),
                                      QStringLiteral("Segítségek")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    for (int row = 0; row < game.Answers.size(); ++row) {
        const THistoryAnswer &a = game.Answers.at(row);
        // An answer of 0 shows a dash and leaves the right and time columns blank; times are shown
        // in seconds, e.g. 12500 ms as 12.5.
        const QStringList cells = {
            QString::number(a.Level),
            a.Category,
            QFileInfo(a.File).fileName(),
            a.Answer == 0 ? QStringLiteral("–") : HistoryAnswerText(a.Answer),
            a.Answer == 0 ? QString() : a.Right ? QStringLiteral("igen") : QStringLiteral("nem"),
            a.Answer == 0 ? QString() : HungarianSeconds(a.TimeMs / 1000.0),
            HistoryLifelinesText(a.Lifelines),
        };
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto *btnClose = new QPushButton(QStringLiteral("Bezárás"), &dialog);
    btnClose->setDefault(true);
    QObject::connect(btnClose, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    // The design size at the board's scale, as for the statistics window.
    dialog.resize(QSize(640, 360) * scale);
    dialog.exec();
}

void ShowStatistics(TGameHistory &history, const TGameColor &colors, qreal scale, QWidget *owner)
{
    // Runs modally on the stack; the window is destroyed when ShowStatistics returns.
    TfrmStatistics window(history, colors, scale, WindowOwner(owner));
    window.exec();
}
