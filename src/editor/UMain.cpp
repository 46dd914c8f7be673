#include "UMain.h"

#include "UAbout.h"
#include "UChild.h"
#include "UCsvImport.h"
#include "UExport.h"
#include "UImport.h"
#include "UInstallDir.h"
#include "UMaker.h"
#include "UMemory.h"
#include "UMiscUtils.h"
#include "UQuestionSetDlg.h"
#include "UQuestionStatsDlg.h"
#include "UWindowPlace.h"
#include "UStrUtils.h"
#include "UTiling.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUndoGroup>
#include <QUndoStack>

#include <algorithm>

namespace {

QIcon editorIcon(const char *name)
{
    return QIcon(QStringLiteral(":/editor/%1").arg(QLatin1String(name)));
}
} // namespace

TfrmMain::TfrmMain(const QStringList &files, QWidget *parent)
    : QMainWindow(parent)
    , m_commandLineFiles(files)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kEditorCaption);
    // The frame opens maximised; its normal size still has to fit a small screen.
    resize(ClampWindowPlace(QPoint(0, 0), QSize(780, 560), AvailableScreenArea(QPoint(0, 0))).size());
    QIcon appIcon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        appIcon.addFile(QStringLiteral(":/editor/appicon_%1").arg(size));
    setWindowIcon(appIcon);

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    // Closing a document gives the keys back to the one used before it.
    MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Windows kept at their minimum size may reach past a small frame: it scrolls to them.
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MdiArea);

    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(250, 255, 206));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    m_undoGroup = new QUndoGroup(this);
    createMenus();
    createToolBar();
    readInstallDir();

    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TfrmMain::UpdateMenus);
    // Every dialog that closes gives the keys back to the document (see eventFilter).
    qApp->installEventFilter(this);
    UpdateMenus();
}

TfrmMain::~TfrmMain()
{
    // The document windows go with the frame's widgets, after this, and the area announces each
    // change of the active one: by then the frame is no longer a TfrmMain to tell.
    MdiArea->disconnect(this);
    // So do the documents, whose histories report their last changes as they go.
    m_undoGroup->disconnect(this);
    for (TQstDocument *doc : findChildren<TQstDocument *>()) {
        doc->disconnect(this);
        doc->UndoStack()->disconnect(this);
    }
}

// --- menus and tool bar ---------------------------------------------------------------------

QAction *TfrmMain::makeAction(const char *name, const QString &caption, const char *icon,
                              const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(editorIcon(icon));
    action->setShortcut(shortcut);
    return action;
}

