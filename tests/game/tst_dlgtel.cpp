// The phone-a-friend dialog: its five steps by timer and by the player, the pictures and names of
// each step, the player's own photo, the keys, closing refused before the answer, and its sounds.
#include "RecordingSounds.h"
#include "TestSupport.h"

#include "UConsts.h"
#include "UDlgTel.h"
#include "UImage.h"
#include "UPhrases.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {

// The dialogs' view of a main window: the built-in pictures, a presenter, settings the test sets,
// and a sound that records what it is told.
class TTestHost : public TDialogHost
{
public:
    QPoint MainWindowPos() const override { return QPoint(0, 0); }
    QSize MainPanelClientSize() const override { return QSize(697, 548); }
    QPixmap Bitmap(int index) const override
    {
        return QPixmap(ResourcePath(BitmapResources[static_cast<size_t>(index)]));
    }
    QString PresenterName() const override { return BuiltInPresenterName; }
    QPixmap PresenterPhoto() const override { return QPixmap(); }
    const TOptions &Options() const override { return options; }
    TSoundInterface *Sounds() const override { return const_cast<testsupport::TRecordingSounds *>(&sounds); }

    // The sound of the phone's last moment.
    QString LastSound() const { return sounds.Last(); }

    TOptions options = DefaultOptions;
    testsupport::TRecordingSounds sounds;
};

const QString kQuestion = QStringLiteral("Mi a <b> & jel neve?\r\nB: kacsacsőr\r\nD: és-jel");

QString shown(const QString &text)
{
    QString s = text;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && a.toImage().convertToFormat(QImage::Format_RGB32)
                              == b.toImage().convertToFormat(QImage::Format_RGB32);
}

// Lines of `table` with their "%s" filled by `value`.
QStringList filled(const QStringList &table, const QString &value)
{
    QStringList rows;
    for (const QString &row : table)
        rows << shown(FillPhrase(row, value));
    return rows;
}

enum TAdvance { byTimer, byNextButton, byEnter, byKeyT };

