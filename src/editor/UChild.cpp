/*
 * The document window of the question editor: categories on the left, the selected category's
 * questions on the right, the current question and its four answers below, and counts in a status
 * bar. TfrmChild owns a TQstDocument. Commands change only the document, and its signals come back
 * to slots that update the lists, so the display follows every change from one place. The two list
 * subclasses turn mouse drags into TDragPayload mime data, and the receiving window carries out
 * the drop once the drag is over. A file watcher and writeFile keep the document from silently
 * diverging from, or overwriting, the file on disk.
 */
#include "UChild.h"

#include "UAtomicFile.h"
#include "UCtgAdd.h"
#include "UCtgRename.h"
#include "UDocNames.h"
#include "UImport.h"
#include "UMain.h"
#include "UMessages.h"
#include "UQstEditNormal.h"
#include "UQstEditSort.h"
#include "UQstFileLook.h"
#include "UQstText.h"
#include "UStrUtils.h"
#include "UView.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDataStream>
#include <QDrag>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {
// A private mime format: drops without it are refused, so only drags started by these lists are
// taken.
const QString kDragMime = QStringLiteral("application/x-zorbel-editor-drag");
// The starting width of the category panel; the question panel gets the rest of the 731 pixel
// window width set in the constructor.
constexpr int kLeftPanelWidth = 220;
constexpr int kBottomPanelHeight = 81;
constexpr QSize kMinimumSize(480, 230);
// The widths of the four status panels: the first three are fixed, the last is only a minimum.
constexpr int kStatusWidths[] = {100, 100, 70, 50};

// Compares the Manhattan length of the move with the platform drag distance; with a distance of
// 10, a move of 6 across and 4 down reaches 10 and starts the drag.
bool pastDragThreshold(const QPoint &from, const QPoint &to)
{
    return (to - from).manhattanLength() >= QApplication::startDragDistance();
}

// A flat header button with an icon from the ":/editor/" resources; it takes no focus, so clicking
// it leaves the keyboard focus in the list the command acts on.
QToolButton *headerButton(QWidget *parent, const char *name, const char *icon, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(QIcon(QStringLiteral(":/editor/%1").arg(QLatin1String(icon))));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(23, 22);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The Base role is the background of an edit box, so this shades or unshades a read-only box.
void setBoxColor(QWidget *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}
} // namespace

// ---------------------------------------------------------------------------------------------

QMimeData *TDragPayload::toMimeData() const
{
    // The fields are written in a fixed order and with fixed sizes; fromMimeData must read them
    // back in the same order and types.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(kind) << quint64(document) << qint32(category) << questions << copy;
    auto *mime = new QMimeData;
    mime->setData(kDragMime, bytes);
    return mime;
}

// Returns false when the format is missing, the data is short or malformed, or the kind is
// unknown.
bool TDragPayload::fromMimeData(const QMimeData *mime, TDragPayload &payload)
{
    if (!mime || !mime->hasFormat(kDragMime))
        return false;
    QDataStream in(mime->data(kDragMime));
    qint32 kind = 0;
    quint64 document = 0;
    qint32 category = -1;
    in >> kind >> document >> category >> payload.questions >> payload.copy;
    // A truncated stream sets the status, so a cut-off payload is refused as well.
    if (in.status() != QDataStream::Ok || (kind != dkCategory && kind != dkQuestions))
        return false;
    payload.kind = TDragKind(kind);
    // The document address is only compared with a live document's address, as an identity.
    payload.document = quintptr(document);
    payload.category = category;
    return true;
}

// ---------------------------------------------------------------------------------------------

TCtgListBox::TCtgListBox(TfrmChild *owner)
    : QListWidget(owner)
    , m_owner(owner)
{
    // Built-in dragging is off: drags start by hand in mouseMoveEvent, and only dropping is
    // enabled.
    setObjectName(QStringLiteral("ListBoxCtg"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setAcceptDrops(true);
    setDragEnabled(false);
}

// The base class runs first so the clicked row is already selected. A drag is prepared only when
// the press hit a row and a category is selected, and Ctrl at the moment of the press decides
// between copy and move.
void TCtgListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    m_dragPending = itemAt(event->position().toPoint()) != nullptr && !selectedItems().isEmpty();
    m_ctrlAtPress = event->modifiers() & Qt::ControlModifier;
    m_pressPos = event->position().toPoint();
}

// Until the mouse has moved past the drag distance with a button held, moves are swallowed; past
// it, the prepared drag is cleared before StartDrag, which runs until the drop is over.
void TCtgListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragPending) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // While a drag is prepared the selection must not follow the mouse.
    if (event->buttons() != Qt::NoButton && pastDragThreshold(m_pressPos, event->position().toPoint())) {
        m_dragPending = false;
        m_owner->StartDrag(dkCategory, m_ctrlAtPress);
    }
}

// A release always cancels a drag that was prepared but never started.
void TCtgListBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragPending = false;
    QListWidget::mouseReleaseEvent(event);
}

// Delete without modifiers asks to delete the selected category; every other key goes to the list.
void TCtgListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        m_owner->CtgDelete();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// Walks up from the widget that started the drag to the first TfrmChild. A drag from another
// program has no source widget and so yields null.
TfrmChild *TCtgListBox::dragSource(const QDropEvent *event) const
{
    // Only a drag started by a list of one of our document windows, in this program, counts.
    for (QObject *o = event->source(); o; o = o->parent())
        if (auto *child = qobject_cast<TfrmChild *>(o))
            return event->mimeData()->hasFormat(kDragMime) ? child : nullptr;
    return nullptr;
}

void TCtgListBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!dragSource(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void TCtgListBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!dragSource(event)) {
        event->ignore();
        return;
    }
    // The base call scrolls the list, and the proposed action is then accepted whatever the base
    // decided.
    QListWidget::dragMoveEvent(event); // scrolls the list near its edges
    event->acceptProposedAction();
}