QAction *TfrmMain::Action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TfrmMain::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    QMenu *miFile = bar->addMenu(QStringLiteral("&Fájl"));
    miFile->setObjectName(QStringLiteral("miFile"));
    QAction *miFileNewNormal = makeAction("miFileNewNormal", QStringLiteral("&Új"), "filenew", QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction *miFileNewSort = makeAction("miFileNewSort", QStringLiteral("Új &rendezéses fájl"), "filenew",
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QAction *miFileOpen = makeAction("miFileOpen", QStringLiteral("&Megnyitás..."), "fileopen", QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *miFileClose = makeAction("miFileClose", QStringLiteral("&Bezárás"), "fileclose");
    QAction *miFileSave = makeAction("miFileSave", QStringLiteral("M&entés"), "filesave", QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *miFileSaveAs = makeAction("miFileSaveAs", QStringLiteral("Me&ntés másként..."), "filesaveas");
    QAction *miFileSaveAll = makeAction("miFileSaveAll", QStringLiteral("Min&dent ment          "), "filesaveall",
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction *miFileSaveTxt = makeAction("miFileSaveTxt", QStringLiteral("&Szövegfájl (*.txt) ..."), "export_txt");
    QAction *miFileSaveCsv = makeAction("miFileSaveCsv", QStringLiteral("&Táblázat (*.csv) ..."), "export_csv");
    QAction *miFileSaveHtml = makeAction("miFileSaveHtml", QStringLiteral("&HTML formátum (*.html) ..."), "export_html");
    QAction *miFileOpenCsv = makeAction("miFileOpenCsv", QStringLiteral("&Táblázat (*.csv) ..."), "export_csv");
    QAction *miFileOpenTrivoNormal = makeAction("miFileOpenTrivoNormal", QStringLiteral("TRIVO 2.0 &kvízkérdések (*.trv) ..."),
                                                "import_trivo");
    QAction *miFileFind = makeAction("miFileFind", QStringLiteral("Ke&resés..."), "find", QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction *miFileCheckSet = makeAction("miFileCheckSet", QStringLiteral("Kérdéskészle&t ellenőrzése..."), nullptr);
    QAction *miFileQuestionStats = makeAction("miFileQuestionStats", QStringLiteral("Kérdés&statisztika..."), nullptr);
    QAction *miFileExit = makeAction("miFileExit", QStringLiteral("&Kilépés"), "exit", QKeySequence(Qt::ALT | Qt::Key_X));
    miFileNewNormal->setToolTip(QStringLiteral("Új"));
    miFileOpen->setToolTip(QStringLiteral("Megnyitás"));
    miFileSave->setToolTip(QStringLiteral("Mentés"));
    miFileSaveAll->setToolTip(QStringLiteral("Mindent ment"));
    miFileFind->setToolTip(QStringLiteral("Keresés"));

    miFile->addAction(miFileNewNormal);
    miFile->addAction(miFileNewSort);
    miFile->addAction(miFileOpen);
    miFile->addAction(miFileClose);
    miFile->addSeparator();
    miFile->addAction(miFileSave);
    miFile->addAction(miFileSaveAs);
    miFile->addAction(miFileSaveAll);
    miFile->addSeparator();
    QMenu *exportMenu = miFile->addMenu(editorIcon("export"), QStringLiteral("Ex&portálás"));
    exportMenu->setObjectName(QStringLiteral("miFileExportMenu"));
    exportMenu->menuAction()->setObjectName(QStringLiteral("miFileExport"));
    exportMenu->addAction(miFileSaveTxt);
    exportMenu->addAction(miFileSaveCsv);
    exportMenu->addAction(miFileSaveHtml);
    QMenu *importMenu = miFile->addMenu(editorIcon("import"), QStringLiteral("&Importálás"));
    importMenu->setObjectName(QStringLiteral("miFileImportMenu"));
    importMenu->menuAction()->setObjectName(QStringLiteral("miFileImport"));
    importMenu->addAction(miFileOpenTrivoNormal);
    importMenu->addAction(miFileOpenCsv);
    miFile->addSeparator();
    miFile->addAction(miFileFind);
    miFile->addAction(miFileCheckSet);
    miFile->addAction(miFileQuestionStats);
    miFile->addSeparator();
    miFile->addAction(miFileExit);

    // Undo and redo where a Hungarian user looks for them first: the edit menu after "Fájl".
    QMenu *miEdit = bar->addMenu(QStringLiteral("Sz&erkesztés"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    QAction *miEditUndo = makeAction("miEditUndo", kUndoCaption, "undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *miEditRedo = makeAction("miEditRedo", kRedoCaption, "redo", QKeySequence(Qt::CTRL | Qt::Key_Y));
    miEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    miEdit->addAction(miEditUndo);
    miEdit->addAction(miEditRedo);

    QMenu *miCtgs = bar->addMenu(QStringLiteral("&Kategóriák"));
    miCtgs->setObjectName(QStringLiteral("miCtgs"));
    QAction *miCtgAdd = makeAction("miCtgAdd", QStringLiteral("Új &kategória..."), "ctgadd", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    QAction *miCtgRename = makeAction("miCtgRename", QStringLiteral("Át&nevezés..."), "ctgrename", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    QAction *miCtgDelete = makeAction("miCtgDelete", QStringLiteral("&Törlés"), "ctgdelete");
    QAction *miCtgSort = makeAction("miCtgSort", QStringLiteral("&Rendezés ABC-sorrendbe       "), "ctgsort");
    miCtgs->addAction(miCtgAdd);
    miCtgs->addAction(miCtgRename);
    miCtgs->addAction(miCtgDelete);
    miCtgs->addSeparator();
    miCtgs->addAction(miCtgSort);

    QMenu *miQsts = bar->addMenu(QStringLiteral("Ké&rdések"));
    miQsts->setObjectName(QStringLiteral("miQsts"));
    QAction *miQstAdd = makeAction("miQstAdd", QStringLiteral("Új &kérdés..."), "qstadd", QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction *miQstEdit = makeAction("miQstEdit", QStringLiteral("&Szerkesztés..."), "qstedit", QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction *miQstView = makeAction("miQstView", QStringLiteral("&Előnézet..."), "qstview", QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction *miQstDelete = makeAction("miQstDelete", QStringLiteral("&Törlés"), "qstdelete");
    QAction *miQstSort = makeAction("miQstSort", QStringLiteral("&Rendezés ABC-sorrendbe       "), "qstsort");
    QAction *miQstCopy = makeAction("miQstCopy", QStringLiteral("&Vágólapra másol"), "qstcopy", QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction *miQstPaste = makeAction("miQstPaste", QStringLiteral("&Beillesztés"), "paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    QAction *miQstSelectAll = makeAction("miQstSelectAll", QStringLiteral("&Mindet kijelöli"), "qstselectall");
    miQsts->addAction(miQstAdd);
    miQsts->addAction(miQstEdit);
    miQsts->addAction(miQstView);
    miQsts->addAction(miQstDelete);
    miQsts->addSeparator();
    miQsts->addAction(miQstSort);
    miQsts->addSeparator();
    miQsts->addAction(miQstCopy);
    miQsts->addAction(miQstPaste);
    miQsts->addAction(miQstSelectAll);

    m_windowMenu = bar->addMenu(QStringLiteral("&Ablak"));
    m_windowMenu->setObjectName(QStringLiteral("miWindow"));
    QAction *miWindowTileVert = makeAction("miWindowTileVert", QStringLiteral("&Függőleges elrendezés"), "tilevert");
    QAction *miWindowTileHorz = makeAction("miWindowTileHorz", QStringLiteral("&Vízszintes elrendezés"), "tilehorz");
    QAction *miWindowCascade = makeAction("miWindowCascade", QStringLiteral("&Lépcsőzetes elrendezés"), "cascade");
    QAction *miWindowArrangeIcons = makeAction("miWindowArrangeIcons", QStringLiteral("&Ikonok elrendezése"), "arrangeicons");
    miWindowTileVert->setToolTip(QStringLiteral("Függőleges elrendezés"));
    miWindowTileHorz->setToolTip(QStringLiteral("Vízszintes elrendezés"));
    miWindowCascade->setToolTip(QStringLiteral("Lépcsőzetes elrendezés"));
    m_windowMenu->addAction(miWindowTileVert);
    m_windowMenu->addAction(miWindowTileHorz);
    m_windowMenu->addAction(miWindowCascade);
    m_windowMenu->addAction(miWindowArrangeIcons);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &TfrmMain::rebuildWindowMenu);

    QMenu *miHelp = bar->addMenu(QStringLiteral("&Súgó"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    QAction *miHelpContents = makeAction("miHelpContents", QStringLiteral("&Tartalomjegyzék"), "helpcontents", QKeySequence(Qt::Key_F1));
    miHelpContents->setToolTip(QStringLiteral("Súgó tartalomjegyzék"));
    // The two addresses are their own captions; "&" would be taken as an accelerator marker.
    QAction *miHelpHomepage = makeAction("miHelpHomepage", QString(kHomePage).replace(QLatin1Char('&'), QLatin1String("&&")), "homepage");
    QAction *miHelpEmail = makeAction("miHelpEmail", QString(kEmailAddress).replace(QLatin1Char('&'), QLatin1String("&&")), "email");
    QAction *miHelpAbout = makeAction("miHelpAbout", QStringLiteral("&Névjegy..."), "about");
    miHelp->addAction(miHelpContents);
    miHelp->addSeparator();
    miHelp->addAction(miHelpHomepage);
    miHelp->addAction(miHelpEmail);
    miHelp->addSeparator();
    miHelp->addAction(miHelpAbout);

    connect(miFileNewNormal, &QAction::triggered, this, [this] { FileNew(); });
    connect(miFileNewSort, &QAction::triggered, this, [this] { FileNew(fkSort); });
    connect(miFileOpen, &QAction::triggered, this, &TfrmMain::FileOpen);
    connect(miFileClose, &QAction::triggered, this, &TfrmMain::FileClose);
    connect(miFileSave, &QAction::triggered, this, [this] { FileSave(ActiveChild()); });
    connect(miFileSaveAs, &QAction::triggered, this, [this] { FileSaveAs(ActiveChild()); });
    connect(miFileSaveAll, &QAction::triggered, this, &TfrmMain::FileSaveAll);
    connect(miFileSaveTxt, &QAction::triggered, this, [this] { FileExport(TxtExportFormat()); });
    connect(miFileSaveCsv, &QAction::triggered, this, [this] { FileExport(CsvExportFormat()); });
    connect(miFileSaveHtml, &QAction::triggered, this, [this] { FileExport(HtmlExportFormat()); });
    connect(miFileOpenTrivoNormal, &QAction::triggered, this, [this] { FileImport(TrivoImportFormat()); });
    connect(miFileOpenCsv, &QAction::triggered, this, [this] { FileImport(CsvImportFormat()); });
    connect(miFileFind, &QAction::triggered, this, &TfrmMain::FileFind);
    connect(miFileCheckSet, &QAction::triggered, this, &TfrmMain::FileCheckQuestionSet);
    connect(miFileQuestionStats, &QAction::triggered, this, &TfrmMain::FileQuestionStats);
    connect(miFileExit, &QAction::triggered, this, &QWidget::close);
    // Through the document, which holds back a step whose other half cannot follow.
    connect(miEditUndo, &QAction::triggered, this, [this] {
        if (TQstDocument *doc = activeDocument())
            doc->Undo();
    });
    connect(miEditRedo, &QAction::triggered, this, [this] {
        if (TQstDocument *doc = activeDocument())
            doc->Redo();
    });
    connect(m_undoGroup, &QUndoGroup::activeStackChanged, this, &TfrmMain::updateUndoActions);
    updateUndoActions();
    connect(miCtgAdd, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::CtgAdd); });
    connect(miCtgRename, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::CtgRename); });
    connect(miCtgDelete, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::CtgDelete); });
    connect(miCtgSort, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::CtgSort); });
    connect(miQstAdd, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstAdd); });
    connect(miQstEdit, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstEdit); });
    connect(miQstView, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstView); });
    connect(miQstDelete, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstDelete); });
    connect(miQstSort, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstSort); });
    connect(miQstCopy, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstCopy); });
    connect(miQstSelectAll, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstSelectAll); });
    connect(miQstPaste, &QAction::triggered, this, [this] { runOnActive(&TfrmChild::QstPaste); });
    connect(miWindowTileVert, &QAction::triggered, this, &TfrmMain::TileVertical);
    connect(miWindowTileHorz, &QAction::triggered, this, &TfrmMain::TileHorizontal);
    connect(miWindowCascade, &QAction::triggered, this, &TfrmMain::Cascade);
    connect(miWindowArrangeIcons, &QAction::triggered, this, &TfrmMain::ArrangeIcons);
    connect(miHelpContents, &QAction::triggered, this, &TfrmMain::HelpContents);
    connect(miHelpHomepage, &QAction::triggered, this, &TfrmMain::HelpHomepage);
    connect(miHelpEmail, &QAction::triggered, this, &TfrmMain::HelpEmail);
    connect(miHelpAbout, &QAction::triggered, this, &TfrmMain::HelpAbout);

    m_documentActions = {miFileClose, miFileSave, miFileSaveAs, miFileSaveAll, exportMenu->menuAction(),
                         miFileSaveTxt, miFileSaveCsv, miFileFind, miFileQuestionStats};
    m_documentActions << miCtgs->actions() << miQsts->actions() << miWindowTileVert << miWindowTileHorz
                      << miWindowCascade << miWindowArrangeIcons;
    m_documentActions.removeIf([](QAction *a) { return a->isSeparator(); });
}

