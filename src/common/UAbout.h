#pragma once
// The About window of both programs: one design, with the program's title and icon and, in the
// game, a third tab crediting the libraries it plays its sounds with.

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QTabWidget;

// One credited library on the third tab.
struct TAboutCredit {
    QString heading; // bold, up to two lines ("\r\n" between them): name and version
    QString notice;  // the library's own notice line
    QString url;     // its home page, shown as a link with "See" before and "for more information." after
};

struct TAboutExtraTab {
    QString caption; // the tab's caption, with its "&" accelerator
    QList<TAboutCredit> credits;
};

struct TAboutParams {
    QString title;    // "ZORBEL Editor" or "ZORBEL"
    QString iconPath; // the program's 32 x 32 icon
    std::optional<TAboutExtraTab> extraTab;
};

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(const TAboutParams &params, QWidget *parent = nullptr);

    QTabWidget *PageControl;
    QLabel *LabelTitle;
    QLabel *LabelHomepage1;
    QLabel *LabelHomepage2;
    QLabel *LabelEmail1;
    QList<QLabel *> Links; // every link label, in tab order

    // What a click on a link opens: the label's target through the desktop.
    void LabelClick(QLabel *label);

    static const QColor &LinkColor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *makeLink(QWidget *page, const QString &name, const QString &caption, const QString &target,
                     int x, int y);
};

// Shows the window modally over `owner` (by default the active window); true when it was closed
// with OK.
bool ShowAbout(const TAboutParams &params, QWidget *owner = nullptr);
