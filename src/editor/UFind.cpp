/*
 * Runs the find window. It searches the categories of the active document window, or of all of
 * them, for a text; the results go into a table through TFindResults, and a double-clicked result
 * is shown in its window. A search runs inside btnFindClick, category by category, and lets the
 * window's messages run now and then. The find button, turned into a stop button, can therefore
 * clear Searching and end the loop. m_busy counts the handlers still inside such a yield. A close
 * asked for meanwhile waits in m_closePending until the count falls to zero. TRadioGroup gives the
 * two option groups an item index.
 */
#include "UFind.h"

#include "UChild.h"
#include "UFindMatch.h"
#include "UFindResults.h"
#include "UMain.h"
#include "UMessages.h"
#include "UStrUtils.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
const QStringList kColumnCaptions = {QStringLiteral("Kategória"), QStringLiteral("Kérdés szövege"),
                                     QStringLiteral("1. válasz"), QStringLiteral("2. válasz"),
                                     QStringLiteral("3. válasz"), QStringLiteral("4. válasz"),
                                     QStringLiteral("Fájl")};
constexpr int kColumnWidths[] = {180, 500, 180, 180, 180, 180, 120};

// After a category, the search lets the window's messages run once this many milliseconds have
// passed since they last ran: the stop button and the window still answer at once, and a thousand
// small categories do not spend their time in the message loop.
constexpr qint64 kMessagesInterval = 10;

// Runs pending events, clicks and paints included, so handlers can run again from inside it. On
// return, Searching, the options and the document windows may all have changed.
void letMessagesRun()
{
    QCoreApplication::processEvents();
}

// The icons come from the program's resources: the stop picture while a search runs, the find
// picture otherwise.
QIcon findButtonIcon(bool stop)
{
    return QIcon(stop ? QStringLiteral(":/BMP_BTNSTOP") : QStringLiteral(":/BMP_BTNFIND"));
}
} // namespace

// --- radio group ----------------------------------------------------------------------------

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    // Each button's id in the group is its position in `items`, so ItemIndex and SetItemIndex
    // count from 0 in list order.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_group->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