void TfrmMain::createToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("ToolBar"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto add = [this, bar](const char *button, const char *action) {
        QAction *a = Action(QLatin1String(action));
        bar->addAction(a);
        QWidget *w = bar->widgetForAction(a);
        w->setObjectName(QLatin1String(button));
        w->setFixedSize(24, 23);
    };
    add("tbFileNewNormal", "miFileNewNormal");
    add("tbFileOpen", "miFileOpen");
    add("tbFileSave", "miFileSave");
    add("tbFileSaveAll", "miFileSaveAll");
    bar->addSeparator();
    add("tbEditUndo", "miEditUndo");
    add("tbEditRedo", "miEditRedo");
    bar->addSeparator();
    add("tbFileFind", "miFileFind");
    bar->addSeparator();
    add("tbWindowTileVert", "miWindowTileVert");
    add("tbWindowTileHorz", "miWindowTileHorz");
    add("tbWindowCascade", "miWindowCascade");
    bar->addSeparator();
    add("tbHelpContents", "miHelpContents");
    bar->addSeparator();

    auto *internet = new QToolButton(bar);
    internet->setObjectName(QStringLiteral("tbHelpInternet"));
    internet->setIcon(editorIcon("internet"));
    internet->setToolTip(QStringLiteral("Quenvar az Interneten"));
    internet->setAutoRaise(true);
    internet->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(internet);
    menu->setObjectName(QStringLiteral("pmHelpInternet"));
    QAction *pmHelpHomepage = menu->addAction(editorIcon("homepage"), Action(QStringLiteral("miHelpHomepage"))->text());
    pmHelpHomepage->setObjectName(QStringLiteral("pmHelpHomepage"));
    QAction *pmHelpEmail = menu->addAction(editorIcon("email"), Action(QStringLiteral("miHelpEmail"))->text());
    pmHelpEmail->setObjectName(QStringLiteral("pmHelpEmail"));
    connect(pmHelpHomepage, &QAction::triggered, this, &TfrmMain::HelpHomepage);
    connect(pmHelpEmail, &QAction::triggered, this, &TfrmMain::HelpEmail);
    internet->setMenu(menu);
    internet->setFixedSize(36, 23);
    bar->addWidget(internet);
}

