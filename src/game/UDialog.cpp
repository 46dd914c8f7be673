/*
 * A process-wide host pointer, set by SetDialogHost, gives every dialog the main window's
 * position, board size, pictures, presenter and settings; DialogHost falls back to a built-in
 * standalone host when none is set. TfrmDialog builds the common frame (portrait, name strip,
 * white border), places itself over the board, scales itself to the board's scale once before it
 * first shows, and lets subclasses veto closing through FormCloseQuery and react once through
 * FormClose. The free functions supply the dialogs' fonts, the picture buttons' press look and the
 * framed own photos.
 */
#include "UDialog.h"

#include "UBoardScale.h"
#include "UConsts.h"
#include "UGameAccessible.h"
#include "UImage.h"
#include "UScaledWidgets.h"
#include "UWait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Not owned; null means the standalone host is used.
TDialogHost *g_host = nullptr;

// The dialogs' look without a main window behind them.
class TStandaloneHost : public TDialogHost
{
public:
    QPoint MainWindowPos() const override { return QPoint(0, 0); }
    // The board size assumed when no main window is registered.
    QSize MainPanelClientSize() const override { return QSize(697, 548); }
    // An index outside BitmapResources gives a null pixmap.
    QPixmap Bitmap(int index) const override
    {
        if (index < 0 || index >= static_cast<int>(BitmapResources.size()))
            return QPixmap();
        return QPixmap(ResourcePath(BitmapResources[static_cast<size_t>(index)]));
    }
    QString PresenterName() const override { return PlaceholderPresenter; }
    QPixmap PresenterPhoto() const override { return QPixmap(); }
    const TOptions &Options() const override { return DefaultOptions; }
    TSoundInterface *Sounds() const override { return nullptr; }
};

// The families are tried in the order given, so the first installed face wins.
QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

// Passing null returns the dialogs to the standalone host.
void SetDialogHost(TDialogHost *host)
{
    g_host = host;
}

TDialogHost *DialogHost()
{
    // Created on the first call and kept for the whole run.
    static TStandaloneHost standalone;
    return g_host ? g_host : &standalone;
}

QFont SansFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                    pixelSize, bold);
}

QFont SmallFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans Narrow"),
                     QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans Condensed")},
                    pixelSize, bold);
}

QFont SerifFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                     QStringLiteral("DejaVu Serif")},
                    pixelSize, bold);
}

void PressEffect(QWidget *control, int distance)
{
    if (!control)
        return;
    // Events are processed after each move so the shifted place is painted before the wait and the
    // home place right after it.
    const QPoint home = control->pos();
    control->move(home + QPoint(distance, distance));
    QApplication::processEvents();
    // The pressed look is seen for a moment; the window goes on painting meanwhile.
    WaitWithoutInput(100);
    control->move(home);
    QApplication::processEvents();
}