void advance(TfrmDlgTel &dialog, TAdvance how)
{
    switch (how) {
    case byTimer:
        dialog.Timer1Timer();
        break;
    case byNextButton:
        QTest::mouseClick(dialog.ImageNext, Qt::LeftButton);
        break;
    case byEnter:
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case byKeyT:
        QTest::keyClick(&dialog, Qt::Key_T);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(TAdvance)

class TestDlgTel : public QObject
{
    Q_OBJECT

private:
    TTestHost *host = nullptr;

private slots:
    void initTestCase()
    {
        host = new TTestHost;
        SetDialogHost(host);
    }
    void cleanupTestCase()
    {
        SetDialogHost(nullptr);
        delete host;
    }
    void init()
    {
        host->options = DefaultOptions;
        host->options.Sounds = true;
        host->sounds.Calls.clear();
    }

    void ringingBeforeTheCall()
    {
        TfrmDlgTel dialog;
        QCOMPARE(dialog.Step, 0);
        QCOMPARE(dialog.LabelText->text(), QStringLiteral("[kicsöng]"));
        QCOMPARE(dialog.PanelName->text(), QStringLiteral("Telefon"));
        QVERIFY(samePicture(dialog.Image->Picture(), host->Bitmap(bmpTelephone)));
        QVERIFY(!dialog.ImageNext->isHidden());
        QVERIFY(dialog.ImageOK->isHidden());
        QCOMPARE(dialog.ImageNext->geometry(), QRect(148, 158, 139, 32));
        QCOMPARE(dialog.ImageOK->geometry(), QRect(368, 158, 71, 31));
        QVERIFY(!dialog.CanClose);
        QCOMPARE(dialog.Timer1.interval(), 2500);
        QVERIFY(!dialog.Timer1.isActive());
    }

    // Every step of the call, reached by its timer or skipped to by the player.
    void stepsOfTheCall_data()
    {
        QTest::addColumn<TAdvance>("how");
        QTest::newRow("timer") << byTimer;
        QTest::newRow("Tovább") << byNextButton;
        QTest::newRow("Enter") << byEnter;
        QTest::newRow("T") << byKeyT;
    }
    void stepsOfTheCall()
    {
        QFETCH(TAdvance, how);
        TfrmDlgTel dialog;
        dialog.QuestionText = kQuestion;
        dialog.AnswerIndex = 2;
        dialog.show();
        QVERIFY(dialog.Timer1.isActive());
        dialog.FormActivate();
        QCOMPARE(host->LastSound(), QStringLiteral("PhoneRinging 0"));

        // 1: the friend picks up.
        advance(dialog, how);
        QCOMPARE(dialog.Step, 1);
        QVERIFY2(PhrasesPhoneHello.contains(dialog.LabelText->text()), qPrintable(dialog.LabelText->text()));
        QCOMPARE(dialog.PanelName->text(), QStringLiteral("Telefon"));
        QVERIFY(samePicture(dialog.Image->Picture(), host->Bitmap(bmpTelephone)));
        QCOMPARE(dialog.Timer1.interval(), 2500);
        QVERIFY(dialog.Timer1.isActive());
        QCOMPARE(host->LastSound(), QStringLiteral("PhoneAnswered 0"));

        // 2: the presenter introduces the call.
        advance(dialog, how);
        QCOMPARE(dialog.Step, 2);
        QVERIFY2(filled(PhrasesPhoneIntro, BuiltInPresenterName).contains(dialog.LabelText->text()),
                 qPrintable(dialog.LabelText->text()));
        QCOMPARE(dialog.PanelName->text(), BuiltInPresenterName);
        QVERIFY(samePicture(dialog.Image->Picture(), host->Bitmap(bmpBakosElemer)));
        QCOMPARE(dialog.Timer1.interval(), 10000);
        QVERIFY(dialog.Timer1.isActive());
        QCOMPARE(host->LastSound(), QStringLiteral("PhoneAnswered 0"));

        // 3: the player reads out the question, shown as it is.
        advance(dialog, how);
        QCOMPARE(dialog.Step, 3);
        const QString text = dialog.LabelText->text();
        bool known = false;
        for (const QString &row : PhrasesPhonePlayer)
            known = known || text == row + QStringLiteral("\n\n") + shown(kQuestion) + QStringLiteral("\n");
        QVERIFY2(known, qPrintable(text));
        QCOMPARE(dialog.LabelText->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.PanelName->text(), QStringLiteral("Játékos"));
        QVERIFY(samePicture(dialog.Image->Picture(), host->Bitmap(bmpPlayer)));
        QCOMPARE(dialog.Timer1.interval(), 9000);
        QVERIFY(dialog.Timer1.isActive());
        QCOMPARE(host->LastSound(), QStringLiteral("PhoneQuestion 0"));
        QVERIFY(!dialog.CanClose);

        // 4: the friend names the bare letter.
        advance(dialog, how);
        QCOMPARE(dialog.Step, 4);
        QVERIFY2(filled(PhrasesPhoneAnswer, QStringLiteral("B")).contains(dialog.LabelText->text()),
                 qPrintable(dialog.LabelText->text()));
        QCOMPARE(dialog.PanelName->text(), QStringLiteral("Telefon"));
        QVERIFY(samePicture(dialog.Image->Picture(), host->Bitmap(bmpTelephone)));
        QVERIFY(!dialog.Timer1.isActive());
        QVERIFY(dialog.ImageNext->isHidden());
        QVERIFY(!dialog.ImageOK->isHidden());
        QVERIFY(dialog.CanClose);

        // Nothing moves past the answer.
        const QString answer = dialog.LabelText->text();
        dialog.Timer1Timer();
        QVERIFY(dialog.Step >= 5);
        QCOMPARE(dialog.LabelText->text(), answer);
        QVERIFY(!dialog.Timer1.isActive());
        QVERIFY(dialog.isVisible());
    }

    // A screen reader hears the call as it goes: the window's description is the text it shows
    // at each step, its name the speaker (each change is announced as it happens).
    void screenReaderFollowsTheCall()
    {
        TfrmDlgTel dialog;
        dialog.QuestionText = kQuestion;
        dialog.AnswerIndex = 2;
        dialog.show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&dialog);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("[kicsöng]"));
        for (int step = 1; step <= 4; ++step) {
            dialog.Timer1Timer();
            QCOMPARE(iface->text(QAccessible::Description), dialog.LabelText->text());
            QCOMPARE(iface->text(QAccessible::Name), dialog.PanelName->text());
        }
    }

    // Before the answer neither Esc nor the window system closes the call.
    void closingRefusedBeforeTheAnswer()
    {
        TfrmDlgTel dialog;
        dialog.QuestionText = kQuestion;
        dialog.show();
        for (int step = 0; step < 4; ++step) {
            QCOMPARE(dialog.Step, step);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.close());
            dialog.reject();
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.Step, step);
            dialog.Timer1Timer();
        }
        QCOMPARE(dialog.Step, 4);
        QVERIFY(!host->sounds.Calls.contains(QStringLiteral("PhoneDone 0")));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(host->LastSound(), QStringLiteral("PhoneDone 0"));
    }

    // Without the conversation the call opens on the answer: telephone, OK, Esc closes it.
    void answerOnlyWithoutConversation()
    {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmDlgTel *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            checked = true;
            QCOMPARE(dialog->Step, 4);
            QVERIFY2(filled(PhrasesPhoneAnswer, QStringLiteral("D")).contains(dialog->LabelText->text()),
                     qPrintable(dialog->LabelText->text()));
            QCOMPARE(dialog->PanelName->text(), QStringLiteral("Telefon"));
            QVERIFY(samePicture(dialog->Image->Picture(), host->Bitmap(bmpTelephone)));
            QVERIFY(!dialog->ImageOK->isHidden());
            QVERIFY(dialog->ImageNext->isHidden());
            QVERIFY(!dialog->Timer1.isActive());
            // The phone rings when the window comes up, also without the conversation.
            QTRY_VERIFY(dialog->Activated);
            QCOMPARE(host->sounds.Moments(), QStringList{QStringLiteral("PhoneRinging 0")});
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(ShowDlgTel(4, kQuestion, false));
        QVERIFY(checked);
        QCOMPARE(host->sounds.Moments(),
                 (QStringList{QStringLiteral("PhoneRinging 0"), QStringLiteral("PhoneDone 0")}));
    }

    // The ringing sound plays on the first activation only.
    void ringsOnFirstActivationOnly()
    {
        TfrmDlgTel dialog;
        dialog.FormActivate();
        QVERIFY(dialog.Activated);
        dialog.FormActivate();
        QCOMPARE(host->sounds.Moments(), QStringList{QStringLiteral("PhoneRinging 0")});
    }

    // The player's own photo when it is switched on and can be read; the player picture otherwise.
    void playerPhoto_data()
    {
        QTest::addColumn<bool>("userPhoto");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ownPhoto");
        QTest::newRow("own photo") << true << "photo.bmp" << true;
        QTest::newRow("switched off") << false << "photo.bmp" << false;
        QTest::newRow("missing file") << true << "missing.bmp" << false;
        QTest::newRow("not a picture") << true << "broken.bmp" << false;
    }
    void playerPhoto()
    {
        QFETCH(bool, userPhoto);
        QFETCH(QString, file);
        QFETCH(bool, ownPhoto);
        QTemporaryDir dir;
        QImage photo(130, 160, QImage::Format_RGB32);
        photo.fill(QColor(200, 30, 40));
        QVERIFY(photo.save(dir.filePath(QStringLiteral("photo.bmp")), "BMP"));
        QVERIFY(testsupport::writeBytes(dir.filePath(QStringLiteral("broken.bmp")), "BM not really"));
        host->options.UserPhoto = userPhoto;
        host->options.UserPhotoFile = dir.filePath(file);

        TfrmDlgTel dialog;
        for (int step = 0; step < 3; ++step)
            dialog.Timer1Timer();
        QCOMPARE(dialog.PanelName->text(), QStringLiteral("Játékos"));
        const QImage shownPicture = dialog.Image->Picture().toImage();
        if (ownPhoto) {
            // Stretched over the picture, with a white frame.
            QCOMPARE(shownPicture.size(), QSize(130, 160));
            QCOMPARE(QColor(shownPicture.pixel(0, 0)), QColor(Qt::white));
            QCOMPARE(QColor(shownPicture.pixel(129, 159)), QColor(Qt::white));
            QCOMPARE(QColor(shownPicture.pixel(65, 80)), QColor(200, 30, 40));
        } else {
            QVERIFY(samePicture(dialog.Image->Picture(), host->Bitmap(bmpPlayer)));
        }
    }
};

ZORBEL_TEST_MAIN(TestDlgTel, QApplication)
#include "tst_dlgtel.moc"