void TfrmMain::readInstallDir()
{
    AppDir = StripTrailingBackslash(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    // The machine-wide setting names the install folder; without it the folder that holds the
    // data beside or relative to the program is.
    InstallDir = QDir::toNativeSeparators(FindAppDir(QCoreApplication::applicationDirPath()));
}

void TfrmMain::UpdateMenus()
{
    // The document commands need a document, any document: each checks its own selection.
    TfrmChild *child = ActiveChild();
    for (QAction *a : std::as_const(m_documentActions))
        a->setEnabled(child != nullptr);
    // Undo and redo follow the active document's history.
    m_undoGroup->setActiveStack(child ? child->Document()->UndoStack() : nullptr);
}

TQstDocument *TfrmMain::activeDocument() const
{
    QUndoStack *stack = m_undoGroup->activeStack();
    return stack ? qobject_cast<TQstDocument *>(stack->parent()) : nullptr;
}

// The two items name the step they would take back or take again, and why it waits when it does.
void TfrmMain::updateUndoActions()
{
    const TQstDocument *doc = activeDocument();
    const QUndoStack *stack = doc ? doc->UndoStack() : nullptr;
    auto show = [](QAction *action, const QString &caption, const QString &step, const QString &block) {
        action->setEnabled(!step.isEmpty() && block.isEmpty());
        QString text = step.isEmpty() ? caption : caption + QStringLiteral(": ") + step;
        if (!block.isEmpty())
            text += QStringLiteral(" (%1)").arg(block);
        action->setText(text);
    };
    show(Action(QStringLiteral("miEditUndo")), kUndoCaption, stack && stack->canUndo() ? stack->undoText() : QString(),
         doc ? doc->UndoBlock() : QString());
    show(Action(QStringLiteral("miEditRedo")), kRedoCaption, stack && stack->canRedo() ? stack->redoText() : QString(),
         doc ? doc->RedoBlock() : QString());
}

// --- document windows -----------------------------------------------------------------------

QMdiSubWindow *TfrmMain::subWindowOf(TfrmChild *child) const
{
    return child ? qobject_cast<QMdiSubWindow *>(child->parentWidget()) : nullptr;
}

TfrmChild *TfrmMain::ActiveChild() const
{
    QMdiSubWindow *sw = MdiArea->currentSubWindow();
    auto *child = sw ? qobject_cast<TfrmChild *>(sw->widget()) : nullptr;
    if (child && !child->IsClosed())
        return child;
    const QList<TfrmChild *> docs = DocumentWindows();
    return docs.isEmpty() ? nullptr : docs.first();
}

QList<TfrmChild *> TfrmMain::DocumentWindows() const
{
    QList<TfrmChild *> docs;
    const QList<QMdiSubWindow *> stack = MdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        auto *child = qobject_cast<TfrmChild *>((*it)->widget());
        if (child && !child->IsClosed())
            docs << child;
    }
    // The active window comes first even when the stacking has not caught up with it yet.
    if (QMdiSubWindow *sw = MdiArea->currentSubWindow()) {
        auto *child = qobject_cast<TfrmChild *>(sw->widget());
        if (docs.removeOne(child))
            docs.prepend(child);
    }
    return docs;
}