// The payload must name the very document of the window it came from; any other drop is ignored.
void TCtgListBox::dropEvent(QDropEvent *event)
{
    TfrmChild *source = dragSource(event);
    TDragPayload payload;
    if (!source || !TDragPayload::fromMimeData(event->mimeData(), payload)
        || payload.document != quintptr(source->Document())) {
        event->ignore();
        return;
    }
    QListWidgetItem *item = itemAt(event->position().toPoint());
    // A drop below the last row gives -1.
    const int row = item ? this->row(item) : -1;
    event->acceptProposedAction();
    // The base dropEvent is not called, so the view's drag state is reset here.
    setState(NoState);
    // Carried out once the drag is over: a refused drop shows a message box, which must not
    // open while the drag still holds the mouse.
    QTimer::singleShot(0, m_owner, [owner = m_owner, from = QPointer<TfrmChild>(source), payload, row] {
        if (from && !from->IsClosed() && !owner->IsClosed())
            owner->Drop(from, payload, row);
    });
}

// ---------------------------------------------------------------------------------------------

TQstListBox::TQstListBox(TfrmChild *owner)
    : QListWidget(owner)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("ListBoxQst"));
    // Several questions can be selected; the left button only selects, since question drags use
    // the right button.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setDragEnabled(false);
}

// Only the right button is handled here, and the base class never sees it, so the selection stays
// as it was.
void TQstListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    // The right button leaves the selection alone: it drags the questions already selected.
    m_dragPending = itemAt(event->position().toPoint()) != nullptr && selectionModel()->hasSelection();
    m_ctrlAtPress = event->modifiers() & Qt::ControlModifier;
    m_pressPos = event->position().toPoint();
}

void TQstListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are taken over only while the prepared drag's right button is still down; otherwise
    // the list handles them as usual.
    if (m_dragPending && (event->buttons() & Qt::RightButton)) {
        if (pastDragThreshold(m_pressPos, event->position().toPoint())) {
            m_dragPending = false;
            m_owner->StartDrag(dkQuestions, m_ctrlAtPress);
        }
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void TQstListBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A right-button release is not passed on either, matching the press that was not.
    if (event->button() == Qt::RightButton) {
        m_dragPending = false;
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

// The base class first makes the clicked row current and selected, so QstEdit finds it.
void TQstListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        m_owner->QstEdit();
}

void TQstListBox::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter edits the current question; Shift is allowed, while Ctrl and Alt leave the
    // key to the list.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_owner->QstEdit();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        m_owner->QstDelete();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

TfrmChild::TfrmChild(TfrmMain *frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_doc(new TQstDocument(this))
    , m_watcher(new QFileSystemWatcher(this))
{
    // Builds the whole window: a splitter with the two list panels, the fixed-height bottom panel,
    // and the status bar, then wires buttons, lists and document signals.
    setObjectName(QStringLiteral("frmChild"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither panel can be collapsed to nothing; each keeps its 30 pixel minimum.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(4);

    // Left: the categories.
    auto *left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("PanelLeft"));
    left->setMinimumWidth(30);
    auto *leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(2, 2, 0, 2);
    leftBox->setSpacing(2);
    auto *ctgHeader = new QHBoxLayout;
    ctgHeader->setSpacing(0);
    ctgHeader->addWidget(boldLabel(QStringLiteral("Kategóriák"), left));
    ctgHeader->addSpacing(6);
    QToolButton *sbCtgAdd = headerButton(left, "sbCtgAdd", "ctgadd", QStringLiteral("Új kategória"));
    QToolButton *sbCtgRename = headerButton(left, "sbCtgRename", "ctgrename", QStringLiteral("Átnevezés"));
    QToolButton *sbCtgDelete = headerButton(left, "sbCtgDelete", "ctgdelete", QStringLiteral("Törlés"));
    QToolButton *sbCtgSort = headerButton(left, "sbCtgSort", "ctgsort", QStringLiteral("Rendezés ABC-sorrendbe"));
    for (QToolButton *b : {sbCtgAdd, sbCtgRename, sbCtgDelete, sbCtgSort})
        ctgHeader->addWidget(b);
    ctgHeader->addStretch(1);
    leftBox->addLayout(ctgHeader);
    ListBoxCtg = new TCtgListBox(this);
    leftBox->addWidget(ListBoxCtg, 1);

    // Right: the questions of the selected category.
    auto *right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("PanelRight"));
    right->setMinimumWidth(30);
    auto *rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(0, 2, 2, 2);
    rightBox->setSpacing(2);
    m_qstHeader = new QWidget(right);
    m_qstHeader->setObjectName(QStringLiteral("PanelQstHeader"));
    auto *qstHeader = new QHBoxLayout(m_qstHeader);
    qstHeader->setContentsMargins(0, 0, 0, 0);
    qstHeader->setSpacing(0);
    qstHeader->addWidget(boldLabel(QStringLiteral("Kérdések"), m_qstHeader));
    qstHeader->addSpacing(6);
    QToolButton *sbQstAdd = headerButton(m_qstHeader, "sbQstAdd", "qstadd", QStringLiteral("Új kérdés"));
    QToolButton *sbQstEdit = headerButton(m_qstHeader, "sbQstEdit", "qstedit", QStringLiteral("Szerkesztés"));
    QToolButton *sbQstView = headerButton(m_qstHeader, "sbQstView", "qstview", QStringLiteral("Előnézet"));
    QToolButton *sbQstDelete = headerButton(m_qstHeader, "sbQstDelete", "qstdelete", QStringLiteral("Törlés"));
    QToolButton *sbQstSort = headerButton(m_qstHeader, "sbQstSort", "qstsort", QStringLiteral("Rendezés ABC-sorrendbe"));
    QToolButton *sbQstCopy = headerButton(m_qstHeader, "sbQstCopy", "qstcopy", QStringLiteral("Vágólapra másol"));
    // The select-all button is kept as a member because UpdateTitleVisibility measures where it
    // ends.
    sbQstSelectAll = headerButton(m_qstHeader, "sbQstSelectAll", "qstselectall", QStringLiteral("Mindet kijelöli"));
    for (QToolButton *b : {sbQstAdd, sbQstEdit, sbQstView, sbQstDelete, sbQstSort, sbQstCopy, sbQstSelectAll})
        qstHeader->addWidget(b);
    qstHeader->addStretch(1);
    // The title stands at the right end, outside the layout, and hides instead of covering the
    // buttons when the window is narrow.
    LabelTitle = new QLabel(m_qstHeader);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    LabelTitle->setFont(titleFont);
    QPalette titlePalette = LabelTitle->palette();
    titlePalette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Dark));
    LabelTitle->setPalette(titlePalette);
    m_qstHeader->installEventFilter(this);
    rightBox->addWidget(m_qstHeader);
    ListBoxQst = new TQstListBox(this);
    rightBox->addWidget(ListBoxQst, 1);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // 220 pixels for categories and 511 for questions, matching the window width given to resize
    // below.
    splitter->setSizes({kLeftPanelWidth, 731 - kLeftPanelWidth});
    root->addWidget(splitter, 1);

    // Bottom: the selected question and its answers.
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("PanelBottom"));
    bottom->setFixedHeight(kBottomPanelHeight);
    auto *bottomBox = new QHBoxLayout(bottom);
    bottomBox->setContentsMargins(4, 2, 4, 3);
    bottomBox->setSpacing(8);
    auto *memoBox = new QVBoxLayout;
    memoBox->setSpacing(1);
    memoBox->addWidget(new QLabel(QStringLiteral("Kérdés szövege"), bottom));
    MemoQst = new QPlainTextEdit(bottom);
    MemoQst->setObjectName(QStringLiteral("MemoQst"));
    MemoQst->setReadOnly(true);
    MemoQst->setFocusPolicy(Qt::NoFocus);
    MemoQst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The question text box is read-only and shaded in the button colour.
    setBoxColor(MemoQst, palette().color(QPalette::Button));
    memoBox->addWidget(MemoQst, 1);
    bottomBox->addLayout(memoBox, 2);
    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(4);
    answers->setVerticalSpacing(3);
    answers->addWidget(new QLabel(QStringLiteral("Válaszok"), bottom), 0, 0, 1, 4);
    // The answers fill a two-by-two grid under the heading, each with its number label in front:
    // for i = 2, row 2 and column 0 hold "3." and the edit box goes in column 1.
    for (int i = 0; i < 4; ++i) {
        EditAnswer[i] = new QLineEdit(bottom);
        EditAnswer[i]->setObjectName(QStringLiteral("EditAnswer%1").arg(i + 1));
        EditAnswer[i]->setReadOnly(true);
        // Raised from the default limit of 32767 so that a long answer is shown whole.
        EditAnswer[i]->setMaxLength(std::numeric_limits<int>::max());
        EditAnswer[i]->setFocusPolicy(Qt::NoFocus);
        const int row = 1 + i / 2;
        const int column = (i % 2) * 2;
        answers->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), bottom), row, column);
        answers->addWidget(EditAnswer[i], row, column + 1);
    }
    answers->setColumnStretch(1, 1);
    answers->setColumnStretch(3, 1);
    bottomBox->addLayout(answers, 3);
    root->addWidget(bottom);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    // Four sunken panels: the category count, the question count, the modified mark and the
    // selected category.
    for (int i = 0; i < 4; ++i) {
        m_status[i] = new QLabel(StatusBar);
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_status[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_status[i]->setTextFormat(Qt::PlainText);
        if (i < 3)
            m_status[i]->setFixedWidth(kStatusWidths[i]);
        else
            m_status[i]->setMinimumWidth(kStatusWidths[i]);
        // The last panel takes the rest of the bar, as a long category name needs it.
        StatusBar->addWidget(m_status[i], i == 3 ? 1 : 0);
    }
    root->addWidget(StatusBar);

    connect(sbCtgAdd, &QToolButton::clicked, this, &TfrmChild::CtgAdd);
    connect(sbCtgRename, &QToolButton::clicked, this, &TfrmChild::CtgRename);
    connect(sbCtgDelete, &QToolButton::clicked, this, &TfrmChild::CtgDelete);
    connect(sbCtgSort, &QToolButton::clicked, this, &TfrmChild::CtgSort);
    connect(sbQstAdd, &QToolButton::clicked, this, &TfrmChild::QstAdd);
    connect(sbQstEdit, &QToolButton::clicked, this, &TfrmChild::QstEdit);
    connect(sbQstView, &QToolButton::clicked, this, &TfrmChild::QstView);
    connect(sbQstDelete, &QToolButton::clicked, this, &TfrmChild::QstDelete);
    connect(sbQstSort, &QToolButton::clicked, this, &TfrmChild::QstSort);
    connect(sbQstCopy, &QToolButton::clicked, this, &TfrmChild::QstCopy);
    connect(sbQstSelectAll, &QToolButton::clicked, this, &TfrmChild::QstSelectAll);
    connect(ListBoxCtg, &QListWidget::itemSelectionChanged, this, &TfrmChild::ListBoxCtgSelectionChanged);
    // The shown question depends on both the current row and its selection, so both signals
    // refresh it.
    connect(ListBoxQst, &QListWidget::itemSelectionChanged, this, &TfrmChild::ShowCurrentQuestion);
    connect(ListBoxQst, &QListWidget::currentRowChanged, this, &TfrmChild::ShowCurrentQuestion);

    // Every change to the document reaches the lists through these slots, including changes from
    // undo or from drops into this window.
    connect(m_doc, &TQstDocument::categoryInserted, this, &TfrmChild::CategoryInserted);
    connect(m_doc, &TQstDocument::categoryRemoved, this, &TfrmChild::CategoryRemoved);
    connect(m_doc, &TQstDocument::categoryMoved, this, &TfrmChild::CategoryMoved);
    connect(m_doc, &TQstDocument::categoryRenamed, this, &TfrmChild::CategoryRenamed);
    connect(m_doc, &TQstDocument::categoriesReset, this, &TfrmChild::CategoriesReset);
    connect(m_doc, &TQstDocument::questionsInserted, this, &TfrmChild::QuestionsChanged);
    connect(m_doc, &TQstDocument::questionsRemoved, this, &TfrmChild::QuestionsChanged);
    connect(m_doc, &TQstDocument::questionsReordered, this, &TfrmChild::QuestionsChanged);
    connect(m_doc, &TQstDocument::questionEdited, this, &TfrmChild::QuestionEdited);
    connect(m_doc, &TQstDocument::modifiedChanged, this, &TfrmChild::ModifiedChanged);
    connect(m_doc, &TQstDocument::changeShown, this, &TfrmChild::ShowChange);
    // An editor's save arrives as several events; one look after them is enough.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
            [this] { QTimer::singleShot(0, this, &TfrmChild::CheckDiskFile); });

    // The status bar and the answer boxes stay readable however the windows are arranged.
    setMinimumSize(kMinimumSize);
    // Starts with the category list as the one to get the focus back; the event filter then
    // records whichever list last received the focus.
    m_focusList = ListBoxCtg;
    ListBoxCtg->installEventFilter(this);
    ListBoxQst->installEventFilter(this);

    resize(731, 395);
    // A new window is titled "?" and is a normal question file until a load or import says
    // otherwise.
    SetCaption(QStringLiteral("?"));
    SetKind(fkNormal);
    ClearQstDisplay();
}

