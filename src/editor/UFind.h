#pragma once
// Searching the open documents: the find window lists every question that holds a piece of text
// and leads to the question on a double click.

#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPointer>
#include <QString>

#include <utility>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class TfrmChild;
class TfrmMain;
class TFindResults;
struct TQst;

// The find window's settings, kept by the frame between openings while the program runs.
struct TFindValue {
    QString FileName;   // the active document's file, set by the frame before each opening
    QString Text;
    int Where = 2;      // 0 question text, 1 answers, 2 both
    int Files = 0;      // 0 active document, 1 all open documents
    bool CaseSensitive = false;
};

// A titled group of radio buttons of which one is chosen, told apart by their position.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton *Item(int index) const;

private:
    QButtonGroup *m_group;
};

inline const QString kFindCaption = QStringLiteral("Keresés");
inline const QString kFindButtonCaption = QStringLiteral("&Keresés");
inline const QString kStopButtonCaption = QStringLiteral("&Leállítás");
inline const QString kNoSearchText = QStringLiteral("Nincs megadva a keresendő szöveg.");
inline const QString kSearchRunning = QStringLiteral("Keresés folyamatban...");
inline const QString kNothingFound = QStringLiteral("Nincs ilyen szöveg");
inline const QString kTextNotFound = QStringLiteral("A keresett szöveg nem található.");

class TfrmFind : public QDialog
{
    Q_OBJECT
public:
    // Searches the document windows of `frame`.
    explicit TfrmFind(TfrmMain *frame);
    ~TfrmFind() override;

    bool Searching = false;
    bool SortAscending = true;
    int SortColumn = 0; // 0 category, 1 question text

    QLineEdit *EditText;
    TRadioGroup *rgWhere;
    TRadioGroup *rgFiles;
    QCheckBox *cbCaseSensitive;
    QTableView *ListView;
    TFindResults *Results; // the rows ListView shows
    QLabel *StatusPanel;
    QPushButton *btnFind;
    QPushButton *btnClose;

    // The column of the document a result row comes from: its number as the row's text, its name
    // as shown.
    static constexpr int kDocumentColumn = 6;

    // Starts a search, or stops the running one.
    void btnFindClick();
    // Jumps to the question of the selected row and closes the window.
    void ListViewDblClick();
    void ListViewColumnClick(int column);

    // A close asked for while a search runs (the close button, Esc, the close box, a jump) is
    // carried out once the search has ended.
    void done(int result) override;

signals:
    // A category has been searched; the window may let messages run next.
    void CategorySearched();

private:
    // Gathers a row for every matching question of the document; returns their number.
    int SearchDocument(TfrmChild *document, int number);
    // Category and question index of the first question equal to the row's, or -1, -1.
    std::pair<int, int> LocateQuestion(TfrmChild *document, const QString &category, const TQst &qst);
    void SetFindButton(bool stop);
    void showSortIndicator();
    void FormClose();
    void finishBusy();

    QPointer<TfrmMain> m_frame;
    QElapsedTimer m_sinceMessages; // since the search last let window messages run
    int m_busy = 0;           // depth of the handlers that let window messages run
    bool m_closePending = false;
    int m_pendingResult = QDialog::Rejected;
};

// Opens the find window with the settings and writes the user's choices back into them, whichever
// way the window was closed.
void ShowFindDialog(TFindValue &settings, TfrmMain *frame);