TfrmChild *TfrmMain::newChild()
{
    auto *child = new TfrmChild(this);
    QMdiSubWindow *sw = MdiArea->addSubWindow(child);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    // The window menu's close command answers Ctrl+F4 only: Ctrl+W is the preview's shortcut.
    if (QMenu *menu = sw->systemMenu())
        for (QAction *a : menu->actions())
            if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    sw->setWindowTitle(child->windowTitle());
    sw->setWindowIcon(child->windowIcon());
    // Never larger than the frame's work area, so that its borders stay within reach.
    const QRect area = MdiArea->isVisible() ? MdiArea->viewport()->rect() : QRect();
    sw->resize(ClampWindowPlace(QPoint(0, 0), QSize(731, 395), area).size());
    m_undoGroup->addStack(child->Document()->UndoStack());
    // A move between documents ties the active history to another one: any of them may change
    // what the active document can undo.
    connect(child->Document()->UndoStack(), &QUndoStack::indexChanged, this, &TfrmMain::updateUndoActions);
    connect(child->Document(), &TQstDocument::undoBlockChanged, this, &TfrmMain::updateUndoActions);
    return child;
}

void TfrmMain::ChildClosed(TfrmChild *child)
{
    // The history goes with its window; the commands follow whichever document is left.
    m_undoGroup->removeStack(child->Document()->UndoStack());
    UpdateMenus();
    // The document's texts are freed with the window, after this.
    QTimer::singleShot(0, this, [] { GiveBackFreedMemory(); });
}

TfrmChild *TfrmMain::FileNew(TQstFileKind kind)
{
    ++UntitledCount;
    TfrmChild *child = newChild();
    child->SetCaption(QStringLiteral("Névtelen%1").arg(UntitledCount));
    child->SetKind(kind);
    showChild(child);
    return child;
}

void TfrmMain::showChild(TfrmChild *child)
{
    QMdiSubWindow *sw = subWindowOf(child);
    sw->show();
    // The frame places a new window where it overlaps the others least, which may be past its
    // edge: it comes back inside, as far as its size lets it.
    const QRect area = MdiArea->viewport()->rect();
    if (MdiArea->isVisible() && !area.contains(sw->geometry()))
        sw->move(std::clamp(sw->x(), 0, std::max(0, area.width() - sw->width())),
                 std::clamp(sw->y(), 0, std::max(0, area.height() - sw->height())));
    MdiArea->setActiveSubWindow(sw);
    UpdateMenus();
    // The keys go to the new document, also when a dialog that has just closed still held them.
    restoreDocumentFocus();
}

TfrmChild *TfrmMain::OpenDocument(const QString &path, bool reuseOpen)
{
    if (reuseOpen) {
        for (TfrmChild *doc : DocumentWindows()) {
            const QString &open = doc->Document()->FileName();
            if (!TrimText(open).isEmpty() && SameDocumentPath(open, path)) {
                BringToFront(doc);
                return doc;
            }
        }
    }
    TfrmChild *child = newChild();
    child->LoadFile(path);
    GiveBackFreedMemory();
    child->UpdateStatus();
    showChild(child);
    return child;
}

void TfrmMain::BringToFront(TfrmChild *child)
{
    QMdiSubWindow *sw = subWindowOf(child);
    if (!sw)
        return;
    if (sw->isMinimized())
        sw->showNormal();
    MdiArea->setActiveSubWindow(sw);
}

void TfrmMain::FileOpen()
{
    const QString path = ExecOpenDialog(FileFilter(ftNormal), FileExt(ftNormal), ActiveChild());
    if (!path.isEmpty())
        OpenDocument(path);
}