QPixmap FramedPhoto(const QPixmap &photo, QSize size)
{
    QPixmap framed(size);
    framed.fill(Qt::black);
    QPainter painter(&framed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The photo is stretched to the whole size, its proportions not kept.
    painter.drawPixmap(framed.rect(), photo);
    painter.setPen(Qt::white);
    // w and h are the last pixel's coordinates: for 130x160 the frame runs along x 0 and 129, y 0
    // and 159.
    const int w = size.width() - 1;
    const int h = size.height() - 1;
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
    return framed;
}

TfrmDialog::TfrmDialog(QWidget *parent)
    : QDialog(parent ? parent : DialogHost()->MainWindow(), Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmDialog"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SansFont(11, false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Image = new TImage(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(8, 8, 130, 160);
    Image->SetStretch(true);

    PanelName = new QLabel(this);
    PanelName->setObjectName(QStringLiteral("PanelName"));
    PanelName->setGeometry(8, 173, 130, 17);
    PanelName->setAlignment(Qt::AlignCenter);
    PanelName->setTextFormat(Qt::PlainText); // a name typed in the settings is shown as typed
    PanelName->setAutoFillBackground(true);
    QPalette namePal = PanelName->palette();
    namePal.setColor(QPalette::Window, Qt::blue);
    namePal.setColor(QPalette::WindowText, Qt::white);
    PanelName->setPalette(namePal);
    PanelName->setFont(SansFont(12, true));

    // Called from the constructor this runs TfrmDialog's version even in a subclass, so a subclass
    // that resizes must place itself again.
    PlaceOverBoard();
}

void TfrmDialog::PlaceOverBoard()
{
    const TDialogHost *host = DialogHost();
    const QPoint main = host->MainWindowPos();
    const QSize board = host->MainPanelClientSize();
    // With the standalone host (board 697x548 at 0,0) a 448-wide dialog goes to x 348 - 224 = 124,
    // y 137.
    move(main.x() + board.width() / 2 - width() / 2, main.y() + board.height() / 4);
}

void TfrmDialog::SetPanelName(const QString &text)
{
    QFont measure = font();
    measure.setBold(true);
    const QFontMetrics metrics(measure);
    // The text is measured in the dialog's font made bold against the strip's contents; a too-wide
    // or too-tall text takes the smaller face.
    const bool fits = metrics.horizontalAdvance(text) <= PanelName->contentsRect().width()
                      && metrics.height() <= PanelName->contentsRect().height();
    const QFont name = fits ? SansFont(11, true) : SmallFont(9, true);
    // A name set while the dialog shows (the phone call changes speakers) is scaled like the rest.
    PanelName->setFont(m_scaled ? ScaledFont(name, DialogHost()->BoardScale()) : name);
    PanelName->setText(text);
    TextChanged();
}

void TfrmDialog::TextChanged()
{
    // While hidden nothing is told; showEvent describes the dialog when it appears.
    if (isVisible())
        DescribeDialog(this, PanelName->text(), PanelName);
}

void TfrmDialog::SetPicture(int index)
{
    const TDialogHost *host = DialogHost();
    // The presenter's picture becomes the own photo only when PresType is 1; any other index comes
    // from the host's bitmaps.
    if (index == bmpBakosElemer && host->Options().PresType == 1) {
        Image->SetPicture(FramedPhoto(host->PresenterPhoto(), Image->size()));
        return;
    }
    Image->SetPicture(host->Bitmap(index));
}

void TfrmDialog::LoadUserPhoto()
{
    const QString file = DialogHost()->Options().UserPhotoFile;
    QPixmap photo;
    // A missing file and a file that fails to load both fall back to the player's picture.
    if (QFileInfo(file).isFile())
        photo.load(file);
    if (photo.isNull()) {
        SetPicture(bmpPlayer);
        return;
    }
    Image->SetPicture(FramedPhoto(photo, Image->size()));
}

void TfrmDialog::ShowPresenter()
{
    SetPanelName(DialogHost()->PresenterName());
    SetPicture(bmpBakosElemer);
}

void TfrmDialog::paintEvent(QPaintEvent *event)
{
    // The base call paints the black auto-filled background; the 1-pixel white frame goes on top.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::white);
    const int w = width() - 1;
    const int h = height() - 1;
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
}

void TfrmDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    DescribeDialog(this, PanelName->text(), PanelName);
    // The board may have asked for the focus just before (it is unlocked right before most
    // dialogs); the dialog's keys must come to the dialog.
    if (testAttribute(Qt::WA_ShowWithoutActivating))
        return;
    // Skipped for dialogs shown with WA_ShowWithoutActivating, which must not take the focus.
    raise();
    activateWindow();
}

void TfrmDialog::closeEvent(QCloseEvent *event)
{
    // A vetoed close leaves the dialog open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmDialog::keyPressEvent(QKeyEvent *event)
{
    // The dialogs decide about their keys themselves; Enter and Esc do nothing by default.
    event->accept();
}

void TfrmDialog::reject()
{
    // Esc and other rejects are vetoable like closing; done() is not asked.
    if (!FormCloseQuery())
        return;
    QDialog::reject();
}

void TfrmDialog::setVisible(bool visible)
{
    // m_scaled is set before scaling, so a name set later in SetPanelName gets the scaled font.
    if (visible && !m_scaled) {
        m_scaled = true;
        ScaleToBoard();
    }
    QDialog::setVisible(visible);
}

void TfrmDialog::ScaleToBoard()
{
    const qreal scale = DialogHost()->BoardScale();
    // At scale 1 the design geometry is already right.
    if (scale == 1.0)
        return;
    setFixedSize(ScaledSize(size(), scale));
    ScaleWidgetTree(this, scale);
    // The size changed, so the window is centred over the board again.
    PlaceOverBoard();
}

void TfrmDialog::done(int result)
{
    // FormClose runs once even if done() is called more than once.
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    QDialog::done(result);
    // Without a window manager nobody hands the keyboard back to the board.
    if (QWidget *owner = parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

TImage *TfrmDialog::AddPictureButton(const char *name, const QRect &geometry, const QString &picture)
{
    auto *button = new TImage(this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->SetAutoSize(true);
    button->SetPicture(GamePicture(picture, DialogHost()->DoubleSizePictures()));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *TfrmDialog::AddTextLabel()
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("LabelText"));
    label->setGeometry(152, 16, 281, 129);
    label->setFont(SansFont(11, true));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}
