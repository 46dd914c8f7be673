#pragma once
// The game's settings dialog: nine pages on which the player edits every setting except the main
// window's geometry. Besides editing, it checks a chosen question folder and photos, previews the
// colour schemes on a sample answer panel with the game's marking and reveal blink, restores the
// defaults (on the pages only), clears the high-score tables and the memory of the questions asked
// in recent games (both at once).

#include "UAskedQuestions.h"
#include "UHighScores.h"
#include "UTypes.h"

#include <QDialog>
#include <QTimer>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TPageControl;
class TVelmarPanel;

// A radio group: a titled box of buttons of which one (or none) is chosen, by position.
struct TRadioGroup {
    QGroupBox *Box = nullptr;
    QButtonGroup *Buttons = nullptr;
    // -1 when none is chosen.
    int ItemIndex() const;
    // A position outside the items chooses none.
    void SetItemIndex(int index);
};

class TfrmOptions : public QDialog
{
    Q_OBJECT
public:
    // `highScores` are the main window's tables and `askedQuestions` the game's memory of recent
    // questions (none: nothing to clear): clearing them acts on them at once. `appDir` is the
    // program's folder, where the default question set lives.
    TfrmOptions(THighScoreTables &highScores, const QString &appDir, QWidget *parent = nullptr,
                TAskedQuestions *askedQuestions = nullptr);

    void LoadControls(const TOptions &o);
    TOptions StoreControls() const;
    void EnableFullSetControls(bool on);
    void EnableDataFileControls(bool on);
    void ShowTestNormal();

    // What follows a choice in the folder, picture and colour dialogs.
    void FolderChosen(const QString &folder);
    void PhotoChosen(QLineEdit *edit, const QString &file);
    void BorderColorChosen(const QColor &color);
    TColor BorderColorValue() const { return m_borderColor; }

    // The sample panel's colours as shown now: panel, text, letter.
    struct TTriple {
        TColor Panel, Text, Letter;
        bool operator==(const TTriple &) const = default;
    };
    TTriple TestPanelColors() const;

    // ---- the pages -----------------------------------------------------------------------------
    TPageControl *PageControl = nullptr;
    QWidget *TabDialogs = nullptr;
    QWidget *TabSounds = nullptr;
    QWidget *TabPlayer = nullptr;
    QWidget *TabGameMode = nullptr;
    QWidget *TabMisc = nullptr;
    QWidget *TabPres = nullptr;
    QWidget *TabHelps = nullptr;
    QWidget *TabColors = nullptr;
    QWidget *TabDefaults = nullptr;

    TRadioGroup rgFinal;
    TRadioGroup rgHelp;
    QCheckBox *cb5050 = nullptr;
    QCheckBox *cbPublic = nullptr;
    QCheckBox *cbTel = nullptr;
    QLabel *Label4 = nullptr;
    QCheckBox *cbOutOfGame = nullptr;
    QCheckBox *cbNext = nullptr;
    QFrame *Bevel1 = nullptr;
    QCheckBox *cbEnd = nullptr;
    QCheckBox *cbOpen = nullptr;

    QCheckBox *cbSounds = nullptr;
    QCheckBox *cbSoundMain = nullptr;
    QCheckBox *cbSoundQst = nullptr;
    QCheckBox *cbSoundBackgr = nullptr;

    QLabel *Label5 = nullptr;
    QLineEdit *EditUserName = nullptr;
    QLabel *Label6 = nullptr;
    QCheckBox *cbUserPhoto = nullptr;
    QLabel *LabelPhoto = nullptr;
    QLineEdit *EditUserPhoto = nullptr;
    QToolButton *sbOpenUserPhoto = nullptr;

    QRadioButton *rbFull = nullptr;
    QLabel *LabelFullDescr = nullptr;
    QLabel *LabelFullDir = nullptr;
    QLineEdit *EditFullDir = nullptr;
    QToolButton *sbSetFullDir = nullptr;
    QToolButton *sbSetDefaultDir = nullptr;
    QRadioButton *rbModeNormal = nullptr;
    QLabel *LabelModeNormal = nullptr;
    QRadioButton *rbModeChaotic = nullptr;
    QLabel *LabelModeChaotic = nullptr;
    QRadioButton *rbDataFile = nullptr;
    QLabel *LabelDataFileDescr = nullptr;
    QLabel *LabelDataFile = nullptr;
    QLineEdit *EditDataFile = nullptr;
    QToolButton *sbOpenDataFile = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *btnResetQuestions = nullptr;