void TfrmMain::FileClose()
{
    QMdiSubWindow *sw = subWindowOf(ActiveChild());
    if (!sw)
        return;
    sw->close();
    // The window is gone before the command returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool TfrmMain::FileSave(TfrmChild *child)
{
    if (!child)
        return false;
    const QString path = child->Document()->FileName();
    if (TrimText(path).isEmpty())
        return FileSaveAs(child);
    // A failed save has shown its message and left the document modified; the command is done.
    child->SaveFile(path);
    return true;
}

bool TfrmMain::FileSaveAs(TfrmChild *child)
{
    if (!child)
        return false;
    const TFileType type = child->Kind() == fkSort ? ftSort : ftNormal;
    const QString path = ExecSaveDialog(child->DocumentName(), FileFilter(type), FileExt(type), child);
    if (path.isEmpty())
        return false;
    child->SaveFileAs(path);
    return true;
}

void TfrmMain::FileSaveAll()
{
    for (TfrmChild *doc : DocumentWindows())
        if (!FileSave(doc))
            break;
}

void TfrmMain::FileExport(const TExportFormat &format)
{
    TfrmChild *child = ActiveChild();
    if (!child)
        return;
    const QString path = ExecSaveDialog(ExportFileName(child->DocumentName(), format.Suffix()), format.NameFilter(),
                                        format.Suffix(), child);
    if (!path.isEmpty())
        child->Export(format, path);
}

void TfrmMain::FileImport(const TImportFormat &format)
{
    const QString path = ExecOpenDialog(format.NameFilter(), format.Suffix(), ActiveChild());
    if (path.isEmpty())
        return;
    // An import always makes a new document, also of a file that is open already.
    TfrmChild *child = newChild();
    if (!child->Import(format, path) && !format.KeepsPartOnFailure()) {
        // Nothing was read: no empty window is left behind.
        subWindowOf(child)->close();
        return;
    }
    child->SetKind(child->Document()->Kind());
    child->UpdateStatus();
    showChild(child);
}

void TfrmMain::FileFind()
{
    TfrmChild *child = ActiveChild();
    if (!child)
        return;
    FindValue.FileName = child->Document()->FileName();
    ShowFindDialog(FindValue, this);
}

void TfrmMain::FileCheckQuestionSet()
{
    // The last folder checked, or the game's own set.
    const QString start = m_setCheck ? m_setCheck->Result().Folder : InstallDir + QStringLiteral("/data/kerdesek");
    QFileDialog dialog(this, kCheckSetCaption, start);
    dialog.setObjectName(QStringLiteral("CheckSetDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!execSized(&dialog) || dialog.selectedFiles().isEmpty())
        return;
    CheckQuestionSet(dialog.selectedFiles().first());
}

void TfrmMain::CheckQuestionSet(const QString &folder)
{
    if (!m_setCheck) {
        // A window beside the documents, so the author can mend one finding after the other.
        m_setCheck = new TfrmQuestionSetCheck(this);
        m_setCheck->HistoryPath = HistoryPath;
        connect(m_setCheck, &TfrmQuestionSetCheck::questionChosen, this, &TfrmMain::ShowQuestionOf);
        // Low in the frame, where it leaves the document windows that open at the top in sight.
        const QRect frame = geometry();
        m_setCheck->move(frame.left() + 20, std::max(frame.top(), frame.bottom() - m_setCheck->height() - 60));
    }
    m_setCheck->Check(folder);
    m_setCheck->show();
    m_setCheck->raise();
    m_setCheck->activateWindow();
}

void TfrmMain::FileQuestionStats()
{
    TfrmChild *child = ActiveChild();
    if (!child)
        return;
    // A window of its own for each document, beside it, while the author mends what it shows.
    auto *window = new TfrmQuestionStats(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    const TQstDocument *doc = child->Document();
    window->Fill(child->Caption(), doc->Categories(), LevelOfQuestionFile(doc->FileName()),
                 ReadQuestionTallies(HistoryPath));
    const QPointer<TfrmChild> target(child);
    connect(window, &TfrmQuestionStats::questionChosen, this, [this, target](int category, int row) {
        if (!target || category >= target->Document()->CategoryCount()
            || row >= target->Document()->CategoryAt(category).QstCount())
            return; // the document has closed, or lost the question since
        BringToFront(target);
        target->SelectCategory(category);
        target->SelectQuestion(row);
        target->ListBoxQst->setFocus();
    });
    window->show();
}

void TfrmMain::ShowQuestionOf(const QString &path, int category, int row)
{
    if (!QFileInfo(path).isFile())
        return; // a missing level file has nothing to show
    TfrmChild *child = OpenDocument(path);
    if (!child || category < 0 || category >= child->Document()->CategoryCount())
        return;
    child->SelectCategory(category);
    if (row >= 0 && row < child->Document()->CategoryAt(category).QstCount()) {
        child->SelectQuestion(row);
        child->FocusQuestionList();
    }
    activateWindow();
}

void TfrmMain::runOnActive(void (TfrmChild::*command)())
{
    if (TfrmChild *child = ActiveChild())
        (child->*command)();
}

// --- file dialogs ---------------------------------------------------------------------------

namespace {
// The dialog offers the name, or none: a name typed into it earlier, maybe of another kind of
// file, does not stay (selecting an empty name leaves the name box as it was).
void proposeName(QFileDialog *dialog, const QString &name)
{
    if (!name.isEmpty())
        dialog->selectFile(name);
    else if (auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        box->clear();
}
} // namespace

// The file dialogs are made when first needed, as each takes a noticeable part of the start-up,
// and then kept: they remember their folder and size for the session.
QFileDialog *TfrmMain::newFileDialog(const QString &title, const QString &name, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(this, title);
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    if (!m_lastFolder.isEmpty())
        dialog->setDirectory(m_lastFolder);
    return dialog;
}

QFileDialog *TfrmMain::openDialog()
{
    if (!m_openDialog) {
        m_openDialog = newFileDialog(QStringLiteral("Megnyitás"), QStringLiteral("OpenDialog"), QFileDialog::AcceptOpen);
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
        m_openDialog->setOption(QFileDialog::ReadOnly, false);
    }
    return m_openDialog;
}

QFileDialog *TfrmMain::saveDialog()
{
    if (!m_saveDialog) {
        m_saveDialog = newFileDialog(QStringLiteral("Mentés másként"), QStringLiteral("SaveDialog"), QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilters(QtNameFilters(InitialSaveFilter()));
        m_saveDialog->setDefaultSuffix(FileExt(ftNormal));
    }
    return m_saveDialog;
}

QString TfrmMain::ExecSaveDialog(const QString &proposedName)
{
    proposeName(saveDialog(), proposedName);
    return execFileDialog(saveDialog(), nullptr);
}

QString TfrmMain::ExecSaveDialog(const QString &proposedName, const QString &filter, const QString &suffix,
                                 const TfrmChild *doc)
{
    saveDialog()->setNameFilters(QtNameFilters(filter));
    saveDialog()->setDefaultSuffix(suffix);
    proposeName(saveDialog(), proposedName);
    return execFileDialog(saveDialog(), doc);
}

QString TfrmMain::ExecOpenDialog(const QString &filter, const QString &suffix, const TfrmChild *doc)
{
    openDialog()->setNameFilters(QtNameFilters(filter));
    openDialog()->setDefaultSuffix(suffix);
    proposeName(openDialog(), QString());
    return execFileDialog(openDialog(), doc);
}

QString TfrmMain::execFileDialog(QFileDialog *dialog, const TfrmChild *doc)
{
    const QString file = doc ? doc->Document()->FileName() : QString();
    if (!TrimText(file).isEmpty())
        dialog->setDirectory(QFileInfo(file).absolutePath());
    else if (!m_lastFolder.isEmpty())
        dialog->setDirectory(m_lastFolder);
    const bool accepted = execSized(dialog);
    // A name typed and confirmed with Enter leaves the name box's completion list open, and it
    // would keep every key from the document that follows.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    const QStringList files = dialog->selectedFiles();
    QString path;
    if (accepted && !files.isEmpty()) {
        path = QDir::toNativeSeparators(files.first());
        m_lastFolder = QFileInfo(path).absolutePath();
    }
    return path;
}

bool TfrmMain::execSized(QFileDialog *dialog)
{
    // Wide enough for the names and their sizes in the detailed list; the size the author gives a
    // file dialog is the one every file dialog opens with next.
    if (!m_fileDialogSize.isValid()) {
        const QScreen *screen = dialog->screen();
        const QSize room = screen ? screen->availableSize() * 9 / 10 : kFileDialogSize;
        m_fileDialogSize = kFileDialogSize.boundedTo(room);
    }
    dialog->setViewMode(QFileDialog::Detail);
    dialog->resize(m_fileDialogSize);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    m_fileDialogSize = dialog->size();
    return accepted;
}

void TfrmMain::setDialogFolder(const QString &folder)
{
    m_lastFolder = folder;
    for (QFileDialog *dialog : {m_openDialog, m_saveDialog})
        if (dialog)
            dialog->setDirectory(folder);
}

void TfrmMain::restoreDocumentFocus()
{
    // The frame takes the keys back from the closed dialog, whatever the window system decides.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    if (TfrmChild *child = ActiveChild())
        child->RestoreFocus();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Checked once the closing has run its course: the dialog may have opened a document, or be
    // followed by another one.
    if (event->type() == QEvent::Hide && watched->isWidgetType() && qobject_cast<QDialog *>(watched)
        && static_cast<QWidget *>(watched)->isWindow())
        QTimer::singleShot(0, this, &TfrmMain::dialogClosed);
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::dialogClosed()
{
    // The keys go back to the list that had them, unless the focus is in the active document
    // already or another dialog or a menu holds it.
    TfrmChild *child = ActiveChild();
    QWidget *focus = QApplication::focusWidget();
    if (child && isVisible() && (!focus || !child->isAncestorOf(focus)) && !QApplication::activeModalWidget()
        && !QApplication::activePopupWidget())
        restoreDocumentFocus();
}

// --- start and end --------------------------------------------------------------------------

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (!m_commandLineFiles.isEmpty())
        QTimer::singleShot(0, this, &TfrmMain::OpenCommandLineFiles);
}

void TfrmMain::OpenCommandLineFiles()
{
    const QStringList files = std::exchange(m_commandLineFiles, QStringList());
    for (const QString &argument : files) {
        const QString path = QDir::toNativeSeparators(QFileInfo(argument).absoluteFilePath());
        // A file named twice opens twice.
        OpenDocument(path, false);
        setDialogFolder(QFileInfo(path).absolutePath());
    }
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Each document asks about its unsaved changes; Cancel in any of them keeps the editor open.
    for (TfrmChild *doc : DocumentWindows()) {
        QMdiSubWindow *sw = subWindowOf(doc);
        if (sw && !sw->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// --- windows --------------------------------------------------------------------------------

namespace {
QList<QMdiSubWindow *> tileable(QMdiArea *area)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sw : area->subWindowList(QMdiArea::CreationOrder))
        if (sw->isVisible() && !sw->isMinimized())
            windows << sw;
    return windows;
}

// The height left for tiling above the row of minimised windows.
int tilingHeight(QMdiArea *area)
{
    int height = area->viewport()->height();
    for (QMdiSubWindow *sw : area->subWindowList())
        if (sw->isVisible() && sw->isMinimized())
            return std::max(height - sw->height(), 1);
    return height;
}
} // namespace

namespace {
// Side by side gives each window a column of the whole height; one above the other gives each a
// row of the whole width; windows that would be smaller than their minimum go into further lines.
void tileWindows(QMdiArea *area, bool sideBySide)
{
    const QList<QMdiSubWindow *> windows = tileable(area);
    if (windows.isEmpty())
        return;
    QSize minimum;
    for (QMdiSubWindow *sw : windows)
        minimum = minimum.expandedTo(sw->minimumSizeHint().expandedTo(sw->minimumSize()));
    const QList<QRect> rects = TileRects(static_cast<int>(windows.size()),
                                         QSize(area->viewport()->width(), tilingHeight(area)), minimum, sideBySide);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects.at(i));
    }
}
} // namespace

void TfrmMain::TileVertical()
{
    tileWindows(MdiArea, true);
}

void TfrmMain::TileHorizontal()
{
    tileWindows(MdiArea, false);
}

void TfrmMain::Cascade()
{
    MdiArea->cascadeSubWindows();
}

void TfrmMain::ArrangeIcons()
{
    // Minimised windows line up from the bottom left corner, row above row.
    const int width = MdiArea->viewport()->width();
    const int bottom = MdiArea->viewport()->height();
    int x = 0;
    int y = bottom;
    for (QMdiSubWindow *sw : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!sw->isVisible() || !sw->isMinimized())
            continue;
        if (x > 0 && x + sw->width() > width) {
            x = 0;
            y -= sw->height();
        }
        sw->move(x, y - sw->height());
        x += sw->width();
    }
}

void TfrmMain::rebuildWindowMenu()
{
    for (QAction *a : std::as_const(m_windowListActions)) {
        m_windowMenu->removeAction(a);
        a->deleteLater();
    }
    m_windowListActions.clear();
    QList<TfrmChild *> docs;
    for (QMdiSubWindow *sw : MdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto *child = qobject_cast<TfrmChild *>(sw->widget()); child && !child->IsClosed())
            docs << child;
    if (docs.isEmpty())
        return;
    m_windowListActions << m_windowMenu->addSeparator();
    TfrmChild *active = ActiveChild();
    for (qsizetype i = 0; i < docs.size(); ++i) {
        TfrmChild *doc = docs.at(i);
        // An unsaved document carries the same mark as its title.
        QString caption = doc->Caption() + (doc->Document()->IsModified() ? QStringLiteral("*") : QString());
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *a = m_windowMenu->addAction(
            (i < 9 ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2")).arg(QString::number(i + 1), caption));
        // Only the active window carries a check mark.
        a->setCheckable(doc == active);
        a->setChecked(doc == active);
        QMdiSubWindow *sw = subWindowOf(doc);
        connect(a, &QAction::triggered, this, [this, sw] {
            if (sw->isMinimized())
                sw->showNormal();
            MdiArea->setActiveSubWindow(sw);
        });
        m_windowListActions << a;
    }
}

// --- help -----------------------------------------------------------------------------------

QString TfrmMain::HelpFileName() const
{
    return InstallDir + QDir::toNativeSeparators(QStringLiteral("/help/editor.html"));
}

void TfrmMain::HelpContents()
{
    ShellOpen(HelpFileName());
}

void TfrmMain::HelpHomepage()
{
    ShellOpen(kHomePage);
}

void TfrmMain::HelpEmail()
{
    ShellOpen(QStringLiteral("mailto:") + kEmailAddress);
}

void TfrmMain::HelpAbout()
{
    TAboutParams params;
    params.title = QStringLiteral("ZORBEL Editor");
    params.iconPath = QStringLiteral(":/common/about_icon_editor");
    ShowAbout(params);
}
