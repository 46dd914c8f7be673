/*
 * Builds the options dialog as nine tab pages of controls at fixed positions. LoadControls fills
 * the controls from a TOptions, and StoreControls reads them back into a fresh one; ShowOptions
 * calls StoreControls only when the dialog is accepted. Enabling rules grey out controls that
 * depend on others: the sound sub-options, the own photo, the own presenter and the two game
 * modes. A test panel previews the chosen colour scheme with three timers: the marked colours for
 * 3 s, seven 140 ms blink steps, then 3 s before the normal colours return. The two reset buttons
 * act at once on the high-score tables and the asked-question memory, even if the dialog is then
 * cancelled.
 */
#include "UOptions.h"

#include "UBoardScale.h"
#include "UConsts.h"
#include "UDialog.h"
#include "UFileDialogs.h"
#include "UInputName.h"
#include "UMessages.h"
#include "UPageControl.h"
#include "UQuestionBank.h"
#include "UStrUtils.h"
#include "UGameWindows.h"
#include "VelmarPanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString kCaption = QStringLiteral("Beállítások");
const QStringList kAskItems = {QStringLiteral("Mindig"), QStringLiteral("Soha"), QStringLiteral("Véletlenszerűen")};
const QString kBrowseHint = QStringLiteral("Tallóz");
const QString kPictureTitle = QStringLiteral("Kép megnyitása");
const QString kDataFileTitle = QStringLiteral("Adatfájl megnyitása");
const QStringList kPictureFilters = {QStringLiteral("Bitmap fájlok (*.bmp)")};
const QStringList kDataFileFilters = {QStringLiteral("Kvízkérdések (*.kvz)"), QStringLiteral("Minden fájl (*.*)")};
// The size a photo should have. PhotoChosen only warns about any other size and keeps the file.
constexpr QSize kPhotoSize(130, 160);

// Two texts match when they are equal after UpperText. The folder field uses this to tell the
// placeholder from a real path.
bool isPlaceholder(const QString &text, const QString &placeholder)
{
    return UpperText(text) == UpperText(placeholder);
}

// A path counts only if it is not blank after TrimText and names an existing regular file, so a
// folder or a missing file fails.
bool isExistingFile(const QString &path)
{
    return !TrimText(path).isEmpty() && QFileInfo(path).isFile();
}

// A null name leaves the object name unset. Plain text format shows any markup in the text as it
// is, and adjustSize fits the label to its text, line breaks included.
QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The label takes the pixmap's own size, so a path that cannot be loaded gives a null pixmap and a
// 0 x 0 label.
QLabel *picture(QWidget *parent, const QString &path, int x, int y)
{
    auto *l = new QLabel(parent);
    const QPixmap pixmap(path);
    l->setPixmap(pixmap);
    l->setGeometry(x, y, pixmap.width(), pixmap.height());
    return l;
}

// Serves both QCheckBox and QRadioButton, whose constructors take a text and a parent. The button
// is sized to its text after it is moved.
template<class TButton>
TButton *button(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *b = new TButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->move(x, y);
    b->adjustSize();
    return b;
}

QGroupBox *group(QWidget *parent, const QString &title, const QRect &geometry)
{
    auto *g = new QGroupBox(title, parent);
    g->setGeometry(geometry);
    return g;
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    // A disabled edit shows the button face, an enabled one the window background.
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Button));
    e->setPalette(p);
    return e;
}

// An icon-only button: its only text is the tooltip hint.
QToolButton *speedButton(QWidget *parent, const char *name, const QString &icon, const QString &hint,
                         const QRect &geometry)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(icon));
    b->setToolTip(hint);
    b->setGeometry(geometry);
    return b;
}

// Adds a new page with its icon and caption to the page control and returns it, so the page's
// builder can place controls on it.
QWidget *page(TPageControl *pages, const char *name, const QString &icon, const QString &caption)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(name));
    pages->addTab(p, QIcon(icon), caption);
    return p;
}

void setTextColor(QLabel *l, TColor color)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ToQColor(color)); // in every state, also while disabled
    l->setPalette(p);
}

// Sets the window colour in every state. It shows only on frames that fill their background, and
// both callers turn that on.
void setPanelColor(QFrame *panel, TColor color)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, ToQColor(color));
    panel->setPalette(p);
}

} // namespace

// checkedId gives -1 while no button of the group is checked.
int TRadioGroup::ItemIndex() const
{
    return Buttons->checkedId();
}

// An index with no button, such as -1 or 3, unchecks every button, so ItemIndex then reports -1.
void TRadioGroup::SetItemIndex(int index)
{
    QAbstractButton *chosen = Buttons->button(index);
    if (chosen) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; it lets go of it only while not exclusive.
    Buttons->setExclusive(false);
    for (QAbstractButton *b : Buttons->buttons())
        b->setChecked(false);
    Buttons->setExclusive(true);
}