// Every widget, the document and the watcher have this window as their Qt parent and go with it.
TfrmChild::~TfrmChild() = default;

// Sets the document's kind and matches the title text and window icon to it, both here and on the
// sub-window that holds this window.
void TfrmChild::SetKind(TQstFileKind kind)
{
    m_doc->SetKind(kind);
    LabelTitle->setText(kind == fkSort ? QStringLiteral("Sorkérdések") : QStringLiteral("Kvízkérdések"));
    // The label is resized to its new text, as UpdateTitleVisibility places it by its width.
    LabelTitle->adjustSize();
    UpdateTitleVisibility();
    QIcon icon(kind == fkSort ? QStringLiteral(":/ICON3RC") : QStringLiteral(":/ICON2RC"));
    // The drawn small size looks better in the title bar than the large one scaled down.
    icon.addFile(kind == fkSort ? QStringLiteral(":/editor/icon3rc_16") : QStringLiteral(":/editor/icon2rc_16"));
    setWindowIcon(icon);
    if (parentWidget())
        parentWidget()->setWindowIcon(icon);
}

// For example, the caption "a[*]b" becomes the title "a[*][*]b[*]": the doubled mark shows as
// text, and only the last one shows the unsaved state.
void TfrmChild::SetCaption(const QString &caption)
{
    m_caption = caption;
    // "[*]" is where the title shows the unsaved mark; one in the name itself is doubled so that
    // it stays text.
    QString title = caption;
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    title += QLatin1String("[*]");
    setWindowTitle(title);
    // The frame shows the caption on the sub-window that holds this document.
    if (parentWidget()) {
        parentWidget()->setWindowTitle(title);
        parentWidget()->setWindowModified(m_doc->IsModified());
    }
}

// A document with no file name, such as a new or imported one, is named after its caption.
QString TfrmChild::DocumentName() const
{
    return TrimText(m_doc->FileName()).isEmpty() ? FileNamePart(Caption()) : m_doc->FileName();
}

// --- files ----------------------------------------------------------------------------------

bool TfrmChild::LoadFile(const QString &path)
{
    TQstTextEncoding encoding = TQstTextEncoding::Cp1250;
    switch (LookOfQstFile(path)) {
    case TQstFileLook::QuestionFile:
        break;
    case TQstFileLook::NotQuestionFile:
        ShowWarning(NotQuestionFileMessage(path));
        m_guardedFile = path;
        break;
    case TQstFileLook::Utf8:
        if (AskConfirmYesNo(ConvertUtf8FileMessage(path)) == QMessageBox::Yes)
            encoding = TQstTextEncoding::Utf8;
        break;
    }
    QString notice;
    const QString error = m_doc->Load(path, encoding, &notice);
    // The kind is set even when the load fails, so the title and icon match what the document
    // holds.
    SetKind(m_doc->Kind());
    if (!error.isEmpty()) {
        ShowErrorMsg(error);
        return false;
    }
    // A file already told to be foreign gets no second box.
    if (!notice.isEmpty() && m_guardedFile.isEmpty())
        ShowWarning(notice);
    SetCaption(FileNamePart(path));
    watchFile();
    return true;
}

// Clears every watched path and watches the document's file if it has a name and exists, so the
// watcher holds at most one path. It is called again after each check and save so the watch
// follows the file.
void TfrmChild::watchFile()
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    const QString &path = m_doc->FileName();
    if (!TrimText(path).isEmpty() && QFileInfo::exists(path))
        m_watcher->addPath(path);
}

// Runs after the watched file changed. A deleted file is reported and its state accepted, so it is
// not reported again. A changed file is offered for reloading; a successful reload also drops the
// foreign-file guard, and declining accepts the disk state so the same change is not asked about
// twice.
void TfrmChild::CheckDiskFile()
{
    // One question at a time; the file may change again while it is open.
    if (m_diskQuestionOpen || m_closed)
        return;
    watchFile();
    if (!m_doc->ChangedOnDisk())
        return;
    // The flag covers the message boxes below, whose event loops can deliver further change
    // notices.
    m_diskQuestionOpen = true;
    const QString path = m_doc->FileName();
    if (!QFileInfo::exists(path)) {
        ShowWarning(FileDeletedMessage(path));
        m_doc->AcceptDiskState();
    } else if (AskWarningYesNo(FileChangedMessage(path, m_doc->IsModified())) == QMessageBox::Yes) {
        const QString error = m_doc->Reload();
        if (error.isEmpty()) {
            SetKind(m_doc->Kind());
            m_guardedFile.clear();
        } else {
            ShowErrorMsg(error);
        }
    } else {
        m_doc->AcceptDiskState();
    }
    m_diskQuestionOpen = false;
    watchFile();
}

// A save to the document's own name may offer Save As when the file cannot be written.
bool TfrmChild::SaveFile(const QString &path)
{
    return writeFile(path, true);
}

// Only a successful write gives the document the new name, caption and watch.
bool TfrmChild::SaveFileAs(const QString &path)
{
    // A second failure there shows its reason only: the author has just chosen the name.
    if (!writeFile(path, false))
        return false; // the document keeps the name it had
    SetCaption(FileNamePart(path));
    m_doc->SetFileName(path);
    watchFile();
    return true;
}

