/*
 * Shows the game's log in a fixed-size, read-only dialog and writes it to disk as Windows-1250
 * text. `encodeLine` encodes a line whole when it can, and otherwise code point by code point,
 * replacing what the code page lacks. `WriteLogLines` ends every line with CR LF and writes the
 * file in a single atomic step. The dialog keeps its own copy of the lines. The Save button opens
 * a menu whose two items ask for a path and save either those lines or an HTML page made from
 * them. A failed write is reported, and so is any substitution in a text file.
 */
#include "ULog.h"

#include "UAtomicFile.h"
#include "UCodec.h"
#include "UDialog.h"
#include "UFileDialogs.h"
#include "UGameLog.h"
#include "UMessages.h"
#include "UQstFile.h"
#include "UGameWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kCaption = QStringLiteral("Naplófájl");
const QString kSubstitutedText = QStringLiteral(
    "A napló néhány karaktere nem írható Windows-1250 kódolású szövegfájlba; a helyükön \"?\" áll.");

void encodeLine(const QString &line, bool html, QByteArray &out, bool &substituted)
{
    // If the whole line encodes at once, it is done here. Otherwise the loop encodes it again, one
    // code point at a time.
    if (EncodeCp1250(line, out))
        return;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool pair = line.at(i).isHighSurrogate() && i + 1 < line.size();
        const QString one = line.mid(i, pair ? 2 : 1);
        if (!EncodeCp1250(one, out)) {
            substituted = true;
            // HTML output gets a decimal character reference for the code point, so U+1F600
            // becomes `&#128512;`. Text output gets a question mark instead.
            out += html ? QByteArray("&#") + QByteArray::number(one.toUcs4().value(0)) + ';' : QByteArray("?");
        }
        if (pair)
            ++i;
    }
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &icon,
                         const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // Without focus, a click on a tool button leaves the keyboard on OK.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

} // namespace

bool WriteLogLines(const QString &path, const QStringList &lines, bool html, bool *substituted)
{
    QByteArray bytes;
    bool replaced = false;
    for (const QString &line : lines) {
        encodeLine(line, html, bytes, replaced);
        // Every line gets CR LF, the last one included.
        bytes += "\r\n";
    }
    if (substituted)
        *substituted = replaced;
    // An empty result from `WriteFileAtomically` counts as success.
    return WriteFileAtomically(path, bytes).isEmpty();
}

TfrmLog::TfrmLog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(kCaption);
    setFixedSize(514, 413);
    setFont(SansFont(11, false));

    sbSave = speedButton(this, "sbSave", QStringLiteral("&Mentés"), QStringLiteral(":/game/menu_save"),
                         QRect(8, 8, 73, 23));
    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setGeometry(88, 8, 2, 23);
    sbCopy = speedButton(this, "sbCopy", QStringLiteral("&Vágólapra másol"), QStringLiteral(":/game/menu_copy"),
                         QRect(96, 8, 121, 23));

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(8, 36, 497, 333);
    Memo->setReadOnly(true);
    // With wrapping at the widget's width, no horizontal scroll bar is ever needed.
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A read-only memo still shows its caret and takes the keyboard for reading.
    Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(220, 379, 75, 25);
    btnOK->setFont(VerdanaFont(11));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    PopupSave = new QMenu(this);
    PopupSave->setObjectName(QStringLiteral("PopupSave"));
    PopupSave->setFont(font()); // a pop-up is a window of its own and takes no font from its owner
    miTXT = PopupSave->addAction(QIcon(QStringLiteral(":/game/menu_txt")),
                                 QStringLiteral("Mentés szöveges formátumban (*.txt)"));
    miTXT->setObjectName(QStringLiteral("miTXT"));
    miHTML = PopupSave->addAction(QIcon(QStringLiteral(":/game/menu_html")),
                                  QStringLiteral("Mentés HTML formátumban (*.html)"));
    miHTML->setObjectName(QStringLiteral("miHTML"));

    connect(sbSave, &QToolButton::clicked, this, &TfrmLog::sbSaveClick);
    connect(sbCopy, &QToolButton::clicked, this, &TfrmLog::sbCopyClick);
    connect(miTXT, &QAction::triggered, this, &TfrmLog::miTXTClick);
    connect(miHTML, &QAction::triggered, this, &TfrmLog::miHTMLClick);

    btnOK->setFocus();
}

void TfrmLog::SetLines(const QStringList &lines)
{
    // The save commands write this copy, not the memo's text.
    m_lines = lines;
    Memo->clear();
    for (const QString &line : lines)
        Memo->appendPlainText(line);
    // Appending leaves the caret at the end; moving it to the start shows the top of the log
    // first.
    QTextCursor caret = Memo->textCursor();
    caret.movePosition(QTextCursor::Start);
    Memo->setTextCursor(caret);
}

void TfrmLog::sbSaveClick()
{
    // The menu drops down just below the button's bottom-left corner.
    PopupSave->popup(sbSave->mapToGlobal(QPoint(0, sbSave->height())));
}

bool TfrmLog::save(const QString &path, const QStringList &lines, bool html)
{
    bool substituted = false;
    if (!WriteLogLines(path, lines, html, &substituted)) {
        ShowError(SaveFailedMessage(path));
        return false;
    }
    // In HTML the substitutes are character references that show correctly, so only a text file
    // gets the warning.
    if (substituted && !html)
        ShowWarning(kSubstitutedText);
    return true;
}

bool TfrmLog::SaveAsText(const QString &path)
{
    return save(path, m_lines, false);
}

bool TfrmLog::SaveAsHtml(const QString &path)
{
    // The whole log, joined with CR LF, is rendered into page lines first, and those lines are
    // then written the same way as text lines.
    return save(path, RenderLogHtml(m_lines.join(QStringLiteral("\r\n"))), true);
}

void TfrmLog::miTXTClick()
{
    const QString path = ChooseSaveFile(this, {kLogSaveTitle, kLogTextFilters, QStringLiteral("txt"), {}, {}});
    // When no path comes back from the dialog, nothing is written.
    if (!path.isEmpty())
        SaveAsText(path);
}

void TfrmLog::miHTMLClick()
{
    const QString path = ChooseSaveFile(this, {kLogSaveTitle, kLogHtmlFilters, QStringLiteral("html"), {}, {}});
    if (!path.isEmpty())
        SaveAsHtml(path);
}

void TfrmLog::sbCopyClick()
{
    // Copies the whole log, whatever the current selection is.
    Memo->selectAll();
    Memo->copy();
    // Focus goes back to OK, so Enter closes the window again.
    btnOK->setFocus();
}

void TfrmLog::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the window as OK does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through the OK button makes Esc accept the dialog, where QDialog's own Esc
        // handling would reject it.
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowLog(const QStringList &lines, QWidget *owner)
{
    // The window exists only on the stack, for the length of the modal run.
    TfrmLog window(WindowOwner(owner));
    window.SetLines(lines);
    window.exec();
}