// Builds the pages in order and then the buttons and timers. The scheme combo is filled last,
// because CreateColorsPage creates it. The controls hold no settings until LoadControls runs.
TfrmOptions::TfrmOptions(THighScoreTables &highScores, const QString &appDir, QWidget *parent,
                         TAskedQuestions *askedQuestions)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_highScores(highScores),
      m_askedQuestions(askedQuestions),
      m_appDir(appDir)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(kCaption);
    // The 385-pixel-high page control leaves a strip below it for OK and Cancel at y 392 in the
    // fixed 442 x 424 window.
    setFixedSize(442, 424);
    setFont(SansFont(11, false));

    PageControl = new TPageControl(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(0, 0, 442, 385);
    TabDialogs = page(PageControl, "TabDialogs", QStringLiteral(":/game/opt_tab_dialogs"), QStringLiteral("&Dialógusok"));
    TabSounds = page(PageControl, "TabSounds", QStringLiteral(":/game/opt_tab_sounds"), QStringLiteral("&Hang"));
    TabPlayer = page(PageControl, "TabPlayer", QStringLiteral(":/game/opt_tab_player"), QStringLiteral("&Játékos"));
    TabGameMode = page(PageControl, "TabGameMode", QStringLiteral(":/game/opt_tab_gamemode"), QStringLiteral("Já&tékmód"));
    TabMisc = page(PageControl, "TabMisc", QStringLiteral(":/game/opt_tab_misc"), QStringLiteral("&Működés"));
    TabPres = page(PageControl, "TabPres", QStringLiteral(":/game/opt_tab_pres"), QStringLiteral("Műso&rvezető"));
    TabHelps = page(PageControl, "TabHelps", QStringLiteral(":/game/opt_tab_helps"), QStringLiteral("&Segítségek"));
    TabColors = page(PageControl, "TabColors", QStringLiteral(":/game/opt_tab_colors"), QStringLiteral("S&zínek"));
    TabDefaults = page(PageControl, "TabDefaults", QStringLiteral(":/game/opt_tab_defaults"), QStringLiteral("&Alapérték"));

    CreateDialogsPage();
    CreateSoundsPage();
    CreatePlayerPage();
    CreateGameModePage();
    CreateMiscPage();
    CreatePresPage();
    CreateHelpsPage();
    CreateColorsPage();
    CreateDefaultsPage();

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(276, 392, 75, 25);
    btnOK->setFont(VerdanaFont(11));
    btnOK->setDefault(true);
    // Accepting is what makes ShowOptions read the controls back. Cancel and closing the window
    // discard the edits.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(358, 392, 75, 25);
    btnCancel->setFont(VerdanaFont(11));
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Timer1 and Timer3 each hold a state of the test panel for 3 s, and Timer2 times each blink
    // step at 140 ms. Each handler stops its own timer, so none of them repeats.
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(3000);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(140);
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer3.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &TfrmOptions::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TfrmOptions::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &TfrmOptions::Timer3Timer);

    // The combo's index equals the index in GameColors, which LoadControls, StoreControls and
    // GameColorComboChange rely on.
    for (const TGameColor &scheme : GameColors)
        GameColorCombo->addItem(scheme.Name);
}

// The folder that the data-folder placeholder stands for, derived from the application's folder.
QString TfrmOptions::DefaultFolder() const
{
    return DefaultQuestionFolder(m_appDir);
}

// ---- the pages ------------------------------------------------------------------------------

void TfrmOptions::CreateDialogsPage()
{
    // Each group gets the three kAskItems buttons 139 pixels apart, with ids 0 to 2 in list order,
    // so the stored value is the position in that list.
    auto radioGroup = [this](TRadioGroup &rg, const char *name, const QString &title, int y) {
        rg.Box = group(TabDialogs, title, QRect(8, y, 418, 44));
        rg.Box->setObjectName(QLatin1String(name));
        rg.Buttons = new QButtonGroup(rg.Box);
        for (int i = 0; i < kAskItems.size(); ++i) {
            auto *b = button<QRadioButton>(rg.Box, "", kAskItems[i], 12 + i * 139, 20);
            // The empty name passed above is replaced at once by the group's name and the index,
            // such as rgFinal_1.
            b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            rg.Buttons->addButton(b, i);
        }
    };
    radioGroup(rgFinal, "rgFinal", QStringLiteral(" Válasz megjelölése előtt rákérdez (\"Végleges?\") "), 6);
    radioGroup(rgHelp, "rgHelp",
               QStringLiteral(" Segítség kérésénél rákérdez (\"Biztosan felhasznál egy segítséget?\") "), 54);

    QGroupBox *other = group(TabDialogs, QStringLiteral(" Egyéb párbeszédablakok "), QRect(8, 102, 418, 200));
    cb5050 = button<QCheckBox>(other, "cb5050", QStringLiteral("50:50 segítségnél szöveg (\"Akkor felezzünk!\")"), 12, 20);
    cbPublic = button<QCheckBox>(other, "cbPublic",
                                 QStringLiteral("Közönség segítségnél szöveg (\"Nyomják meg a gombokat, most!\")"), 12, 40);
    cbTel = button<QCheckBox>(other, "cbTel", QStringLiteral("Telefonos segítségnél párbeszéd"), 12, 60);
    Label4 = label(other, "Label4", QStringLiteral("(kikapcsolt állapotban csak a választ mutatja meg)"), 31, 79);
    cbOutOfGame = button<QCheckBox>(other, "cbOutOfGame", QStringLiteral("Játékon kívüli megjelölés"), 12, 98);
    cbNext = button<QCheckBox>(other, "cbNext", QStringLiteral("A következő kérdést csak az OK gombra kattintva adja"),
                               12, 118);
    Bevel1 = new QFrame(other);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(8, 142, 402, 2);
    picture(other, QStringLiteral(":/game/opt_ask"), 14, 161);
    cbEnd = button<QCheckBox>(other, "cbEnd", QStringLiteral("Játék befejezésére rákérdez"), 38, 152);
    cbOpen = button<QCheckBox>(other, "cbOpen",
                               QStringLiteral("Játékállás betöltése előtt figyelmeztető ablak, ha játékban vagyunk"), 38, 172);
}

void TfrmOptions::CreateSoundsPage()
{
    QGroupBox *sounds = group(TabSounds, QStringLiteral(" Hangbeállítások "), QRect(8, 6, 418, 108));
    cbSounds = button<QCheckBox>(sounds, "cbSounds", QStringLiteral("Hanghatások és zenék lejátszása"), 12, 22);
    cbSoundMain = button<QCheckBox>(sounds, "cbSoundMain", QStringLiteral("Főcímzene lejátszása a program indulásakor"),
                                    32, 46);
    cbSoundQst = button<QCheckBox>(sounds, "cbSoundQst", QStringLiteral("A kérdések között átvezető zene"), 32, 66);
    cbSoundBackgr = button<QCheckBox>(sounds, "cbSoundBackgr", QStringLiteral("Háttérzene"), 32, 86);
    // Connected to clicked, not toggled, so only the user's click unticks the sub-options.
    // LoadControls sets their state itself with setChecked, which emits no clicked.
    connect(cbSounds, &QCheckBox::clicked, this, &TfrmOptions::cbSoundsClick);
}