// Writes the document with up to three checks first. A file another program changed since it was
// read is overwritten only on Yes. A file that was loaded as foreign is overwritten only on Yes,
// after which it is no longer guarded. A failed save into a write-protected place can hand over to
// the frame's Save As.
bool TfrmChild::writeFile(const QString &path, bool offerSaveAs)
{
    // Another program's version is not written over unawares.
    if (SameDocumentPath(path, m_doc->FileName()) && m_doc->ChangedOnDisk()
        && AskWarningYesNo(OverwriteChangedFileMessage(path)) != QMessageBox::Yes)
        return false;
    if (!m_guardedFile.isEmpty() && SameDocumentPath(path, m_guardedFile)) {
        if (AskWarningYesNo(OverwriteForeignFileMessage(path)) != QMessageBox::Yes)
            return false;
        // Agreed once, the author is not asked again for later saves of the same file.
        m_guardedFile.clear();
    }
    const QString error = m_doc->Save(path);
    if (!error.isEmpty()) {
        // The document keeps its changes and stays marked, so closing it asks again. A file or a
        // folder closed to writing leaves the way to save the work elsewhere.
        if (offerSaveAs && m_frame && IsWriteProtected(path)) {
            if (AskWarningYesNo(error + QStringLiteral("\r\n\r\n") + kOfferSaveAsText) == QMessageBox::Yes)
                m_frame->FileSaveAs(this);
            // True only if the Save As just offered saved the document, so a close that asked for
            // the save goes on only then.
            return !m_doc->IsModified();
        }
        ShowErrorMsg(error);
        return false;
    }
    // The modified mark in the status bar is refreshed, and the watch is renewed for the file just
    // written.
    UpdateStatus();
    watchFile();
    return true;
}

// Writes the document in another format; its name, caption and modified state are untouched.
bool TfrmChild::Export(const TExportFormat &format, const QString &path)
{
    const QString error = m_doc->Export(format, path);
    if (error.isEmpty())
        return true;
    ShowErrorMsg(error);
    return false;
}

// Replaces the document's contents from a file in another format, showing any notice the import
// left.
bool TfrmChild::Import(const TImportFormat &format, const QString &path)
{
    QString notice;
    const QString error = m_doc->Import(format, path, &notice);
    if (!error.isEmpty()) {
        ShowErrorMsg(error);
        return false;
    }
    if (!notice.isEmpty())
        ShowWarning(notice);
    // The imported document has no file of its own yet: the first save asks for a name.
    SetCaption(ImportedDocumentCaption(path));
    return true;
}

// --- display --------------------------------------------------------------------------------

void TfrmChild::UpdateStatus()
{
    // The two count panels each keep their own width: 100 pixels unless the text needs more. For
    // example, a text 120 pixels wide with a 1 pixel frame and no margins needs 120 + 2 + 6 = 128,
    // so the panel becomes 128 wide, and it returns to 100 once the text fits again.
    m_status[0]->setText(QStringLiteral("Kategóriák: %1").arg(m_doc->CategoryCount()));
    m_status[1]->setText(QStringLiteral("Kérdések: %1").arg(m_doc->QuestionCount()));
    // The counts keep their panels' widths until a large number needs more.
    for (int i = 0; i < 2; ++i) {
        QLabel *panel = m_status[i];
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text()) + panel->frameWidth() * 2
                           + panel->contentsMargins().left() + panel->contentsMargins().right() + 6;
        panel->setFixedWidth(std::max(kStatusWidths[i], needed));
    }
    m_status[2]->setText(m_doc->IsModified() ? QStringLiteral("Módosítva") : QString());
    // The last panel shows the selected category as "<name>  -  N kérdés", or nothing when none is
    // selected.
    const int ctg = SelectedCategory();
    m_status[3]->setText(ctg < 0 ? QString()
                                 : QStringLiteral("<%1>  -  %2 kérdés")
                                       .arg(m_doc->CategoryAt(ctg).Name,
                                            QString::number(m_doc->CategoryAt(ctg).QstCount())));
}

// The panel number runs from 0 to 3, in the order of the panels built in the constructor.
QString TfrmChild::StatusText(int panel) const
{
    return m_status[panel]->text();
}

// Empties the question and every answer box and shades all four; ShowCurrentQuestion unshades the
// correct answer again.
void TfrmChild::ClearQstDisplay()
{
    MemoQst->clear();
    const QColor face = palette().color(QPalette::Button);
    for (QLineEdit *box : EditAnswer) {
        box->clear();
        setBoxColor(box, face);
    }
}

void TfrmChild::FillCtgList()
{
    QStringList names;
    names.reserve(m_doc->CategoryCount());
    for (const TCtg &c : m_doc->Categories())
        names << c.Name;
    // Signals are blocked so that clearing the list does not reach ListBoxCtgSelectionChanged;
    // afterwards no category is selected.
    const QSignalBlocker block(ListBoxCtg);
    ListBoxCtg->clear();
    ListBoxCtg->addItems(names);
}

// Fills the question list from the category's first text column, or empties it for -1. It leaves
// no row current or selected, with signals blocked, so callers clear the bottom panel themselves.
void TfrmChild::FillQstList(int category)
{
    QStringList texts;
    if (category >= 0) {
        const TCtg &ctg = m_doc->CategoryAt(category);
        texts.reserve(ctg.QstCount());
        for (int q = 0; q < ctg.QstCount(); ++q)
            texts << ctg.Text(q, 0).toString();
    }
    const QSignalBlocker block(ListBoxQst);
    ListBoxQst->clear();
    ListBoxQst->addItems(texts);
    ListBoxQst->setCurrentRow(-1);
    ListBoxQst->clearSelection();
}

int TfrmChild::SelectedCategory() const
{
    // The category list allows one selection at most, so the first selected item is the only one.
    const QList<QListWidgetItem *> selected = ListBoxCtg->selectedItems();
    return selected.isEmpty() ? -1 : ListBoxCtg->row(selected.first());
}

int TfrmChild::CurrentQuestion() const
{
    // Only a selected row counts: the list makes its first row current when it gets the focus,
    // and a question that no row selects must be neither shown nor edited.
    const QListWidgetItem *item = ListBoxQst->currentItem();
    return item && item->isSelected() ? ListBoxQst->row(item) : -1;
}

