/*
 * Builds the question preview as a dialog of fixed size: a menu bar with two exclusive resolution
 * items sits above a navy board. The board holds the question panel, four lettered answer panels
 * and an OK button, all placed by absolute coordinates. The constructor creates every control once
 * and ends with the large layout, and each menu item then reapplies geometry and fonts to the same
 * controls. ShowPreview fills the texts from an unmarked copy of the question, centres the dialog
 * on the outermost window and runs it modally.
 */
#include "UView.h"

#include "VelmarPanel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The game's colours: a dark navy board, light steel blue borders, orange answer letters.
const QColor kBoardColor(40, 45, 70);
const QColor kBorderColor(149, 184, 227);
const QColor kLetterColor(255, 150, 64);
constexpr int kBoardWidth = 728;
constexpr int kBoardHeight = 268;
// 16 and 14 points at the 96 dots per inch the window is designed for.
constexpr int kLargeFont = 21;
constexpr int kSmallFont = 19;

// The families are listed in order, so the first one installed is used. A pixel size keeps the
// text in step with the board's geometry, which is also given in pixels.
QFont serifFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Texts from question files are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    // The colour goes into the palette's WindowText role, the one a QLabel draws its text with.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}

// Every panel starts with the large layout's values, 25 and a 6-pixel border, on black;
// ApplyLayout800 later changes the 25 to 22.
TVelmarPanel *makePanel(QWidget *parent, const QString &name)
{
    auto *panel = new TVelmarPanel(parent);
    panel->setObjectName(name);
    panel->SetC(25);
    panel->SetBorderColor(kBorderColor);
    panel->SetBorderWidth(6);
    panel->SetColor(Qt::black);
    return panel;
}
} // namespace