void TfrmOptions::CreatePlayerPage()
{
    QGroupBox *name = group(TabPlayer, QStringLiteral(" Játékos neve (max. 25 karakter) "), QRect(8, 6, 418, 82));
    Label5 = label(name, "Label5",
                   QStringLiteral("Ha felkerülsz a dicsőségtáblára, a program ezt a nevet fogja automatikusan\n"
                                  "felkínálni beírásra:"),
                   12, 20);
    EditUserName = edit(name, "EditUserName", QRect(12, 52, 200, 21));
    LimitToStorableName(EditUserName);

    QGroupBox *photo = group(TabPlayer, QStringLiteral(" Játékos fényképe "), QRect(8, 96, 418, 134));
    Label6 = label(photo, "Label6",
                   QStringLiteral("Ez a kép fog megjelenni telefonos segítség kérésénél, illetve a dicsőségtáblára\n"
                                  "történő feliratkozáskor. A kép formátuma szabványos Windows Bitmap (*.bmp),\n"
                                  "mérete 130x160 pixel kell legyen."),
                   12, 20);
    cbUserPhoto = button<QCheckBox>(photo, "cbUserPhoto", QStringLiteral("Saját képfájl használata"), 12, 70);
    LabelPhoto = label(photo, "LabelPhoto", QStringLiteral("Fájlnév:"), 12, 101);
    EditUserPhoto = edit(photo, "EditUserPhoto", QRect(60, 98, 320, 21));
    sbOpenUserPhoto = speedButton(photo, "sbOpenUserPhoto", QStringLiteral(":/game/opt_browse"), kBrowseHint,
                                  QRect(384, 97, 23, 23));
    // Connected to toggled, so a setChecked in LoadControls also updates the photo controls, but
    // only when the state actually changes.
    connect(cbUserPhoto, &QCheckBox::toggled, this, &TfrmOptions::cbUserPhotoClick);
    connect(sbOpenUserPhoto, &QToolButton::clicked, this, &TfrmOptions::sbOpenUserPhotoClick);
}

void TfrmOptions::CreateGameModePage()
{
    rbFull = button<QRadioButton>(TabGameMode, "rbFull", QStringLiteral("Játék teljes kérdéssorral"), 8, 6);
    QGroupBox *full = group(TabGameMode, QString(), QRect(8, 26, 418, 138));
    LabelFullDescr = label(full, "LabelFullDescr", QStringLiteral("A kérdéssor az alábbi mappában található:"), 12, 10);
    LabelFullDir = label(full, "LabelFullDir", QStringLiteral("Mappa:"), 12, 37);
    EditFullDir = edit(full, "EditFullDir", QRect(60, 34, 294, 21));
    sbSetFullDir = speedButton(full, "sbSetFullDir", QStringLiteral(":/game/opt_browse"), kBrowseHint,
                               QRect(358, 33, 23, 23));
    sbSetDefaultDir = speedButton(full, "sbSetDefaultDir", QStringLiteral(":/game/opt_default_dir"),
                                  QStringLiteral("Alapértelmezett mappa"), QRect(384, 33, 23, 23));
    rbModeNormal = button<QRadioButton>(full, "rbModeNormal", QStringLiteral("Normál"), 12, 66);
    LabelModeNormal = label(full, "LabelModeNormal",
                            QStringLiteral("A kérdések az eredeti vetélkedőnek megfelelően, fokozatosan\n"
                                           "lesznek egyre nehezebbek."),
                            96, 67);
    rbModeChaotic = button<QRadioButton>(full, "rbModeChaotic", QStringLiteral("Kaotikus"), 12, 102);
    LabelModeChaotic = label(full, "LabelModeChaotic",
                             QStringLiteral("A kérdések teljesen véletlenszerűen követik egymást, tekintet\n"
                                            "nélkül a nehézségre."),
                             96, 103);
    // Normal is the sub-mode shown until LoadControls applies the stored one.
    rbModeNormal->setChecked(true);

    rbDataFile = button<QRadioButton>(TabGameMode, "rbDataFile", QStringLiteral("Önálló adatfájl használata"), 8, 172);
    QGroupBox *dataFile = group(TabGameMode, QString(), QRect(8, 192, 418, 68));
    LabelDataFileDescr = label(dataFile, "LabelDataFileDescr",
                               QStringLiteral("A program egy tetszőleges *.kvz adatfájlból veszi a kérdéseket."), 12, 10);
    LabelDataFile = label(dataFile, "LabelDataFile", QStringLiteral("Fájlnév:"), 12, 37);
    EditDataFile = edit(dataFile, "EditDataFile", QRect(60, 34, 320, 21));
    sbOpenDataFile = speedButton(dataFile, "sbOpenDataFile", QStringLiteral(":/game/opt_browse"), kBrowseHint,
                                 QRect(384, 33, 23, 23));

    picture(TabGameMode, QStringLiteral(":/game/opt_info"), 10, 272);
    Label11 = label(TabGameMode, "Label11",
                    QStringLiteral("A beállított játékmód a következő <új játék> indításakor lép életbe."), 32, 273);

    // The memory of recent questions belongs to the question folders, so it is cleared here.
    btnResetQuestions = new QPushButton(kResetQuestionsCaption, TabGameMode);
    btnResetQuestions->setObjectName(QStringLiteral("btnResetQuestions"));
    btnResetQuestions->setAutoDefault(false);
    btnResetQuestions->setToolTip(kResetQuestionsInfo);
    btnResetQuestions->setAccessibleDescription(kResetQuestionsInfo);
    btnResetQuestions->adjustSize();
    // Right-aligned to x 426, the right edge of the group boxes (8 + 418), whatever width the
    // caption gives the button.
    btnResetQuestions->move(426 - btnResetQuestions->width(), 296);

    // Explicit groups: a radio button's automatic partners are all buttons below its parent, which
    // would tie the two modes to the two sub-modes of the group box inside.
    auto *mainMode = new QButtonGroup(TabGameMode);
    mainMode->addButton(rbFull, 0);
    mainMode->addButton(rbDataFile, 1);
    auto *subMode = new QButtonGroup(TabGameMode);
    subMode->addButton(rbModeNormal, 0);
    subMode->addButton(rbModeChaotic, 1);

    // Only the button that becomes checked acts. The one that goes off also emits toggled with
    // false, and that is ignored.
    connect(rbFull, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbFullClick();
    });
    connect(rbDataFile, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbDataFileClick();
    });
    connect(sbSetFullDir, &QToolButton::clicked, this, &TfrmOptions::sbSetFullDirClick);
    connect(sbSetDefaultDir, &QToolButton::clicked, this, &TfrmOptions::sbSetDefaultDirClick);
    connect(sbOpenDataFile, &QToolButton::clicked, this, &TfrmOptions::sbOpenDataFileClick);
    connect(btnResetQuestions, &QPushButton::clicked, this, &TfrmOptions::btnResetQuestionsClick);
}