int TRadioGroup::ItemIndex() const
{
    // checkedId gives -1 while no button is checked.
    return m_group->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // An index without a button, such as -1, falls through to clearing the choice.
    if (QAbstractButton *button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    // No item: none chosen.
    m_group->setExclusive(false);
    for (QAbstractButton *b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

QRadioButton *TRadioGroup::Item(int index) const
{
    // Null for an index that has no button.
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

// --- the window -----------------------------------------------------------------------------

TfrmFind::TfrmFind(TfrmMain *frame)
    : QDialog(frame, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(kFindCaption);
    setSizeGripEnabled(true);

    auto *labelText = new QLabel(QStringLiteral("Szöveg (vagy szövegrészlet):"), this);
    EditText = new QLineEdit(this);
    EditText->setObjectName(QStringLiteral("EditText"));
    labelText->setBuddy(EditText);

    rgWhere = new TRadioGroup(QStringLiteral("Keresés hol?"),
                              {QStringLiteral("Csak a kérdések szövegében"), QStringLiteral("Csak a válaszokban"),
                               QStringLiteral("Mindkettőben")},
                              this);
    rgWhere->setObjectName(QStringLiteral("rgWhere"));
    rgFiles = new TRadioGroup(QStringLiteral("Mely fájlokban?"),
                              {QStringLiteral("Csak az aktuálisban"), QStringLiteral("Az összes megnyitott fájlban")},
                              this);
    rgFiles->setObjectName(QStringLiteral("rgFiles"));
    cbCaseSensitive = new QCheckBox(QStringLiteral("Kis- és nagybetűk között különbséget tesz"), this);
    cbCaseSensitive->setObjectName(QStringLiteral("cbCaseSensitive"));

    auto *labelResult = new QLabel(QStringLiteral("Eredmény:"), this);
    // A table rather than a tree: a flat list of a hundred thousand rows is laid out without an
    // item per row.
    ListView = new QTableView(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    labelResult->setBuddy(ListView);
    Results = new TFindResults(kColumnCaptions, this);
    ListView->setModel(Results);
    for (int i = 0; i < TFindResults::kColumns; ++i)
        ListView->setColumnWidth(i, kColumnWidths[i]);
    // The file a row comes from leads the row, shown when more than one file is searched.
    ListView->setColumnHidden(kDocumentColumn, true);
    ListView->setShowGrid(false);
    ListView->setWordWrap(false);
    ListView->setTabKeyNavigation(false);
    ListView->setCornerButtonEnabled(false);
    ListView->verticalHeader()->hide();
    ListView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows, one text line plus a margin high, let the view place rows without measuring each
    // one.
    ListView->verticalHeader()->setDefaultSectionSize(ListView->fontMetrics().height() + 4);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSortingEnabled(false); // the rows are ordered by the column clicks alone
    QHeaderView *header = ListView->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only the on-screen order changes: the file column moves to the left edge but keeps its model
    // index, so code still addresses it by kDocumentColumn.
    header->moveSection(header->visualIndex(kDocumentColumn), 0);
    header->setSortIndicatorShown(true);
    // Sets the arrow for the starting SortColumn and SortAscending.
    showSortIndicator();

    StatusPanel = new QLabel(this);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel->setTextFormat(Qt::PlainText);
    StatusPanel->setContentsMargins(2, 1, 2, 1);

    btnFind = new QPushButton(this);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    // Enter in the text box presses the find button, which also stops a running search.
    btnFind->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("&Bezár"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // With autoDefault off, focusing the close button leaves the find button the default, so Enter
    // still searches.
    btnClose->setAutoDefault(false);
    for (QPushButton *b : {btnFind, btnClose})
        b->setMinimumSize(90, 25);
    SetFindButton(false);

    // The options beside the buttons; the text box and the list stretch with the window, the
    // buttons keep to its right edge.
    auto *options = new QVBoxLayout;
    options->setSpacing(4);
    options->addWidget(labelText);
    options->addWidget(EditText);
    options->addSpacing(4);
    auto *groups = new QHBoxLayout;
    groups->addWidget(rgWhere, 1);
    groups->addWidget(rgFiles, 1);
    options->addLayout(groups);
    options->addWidget(cbCaseSensitive);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    // This gap lines the find button up with the text box rather than with the label above it.
    buttons->addSpacing(labelText->sizeHint().height() + 4);
    buttons->addWidget(btnFind);
    buttons->addWidget(btnClose);
    buttons->addStretch(1);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addLayout(options, 1);
    top->addLayout(buttons);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    main->setSpacing(4);
    main->addLayout(top);
    main->addSpacing(4);
    main->addWidget(labelResult);
    main->addWidget(ListView, 1);
    main->addWidget(StatusPanel);

    setMinimumSize(570, 450);
    resize(570, 450);

    connect(btnFind, &QPushButton::clicked, this, &TfrmFind::btnFindClick);
    // Closing goes through reject, and therefore done, which waits while a handler is busy.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView, &QTableView::doubleClicked, this, [this] { ListViewDblClick(); });
    connect(header, &QHeaderView::sectionClicked, this, &TfrmFind::ListViewColumnClick);

    EditText->setFocus();
}

TfrmFind::~TfrmFind() = default;

void TfrmFind::SetFindButton(bool stop)
{
    btnFind->setText(stop ? kStopButtonCaption : kFindButtonCaption);
    btnFind->setIcon(findButtonIcon(stop));
}

// Every close ends here: Bezár, Escape, the title-bar button, reject and accept. While m_busy is
// above zero a handler is still inside a yield, so the result is stored and the close is left to
// finishBusy.
void TfrmFind::done(int result)
{
    if (m_busy > 0) {
        m_closePending = true;
        m_pendingResult = result;
        return;
    }
    // The results are cleared before the dialog ends.
    FormClose();
    QDialog::done(result);
}

void TfrmFind::finishBusy()
{
    // Only the outermost busy handler carries out a held close. For example, Bezár clicked during
    // a search (count 1) closes the window when the search returns and the count drops to 0.
    if (--m_busy == 0 && m_closePending) {
        m_closePending = false;
        done(m_pendingResult);
    }
}

void TfrmFind::FormClose()
{
    Results->Clear();
}

// --- searching ------------------------------------------------------------------------------

void TfrmFind::btnFindClick()
{
    // A running search always stops, whatever the text box holds by now.
    if (Searching) {
        // A click during a search only clears the flag. SearchDocument sees it before the next
        // category, and the outer handler then finishes with what was gathered so far.
        SetFindButton(false);
        Searching = false;
        // Lets the button's new caption paint at once.
        letMessagesRun();
        return;
    }
    if (TrimText(EditText->text()).isEmpty()) {
        ShowErrorMsg(kNoSearchText);
        return;
    }

    // The count covers the whole search, its yields included, so a close waits for the end.
    ++m_busy;
    SetFindButton(true);
    Searching = true;
    StatusPanel->setText(kSearchRunning);
    Results->Clear();
    // Lets the cleared table, the stop button and the status text show before the search starts.
    letMessagesRun();

    m_sinceMessages.start();
    // QPointer becomes null when a window is deleted during a yield, and such a window is then
    // skipped.
    QList<QPointer<TfrmChild>> documents;
    if (m_frame) {
        // Item 1 searches all open files. Any other choice, no choice included, searches the
        // active window alone.
        if (rgFiles->ItemIndex() == 1) {
            for (TfrmChild *doc : m_frame->DocumentWindows())
                documents << doc;
        } else if (TfrmChild *active = m_frame->ActiveChild()) {
            documents << active;
        }
    }
    QStringList names;
    for (const QPointer<TfrmChild> &doc : std::as_const(documents))
        names << (doc ? doc->Caption() : QString());
    Results->SetDocumentNames(names);
    // The file column is shown only when two or more windows are searched.
    ListView->setColumnHidden(kDocumentColumn, documents.size() < 2);
    int filesWithMatches = 0;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        // Each window is searched under its position in the list. The count is of windows with at
        // least one match.
        if (documents.at(i) && SearchDocument(documents.at(i), static_cast<int>(i)) > 0)
            ++filesWithMatches;
    }

    // Publish takes the current sort column and direction, so the rows appear in the order the
    // header shows.
    Results->Publish(SortColumn, SortAscending);
    const int rows = Results->rowCount();
    StatusPanel->setText(rows == 0 ? kNothingFound
                                   : QStringLiteral("Találat: %1  (%2 fájlban)").arg(rows).arg(filesWithMatches));
    Searching = false;
    SetFindButton(false);
    letMessagesRun();
    // The message quotes the text as typed, untrimmed.
    if (Results->rowCount() == 0)
        ShowInfoMsg(QLatin1Char('"') + EditText->text() + QLatin1Char('"') + QStringLiteral("\r\n\r\n") + kTextNotFound);
    // A close that came in during the search is carried out here.
    finishBusy();
}

int TfrmFind::SearchDocument(TfrmChild *document, int number)
{
    // The window may be deleted during a yield; the QPointer then ends the loop instead of
    // following the old pointer.
    const QPointer<TfrmChild> doc(document);
    std::optional<TFindMatcher> matcher;
    std::vector<int> matches;
    int found = 0;
    for (int c = 0; doc && c < doc->CategoryCount(); ++c) {
        // Checked once per category, so a stop takes effect when the category in hand is finished.
        if (!Searching)
            break;
        // The options may have changed while messages ran; they are read afresh, which between
        // two yields is the same as reading them for every question.
        const QString text = EditText->text();
        const int where = rgWhere->ItemIndex();
        const bool caseSensitive = cbCaseSensitive->isChecked();
        // The matcher is rebuilt only when the text, the place or the case option differs from
        // what it was built with. With unchanged options, 50 categories share one matcher.
        if (!matcher || matcher->Text() != text || matcher->Where() != where
            || matcher->CaseSensitive() != caseSensitive)
            matcher.emplace(text, where, caseSensitive);

        // The category list is read anew on each pass because the document may have changed during
        // the last yield; CategoryCount bounds c on every step.
        const TCtg &ctg = doc->Categories().at(c);
        matches.clear();
        for (int q = 0; q < ctg.QstCount(); ++q)
            if (matcher->Matches(ctg, q))
                matches.push_back(q);
        // Results receives the category, the window's number and the matched question indexes of
        // this category.
        Results->Gather(ctg, number, matches);
        found += static_cast<int>(matches.size());
        // Emitted after each category, whether it had matches or not.
        emit CategorySearched();
        // Messages run once more than 10 ms have passed since they last ran. If each category
        // takes 2 ms, that is after every sixth category (12 ms).
        if (m_sinceMessages.hasExpired(kMessagesInterval)) {
            letMessagesRun();
            m_sinceMessages.start();
        }
    }
    return found;
}

void TfrmFind::ListViewColumnClick(int column)
{
    // Only columns 0 and 1 (category and question text) sort, and not while a search runs. Each
    // click flips the direction, even on another column: ascending on column 0, then a click on
    // column 1, sorts column 1 descending.
    if (!Searching && (column == 0 || column == 1)) {
        SortColumn = column;
        SortAscending = !SortAscending;
        Results->Sort(SortColumn, SortAscending);
    }
    // The header moves its arrow to any column clicked: it goes back to the order of the rows.
    showSortIndicator();
}

void TfrmFind::showSortIndicator()
{
    ListView->horizontalHeader()->setSortIndicator(SortColumn, SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// --- jumping to a question ------------------------------------------------------------------

std::pair<int, int> TfrmFind::LocateQuestion(TfrmChild *document, const QString &category, const TQst &qst)
{
    // Returns the first category with this name that holds a question IsQst finds equal, trying
    // every category of that name in turn. It returns {-1, -1} when the window is gone or nothing
    // matches, for example when the question was edited after the search.
    const QPointer<TfrmChild> doc(document);
    for (int c = 0; doc && c < doc->CategoryCount(); ++c) {
        const TCtg &ctg = doc->Categories().at(c);
        if (ctg.Name == category) {
            for (int q = 0; q < ctg.QstCount(); ++q)
                if (ctg.IsQst(q, qst))
                    return {c, q};
        }
        // Messages run after each category, so the window may be deleted here; the QPointer then
        // ends the loop.
        letMessagesRun();
    }
    return {-1, -1};
}

void TfrmFind::ListViewDblClick()
{
    // With single selection, at most one row is selected.
    const QModelIndexList selected = ListView->selectionModel()->selectedRows();
    if (selected.isEmpty() || !m_frame)
        return;
    const int row = selected.first().row();
    // The file column holds, as text, the number the window was searched under. It is used here as
    // a position in the frame's window list.
    const int number = Results->Text(row, kDocumentColumn).toInt();
    const QString category = Results->Text(row, 0);
    // The question is rebuilt from the row's texts, so it is found again by its content, not by a
    // stored position.
    const TQst qst{Results->Text(row, 1), Results->Text(row, 2), Results->Text(row, 3), Results->Text(row, 4),
                   Results->Text(row, 5)};
    const QList<TfrmChild *> documents = m_frame->DocumentWindows();
    if (number < 0 || number >= documents.size())
        return;
    const QPointer<TfrmChild> doc(documents.at(number));

    // LocateQuestion lets messages run, so the busy count holds back any close until it is over.
    ++m_busy;
    const auto [ctg, q] = LocateQuestion(doc, category, qst);
    if (ctg >= 0 && doc && m_frame) {
        m_frame->BringToFront(doc);
        doc->SelectCategory(ctg);
        doc->SelectQuestion(q);
        // The keys go to the question: Delete then deletes it, not its category.
        doc->FocusQuestionList();
        // The find window closes after a jump; m_busy is still raised, so the close waits for
        // finishBusy below.
        reject();
    }
    finishBusy();
}

// --- opening --------------------------------------------------------------------------------

void ShowFindDialog(TFindValue &settings, TfrmMain *frame)
{
    // Runs the window modally over the frame, starting from the remembered settings. Whatever the
    // options hold when it closes is stored back, whether or not a search ran. An index outside an
    // option group leaves that group with nothing chosen and is stored back as -1.
    TfrmFind dialog(frame);
    dialog.EditText->setText(settings.Text);
    dialog.rgWhere->SetItemIndex(settings.Where);
    dialog.rgFiles->SetItemIndex(settings.Files);
    dialog.cbCaseSensitive->setChecked(settings.CaseSensitive);
    dialog.EditText->setFocus();
    dialog.exec();
    settings.Text = dialog.EditText->text();
    settings.Where = dialog.rgWhere->ItemIndex();
    settings.Files = dialog.rgFiles->ItemIndex();
    settings.CaseSensitive = dialog.cbCaseSensitive->isChecked();
}
