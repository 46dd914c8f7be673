#pragma once
// The log window: the game's log as read-only text, saved as a text file or as an HTML page, or
// copied to the clipboard.

#include <QDialog>
#include <QStringList>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Writes lines as Windows-1250 text, each ended by CR LF, replacing the file only when all was
// written. Characters the code page lacks are written as HTML character references when `html`
// is set (the browser shows them right), and as "?" otherwise; `substituted` tells whether any
// were. Returns false when the file could not be written.
bool WriteLogLines(const QString &path, const QStringList &lines, bool html, bool *substituted = nullptr);

class TfrmLog : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLog(QWidget *parent = nullptr);

    // Empties the memo, then appends the lines in order and puts the caret at the start.
    void SetLines(const QStringList &lines);
    QStringList Lines() const { return m_lines; }

    // Writing the chosen file; a failure is reported with the path and the window stays open.
    bool SaveAsText(const QString &path);
    bool SaveAsHtml(const QString &path);

    QToolButton *sbSave = nullptr;
    QToolButton *sbCopy = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnOK = nullptr;
    QMenu *PopupSave = nullptr;
    QAction *miTXT = nullptr;
    QAction *miHTML = nullptr;

public slots:
    void sbSaveClick();
    void miTXTClick();
    void miHTMLClick();
    void sbCopyClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool save(const QString &path, const QStringList &lines, bool html);

    QStringList m_lines;
};

// Shows the log over `owner`; `lines` are read, not changed.
void ShowLog(const QStringList &lines, QWidget *owner = nullptr);

// The texts of the two save dialogs.
inline const QString kLogSaveTitle = QStringLiteral("Naplófájl mentése");
inline const QStringList kLogTextFilters = {QStringLiteral("Szövegfájlok (*.txt)"),
                                            QStringLiteral("Minden fájl (*.*)")};
inline const QStringList kLogHtmlFilters = {QStringLiteral("HTML fájlok (*.html *.htm)"),
                                            QStringLiteral("Minden fájl (*.*)")};