void TfrmOptions::CreateMiscPage()
{
    QGroupBox *timer = group(TabMisc, QStringLiteral(" Játékidő "), QRect(8, 6, 418, 46));
    cbShowTimer = button<QCheckBox>(timer, "cbShowTimer", QStringLiteral("Játékidő folyamatos kijelzése"), 12, 20);
    QGroupBox *log = group(TabMisc, QStringLiteral(" Napló "), QRect(8, 58, 418, 46));
    cbShowLog = button<QCheckBox>(log, "cbShowLog", QStringLiteral("A játék befejezésekor naplófájl megjelenítése"), 12, 20);
    QGroupBox *hs = group(TabMisc, QStringLiteral(" Dicsőségtábla "), QRect(8, 110, 418, 84));
    cbDisableHS = button<QCheckBox>(hs, "cbDisableHS", QStringLiteral("Dicsőségtábla kikapcsolása"), 12, 20);
    picture(hs, QStringLiteral(":/game/opt_warning"), 14, 50);
    Label12 = label(hs, "Label12",
                    QStringLiteral("Ha bejelölöd ezt a funkciót, a program nem teszi lehetővé a\n"
                                   "dicsőségtáblára történő feliratkozást!"),
                    36, 46);
    QGroupBox *logo = group(TabMisc, QStringLiteral(" Logo "), QRect(8, 200, 418, 46));
    cbShowLogo = button<QCheckBox>(logo, "cbShowLogo", QStringLiteral("Quenvar logo megjelenítése a jobb felső sarokban"),
                                   12, 20);
}

void TfrmOptions::CreatePresPage()
{
    QGroupBox *pres = group(TabPres, QStringLiteral(" Műsorvezető "), QRect(8, 6, 418, 70));
    rbPresBakos = button<QRadioButton>(pres, "rbPresBakos", QStringLiteral("Bakos Elemér"), 12, 20);
    rbPresOwn = button<QRadioButton>(pres, "rbPresOwn", QStringLiteral("Saját műsorvezető"), 12, 42);
    rbPresBakos->setChecked(true);
    auto *presType = new QButtonGroup(TabPres);
    presType->addButton(rbPresBakos, 0);
    presType->addButton(rbPresOwn, 1);

    QGroupBox *name = group(TabPres, QStringLiteral(" Neve (max. 25 karakter) "), QRect(8, 82, 418, 54));
    EditPresName = edit(name, "EditPresName", QRect(12, 22, 200, 21));
    LimitToStorableName(EditPresName);

    QGroupBox *photo = group(TabPres, QStringLiteral(" Fényképe "), QRect(8, 142, 418, 90));
    LabelPresPhotoInfo = label(photo, "LabelPresPhotoInfo",
                               QStringLiteral("A kép formátuma szabványos Windows Bitmap (*.bmp), mérete\n"
                                              "130x160 pixel kell legyen."),
                               12, 20);
    LabelPresPhoto = label(photo, "LabelPresPhoto", QStringLiteral("Fájlnév:"), 12, 58);
    EditPresPhoto = edit(photo, "EditPresPhoto", QRect(60, 55, 320, 21));
    sbOpenPresPhoto = speedButton(photo, "sbOpenPresPhoto", QStringLiteral(":/game/opt_browse"), kBrowseHint,
                                  QRect(384, 54, 23, 23));

    // Both buttons emit toggled on each change, so rbPresClick runs twice, once for each. It reads
    // only rbPresOwn, so both runs give the same result.
    connect(rbPresBakos, &QRadioButton::toggled, this, &TfrmOptions::rbPresClick);
    connect(rbPresOwn, &QRadioButton::toggled, this, &TfrmOptions::rbPresClick);
    connect(sbOpenPresPhoto, &QToolButton::clicked, this, &TfrmOptions::sbOpenPresPhotoClick);
}

void TfrmOptions::CreateHelpsPage()
{
    QGroupBox *helps = group(TabHelps, QStringLiteral(" Rendelkezésre álló segítségek "), QRect(8, 6, 418, 92));
    cbHelp5050 = button<QCheckBox>(helps, "cbHelp5050", QStringLiteral("50:50"), 12, 20);
    cbHelpPhone = button<QCheckBox>(helps, "cbHelpPhone", QStringLiteral("Telefonos segítség"), 12, 42);
    cbHelpPublic = button<QCheckBox>(helps, "cbHelpPublic", QStringLiteral("Közönség"), 12, 64);
    picture(TabHelps, QStringLiteral(":/game/opt_info"), 10, 110);
    Label9 = label(TabHelps, "Label9",
                   QStringLiteral("A segítségekre vonatkozó beállítások a következő <új játék> indításakor\n"
                                  "lépnek életbe. A beállítások nem érvényesülnek abban az esetben, ha egy\n"
                                  "korábban elmentett játékállást töltünk be."),
                   32, 110);
}

