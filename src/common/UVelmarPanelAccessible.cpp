/*
 * A Qt accessibility interface that presents a TVelmarPanel to screen readers. The factory builds
 * one for each panel. Role, focusability and the press action all follow the panel's cursor shape
 * at the moment of asking. A press is queued through PressAfterReturn and checked again when it
 * runs.
 */
#include "UVelmarPanelAccessible.h"

#include "VelmarPanel.h"

#include <QLabel>

#include <algorithm>

TVelmarPanelAccessible::TVelmarPanelAccessible(TVelmarPanel *panel)
    : QAccessibleWidget(panel, QAccessible::StaticText)
{}

TVelmarPanel *TVelmarPanelAccessible::panel() const
{
    return static_cast<TVelmarPanel *>(widget());
}

bool TVelmarPanelAccessible::takesClicks() const
{
    // The hand cursor is the only sign read of whether the panel takes clicks.
    return panel()->cursor().shape() == Qt::PointingHandCursor;
}

bool TVelmarPanelAccessible::pressable(const TVelmarPanel *panel)
{
    // Also requires the panel to be enabled and visible. It is checked both before queueing and
    // inside the queued call, because the panel may change in between.
    return panel->cursor().shape() == Qt::PointingHandCursor && panel->isEnabled() && panel->isVisible();
}

void PressAfterReturn(QWidget *widget, std::function<void()> press)
{
    // With the widget as context, the queued call is dropped if the widget is destroyed before the
    // event loop reaches it.
    QMetaObject::invokeMethod(widget, std::move(press), Qt::QueuedConnection);
}

QString TVelmarPanelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    // An accessible name set on the panel wins over its labels.
    if (!panel()->accessibleName().isEmpty())
        return panel()->accessibleName();
    // Labels that 50:50 took away are hidden; they are no longer part of what the panel says.
    QList<QLabel *> labels = panel()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    labels.removeIf([](const QLabel *label) { return label->isHidden() || label->text().isEmpty(); });
    // Top to bottom, then left to right. The stable sort keeps the children's order for labels at
    // the same place.
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList texts;
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts.join(QLatin1Char(' '));
}

QAccessible::Role TVelmarPanelAccessible::role() const
{
    return takesClicks() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State TVelmarPanelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Only a panel that takes clicks stays focusable.
    if (!takesClicks())
        state.focusable = false;
    return state;
}

QStringList TVelmarPanelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, so it is the panel's first action.
    if (takesClicks())
        names.prepend(pressAction());
    return names;
}

void TVelmarPanelAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        if (pressable(panel())) {
            PressAfterReturn(panel(), [target = panel()] {
                if (pressable(target))
                    emit target->clicked();
            });
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface *VelmarPanelAccessibleFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    // The cast gives null for any other object, and so does the factory.
    if (auto *panel = qobject_cast<TVelmarPanel *>(object))
        return new TVelmarPanelAccessible(panel);
    return nullptr;
}