// Returns the selected rows in ascending order, whatever order they were selected in; QstDelete
// relies on the first being the lowest.
QList<int> TfrmChild::SelectedQuestions() const
{
    QList<int> rows;
    for (const QModelIndex &index : ListBoxQst->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Lists the selected category's questions, none of them selected, and empties the bottom panel.
void TfrmChild::ListBoxCtgSelectionChanged()
{
    // A click that leaves no category selected changes nothing.
    const int ctg = SelectedCategory();
    if (ctg < 0)
        return;
    ClearQstDisplay();
    FillQstList(ctg);
    UpdateStatus();
}

// Selects a category, or none for -1, without the list's signal; for a real row the handler is
// then called once directly. For -1 the question list is left as it is, and callers empty it.
void TfrmChild::SelectCategory(int index)
{
    {
        const QSignalBlocker block(ListBoxCtg);
        if (index < 0) {
            ListBoxCtg->clearSelection();
            ListBoxCtg->setCurrentRow(-1);
        } else {
            ListBoxCtg->setCurrentRow(index);
            ListBoxCtg->scrollToItem(ListBoxCtg->item(index));
        }
    }
    if (index >= 0)
        ListBoxCtgSelectionChanged();
}

// Makes the row the only selected one and the current one, so CurrentQuestion returns it, then
// shows it.
void TfrmChild::SelectQuestion(int index)
{
    {
        const QSignalBlocker block(ListBoxQst);
        ListBoxQst->clearSelection();
        ListBoxQst->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        ListBoxQst->scrollToItem(ListBoxQst->item(index));
    }
    ShowCurrentQuestion();
}

// Fills the bottom panel with the current question. The row is checked against the category's
// question count, so a list not yet in step with the document shows nothing.
void TfrmChild::ShowCurrentQuestion()
{
    ClearQstDisplay();
    const int ctg = SelectedCategory();
    const int cur = CurrentQuestion();
    if (ctg < 0 || cur < 0 || cur >= m_doc->CategoryAt(ctg).QstCount())
        return;
    const TQst qst = m_doc->CategoryAt(ctg).GetQst(cur);
    MemoQst->setPlainText(qst.Question);
    MemoQst->moveCursor(QTextCursor::Start);
    // Only a normal question file marks a correct answer. For a sort file this stays 0, and every
    // answer keeps its text whole and its box shaded.
    const int correct = Kind() == fkNormal ? CorrectAnswerForDisplay(qst) : 0;
    for (int i = 1; i <= 4; ++i) {
        QLineEdit *box = EditAnswer[i - 1];
        // For example, with correct = 2 the second box shows its answer without its first
        // character and in the normal background, while the other three show their answers whole.
        box->setText(i == correct ? qst.answer(i).mid(1) : qst.answer(i));
        box->setCursorPosition(0);
        if (i == correct)
            setBoxColor(box, QApplication::palette().color(QPalette::Base));
    }
}

// The title sits 6 pixels from the header's right edge, centred vertically. It shows only when it
// starts to the right of where the select-all button ends: in a 400 pixel header a 100 pixel title
// starts at 294, so it shows while the button ends before that.
void TfrmChild::UpdateTitleVisibility()
{
    LabelTitle->move(m_qstHeader->width() - LabelTitle->width() - 6,
                     (m_qstHeader->height() - LabelTitle->height()) / 2);
    LabelTitle->setVisible(sbQstSelectAll->x() + sbQstSelectAll->width() < LabelTitle->x());
}

// Nothing is consumed here: the header's resizes and the lists' focus changes are noted, and every
// event still goes on.
bool TfrmChild::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_qstHeader && event->type() == QEvent::Resize)
        UpdateTitleVisibility();
    if ((watched == ListBoxCtg || watched == ListBoxQst) && event->type() == QEvent::FocusIn)
        m_focusList = static_cast<QWidget *>(watched);
    return QWidget::eventFilter(watched, event);
}

// --- following the document -----------------------------------------------------------------

void TfrmChild::CategoryInserted(int index)
{
    {
        const QSignalBlocker block(ListBoxCtg);
        ListBoxCtg->insertItem(index, m_doc->CategoryAt(index).Name);
    }
    UpdateStatus();
}

void TfrmChild::CategoryRemoved(int index)
{
    // Whether the removed category was the one shown is decided before its row goes away; only
    // then are the question list and the bottom panel emptied.
    const bool shown = SelectedCategory() == index;
    {
        const QSignalBlocker block(ListBoxCtg);
        delete ListBoxCtg->takeItem(index);
        if (shown) {
            ListBoxCtg->clearSelection();
            ListBoxCtg->setCurrentRow(-1);
        }
    }
    if (shown) {
        FillQstList(-1);
        ClearQstDisplay();
    }
    UpdateStatus();
}

// Taking the row out drops its selection, so a moved category that was shown is selected again at
// its new place; its question list stays, being the same category.
void TfrmChild::CategoryMoved(int from, int to)
{
    const bool shown = SelectedCategory() == from;
    {
        const QSignalBlocker block(ListBoxCtg);
        ListBoxCtg->insertItem(to, ListBoxCtg->takeItem(from));
        if (shown)
            ListBoxCtg->setCurrentRow(to);
    }
    UpdateStatus();
}

// Setting an item's text does not change the selection, so no signals need blocking.
void TfrmChild::CategoryRenamed(int index)
{
    ListBoxCtg->item(index)->setText(m_doc->CategoryAt(index).Name);
    UpdateStatus();
}

// The document was replaced as a whole: every list is rebuilt with nothing selected.
void TfrmChild::CategoriesReset()
{
    FillCtgList();
    FillQstList(-1);
    ClearQstDisplay();
    UpdateStatus();
}

// Only a change to the shown category touches the question list.
void TfrmChild::QuestionsChanged(int category)
{
    // The list shows the category's questions afresh, none selected.
    if (category == SelectedCategory()) {
        FillQstList(category);
        ClearQstDisplay();
    }
    UpdateStatus();
}

// The edited row keeps its place and selection: only its text is replaced, and the bottom panel is
// refreshed if it shows that row.
void TfrmChild::QuestionEdited(int category, int row)
{
    if (category == SelectedCategory()) {
        {
            const QSignalBlocker block(ListBoxQst);
            ListBoxQst->item(row)->setText(m_doc->CategoryAt(category).GetQst(row).Question);
        }
        if (row == CurrentQuestion())
            ShowCurrentQuestion();
    }
    UpdateStatus();
}

// Sets the unsaved mark on this window and its sub-window, and the modified mark in the status
// bar.
void TfrmChild::ModifiedChanged(bool modified)
{
    setWindowModified(modified);
    if (parentWidget())
        parentWidget()->setWindowModified(modified);
    UpdateStatus();
}