TfrmView::TfrmView(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmView"));
    setWindowTitle(QStringLiteral("Előnézet"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With a fixed size constraint the dialog is exactly the 728 x 268 board plus the menu bar,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // setMenuBar puts the bar above the layout's items instead of making it one of them.
    layout->setMenuBar(MainMenu1);
    QMenu *miResolution = MainMenu1->addMenu(QStringLiteral("Felbontás"));
    miResolution->setObjectName(QStringLiteral("miResolution"));
    auto *resolutions = new QActionGroup(this);
    resolutions->setExclusive(true);
    mi1024x768 = miResolution->addAction(QStringLiteral("1024 x 768 vagy magasabb"));
    mi1024x768->setObjectName(QStringLiteral("mi1024x768"));
    mi800x600 = miResolution->addAction(QStringLiteral("800 x 600"));
    mi800x600->setObjectName(QStringLiteral("mi800x600"));
    for (QAction *a : {mi1024x768, mi800x600}) {
        a->setCheckable(true);
        resolutions->addAction(a);
    }
    // In an exclusive group, checking one item unchecks the other; the large item starts checked
    // to match the ApplyLayout1024 call at the end of the constructor.
    mi1024x768->setChecked(true);
    connect(mi1024x768, &QAction::triggered, this, &TfrmView::mi1024x768Click);
    connect(mi800x600, &QAction::triggered, this, &TfrmView::mi800x600Click);

    Board = new QWidget(this);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setFixedSize(kBoardWidth, kBoardHeight);
    QPalette navy = Board->palette();
    navy.setColor(QPalette::Window, kBoardColor);
    Board->setPalette(navy);
    // Without autoFillBackground the palette's Window colour would not be painted behind the child
    // panels.
    Board->setAutoFillBackground(true);
    layout->addWidget(Board);

    PanelQst = makePanel(Board, QStringLiteral("PanelQst"));
    LabelQst = makeLabel(PanelQst, QStringLiteral("LabelQst"), Qt::white);
    LabelQst->setAlignment(Qt::AlignCenter);
    LabelQst->setWordWrap(true);

    static const char *const letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const QString letter = QLatin1String(letters[i]);
        TVelmarPanel *panel = makePanel(Board, QStringLiteral("Panel") + letter);
        // The panel's tag and both labels' Tag property carry the answer's number, 1 to 4, so A is
        // 1 and D is 4.
        panel->SetTag(i + 1);
        panel->setCursor(Qt::PointingHandCursor);
        QLabel *letterLabel = makeLabel(panel, QStringLiteral("Label%1").arg(i + 1), kLetterColor);
        letterLabel->setText(letter + QLatin1Char(':'));
        letterLabel->setProperty("Tag", i + 1);
        // Not wrapped: a long answer is cut at the label's right edge, as on the board.
        QLabel *answerLabel = makeLabel(panel, QStringLiteral("Label") + letter, Qt::white);
        answerLabel->setProperty("Tag", i + 1);
        AnswerPanels[static_cast<size_t>(i)] = panel;
        LetterLabels[static_cast<size_t>(i)] = letterLabel;
        AnswerLabels[static_cast<size_t>(i)] = answerLabel;
    }

    btnOK = new QPushButton(QIcon(QStringLiteral(":/editor/ok")), QStringLiteral("OK"), Board);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // At x 327 the 75-pixel button is centred on the 728-pixel board, since (728 − 75) / 2 =
    // 326.5.
    btnOK->setGeometry(327, 230, 75, 25);
    // As the default button, it takes Enter and closes the dialog.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // ApplyLayout800 keeps positions that only this call sets, so it must run before any switch to
    // the small layout.
    ApplyLayout1024();
}

void TfrmView::SetQuestion(const TQst &qst)
{
    LabelQst->setText(qst.Question);
    for (int i = 0; i < 4; ++i)
        AnswerLabels[static_cast<size_t>(i)]->setText(qst.answer(i + 1));
}

void TfrmView::ApplyLayout1024()
{
    const QFont font = serifFont(kLargeFont, true);
    PanelQst->setGeometry(16, 16, 697, 80);
    PanelQst->SetBorderWidth(6);
    LabelQst->setGeometry(32, 12, 633, 57);
    LabelQst->setFont(font);
    // A and B form the top row at y 107, and C and D the row at y 163. The columns are 360 pixels
    // apart, which leaves a 23-pixel gap between panels 337 pixels wide.
    static constexpr QPoint kPanelPos[] = {{16, 107}, {376, 107}, {16, 163}, {376, 163}};
    for (size_t i = 0; i < 4; ++i) {
        AnswerPanels[i]->setGeometry(QRect(kPanelPos[i], QSize(337, 50)));
        AnswerPanels[i]->SetC(25);
        AnswerPanels[i]->SetBorderWidth(6);
        LetterLabels[i]->setGeometry(22, 12, 22, 24);
        LetterLabels[i]->setFont(font);
        AnswerLabels[i]->setGeometry(48, 12, 265, 25);
        AnswerLabels[i]->setFont(font);
    }
}

void TfrmView::ApplyLayout800()
{
    // Where the small layout leaves a value alone, the control keeps what it had.
    const QFont font = serifFont(kSmallFont, false);
    PanelQst->resize(603, 73);
    PanelQst->SetBorderWidth(6);
    LabelQst->setGeometry(32, 14, 540, 49);
    LabelQst->setFont(font);
    for (size_t i = 0; i < 4; ++i) {
        TVelmarPanel *panel = AnswerPanels[i];
        // B and D move to x 322, while A and C keep x 16 from the large layout, and both rows keep
        // their y. Each row therefore spans 16 to 617 (322 + 295), with an 11-pixel gap between
        // its two panels.
        const int left = i % 2 == 1 ? 322 : panel->x();
        panel->setGeometry(left, panel->y(), 295, 44);
        panel->SetC(22);
        panel->SetBorderWidth(6);
        LetterLabels[i]->move(LetterLabels[i]->x(), 11);
        LetterLabels[i]->setFont(font);
        AnswerLabels[i]->setGeometry(AnswerLabels[i]->x(), 11, 217, 25);
        AnswerLabels[i]->setFont(font);
    }
}

void TfrmView::mi1024x768Click()
{
    // Every value is set outright here, so switching back from the small layout restores the whole
    // large layout.
    ApplyLayout1024();
    // Checking the item keeps the menu in step even when the method is called directly rather than
    // from the menu.
    mi1024x768->setChecked(true);
}

void TfrmView::mi800x600Click()
{
    ApplyLayout800();
    mi800x600->setChecked(true);
}

void ShowPreview(const TQst &qst)
{
    // Over whatever window asked for it (the frame or an edit dialog), centred on the main window.
    QWidget *owner = QApplication::activeModalWidget();
    // With no modal widget, the active window becomes the owner; if neither exists, the dialog has
    // no owner and is not centred.
    if (!owner)
        owner = QApplication::activeWindow();
    TfrmView view(owner);
    view.SetQuestion(CopyQstUnmarked(qst));
    QWidget *main = owner ? owner->window() : nullptr;
    // The loop climbs from window to parent window until it reaches the top-level one.
    while (main && main->parentWidget())
        main = main->parentWidget()->window();
    if (main) {
        // adjustSize applies the fixed size first, so frameGeometry gives the real dimensions for
        // centring.
        view.adjustSize();
        view.move(main->frameGeometry().center() - QPoint(view.frameGeometry().width() / 2,
                                                          view.frameGeometry().height() / 2));
    }
    // exec blocks until the dialog closes; the dialog lives on the stack and is destroyed on
    // return.
    view.exec();
}