    QCheckBox *cbShowTimer = nullptr;
    QCheckBox *cbShowLog = nullptr;
    QCheckBox *cbDisableHS = nullptr;
    QLabel *Label12 = nullptr;
    QCheckBox *cbShowLogo = nullptr;

    QRadioButton *rbPresBakos = nullptr;
    QRadioButton *rbPresOwn = nullptr;
    QLineEdit *EditPresName = nullptr;
    QLabel *LabelPresPhotoInfo = nullptr;
    QLabel *LabelPresPhoto = nullptr;
    QLineEdit *EditPresPhoto = nullptr;
    QToolButton *sbOpenPresPhoto = nullptr;

    QCheckBox *cbHelp5050 = nullptr;
    QCheckBox *cbHelpPhone = nullptr;
    QCheckBox *cbHelpPublic = nullptr;
    QLabel *Label9 = nullptr;

    QLabel *Label7 = nullptr;
    QComboBox *GameColorCombo = nullptr;
    // The board's size: "Nagyítás" (ZoomChoices of UBoardScale.h).
    QLabel *LabelZoom = nullptr;
    QComboBox *ZoomCombo = nullptr;
    QLabel *Label8 = nullptr;
    QFrame *PanelBorderColor = nullptr;
    QFrame *Panel1 = nullptr;
    TVelmarPanel *PanelTest = nullptr;
    QLabel *LabelTestA = nullptr;
    QLabel *LabelTest = nullptr;

    QPushButton *btnDefaults = nullptr;
    QPushButton *btnResetHigh = nullptr;

    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    TGameColor TestColors;
    int BlinkCount = 0;
    QTimer Timer1; // the marking stands for 3 s
    QTimer Timer2; // the reveal blinks every 140 ms
    QTimer Timer3; // the correct answer stands for 3 s

public slots:
    void cbSoundsClick();
    void cbUserPhotoClick();
    void rbPresClick();
    void rbFullClick();
    void rbDataFileClick();
    void sbSetFullDirClick();
    void sbSetDefaultDirClick();
    void sbOpenDataFileClick();
    void sbOpenUserPhotoClick();
    void sbOpenPresPhotoClick();
    void GameColorComboChange();
    void PanelBorderColorClick();
    void PanelTestClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void btnDefaultsClick();
    void btnResetHighClick();
    void btnResetQuestionsClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateDialogsPage();
    void CreateSoundsPage();
    void CreatePlayerPage();
    void CreateGameModePage();
    void CreateMiscPage();
    void CreatePresPage();
    void CreateHelpsPage();
    void CreateColorsPage();
    void CreateDefaultsPage();
    void ShowTestTriple(TColor panel, TColor text, TColor letter);
    void ChoosePhoto(QLineEdit *edit);
    QString DefaultFolder() const;

    THighScoreTables &m_highScores;
    TAskedQuestions *m_askedQuestions = nullptr;
    QString m_appDir;
    TColor m_borderColor = 0;
};

// Edits `options` in a dialog over `owner`; true when the dialog was closed with OK (`options` then holds the new record),
// false otherwise (`options` unchanged). A clearing of `highScores` or `askedQuestions` stays either way.
bool ShowOptions(TOptions &options, THighScoreTables &highScores, const QString &appDir, QWidget *owner = nullptr,
                 TAskedQuestions *askedQuestions = nullptr);

// The dialog's messages.
inline const QString kIncompleteFolderText =
    QStringLiteral("%1\r\n\r\nA megadott mappában nem található vagy hiányos a kérdéssor.");
inline const QString kPhotoSizeText = QStringLiteral(
    "A kép mérete nem pontosan 130x160 pixel.\r\nEz a későbbiekben megjelenítési problémákat okozhat.");
inline const QString kPhotoUnreadableText = QStringLiteral("%1\r\n\r\nA fájl betöltése sikertelen (ismeretlen formátum).");
inline const QString kAskDefaultsText =
    QStringLiteral("Biztosan vissza akarod állítani az alapértelmezett beállításokat?");
inline const QString kDefaultsDoneText = QStringLiteral("Az alapértékek visszaállítása megtörtént.");
inline const QString kAskResetHighText = QStringLiteral("Biztosan le akarod nullázni a dicsőségtáblát?");
inline const QString kResetHighDoneText = QStringLiteral("A dicsőségtábla lenullázása megtörtént.");
inline const QString kResetQuestionsCaption = QStringLiteral("Kérdések újrakezdése");
inline const QString kResetQuestionsInfo =
    QStringLiteral("A legutóbbi játékokban feltett kérdések csak akkor jönnek újra, ha elfogytak a többiek.");
inline const QString kResetQuestionsDoneText = QStringLiteral("A kérdések újrakezdése megtörtént.");
