#pragma once
// What a screen reader learns of a hexagonal panel. The panel draws no text of its own: its
// labels carry the question or the letter and the answer. A screen reader gets the panel as one
// control named by those labels in reading order ("A: Budapest"), not as a frame of loose labels.
// A panel that takes clicks (it shows the hand cursor, as the answer panels do) is a button that
// can be pressed; the question panel is static text.

#include <QAccessibleWidget>

#include <functional>

class TVelmarPanel;

class TVelmarPanelAccessible : public QAccessibleWidget
{
public:
    explicit TVelmarPanelAccessible(TVelmarPanel *panel);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // The labels are read as the panel's name, so the panel has no children of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TVelmarPanel *panel() const;
    bool takesClicks() const;
    static bool pressable(const TVelmarPanel *panel);
};

// Runs `press` once the screen reader's request has returned, from the event loop, while
// `widget` still exists. A press often opens a modal dialog, whose event loop would otherwise run
// inside the request and keep the screen reader waiting until the player closed it. `press`
// checks again that the control can still be pressed.
void PressAfterReturn(QWidget *widget, std::function<void()> press);

// The interface for TVelmarPanel widgets, for QAccessible::installFactory; null for others.
QAccessibleInterface *VelmarPanelAccessibleFactory(const QString &className, QObject *object);
