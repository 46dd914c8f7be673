/*
 * Builds the About dialog at fixed pixel coordinates: a black top band with a picture, then a tab
 * widget with white pages for the program's details, the licence and, when the parameters ask for
 * it, a tab of credits. Every link label comes from makeLink, which records it in Links and
 * installs the dialog as its event filter. The filter underlines a link while the pointer is over
 * it, and a left-button release inside the label opens its target through LabelClick. ShowAbout
 * picks an owner and runs the dialog modally.
 */
#include "UAbout.h"

#include "UMaker.h"
#include "UMiscUtils.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {
const QString kVerdana = QStringLiteral("Verdana");
const QString kArial = QStringLiteral("Arial");
// The second address of the maker's pages: the program's own page under the home page.
const QString kHomePage2 = kHomePage + QStringLiteral("zorbel/");
const QString kFreeware = QStringLiteral("Szabad szoftver (GNU GPL 3 vagy későbbi)");
const QString kLicenceTitle = QStringLiteral("Felhasználási feltételek");
const QString kLicence = QStringLiteral(
    "Szabad szoftver: a GNU General Public License\n"
    "3. vagy későbbi változata szerint terjeszthető\n"
    "és módosítható. A programra NINCS GARANCIA.\n"
    "Lásd: https://www.gnu.org/licenses/gpl-3.0.html");

// Sized in pixels rather than points, to match the pixel coordinates every label is placed at.
QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Callers give only the position; adjustSize then fits the label to its text, so later code can
// read its real width.
QLabel *place(QLabel *label, int x, int y)
{
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel *textLabel(QWidget *page, const QString &text, const QFont &font, int x, int y)
{
    // Texts may carry "\r\n" line breaks; they become "\n", and plain-text format keeps any
    // markup-like characters from being read as rich text.
    auto *label = new QLabel(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), page);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return place(label, x, y);
}

QLabel *picture(QWidget *page, const char *name, const QString &path, int x, int y, int w, int h)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    // The pixmap is not scaled to the given box unless the caller asks; a missing resource leaves
    // the label empty.
    label->setPixmap(QPixmap(path));
    label->setGeometry(x, y, w, h);
    return label;
}

QWidget *whitePage(QTabWidget *tabs, const char *name, const QString &caption)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    // Without auto-fill the white Window colour set below would not be painted behind the page.
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    page->setPalette(p);
    tabs->addTab(page, caption);
    return page;
}

QFrame *rule(QWidget *page, int x, int y, int w)
{
    auto *line = new QFrame(page);
    // A one-pixel-high frame with no frame style: the grey fill alone draws the line.
    line->setGeometry(x, y, w, 1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    line->setPalette(p);
    return line;
}
} // namespace

const QColor &TfrmAbout::LinkColor()
{
    // Made once on first use and shared by every link and by the hover handling.
    static const QColor color(0, 87, 174);
    return color;
}