void TfrmOptions::CreateColorsPage()
{
    QGroupBox *colors = group(TabColors, QStringLiteral(" Színbeállítások "), QRect(8, 6, 418, 192));
    Label7 = label(colors, "Label7", QStringLiteral("Panel színe (kijelölés és villogás)"), 12, 20);
    GameColorCombo = new QComboBox(colors);
    GameColorCombo->setObjectName(QStringLiteral("GameColorCombo"));
    GameColorCombo->setGeometry(12, 36, 201, 22);
    GameColorCombo->setMaxVisibleItems(20);
    Label8 = label(colors, "Label8", QStringLiteral("Keretszín"), 232, 20);
    PanelBorderColor = new QFrame(colors);
    PanelBorderColor->setObjectName(QStringLiteral("PanelBorderColor"));
    PanelBorderColor->setGeometry(232, 36, 97, 21);
    PanelBorderColor->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelBorderColor->setAutoFillBackground(true);
    PanelBorderColor->setCursor(Qt::PointingHandCursor);
    // The frame has no click signal of its own. eventFilter turns a left-button release on it into
    // PanelBorderColorClick.
    PanelBorderColor->installEventFilter(this);

    Panel1 = new QFrame(colors);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(32, 76, 353, 97);
    Panel1->setAutoFillBackground(true);
    setPanelColor(Panel1, 0);

    PanelTest = new TVelmarPanel(Panel1);
    PanelTest->setObjectName(QStringLiteral("PanelTest"));
    PanelTest->setGeometry(8, 23, 337, 50);
    PanelTest->SetC(25);
    PanelTest->SetBorderColor(ToQColor(14923925));
    PanelTest->SetBorderWidth(6);
    PanelTest->SetColor(Qt::black);
    PanelTest->setCursor(Qt::PointingHandCursor);
    LabelTestA = new QLabel(QStringLiteral("A:"), PanelTest);
    LabelTestA->setObjectName(QStringLiteral("LabelTestA"));
    LabelTestA->setFont(SerifFont(21, true));
    LabelTestA->move(22, 12);
    LabelTestA->adjustSize();
    setTextColor(LabelTestA, 4232959);
    LabelTest = new QLabel(QStringLiteral("Tesztpanel - kattints ide!"), PanelTest);
    LabelTest->setObjectName(QStringLiteral("LabelTest"));
    LabelTest->setFont(SerifFont(21, true));
    LabelTest->setGeometry(48, 12, 265, 25);
    setTextColor(LabelTest, RgbColor(0xFFFFFF));
    // The labels pass their clicks to the panel, which starts the blink.
    LabelTestA->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelTest->setAttribute(Qt::WA_TransparentForMouseEvents);

    // activated fires only on a choice by the user, not on setCurrentIndex. So LoadControls
    // neither stops a blink nor replaces the stored border colour with the scheme's.
    connect(GameColorCombo, &QComboBox::activated, this, &TfrmOptions::GameColorComboChange);

    // The board's size belongs with its look.
    QGroupBox *display = group(TabColors, QStringLiteral(" Megjelenítés "), QRect(8, 206, 418, 54));
    LabelZoom = label(display, "LabelZoom", QStringLiteral("Nagyítás:"), 12, 24);
    ZoomCombo = new QComboBox(display);
    ZoomCombo->setObjectName(QStringLiteral("ZoomCombo"));
    ZoomCombo->setGeometry(96, 20, 201, 22);
    // Each item carries its zoom value as data, and StoreControls stores that value rather than
    // the item's position.
    for (const TZoomChoice &choice : ZoomChoices)
        ZoomCombo->addItem(QString::fromUtf8(choice.Text), choice.Value);
    LabelZoom->setBuddy(ZoomCombo);
    connect(PanelTest, &TVelmarPanel::clicked, this, &TfrmOptions::PanelTestClick);
}

void TfrmOptions::CreateDefaultsPage()
{
    // Two boxes alike: a warning picture, what the button destroys, and the button.
    const auto warningBox = [this](const QString &title, int top, const QString &warning,
                                   const QString &caption, const char *name) {
        QGroupBox *box = group(TabDefaults, title, QRect(8, top, 418, 74));
        picture(box, QStringLiteral(":/game/opt_warning32"), 12, 24);
        // A nullptr name leaves the warning label without an object name.
        label(box, nullptr, warning, 54, 27);
        auto *button = new QPushButton(caption, box);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(326, 22, 81, 41);
        button->setAutoDefault(false);
        return button;
    };
    btnDefaults = warningBox(QStringLiteral(" Beállítások "), 6,
                             QStringLiteral("Ha aktiválod ezt a funkciót, valamennyi egyéni\n"
                                            "beállítás elvész és az alapértékek állnak vissza!"),
                             QStringLiteral("Alapértékek\nvisszaállítása"), "btnDefaults");
    btnResetHigh = warningBox(QStringLiteral(" Dicsőségtábla "), 88,
                              QStringLiteral("Ha aktiválod ezt a funkciót, a dicsőségtáblában\n"
                                             "tárolt eredmények elvesznek!"),
                              QStringLiteral("Dicsőségtábla\nlenullázása"), "btnResetHigh");

    connect(btnDefaults, &QPushButton::clicked, this, &TfrmOptions::btnDefaultsClick);
    connect(btnResetHigh, &QPushButton::clicked, this, &TfrmOptions::btnResetHighClick);
}

// ---- settings in and out --------------------------------------------------------------------

