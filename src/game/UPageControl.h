#pragma once
// Tab pages whose tabs wrap onto several rows when one row cannot hold them, as the settings
// dialog's nine pages need. Each row is stretched over the whole width, and the row of the chosen
// tab moves next to the page. Alt and the underlined letter of a caption choose its page; Ctrl+Tab
// and Ctrl+Shift+Tab step through the pages.

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QStackedWidget;

class TPageControl : public QWidget
{
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent = nullptr);

    // `text` may carry an "&" before its accelerator letter.
    int addTab(QWidget *page, const QIcon &icon, const QString &text);

    int count() const { return static_cast<int>(m_tabs.size()); }
    int currentIndex() const { return m_current; }
    QWidget *currentWidget() const;
    QWidget *widget(int index) const;
    int indexOf(const QWidget *page) const;
    QString tabText(int index) const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *page);

    // Where the tabs stand now: their rectangles and the number of rows.
    QRect tabRect(int index) const;
    int rowCount() const { return m_rowCount; }
    // The rectangle the pages fill.
    QRect pageRect() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct TTab {
        QWidget *Page = nullptr;
        QIcon Icon;
        QString Text;
        QRect Rect;
        int Row = 0;
    };

    QSize tabSizeHint(int index) const;
    void relayout();

    QList<TTab> m_tabs;
    QStackedWidget *m_stack = nullptr;
    int m_current = -1;
    int m_rowCount = 0;
    int m_rowHeight = 0;
};