// Shows a change made to the document: the category is selected and the given rows of it are
// selected, the first one current and shown. A category of -1 empties the lists, and an empty row
// list leaves the category's questions listed with none selected.
void TfrmChild::ShowChange(int category, const QList<int> &rows)
{
    SelectCategory(category);
    if (category < 0) {
        FillQstList(-1);
        ClearQstDisplay();
        UpdateStatus();
        return;
    }
    if (rows.isEmpty())
        return;
    {
        const QSignalBlocker block(ListBoxQst);
        ListBoxQst->clearSelection();
        // The first row becomes current without touching the selection, and all rows are then
        // selected together; for rows {5, 6, 7}, row 5 is current and shown and all three are
        // selected.
        ListBoxQst->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
        QItemSelection selection;
        for (int row : rows) {
            const QModelIndex index = ListBoxQst->model()->index(row, 0);
            selection.select(index, index);
        }
        ListBoxQst->selectionModel()->select(selection, QItemSelectionModel::Select);
        ListBoxQst->scrollToItem(ListBoxQst->item(rows.first()));
    }
    ShowCurrentQuestion();
}

// --- closing --------------------------------------------------------------------------------

void TfrmChild::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_doc->IsModified()) {
        const auto answer = AskWarningYesNoCancel(
            DocumentName() + QStringLiteral("\r\n\r\nA fájl nincs elmentve. Kívánja elmenteni?"));
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes) {
            // A document whose save did not happen stays open: closing it would lose the changes.
            if (!TrimText(m_doc->FileName()).isEmpty()) {
                if (!SaveFile(m_doc->FileName())) {
                    event->ignore();
                    return;
                }
            } else {
                // A cancelled save dialog, or no frame to show one, keeps the window open.
                const QString path = m_frame ? m_frame->ExecSaveDialog(DocumentName()) : QString();
                if (path.isEmpty()) {
                    event->ignore();
                    return;
                }
                if (!SaveFileAs(path)) {
                    event->ignore();
                    return;
                }
            }
        }
    }
    // The flag also stops pending drops and disk checks from running on a closing window.
    m_closed = true;
    if (m_frame)
        m_frame->ChildClosed(this);
    event->accept();
}

// --- category commands ----------------------------------------------------------------------

void TfrmChild::CtgAdd()
{
    QString name;
    if (!AskCategoryName(name) || TrimText(name).isEmpty())
        return;
    m_doc->AddCategory(name);
    ListBoxCtg->setFocus();
    SelectCategory(CategoryCount() - 1);
    ClearQstDisplay();
}

// Needs a selected category; a cancelled or blank new name changes nothing, and the list shows the
// new name through CategoryRenamed.
void TfrmChild::CtgRename()
{
    const int ctg = SelectedCategory();
    if (ctg < 0) {
        ShowErrorMsg(QStringLiteral("Jelöljön ki egy kategóriát, amelyet át kíván nevezni."));
        return;
    }
    QString name;
    if (!AskCategoryRename(m_doc->CategoryAt(ctg).Name, name) || TrimText(name).isEmpty())
        return;
    m_doc->RenameCategory(ctg, name);
    ListBoxCtg->setFocus();
}

// Needs a selected category and a Yes; CategoryRemoved then clears the display if that category
// was shown.
void TfrmChild::CtgDelete()
{
    const int ctg = SelectedCategory();
    if (ctg < 0) {
        ShowErrorMsg(QStringLiteral("Jelöljön ki egy kategóriát, amelyet törölni akar."));
        return;
    }
    if (AskWarningYesNo(QStringLiteral("Valóban törli <%1> kategóriát?").arg(m_doc->CategoryAt(ctg).Name))
        != QMessageBox::Yes)
        return;
    m_doc->DeleteCategory(ctg);
}

// An empty category list is not sorted and brings no question.
void TfrmChild::CtgSort()
{
    if (m_doc->CategoryCount() == 0)
        return;
    if (AskConfirmYesNo(QStringLiteral("Rendezi a kategóriák listáját ABC-sorrend szerint?")) != QMessageBox::Yes)
        return;
    m_doc->SortCategories();
}

// --- question commands ----------------------------------------------------------------------

bool TfrmChild::EditQstOfKind(const QString &caption, TQst &qst)
{
    const QString name = m_doc->CategoryAt(SelectedCategory()).Name;
    return Kind() == fkSort ? EditQstSort(caption, name, qst) : EditQstNormal(caption, name, qst);
}

// Starts from an empty question and adds it only if the dialog is accepted. The document's signal
// relists the questions, and the last row is then selected and shown.
void TfrmChild::QstAdd()
{
    const int ctg = SelectedCategory();
    if (ctg < 0) {
        ShowErrorMsg(QStringLiteral("Egy kérdés hozzáadásához előbb válasszon ki egy kategóriát!"));
        return;
    }
    TQst qst;
    ClearQst(qst);
    if (!EditQstOfKind(QStringLiteral("Új kérdés hozzáadása"), qst))
        return;
    m_doc->AddQuestion(ctg, qst);
    SelectQuestion(ListBoxQst->count() - 1);
    ListBoxQst->setFocus();
}

// Works on the current question only when it is also selected, and writes it back only if the
// dialog is accepted.
void TfrmChild::QstEdit()
{
    const int ctg = SelectedCategory();
    const int cur = CurrentQuestion();
    if (ctg < 0 || cur < 0) {
        ShowErrorMsg(QStringLiteral("Jelöljön ki egy kérdést, amelyet szerkeszteni akar."));
        return;
    }
    TQst qst = m_doc->CategoryAt(ctg).GetQst(cur);
    if (!EditQstOfKind(QStringLiteral("Kérdés szerkesztése"), qst))
        return;
    m_doc->EditQuestion(ctg, cur, qst);
    {
        // The edited row is selected again without the signal, so it stays the current, selected
        // question.
        const QSignalBlocker block(ListBoxQst);
        ListBoxQst->item(cur)->setSelected(true);
    }
    ListBoxQst->setFocus();
}

void TfrmChild::QstView()
{
    const int ctg = SelectedCategory();
    const int cur = CurrentQuestion();
    if (ctg < 0 || cur < 0) {
        ShowErrorMsg(QStringLiteral("Jelöljön ki egy kérdést, amelyet szeretne megtekinteni."));
        return;
    }
    ShowPreview(m_doc->CategoryAt(ctg).GetQst(cur));
}

