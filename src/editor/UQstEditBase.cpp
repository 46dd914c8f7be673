/*
 * Builds the shared question-editing dialog: a menu bar, a read-only category field, a question
 * field, a grid of four answer fields, the forbidden-character notice and OK/Cancel buttons. The
 * constructor connects every button and menu action to a slot, and the edit commands act on
 * whichever line edit of this window has the focus. GetQuestion reads the five fields into a TQst,
 * while SetQuestion strips the mark and fills them through FillFields. Subclasses override these
 * to handle the correct-answer mark. OK runs Validate and sets Accepted only when no problem is
 * found, and RunQstEditDialog reads that flag after exec returns.
 */
#include "UQstEditBase.h"

#include "UCharMap.h"
#include "UForbiddenChars.h"
#include "UMessages.h"
#include "UQstText.h"
#include "UView.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {
const QString kNotice = QStringLiteral("A kérdésben és a válaszokban nem\r\nszerepelhetnek a következő karakterek:");
constexpr int kClientWidth = 453;
constexpr int kClientHeight = 328;

QLineEdit *makeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // The file format has no length limit, and a longer stored text must not be cut on editing.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

// Adds the action to the end of the menu. A non-null icon name is looked up in the ":/editor/"
// resources, and the default empty key sequence leaves the action without a shortcut.
QAction *makeAction(QMenu *menu, const char *name, const QString &caption, const char *icon,
                    const QKeySequence &shortcut = QKeySequence())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(QIcon(QStringLiteral(":/editor/%1").arg(QLatin1String(icon))));
    action->setShortcut(shortcut);
    return action;
}
} // namespace

