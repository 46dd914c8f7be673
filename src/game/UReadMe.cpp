/*
 * Builds a fixed-size notice dialog at hand-set pixel places: a picture, two centred lines of text
 * and an OK button. Enter (through the default button) and Esc both accept it, and ShowReadMe runs
 * it modally and reports whether it was accepted.
 */
#include "UReadMe.h"

#include "UDialog.h"
#include "UGameWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TfrmReadMe::TfrmReadMe(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmReadMe"));
    setWindowTitle(QStringLiteral("Olvass el!"));
    setFixedSize(352, 252);
    setFont(SansFont(11, false));
    // A white window background and black text; without setAutoFillBackground the Window colour
    // would not be painted behind the labels.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    ImageDontSmoke = new QLabel(this);
    ImageDontSmoke->setObjectName(QStringLiteral("ImageDontSmoke"));
    ImageDontSmoke->setGeometry(122, 24, 110, 109);
    // A resource that cannot be read leaves the label with a null pixmap, so it shows nothing.
    ImageDontSmoke->setPixmap(QPixmap(QStringLiteral(":/game/nosmoking")));

    LabelDontSmoke = new QLabel(QStringLiteral("Ne füstölögj!"), this);
    LabelDontSmoke->setObjectName(QStringLiteral("LabelDontSmoke"));
    // Plain text, so the label never reads its text as rich text.
    LabelDontSmoke->setTextFormat(Qt::PlainText);
    LabelDontSmoke->setFont(ArialFont(19));
    LabelDontSmoke->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDontSmoke->setGeometry(8, 144, 336, 22);

    LabelSmokingIsBad = new QLabel(QStringLiteral("A dohányzás súlyosan károsítja az egészséget!"), this);
    LabelSmokingIsBad->setObjectName(QStringLiteral("LabelSmokingIsBad"));
    LabelSmokingIsBad->setTextFormat(Qt::PlainText);
    LabelSmokingIsBad->setFont(VerdanaFont(11));
    LabelSmokingIsBad->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Centred on the window whatever the width the stand-in face gives the text.
    LabelSmokingIsBad->setGeometry(8, 174, 336, 15);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(139, 216, 75, 25);
    btnOK->setFont(VerdanaFont(11));
    // As the default button, OK is clicked by Enter; the focus starts on it as well.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnOK->setFocus();
}

void TfrmReadMe::keyPressEvent(QKeyEvent *event)
{
    // Esc presses OK as Enter does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking emits clicked, which accepts, so Esc yields Accepted where QDialog's own
        // handling would reject; Esc with a modifier still reaches QDialog.
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ShowReadMe(QWidget *owner)
{
    // A stack-allocated dialog run modally by exec, destroyed when ShowReadMe returns.
    TfrmReadMe window(WindowOwner(owner));
    return window.exec() == QDialog::Accepted;
}