// Deletes every selected question after one confirmation worded for one or many.
void TfrmChild::QstDelete()
{
    const int ctg = SelectedCategory();
    const QList<int> rows = ctg < 0 ? QList<int>() : SelectedQuestions();
    if (rows.isEmpty()) {
        ShowErrorMsg(QStringLiteral("Jelöljön ki egy vagy több kérdést, amely(ek)et törölni akar."));
        return;
    }
    const QString question = rows.size() == 1 ? QStringLiteral("Valóban törli a kérdést?")
                                              : QStringLiteral("Valóban töröl %1 kérdést?").arg(rows.size());
    if (AskWarningYesNo(question) != QMessageBox::Yes)
        return;
    m_doc->DeleteQuestions(ctg, rows);
    // The question that took the place of the first one deleted goes on, as in any list.
    const int left = m_doc->CategoryAt(ctg).QstCount();
    if (left > 0)
        SelectQuestion(std::min(rows.first(), left - 1));
    ListBoxQst->setFocus();
}

// Needs a selected category; an empty question list is not sorted and brings no question.
void TfrmChild::QstSort()
{
    const int ctg = SelectedCategory();
    if (ctg < 0) {
        ShowErrorMsg(QStringLiteral("Válasszon ki egy kategóriát, amelynek kérdéseit rendezni akarja."));
        return;
    }
    if (ListBoxQst->count() == 0)
        return;
    if (AskConfirmYesNo(QStringLiteral("Rendezi a kérdések listáját ABC-sorrend szerint?")) != QMessageBox::Yes)
        return;
    m_doc->SortQuestions(ctg);
}

// Needs a current, selected question, then puts every selected question on the clipboard in list
// order.
void TfrmChild::QstCopy()
{
    const int ctg = SelectedCategory();
    if (ctg < 0 || CurrentQuestion() < 0)
        return;
    QList<TQst> questions;
    for (int row : SelectedQuestions())
        questions << m_doc->CategoryAt(ctg).GetQst(row);
    QApplication::clipboard()->setText(QstListClipboardText(questions));
}

void TfrmChild::QstSelectAll()
{
    // With the signals blocked, the bottom panel keeps showing what it showed before.
    const QSignalBlocker block(ListBoxQst);
    ListBoxQst->selectAll();
}

// Appends questions parsed from the clipboard text to the selected category, checked against the
// file's kind.
void TfrmChild::QstPaste()
{
    const int ctg = SelectedCategory();
    if (ctg < 0) {
        ShowErrorMsg(QStringLiteral("Egy kérdés hozzáadásához előbb válasszon ki egy kategóriát!"));
        return;
    }
    const TPastedQstList pasted = ParsePastedQuestionList(QApplication::clipboard()->text(), Kind());
    if (pasted.faulty > 0) {
        // All or nothing: a half-pasted list would leave the author to find where it stopped.
        ShowErrorMsg(PastedQstListMessage(pasted));
        return;
    }
    if (pasted.questions.isEmpty())
        return;
    // The pasted questions are appended, so their rows run from the old count on: with 10
    // questions and 3 pasted, rows 10, 11 and 12 are selected and row 10 is shown.
    const int first = m_doc->CategoryAt(ctg).QstCount();
    m_doc->PasteQuestions(ctg, pasted.questions);
    QList<int> rows;
    for (int row = first; row < m_doc->CategoryAt(ctg).QstCount(); ++row)
        rows << row;
    ShowChange(ctg, rows);
    ListBoxQst->setFocus();
}

// Makes the question list the one that also gets the focus back later.
void TfrmChild::FocusQuestionList()
{
    m_focusList = ListBoxQst;
    ListBoxQst->setFocus(Qt::OtherFocusReason);
}

// Gives the focus back to whichever list last had it.
void TfrmChild::RestoreFocus()
{
    if (m_focusList)
        m_focusList->setFocus(Qt::OtherFocusReason);
}

// --- drag and drop --------------------------------------------------------------------------

TDragPayload TfrmChild::DragPayload(TDragKind kind, bool ctrlHeld) const
{
    TDragPayload payload;
    payload.kind = kind;
    payload.document = quintptr(m_doc);
    payload.category = SelectedCategory();
    if (kind == dkQuestions && payload.category >= 0)
        payload.questions = SelectedQuestions();
    payload.copy = ctrlHeld;
    return payload;
}

// The drag belongs to the list it started from, so the drop side finds this window by walking up
// from it. It runs until the drop ends, offering move and copy, with copy as the default when Ctrl
// was held at the press.
void TfrmChild::StartDrag(TDragKind kind, bool ctrlHeld)
{
    const TDragPayload payload = DragPayload(kind, ctrlHeld);
    auto *drag = new QDrag(kind == dkCategory ? static_cast<QWidget *>(ListBoxCtg) : ListBoxQst);
    drag->setMimeData(payload.toMimeData());
    drag->exec(Qt::MoveAction | Qt::CopyAction, payload.copy ? Qt::CopyAction : Qt::MoveAction);
}

// Carries out a drop from the source window onto a row of this one. The row is the target
// category, or -1 for below the list.
void TfrmChild::Drop(TfrmChild *source, const TDragPayload &payload, int row)
{
    TQstDocument &from = *source->Document();
    // The target category's question count before the drop, so the questions that arrive are the
    // rows from there on.
    const int arrivedFrom = payload.kind == dkQuestions && row >= 0 && row < CategoryCount()
                                ? m_doc->CategoryAt(row).QstCount()
                                : 0;
    const TDropResult result = payload.kind == dkCategory
                                   ? DropCategory(from, payload.category, *m_doc, row, payload.copy)
                                   : DropQuestions(from, payload.category, payload.questions, *m_doc, row, payload.copy);
    // A refused kind of drop is explained; any other result that is not Done ends quietly.
    if (result == TDropResult::Incompatible) {
        ShowErrorMsg(kIncompatibleDropText);
        return;
    }
    if (result != TDropResult::Done)
        return;
    // The category that received the drop is shown with its questions; a category that
    // arrived from another document is the last one.
    if (payload.kind == dkCategory && source == this)
        SelectCategory(row);
    else if (payload.kind == dkCategory)
        SelectCategory(CategoryCount() - 1);
    else {
        // The questions that arrived, at the end of the category, are the ones selected.
        QList<int> arrived;
        // For example, with four questions in the target and two dropped, rows 4 and 5 are
        // selected and row 4 is shown.
        for (int r = arrivedFrom; r < m_doc->CategoryAt(row).QstCount(); ++r)
            arrived << r;
        ShowChange(row, arrived);
    }
}