// Only a title bar, a system menu and a close button are requested, and the fixed-size hint goes
// with the setFixedSize call at the end.
TfrmQstEditBase::TfrmQstEditBase(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmQstEdit"));
    // The character map is a child of the dialog, so it is deleted with it.
    CharMap = new TfrmCharMap(this);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(10, 6, 10, 8);
    main->setSpacing(2);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // As the layout's menu bar it sits above the contents, outside the margins set just above.
    main->setMenuBar(MainMenu);
    QMenu *miQst = MainMenu->addMenu(QStringLiteral("&Kérdés"));
    miQst->setObjectName(QStringLiteral("miQst"));
    miQstNew = makeAction(miQst, "miQstNew", QStringLiteral("&Új kérdés"), "qstadd", QKeySequence(Qt::CTRL | Qt::Key_N));
    miQst->addSeparator();
    miQstExitOK = makeAction(miQst, "miQstExitOK", QStringLiteral("[&OK]"), "ok");
    miQstExitCancel = makeAction(miQst, "miQstExitCancel", QStringLiteral("[&Mégse]"), "cancel");
    QMenu *miEdit = MainMenu->addMenu(QStringLiteral("S&zerkesztés"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miEditCut = makeAction(miEdit, "miEditCut", QStringLiteral("&Kivágás"), "cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    miEdit->addSeparator();
    miEditCopy = makeAction(miEdit, "miEditCopy", QStringLiteral("&Másolás"), "copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    miEditCopyAsQst = makeAction(miEdit, "miEditCopyAsQst", QStringLiteral("M&ásolás kérdésként"), "copyasqst",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    miEdit->addSeparator();
    miEditPaste = makeAction(miEdit, "miEditPaste", QStringLiteral("&Beillesztés"), "paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    miEditPasteAsQst = makeAction(miEdit, "miEditPasteAsQst", QStringLiteral("B&eillesztés kérdésként"), "pasteasqst",
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    miEdit->addSeparator();
    miEditSelectAll = makeAction(miEdit, "miEditSelectAll", QStringLiteral("Mi&ndent kijelöl"), "selectall",
                                 QKeySequence(Qt::CTRL | Qt::Key_A));
    QMenu *miTools = MainMenu->addMenu(QStringLiteral("&Eszközök"));
    miTools->setObjectName(QStringLiteral("miTools"));
    miToolsView = makeAction(miTools, "miToolsView", QStringLiteral("&Előnézet..."), "qstview", QKeySequence(Qt::CTRL | Qt::Key_W));
    miToolsCharMap = makeAction(miTools, "miToolsCharMap", QStringLiteral("&Karaktertábla"), "charmap",
                                QKeySequence(Qt::CTRL | Qt::Key_Q));

    auto *ctgLabel = new QLabel(QStringLiteral("Kategória"), this);
    EditCtg = makeEdit(this, "EditCtg");
    EditCtg->setReadOnly(true);
    // The read-only category box takes the button colour as its background, so it does not look
    // editable.
    QPalette grey = EditCtg->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    EditCtg->setPalette(grey);
    auto *qstLabel = new QLabel(QStringLiteral("Kérdés szövege"), this);
    EditQst = makeEdit(this, "EditQst");
    main->addWidget(ctgLabel);
    main->addWidget(EditCtg);
    main->addSpacing(6);
    main->addWidget(qstLabel);
    main->addWidget(EditQst);
    main->addSpacing(6);

    AnswerGrid = new QGridLayout;
    AnswerGrid->setHorizontalSpacing(6);
    AnswerGrid->setVerticalSpacing(4);
    LabelAnswers = new QLabel(QStringLiteral("Válaszok"), this);
    LabelAnswers->setObjectName(QStringLiteral("LabelAnswers"));
    AnswerGrid->addWidget(LabelAnswers, 0, 0, 1, 2);
    Edit1 = makeEdit(this, "Edit1");
    Edit2 = makeEdit(this, "Edit2");
    Edit3 = makeEdit(this, "Edit3");
    Edit4 = makeEdit(this, "Edit4");
    // Row 0 holds the "Válaszok" label. Rows 1 to 4 get a number label in column 0 and, through
    // AnswerEdit, the matching edit box in column 1.
    for (int i = 1; i <= 4; ++i) {
        auto *number = new QLabel(QStringLiteral("%1.").arg(i), this);
        AnswerGrid->addWidget(number, i, 0);
        AnswerGrid->addWidget(AnswerEdit(i), i, 1);
    }
    // Only column 1 stretches, so the edit boxes take the spare width while the number column and
    // any subclass column 2 keep their natural width.
    AnswerGrid->setColumnStretch(1, 1);
    main->addLayout(AnswerGrid);
    main->addStretch(1);

    main->addWidget(ForbiddenCharsNotice(kNotice, this));
    main->addSpacing(4);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto *btnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setMinimumWidth(75);
    btnCancel->setMinimumWidth(75);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    main->addLayout(bottom);

    // The read-only category box is left unwatched; only the five editable texts are filtered.
    auto *keys = new TForbiddenKeyFilter(this);
    for (QLineEdit *edit : {EditQst, Edit1, Edit2, Edit3, Edit4})
        keys->Watch(edit);

    connect(btnOK, &QPushButton::clicked, this, &TfrmQstEditBase::btnOKClick);
    // Cancel rejects without touching Accepted, which therefore stays false.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(miQstNew, &QAction::triggered, this, &TfrmQstEditBase::miQstNewClick);
    // The menu's OK goes through the same validation as the button.
    connect(miQstExitOK, &QAction::triggered, this, &TfrmQstEditBase::btnOKClick);
    connect(miQstExitCancel, &QAction::triggered, this, &QDialog::reject);
    // Each edit command does nothing when no line edit of this window has the focus.
    connect(miEditCut, &QAction::triggered, this, [this] { if (QLineEdit *e = ActiveEdit()) e->cut(); });
    connect(miEditCopy, &QAction::triggered, this, [this] { if (QLineEdit *e = ActiveEdit()) e->copy(); });
    connect(miEditPaste, &QAction::triggered, this, [this] { if (QLineEdit *e = ActiveEdit()) e->paste(); });
    connect(miEditSelectAll, &QAction::triggered, this, [this] { if (QLineEdit *e = ActiveEdit()) e->selectAll(); });
    // Both clipboard commands are pure virtual and run the subclass's version.
    connect(miEditCopyAsQst, &QAction::triggered, this, [this] { CopyAsQuestion(); });
    connect(miEditPasteAsQst, &QAction::triggered, this, [this] { PasteAsQuestion(); });
    connect(miToolsView, &QAction::triggered, this, &TfrmQstEditBase::miToolsViewClick);
    connect(miToolsCharMap, &QAction::triggered, this, &TfrmQstEditBase::miToolsCharMapClick);

    // The whole window is fixed: the client size plus the menu bar's height, so a 22-pixel menu
    // gives 453 × 350.
    setFixedSize(kClientWidth, kClientHeight + MainMenu->sizeHint().height());
    EditQst->setFocus();
}

TfrmQstEditBase::~TfrmQstEditBase() = default;

// Any number other than 1, 2 or 3, including 0 or 5, returns Edit4.
QLineEdit *TfrmQstEditBase::AnswerEdit(int number) const
{
    switch (number) {
    case 1: return Edit1;
    case 2: return Edit2;
    case 3: return Edit3;
    default: return Edit4;
    }
}

// A line edit whose top-level window is not this dialog is not returned, so the commands never act
// on an edit in another window.
QLineEdit *TfrmQstEditBase::ActiveEdit() const
{
    auto *edit = qobject_cast<QLineEdit *>(focusWidget());
    return edit && edit->window() == this ? edit : nullptr;
}

// The qualified call checks the plain field texts, never a subclass's marked copy. The result is
// true when a problem was found, judged by the message being non-empty.
bool TfrmQstEditBase::Validate(QString &message)
{
    message = ValidationMessage(QstTextProblems(TfrmQstEditBase::GetQuestion()));
    return !message.isEmpty();
}

// Only the question and the four answers are read; the category is not part of the result.
TQst TfrmQstEditBase::GetQuestion()
{
    TQst qst;
    qst.Question = EditQst->text();
    for (int i = 1; i <= 4; ++i)
        qst.answer(i) = AnswerEdit(i)->text();
    return qst;
}

void TfrmQstEditBase::SetQuestion(const TQst &qst)
{
    // CopyQstUnmarked removes the mark before the texts are filled, so subclasses that show a mark
    // must set it on their own, as the quiz dialog does with its radio buttons.
    FillFields(CopyQstUnmarked(qst));
}

void TfrmQstEditBase::FillFields(const TQst &fields)
{
    EditQst->setText(fields.Question);
    // Cursor at 0 so a text longer than the box shows its start.
    EditQst->setCursorPosition(0);
    for (int i = 1; i <= 4; ++i) {
        AnswerEdit(i)->setText(fields.answer(i));
        AnswerEdit(i)->setCursorPosition(0);
    }
}

void TfrmQstEditBase::SetCategory(const QString &name)
{
    // CategoryName keeps the name for callers; EditCtg only displays it.
    CategoryName = name;
    EditCtg->setText(name);
    EditCtg->setCursorPosition(0);
}

// If a problem is found, the error is shown and the dialog stays open for correction. Otherwise
// Accepted is set before accept(), because RunQstEditDialog reads the flag rather than exec's
// result.
void TfrmQstEditBase::btnOKClick()
{
    QString message;
    if (Validate(message)) {
        ShowErrorMsg(message);
        Accepted = false;
        return;
    }
    Accepted = true;
    accept();
}

// Clears the question and answers but not the category. The method is virtual so the quiz dialog
// can clear its mark first.
void TfrmQstEditBase::miQstNewClick()
{
    for (QLineEdit *edit : {EditQst, Edit1, Edit2, Edit3, Edit4})
        edit->clear();
    EditQst->setFocus();
}

void TfrmQstEditBase::miToolsViewClick()
{
    // The preview shows the texts as they stand, without singling out the correct answer.
    ShowPreview(TfrmQstEditBase::GetQuestion());
}

void TfrmQstEditBase::miToolsCharMapClick()
{
    CharMap->ShowMap();
}