void TfrmOptions::LoadControls(const TOptions &o)
{
    // A stored value outside 0 to 2 leaves its group with nothing checked, and StoreControls then
    // writes -1 for it.
    rgFinal.SetItemIndex(o.CfmFinal);
    rgHelp.SetItemIndex(o.CfmHelp);

    cb5050->setChecked(o.Cfm5050);
    cbPublic->setChecked(o.CfmPublic);
    cbTel->setChecked(o.CfmTel);
    cbEnd->setChecked(o.CfmEnd);
    cbOpen->setChecked(o.CfmOpen);
    cbNext->setChecked(o.CfmNext);
    cbOutOfGame->setChecked(o.CfmOutOfGame);

    EditUserName->setText(o.UserName);

    cbShowTimer->setChecked(o.ShowTimer);
    cbShowLog->setChecked(o.ShowLog);
    cbDisableHS->setChecked(o.DisableHS);
    cbShowLogo->setChecked(o.ShowLogo);
    cbSounds->setChecked(o.Sounds);

    // The sound sub-options can be used and ticked only while sounds are on. With sounds off they
    // show unticked even if they are stored as on.
    for (QCheckBox *box : {cbSoundMain, cbSoundQst, cbSoundBackgr})
        box->setEnabled(o.Sounds);
    cbSoundMain->setChecked(o.Sounds && o.SoundMain);
    cbSoundQst->setChecked(o.Sounds && o.SoundQst);
    cbSoundBackgr->setChecked(o.Sounds && o.SoundBackgr);

    cbUserPhoto->setChecked(o.UserPhoto);
    EditUserPhoto->setText(o.UserPhotoFile);
    // A ticked own photo whose file no longer exists is dropped: the box is unticked and the file
    // name cleared.
    if (cbUserPhoto->isChecked() && !isExistingFile(o.UserPhotoFile)) {
        cbUserPhoto->setChecked(false);
        EditUserPhoto->clear();
    }
    // Called directly because toggled fires only on a change. An unticked box that stays unticked
    // would otherwise leave the photo controls enabled, as they were built.
    cbUserPhotoClick();

    m_borderColor = o.BorderColor;
    setPanelColor(PanelBorderColor, m_borderColor);
    PanelTest->SetBorderColor(ToQColor(m_borderColor));

    // A scheme index outside the combo, such as -1 or one past the last scheme, falls back to
    // scheme 0.
    const int scheme = o.GameColor >= 0 && o.GameColor < GameColorCombo->count() ? o.GameColor : 0;
    GameColorCombo->setCurrentIndex(scheme);
    ZoomCombo->setCurrentIndex(ZoomChoiceIndex(o.Zoom));
    // TestColors must hold the scheme before ShowTestNormal paints the preview with it.
    TestColors = GameColors[static_cast<size_t>(scheme)];
    ShowTestNormal();

    cbHelp5050->setChecked(o.Help5050);
    cbHelpPhone->setChecked(o.HelpPhone);
    cbHelpPublic->setChecked(o.HelpPublic);

    // GameMainMode 1 selects the data file and any other value the full set. The click handler is
    // called directly as well, because toggled does not fire when the button was already checked,
    // as on a second load from the defaults.
    if (o.GameMainMode == 1) {
        rbDataFile->setChecked(true);
        rbDataFileClick();
    } else {
        rbFull->setChecked(true);
        rbFullClick();
    }
    if (o.GameSubMode == 1)
        rbModeChaotic->setChecked(true);
    else
        rbModeNormal->setChecked(true);

    // The placeholder is resolved to the default folder only to test for blankness. The edit gets
    // the stored text unchanged, or the placeholder when the text is blank after trimming, such as
    // "  ".
    const QString folder = isPlaceholder(o.DataDir, PlaceholderDataDir) ? DefaultFolder() : o.DataDir;
    EditFullDir->setText(!TrimText(folder).isEmpty() ? o.DataDir : PlaceholderDataDir);
    EditDataFile->setText(o.DataFile);

    if (o.PresType == 1)
        rbPresOwn->setChecked(true);
    else
        rbPresBakos->setChecked(true);
    auto *presType = new QButtonGroup(TabPres);
    presType->addButton(rbPresBakos, 0);
    presType->addButton(rbPresOwn, 1);
    // Called directly, since the setChecked above emits toggled only when the state changes.
    rbPresClick();

    EditPresName->setText(o.PresName);
    // A presenter photo whose file is missing shows as an empty field.
    EditPresPhoto->setText(isExistingFile(o.PresPhotoFile) ? o.PresPhotoFile : QString());
}

TOptions TfrmOptions::StoreControls() const
{
    // The window's geometry is not on the pages; the main window stores its real one.
    TOptions o = DefaultOptions;

    o.CfmFinal = rgFinal.ItemIndex();
    o.CfmHelp = rgHelp.ItemIndex();
    o.Cfm5050 = cb5050->isChecked();
    o.CfmPublic = cbPublic->isChecked();
    o.CfmTel = cbTel->isChecked();
    o.CfmEnd = cbEnd->isChecked();
    o.CfmOpen = cbOpen->isChecked();
    o.CfmNext = cbNext->isChecked();
    o.CfmOutOfGame = cbOutOfGame->isChecked();

    // A name that is blank after trimming stores the player placeholder; any other name is stored
    // untrimmed.
    o.UserName = TrimText(EditUserName->text()).isEmpty() ? PlaceholderPlayer : EditUserName->text();

    o.ShowTimer = cbShowTimer->isChecked();
    o.ShowLog = cbShowLog->isChecked();
    o.DisableHS = cbDisableHS->isChecked();
    o.ShowLogo = cbShowLogo->isChecked();
    o.Sounds = cbSounds->isChecked();
    // A sound sub-option counts only with sounds on, the same rule that LoadControls applies.
    o.SoundMain = o.Sounds && cbSoundMain->isChecked();
    o.SoundQst = o.Sounds && cbSoundQst->isChecked();
    o.SoundBackgr = o.Sounds && cbSoundBackgr->isChecked();

    o.UserPhoto = cbUserPhoto->isChecked();
    o.UserPhotoFile = EditUserPhoto->text();
    // A photo file that does not exist turns the own photo off and clears the name, whether or not
    // the box was ticked.
    if (!isExistingFile(o.UserPhotoFile)) {
        o.UserPhoto = false;
        o.UserPhotoFile.clear();
    }

    o.Help5050 = cbHelp5050->isChecked();
    o.HelpPhone = cbHelpPhone->isChecked();
    o.HelpPublic = cbHelpPublic->isChecked();

    o.BorderColor = m_borderColor;
    o.GameColor = GameColorCombo->currentIndex();
    o.Zoom = ZoomCombo->currentData().toInt();

    o.GameMainMode = rbDataFile->isChecked() ? 1 : 0;
    o.GameSubMode = rbModeChaotic->isChecked() ? 1 : 0;

    const QString typed = EditFullDir->text();
    const QString folder = isPlaceholder(typed, PlaceholderDataDir) ? DefaultFolder() : typed;
    // The same rule as in LoadControls: the typed text is kept unless it is blank once the
    // placeholder is resolved, and then the placeholder is stored.
    o.DataDir = !TrimText(folder).isEmpty() ? typed : PlaceholderDataDir;
    o.DataFile = EditDataFile->text();

    o.PresType = rbPresOwn->isChecked() ? 1 : 0;
    o.PresName = TrimText(EditPresName->text()).isEmpty() ? PlaceholderPresenter : EditPresName->text();
    // Only an existing presenter photo is stored; otherwise the name is empty.
    o.PresPhotoFile = isExistingFile(EditPresPhoto->text()) ? EditPresPhoto->text() : QString();
    return o;
}

