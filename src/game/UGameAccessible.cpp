/*
 * Gives a screen reader its view of the game. gameFactory is installed once, beside the hexagonal
 * panels' factory, and hands out interfaces for marked menu labels, the money grid and pictures.
 * The ladder creates one row interface per prize when it is first asked for, and each row reads
 * its text and selection back through the ladder's interface. The free functions name the board's
 * controls and keep the descriptions of answers, the audience chart and dialogs current, setting
 * or announcing only text that differs. A label must be marked before its interface is first
 * created, because the factory reads the mark only at that moment.
 */
#include "UGameAccessible.h"

#include "UConsts.h"
#include "UImage.h"
#include "UMain.h"
#include "UMoneyGrid.h"
#include "UStrUtils.h"
#include "UVelmarPanelAccessible.h"

#include <QDialog>
#include <QLabel>

#include <algorithm>

namespace {

// One prize of the ladder. It is no widget of its own, so the ladder keeps it registered.
class TLadderRowAccessible : public QAccessibleInterface
{
public:
    // The row keeps only a guarded pointer to the grid and its row index, so it never outlives the
    // grid's data unnoticed.
    TLadderRowAccessible(TMoneyGrid *grid, int row)
        : m_grid(grid)
        , m_row(row)
    {}

    // Once the grid is destroyed, the QPointer turns null and the row reports itself invalid.
    bool isValid() const override { return !m_grid.isNull(); }
    // The row has no QObject behind it, which is why the ladder must register it and delete it
    // itself.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return ladder() ? ladder()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        const TLadderAccessible *l = ladder();
        // Only the Name is answered, and only while the ladder interface can be found; every other
        // text is empty.
        return t == QAccessible::Name && l ? l->rowText(m_row) : QString();
    }

    QRect rect() const override
    {
        if (!m_grid)
            return QRect();
        // Joining the first and last column cells gives a rectangle spanning the whole row, which
        // is then mapped to screen coordinates as accessibility rectangles require.
        const QRect row =
            m_grid->CellRect(0, m_row).united(m_grid->CellRect(m_grid->ColumnCount() - 1, m_row));
        return QRect(m_grid->mapToGlobal(row.topLeft()), row.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        const TLadderAccessible *l = ladder();
        // A row is selected only during a game (level above 0), and only when it is the row
        // LadderCurrentRow gives for that level.
        state.selected = l && l->level() > 0 && LadderCurrentRow(l->level()) == m_row;
        state.invisible = !m_grid || !m_grid->isVisible();
        return state;
    }

    int row() const { return m_row; }
    const TMoneyGrid *grid() const { return m_grid; }

private:
    TLadderAccessible *ladder() const
    {
        // This yields the interface that gameFactory made for the grid; the cast gives null if
        // that interface is of another type.
        return dynamic_cast<TLadderAccessible *>(QAccessible::queryAccessibleInterface(m_grid));
    }

    QPointer<TMoneyGrid> m_grid;
    int m_row;
};

// Marks the labels of the start screen's menu.
const char *const kMenuButtonProperty = "zorbelMenuButton";

// A label of the start screen's menu ("Új játék" … "Kilépés"): a button named by its text whose
// press does what a click on it does.
class TMenuLabelAccessible : public QAccessibleWidget
{
public:
    explicit TMenuLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? label()->text() : QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The callback checks again that the label is shown and enabled, because that may have
        // changed by the time it runs; the click goes to the main window's menu handler.
        PressAfterReturn(label(), [target = label()] {
            auto *main = qobject_cast<TfrmMain *>(target->window());
            if (main && target->isVisible() && target->isEnabled())
                main->LabelMenuClick(target);
        });
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

QAccessibleInterface *gameFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    // The menu label test comes first, so a marked QLabel becomes a button rather than a plain
    // label; objects of any other type get nullptr, leaving them to other factories.
    if (auto *label = qobject_cast<QLabel *>(object); label && label->property(kMenuButtonProperty).toBool())
        return new TMenuLabelAccessible(label);
    if (auto *grid = qobject_cast<TMoneyGrid *>(object))
        return new TLadderAccessible(grid);
    if (auto *image = qobject_cast<TImage *>(object))
        return new TImageAccessible(image);
    return nullptr;
}

} // namespace

