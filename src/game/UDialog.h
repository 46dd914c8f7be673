#pragma once
// The frame of the presenter's dialogs: a borderless black window with a white frame, a portrait
// with a name strip under it on the left, and room for the text and the picture buttons. Every
// dialog of the game is made, shown modally and released inside its show function.

#include "UTypes.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <limits>

class TSoundInterface;
class TImage;

// What the dialogs read from the game's main window: where it is, its pictures, the presenter and
// the working settings. The main window registers itself; without it (a dialog on its own) the
// dialogs fall back to the top-left corner, the built-in pictures and the default settings.
class TDialogHost
{
public:
    virtual ~TDialogHost() = default;
    // Screen position of the main window's outer frame, moved as far as the board lies from the
    // window's corner (a board of the original size stands in the middle of a larger window).
    virtual QPoint MainWindowPos() const = 0;
    // Client size of the board (PanelMain).
    virtual QSize MainPanelClientSize() const = 0;
    // One of the bitmaps loaded at start-up (the positions of BitmapResources).
    virtual QPixmap Bitmap(int index) const = 0;
    virtual QString PresenterName() const = 0;
    // The own presenter's portrait (null for the built-in one).
    virtual QPixmap PresenterPhoto() const = 0;
    virtual const TOptions &Options() const = 0;
    // The game's sounds; null when there are none.
    virtual TSoundInterface *Sounds() const = 0;
    // The window the dialogs belong to: the focus goes back to it when a dialog closes.
    virtual QWidget *MainWindow() const { return nullptr; }
    // How many times its design size the board is drawn; the dialogs follow it.
    virtual qreal BoardScale() const { return 1.0; }
    // Whether the board draws from the double-size pictures.
    virtual bool DoubleSizePictures() const { return false; }
    // Screen position of the question panel's top edge; none (the largest int) while it is not
    // shown.
    virtual int QuestionPanelTop() const { return std::numeric_limits<int>::max(); }
};

void SetDialogHost(TDialogHost *host);
TDialogHost *DialogHost();

// Fonts of the dialogs by pixel size. Where the look's own faces are missing, metric-compatible
// faces stand in.
QFont SansFont(int pixelSize, bool bold);   // "MS Sans Serif"
QFont SmallFont(int pixelSize, bool bold);  // "Small Fonts"
QFont SerifFont(int pixelSize, bool bold);  // "Times New Roman"

// The press look of a picture button: moved `distance` pixels right and down for 100 ms, painted
// in that place, then moved back.
void PressEffect(QWidget *control, int distance);

class TfrmDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDialog(QWidget *parent = nullptr);

    // The name strip: bold "MS Sans Serif" 8 pt when the text fits the strip, else bold
    // "Small Fonts" 7 pt.
    void SetPanelName(const QString &text);
    // Picture 7 (player), 8 (telephone) or 9 (presenter: the own presenter's photo with a white
    // frame when one is configured).
    void SetPicture(int index);
    // The player's own photo file, stretched and framed; picture 7 when it cannot be loaded.
    void LoadUserPhoto();
    // The presenter's portrait and name.
    void ShowPresenter();

    TImage *Image = nullptr;
    QLabel *PanelName = nullptr;

    static constexpr int kClientWidth = 448;
    static constexpr int kClientHeight = 197;

protected:
    // A picture button at its design place, sized by its picture.
    TImage *AddPictureButton(const char *name, const QRect &geometry, const QString &picture);
    // The presenter's text beside the portrait: white bold words wrapped in the text area, shown
    // as plain text (a presenter name or a question may hold "<" or "&").
    QLabel *AddTextLabel();

    // A text changed while the window shows: what a screen reader is told follows it.
    void TextChanged();

    // Places the window over the board (a quarter down, centred).
    virtual void PlaceOverBoard();
    // Whether the window may close now; asked before any way of closing except done().
    virtual bool FormCloseQuery() { return true; }
    // Runs once, as the window closes.
    virtual void FormClose() {}

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void reject() override;
    void done(int result) override;
    // Before it first shows, the dialog takes the board's scale.
    void setVisible(bool visible) override;

private:
    void ScaleToBoard();

    bool m_closed = false;
    bool m_scaled = false;
};

// Picture with a white frame drawn on it, as own photos are shown.
QPixmap FramedPhoto(const QPixmap &photo, QSize size);