// ---- enabling rules -------------------------------------------------------------------------

void TfrmOptions::cbSoundsClick()
{
    // Turning sounds off also unticks the sub-options. Turning sounds back on only re-enables them
    // and leaves them unticked.
    const bool on = cbSounds->isChecked();
    for (QCheckBox *box : {cbSoundMain, cbSoundQst, cbSoundBackgr}) {
        box->setEnabled(on);
        if (!on)
            box->setChecked(false);
    }
}

void TfrmOptions::cbUserPhotoClick()
{
    const bool on = cbUserPhoto->isChecked();
    LabelPhoto->setEnabled(on);
    EditUserPhoto->setEnabled(on);
    sbOpenUserPhoto->setEnabled(on);
}

void TfrmOptions::rbPresClick()
{
    // Name and photo can be edited only for an own presenter. Their texts are kept while they are
    // disabled.
    const bool own = rbPresOwn->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{EditPresName, LabelPresPhoto, LabelPresPhotoInfo, EditPresPhoto,
                                                       sbOpenPresPhoto})
        w->setEnabled(own);
}

// The two mode groups are never enabled together: one set of controls is switched off before the
// other is switched on.
void TfrmOptions::rbFullClick()
{
    EnableDataFileControls(false);
    EnableFullSetControls(true);
}

void TfrmOptions::rbDataFileClick()
{
    EnableFullSetControls(false);
    EnableDataFileControls(true);
}

void TfrmOptions::EnableFullSetControls(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LabelFullDescr, LabelFullDir, EditFullDir, sbSetFullDir,
                                                       sbSetDefaultDir, rbModeNormal, LabelModeNormal, rbModeChaotic,
                                                       LabelModeChaotic})
        w->setEnabled(on);
}

void TfrmOptions::EnableDataFileControls(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LabelDataFileDescr, LabelDataFile, EditDataFile, sbOpenDataFile})
        w->setEnabled(on);
}

// ---- folders, files and photos --------------------------------------------------------------

void TfrmOptions::sbSetFullDirClick()
{
    // The chooser opens at the typed folder, at the default folder when the placeholder is typed,
    // or with no start folder when the path is not an existing folder.
    QString start = EditFullDir->text();
    if (isPlaceholder(start, PlaceholderDataDir))
        start = DefaultFolder();
    if (!QFileInfo(start).isDir())
        start.clear();
    const QString folder = ChooseFolder(this, QStringLiteral(" "), start);
    // An empty result, as from cancelling, leaves the field as it was.
    if (!folder.isEmpty())
        FolderChosen(folder);
}

// A folder is taken only if IsCompleteQuestionSet accepts it. Otherwise an error names the folder
// and the field keeps its old text.
void TfrmOptions::FolderChosen(const QString &folder)
{
    if (IsCompleteQuestionSet(folder))
        EditFullDir->setText(folder);
    else
        ShowError(kIncompleteFolderText.arg(folder));
}

void TfrmOptions::sbSetDefaultDirClick()
{
    // Stores the placeholder rather than a path, so the folder is resolved through DefaultFolder
    // whenever it is used.
    EditFullDir->setText(PlaceholderDataDir);
}

void TfrmOptions::sbOpenDataFileClick()
{
    const QString current = EditDataFile->text();
    // The current file is offered as the starting point only if it exists.
    const QString file = ChooseOpenFile(this, {kDataFileTitle, kDataFileFilters, QStringLiteral("kvz"), {},
                                               isExistingFile(current) ? current : QString()});
    if (!file.isEmpty())
        EditDataFile->setText(file);
}

void TfrmOptions::sbOpenUserPhotoClick()
{
    ChoosePhoto(EditUserPhoto);
}

void TfrmOptions::sbOpenPresPhotoClick()
{
    ChoosePhoto(EditPresPhoto);
}

// Shared by the player's and the presenter's photo: the edit passed in is the one that receives
// the chosen file.
void TfrmOptions::ChoosePhoto(QLineEdit *edit)
{
    const QString current = edit->text();
    const QString file = ChooseOpenFile(this, {kPictureTitle, kPictureFilters, QStringLiteral("bmp"), {},
                                               isExistingFile(current) ? current : QString()});
    if (!file.isEmpty())
        PhotoChosen(edit, file);
}