TfrmAbout::TfrmAbout(const TAboutParams &params, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Névjegy"));
    // Every child below is placed at absolute coordinates within this 450 by 341 size.
    setFixedSize(450, 341);

    auto *panelTop = new QWidget(this);
    panelTop->setObjectName(QStringLiteral("PanelTop"));
    panelTop->setGeometry(0, 0, 450, 57);
    panelTop->setAutoFillBackground(true);
    QPalette black = panelTop->palette();
    black.setColor(QPalette::Window, Qt::black);
    panelTop->setPalette(black);
    // Placed so its right edge ends at 186 + 256 = 442, eight pixels in from the window's right
    // edge.
    picture(panelTop, "ImageTop", QStringLiteral(":/common/about_band"), 186, 4, 256, 52);
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(0, 57, 450, 2);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(8, 68, 433, 233);
    PageControl->setUsesScrollButtons(false);

    // "Névjegy": the program, its version and the maker's addresses.
    QWidget *about = whitePage(PageControl, "TabSheet1", QStringLiteral("&Névjegy"));
    const QFont text = pixelFont(kVerdana, 11);
    QLabel *icon = picture(about, "ImageIcon", params.iconPath, 16, 18, 32, 32);
    // The icon is stretched to the 32 by 32 box whatever size the file has.
    icon->setScaledContents(true);
    LabelTitle = textLabel(about, params.title, pixelFont(kArial, 21), 64, 22);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    rule(about, 64, 50, 500);
    textLabel(about, QStringLiteral("verzió ") + kProgramVersion, pixelFont(kVerdana, 11, true), 64, 54)
        ->setObjectName(QStringLiteral("LabelVersion"));
    textLabel(about, kMakerLine, text, 64, 77)->setObjectName(QStringLiteral("LabelCopyright"));
    textLabel(about, kFreeware, text, 64, 105)->setObjectName(QStringLiteral("LabelFreeware"));
    picture(about, "ImageHomepage", QStringLiteral(":/common/link_home"), 64, 132, 16, 16);
    // The home-page links show their own address; the e-mail link shows the address but opens a
    // "mailto:" target.
    LabelHomepage1 = makeLink(about, QStringLiteral("LabelHomepage1"), kHomePage, kHomePage, 88, 133);
    LabelHomepage2 = makeLink(about, QStringLiteral("LabelHomepage2"), kHomePage2, kHomePage2, 88, 150);
    picture(about, "ImageEmail", QStringLiteral(":/common/link_email"), 64, 170, 16, 16);
    LabelEmail1 = makeLink(about, QStringLiteral("LabelEmail1"), kEmailAddress,
                           QStringLiteral("mailto:") + kEmailAddress, 88, 170);

    // "Licenc": the free-software notice.
    QWidget *licence = whitePage(PageControl, "TabSheet4", QStringLiteral("&Licenc"));
    textLabel(licence, kLicenceTitle, pixelFont(kArial, 19), 40, 30)
        ->setObjectName(QStringLiteral("LabelLicenceTitle"));
    rule(licence, 42, 56, 150);
    textLabel(licence, kLicence, pixelFont(kVerdana, 13), 42, 62)->setObjectName(QStringLiteral("LabelLicence"));

    // The game's third tab: the libraries it plays its sounds with, one block each.
    if (params.extraTab) {
        QWidget *credits = whitePage(PageControl, "TabSheet3", params.extraTab->caption);
        int y = params.extraTab->credits.size() > 1 ? 14 : 30;
        const int step = params.extraTab->credits.size() > 1 ? 94 : 0;
        int n = 0;
        for (const TAboutCredit &credit : params.extraTab->credits) {
            ++n;
            textLabel(credits, credit.heading, pixelFont(kVerdana, 11, true), 41, y)
                ->setObjectName(QStringLiteral("LabelCredit%1").arg(n));
            textLabel(credits, credit.notice, text, 41, y + 36)
                ->setObjectName(QStringLiteral("LabelCreditNotice%1").arg(n));
            textLabel(credits, QStringLiteral("See"), text, 41, y + 58);
            QLabel *link = makeLink(credits, QStringLiteral("LabelCreditHomepage%1").arg(n), credit.url,
                                    credit.url, 68, y + 58);
            // The closing text starts 4 pixels after the link, but never left of x 220: a link at
            // 68 that is 120 wide ends at 188, giving 192, so 220 is used; one that is 200 wide
            // gives 272.
            textLabel(credits, QStringLiteral("for more information."), text,
                      std::max(220, link->x() + link->width() + 4), y + 58);
            y += step;
        }
    }

    auto *btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(188, 309, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // The first tab is always shown on opening, and OK has the focus, so Enter closes the window.
    PageControl->setCurrentIndex(0);
    btnOK->setFocus();
}

QLabel *TfrmAbout::makeLink(QWidget *page, const QString &name, const QString &caption,
                            const QString &target, int x, int y)
{
    auto *label = new QLabel(caption, page);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont(kVerdana, 11, true));
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty("target", target);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, LinkColor());
    label->setPalette(p);
    label->installEventFilter(this);
    Links << label;
    return place(label, x, y);
}

void TfrmAbout::LabelClick(QLabel *label)
{
    // The method is public, so a label that makeLink did not create opens nothing.
    if (!Links.contains(label))
        return;
    ShellOpen(label->property("target").toString());
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The cast gives null for anything that is not a label, and such objects are passed straight
    // on.
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && Links.contains(label)) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave: {
            // Only the underline changes; the colour stays the link colour.
            QFont f = label->font();
            f.setUnderline(event->type() == QEvent::Enter);
            label->setFont(f);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, LinkColor());
            label->setPalette(p);
            break;
        }
        case QEvent::MouseButtonRelease:
            // The release must fall inside the label, so pressing a link and dragging off before
            // letting go opens nothing.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                LabelClick(label);
            break;
        default:
            break;
        }
    }
    // The base result is returned for every event, so the filter never consumes one and the label
    // still handles it.
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    // Esc closes with OK as Enter does: the window asks nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ShowAbout(const TAboutParams &params, QWidget *owner)
{
    // An open modal dialog is preferred as owner so the window stays above it; with neither a
    // modal dialog nor an active window the owner stays null.
    if (!owner)
        owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // Built on the stack: exec blocks until the window closes, and it is destroyed on return.
    TfrmAbout window(params, owner);
    return window.exec() == QDialog::Accepted;
}