void InstallGameAccessibility()
{
    // The static initializer runs the lambda only once, so repeated calls never install the
    // factories twice.
    static const bool installed = [] {
        QAccessible::installFactory(VelmarPanelAccessibleFactory);
        QAccessible::installFactory(gameFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void NameBoardControls(TfrmMain &main)
{
    main.MoneyGrid->setAccessibleName(kLadderName);
    main.ImageHelp5050->setAccessibleName(QStringLiteral("50:50"));
    main.ImageHelpPhone->setAccessibleName(QStringLiteral("Telefonos segítség"));
    main.ImageHelpPublic->setAccessibleName(QStringLiteral("Közönség"));
    main.ImageOutOfGame->setAccessibleName(QStringLiteral("Játék befejezése"));
    main.ImagePercent->setAccessibleName(kAudienceChartName);
}

void MarkAsMenuButton(QLabel *label)
{
    // Read by gameFactory when the label's interface is created.
    label->setProperty(kMenuButtonProperty, true);
}

void AnnounceChange(QWidget *control, QAccessible::Event event)
{
    QAccessibleEvent changed(control, event);
    QAccessible::updateAccessibility(&changed);
}

// A Good look always sets the correct-answer text. A Marked look sets the marked text unless the
// panel already reads as correct, so a later Marked look during the blink cannot undo the reveal.
// Any other look leaves the description unchanged.
void DescribeAnswerLook(QWidget *panel, TAnswerLook look)
{
    QString description = panel->accessibleDescription();
    if (look == TAnswerLook::Good)
        description = kAnswerCorrectText;
    else if (look == TAnswerLook::Marked && description != kAnswerCorrectText)
        description = kAnswerMarkedText;
    // Only a change is told: the blink must not make a screen reader repeat itself.
    if (description != panel->accessibleDescription())
        panel->setAccessibleDescription(description);
}

void ClearAnswerLook(QWidget *panel)
{
    // Setting the description only when it is not already empty avoids a change notice that says
    // nothing.
    if (!panel->accessibleDescription().isEmpty())
        panel->setAccessibleDescription(QString());
}

void DescribeAudienceChart(QWidget *chart, const TAudienceVotes &votes)
{
    QStringList parts;
    for (size_t i = 0; i < votes.size(); ++i)
        parts.append(QStringLiteral("%1: %2%").arg(QChar(u'A' + static_cast<char16_t>(i))).arg(votes[i]));
    chart->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void DescribeDialog(QDialog *dialog, const QString &speaker, const QWidget *nameStrip)
{
    // A dialog that moves on while it shows (the phone call changes speakers and texts) is read
    // again.
    if (speaker != dialog->accessibleName()) {
        dialog->setAccessibleName(speaker);
        // A hidden dialog has its name updated silently; only a visible one is announced.
        if (dialog->isVisible())
            AnnounceChange(dialog, QAccessible::NameChanged);
    }
    QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    labels.removeIf([&](const QLabel *label) {
        // The speaker's name strip is dropped because the dialog's name already says it, and
        // hidden or empty labels would add nothing to read.
        return label == nameStrip || label->isHidden() || label->text().isEmpty();
    });
    // Labels are sorted top to bottom, then left to right, within the dialog, so they are read in
    // the order they appear. The stable sort keeps the children's order for labels at the same
    // spot.
    std::stable_sort(labels.begin(), labels.end(), [dialog](const QLabel *a, const QLabel *b) {
        const QPoint pa = a->mapTo(dialog, QPoint());
        const QPoint pb = b->mapTo(dialog, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QStringList texts;
    for (const QLabel *label : labels)
        texts.append(label->text());
    const QString description = texts.join(QLatin1Char(' '));
    if (description == dialog->accessibleDescription())
        return;
    dialog->setAccessibleDescription(description);
    if (dialog->isVisible())
        AnnounceChange(dialog, QAccessible::DescriptionChanged);
}

// ---- the ladder ----------------------------------------------------------------------------

TLadderAccessible::TLadderAccessible(TMoneyGrid *grid)
    : QAccessibleWidget(grid, QAccessible::List)
{}

TLadderAccessible::~TLadderAccessible()
{
    // Each row interface was registered by child() and has no QObject to remove it, so the ladder
    // deletes every one here.
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

TMoneyGrid *TLadderAccessible::grid() const
{
    return static_cast<TMoneyGrid *>(widget());
}

int TLadderAccessible::level() const
{
    const auto *main = qobject_cast<const TfrmMain *>(grid()->window());
    // Without a TfrmMain window or a running session, the level counts as 0.
    return main && main->HasSession() ? main->Session().Level() : 0;
}

QString TLadderAccessible::rowText(int row) const
{
    // The first and third grid columns give the question number and the prize.
    return QStringLiteral("%1. kérdés: %2 Ft").arg(grid()->Cell(0, row), grid()->Cell(2, row));
}

QString TLadderAccessible::text(QAccessible::Text t) const
{
    const int now = level();
    if (t == QAccessible::Description && now >= 1) {
        // The level after the top prize is 16: everything is won.
        const qint32 won = LevelMoney[static_cast<size_t>(std::clamp(now - 1, 0, kLevelCount))];
        return QStringLiteral("Eddigi nyeremény: %1 Ft").arg(FormatMoney(won));
    }
    if (t == QAccessible::Value) {
        const int row = LadderCurrentRow(now);
        // Between games, or when no row matches the level, the value is empty.
        return now >= 1 && row >= 0 ? rowText(row) : QString();
    }
    return QAccessibleWidget::text(t);
}

int TLadderAccessible::childCount() const
{
    return grid()->RowCount();
}

QAccessibleInterface *TLadderAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A row interface is created and registered the first time it is asked for and cached by
    // index, so later calls return the same id and interface.
    auto id = m_rows.constFind(index);
    if (id == m_rows.constEnd())
        id = m_rows.insert(index,
                           QAccessible::registerAccessibleInterface(new TLadderRowAccessible(grid(), index)));
    return QAccessible::accessibleInterface(*id);
}

int TLadderAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const TLadderRowAccessible *>(child);
    return row && row->grid() == grid() ? row->row() : -1;
}

QAccessibleInterface *TLadderAccessible::childAt(int x, int y) const
{
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    // A point outside the grid, or a row height that is not positive, yields no row; the second
    // check also keeps the division below safe.
    if (!grid()->rect().contains(local) || grid()->RowHeight() <= 0)
        return nullptr;
    // Rows are taken as equal in height: with rows 20 pixels tall, a local y of 45 falls in row 2.
    return child(local.y() / grid()->RowHeight());
}

// ---- pictures ------------------------------------------------------------------------------

TImageAccessible::TImageAccessible(TImage *image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{}

TImage *TImageAccessible::image() const
{
    return static_cast<TImage *>(widget());
}

bool TImageAccessible::usable() const
{
    // This check ignores IsButton and visibility. It serves state(), which only asks it for button
    // pictures.
    return image()->isEnabled() && image()->cursor().shape() == Qt::PointingHandCursor;
}

bool TImageAccessible::usable(const TImage *image)
{
    // doAction's stricter test also requires a button that is visible.
    return image->IsButton() && image->isEnabled() && image->isVisible()
           && image->cursor().shape() == Qt::PointingHandCursor;
}

QAccessible::Role TImageAccessible::role() const
{
    return image()->IsButton() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State TImageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // A button is marked disabled while it cannot be used. A plain graphic is taken out of the
    // focus order.
    if (image()->IsButton())
        state.disabled = !usable();
    else
        state.focusable = false;
    return state;
}

QStringList TImageAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (image()->IsButton())
        names.prepend(pressAction());
    return names;
}

void TImageAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // The test is made both before the press is scheduled and again inside the callback, so a
        // lifeline used or hidden in between emits no click.
        if (usable(image())) {
            PressAfterReturn(image(), [target = image()] {
                if (usable(target))
                    emit target->clicked();
            });
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