void TfrmOptions::PhotoChosen(QLineEdit *edit, const QString &file)
{
    // The path goes into the field first. An unreadable image then clears the field with an error,
    // while a readable image of the wrong size stays with only a warning.
    edit->setText(file);
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        ShowError(kPhotoUnreadableText.arg(file));
        edit->clear();
        return;
    }
    if (image.size() != kPhotoSize)
        ShowWarning(kPhotoSizeText);
}

// ---- colours and the test panel -------------------------------------------------------------

void TfrmOptions::ShowTestTriple(TColor panel, TColor text, TColor letter)
{
    PanelTest->SetColor(ToQColor(panel));
    setTextColor(LabelTest, text);
    setTextColor(LabelTestA, letter);
}

TfrmOptions::TTriple TfrmOptions::TestPanelColors() const
{
    // Returned in the same panel, text, letter order that ShowTestTriple takes.
    return {FromQColor(PanelTest->Color()), FromQColor(LabelTest->palette().color(QPalette::WindowText)),
            FromQColor(LabelTestA->palette().color(QPalette::WindowText))};
}

void TfrmOptions::ShowTestNormal()
{
    ShowTestTriple(TestColors.PanelColor, TestColors.TextColor, TestColors.LetterColor);
}

void TfrmOptions::GameColorComboChange()
{
    // Stops any blink in progress, and Timer3Timer restores the normal colours and re-enables the
    // panel. So the new scheme never starts in the middle of a blink with the panel disabled.
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    Timer3Timer();
    // max guards against the -1 that an empty combo reports.
    const int index = std::max(0, GameColorCombo->currentIndex());
    TestColors = GameColors[static_cast<size_t>(index)];
    ShowTestNormal();
    // Choosing a scheme also proposes its border colour.
    BorderColorChosen(ToQColor(TestColors.SchemeBorderColor));
}

void TfrmOptions::PanelBorderColorClick()
{
    QColorDialog dialog(ToQColor(m_borderColor), this);
    dialog.setObjectName(QStringLiteral("ColorDlg"));
    if (dialog.exec() == QDialog::Accepted)
        BorderColorChosen(dialog.currentColor());
}

void TfrmOptions::BorderColorChosen(const QColor &color)
{
    m_borderColor = FromQColor(color);
    setPanelColor(PanelBorderColor, m_borderColor);
    PanelTest->SetBorderColor(ToQColor(m_borderColor));
}

void TfrmOptions::PanelTestClick()
{
    // A disabled panel marks a blink in progress, so clicks during it are ignored.
    if (!PanelTest->isEnabled())
        return;
    BlinkCount = 0;
    Timer2.stop();
    PanelTest->setEnabled(false);
    ShowTestTriple(TestColors.MarkPanelColor, TestColors.MarkTextColor, TestColors.MarkLetterColor);
    // Paints the marked colours at once, before Timer1 holds them for 3 s.
    QApplication::processEvents();
    Timer1.start();
}

void TfrmOptions::Timer1Timer()
{
    Timer1.stop();
    // After the 3 s of marked colours, the blink steps begin.
    Timer2.start();
}

void TfrmOptions::Timer2Timer()
{
    // Counts 1 to 7: odd counts show the good colours and even counts the marked ones. The panel
    // therefore ends on the good colours at step 7, about 1 s (7 × 140 ms) after the blink starts.
    ++BlinkCount;
    if (BlinkCount % 2 == 0)
        ShowTestTriple(TestColors.MarkPanelColor, TestColors.MarkTextColor, TestColors.MarkLetterColor);
    else
        ShowTestTriple(TestColors.GoodPanelColor, TestColors.GoodTextColor, TestColors.GoodLetterColor);
    if (BlinkCount >= 7) {
        Timer2.stop();
        BlinkCount = 0;
        // Timer3 holds the good colours for 3 s before the normal ones return.
        Timer3.start();
    }
}

void TfrmOptions::Timer3Timer()
{
    Timer3.stop();
    ShowTestNormal();
    PanelTest->setEnabled(true);
    // Paints the normal colours at once. GameColorComboChange also calls this directly, outside
    // any timer.
    QApplication::processEvents();
}

// ---- defaults and high scores ---------------------------------------------------------------

void TfrmOptions::btnDefaultsClick()
{
    // Only a Yes reloads the controls from DefaultOptions. Nothing is stored until the dialog is
    // accepted, so Cancel still keeps the old settings.
    if (AskYesNo(kAskDefaultsText) != QMessageBox::Yes)
        return;
    LoadControls(DefaultOptions);
    ShowInfo(kDefaultsDoneText);
}

void TfrmOptions::btnResetHighClick()
{
    if (AskYesNo(kAskResetHighText) != QMessageBox::Yes)
        return;
    // Resets every table in the caller's tables at once, whether the dialog is later accepted or
    // cancelled.
    for (THighScoreTable &table : m_highScores)
        ResetHighScores(table);
    ShowInfo(kResetHighDoneText);
}

void TfrmOptions::btnResetQuestionsClick()
{
    // Without an asked-questions store nothing is cleared, but the done message still appears.
    if (m_askedQuestions)
        m_askedQuestions->Clear();
    ShowInfo(kResetQuestionsDoneText);
}

bool TfrmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on the border-colour frame opens the colour dialog. The event is
    // consumed so that the frame does nothing else with it.
    if (watched == PanelBorderColor && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        PanelBorderColorClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowOptions(TOptions &options, THighScoreTables &highScores, const QString &appDir, QWidget *owner,
                 TAskedQuestions *askedQuestions)
{
    // The dialog lives on the stack and is modal, so exec returns only after it closes.
    TfrmOptions dialog(highScores, appDir, WindowOwner(owner), askedQuestions);
    dialog.LoadControls(options);
    // The dialog always opens on the first page, whichever page was shown last.
    dialog.PageControl->setCurrentIndex(0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On OK the options are replaced as a whole with the controls' values; on cancel they are left
    // untouched and false is returned.
    options = dialog.StoreControls();
    return true;
}
