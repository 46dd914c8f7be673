/*
 * Builds the full list of pictures the tool makes, each as a Picture holding an alias, an output
 * file path, a pixel size, a library (Lib), a role text and a paint function that draws onto a
 * QPainter at a given size, plus an opaque flag. catalog() appends entries group by group: shared
 * About-window pictures and logos, game backgrounds and bitmaps in resource order, buttons,
 * high-score, menu and settings icons, desktop file-type icons, editor pictures, and application
 * icons in seven sizes. Helpers cover the repeated cases: icon() paints by an icon key through
 * icons::paint, and addAppIcons() adds one entry per size. Last, each alias listed in kDoubleSize
 * gets a second entry at twice the size whose painter is scaled by two.
 */
#include "catalog.h"

#include <tuple>

namespace {

// Builds a Picture in field order; opaque defaults to false, and only the About band and the three
// portraits pass true.
Picture pic(const QString &alias, const QString &file, QSize size, Lib lib, const QString &role,
            PaintFn paint, bool opaque = false)
{
    // paint is taken by value, so it is moved into the Picture rather than copied again.
    return Picture{alias, file, size, lib, role, std::move(paint), opaque};
}

// A 16x16 (or other small) icon painted by its icon name.
Picture icon(const QString &alias, const QString &file, const QString &key, Lib lib,
             const QString &role, QSize size = QSize(16, 16))
{
    // The lambda captures key by value because it runs after this call has returned; the size it
    // receives is passed on to the painter.
    return pic(alias, file, size, lib, role,
               [key](QPainter &p, QSize s) { icons::paint(p, s, key); });
}

void addAppIcons(std::vector<Picture> &out, const QString &dir, Lib lib, PaintFn paint,
                 const QString &program)
{
    // Seven square sizes, each with alias dir/appicon_N and file dir/appicon_N.png; every size
    // uses the same paint function, which gets the size through its QSize argument.
    for (int sz : {16, 24, 32, 48, 64, 128, 256}) {
        out.push_back(pic(QStringLiteral("%1/appicon_%2").arg(dir).arg(sz),
                          QStringLiteral("%1/appicon_%2.png").arg(dir).arg(sz), QSize(sz, sz), lib,
                          QStringLiteral("%1 application icon, %2x%2").arg(program).arg(sz), paint));
    }
}

// The pictures of the game's board and presenter dialogs, which the game draws larger than their
// own size when it scales the board: each also comes at twice its size, under Qt's "@2x" name.
const char *const kDoubleSize[] = {
    "JPEG_BACKGR1", "JPEG_BACKGR2", "JPEG_BACKGR3", "JPEG_BACKGR4", "JPEG_PERCENT", "JPEG_ENDIMAGE",
    "BMP_DOT", "BMP_HELP_5050", "BMP_HELP_PHONE", "BMP_HELP_PUBLIC", "BMP_HELP_5050_X",
    "BMP_HELP_PHONE_X", "BMP_HELP_PUBLIC_X", "BMP_PLAYER", "BMP_TELEPHONE", "BMP_BAKOSELEMER",
    "game/title", "game/side_menu", "game/stop", "game/btn_ok", "game/btn_yes", "game/btn_no",
    "game/btn_next", "common/quenvar_logo", "common/quenvar_logo_small",
};

// The same picture painted on a canvas of twice the size, so its lines and letters are drawn
// there, not enlarged.
Picture doubleSize(const Picture &plain)
{
    // Starts from a full copy, so lib and opaque carry over unchanged.
    Picture big = plain;
    big.alias = plain.alias + QStringLiteral("@2x");
    const int dot = int(plain.file.lastIndexOf(QLatin1Char('.')));
    big.file = plain.file.left(dot) + QStringLiteral("@2x") + plain.file.mid(dot);
    // For example 11x9 becomes 22x18.
    big.size = plain.size * 2;
    big.role = QStringLiteral("the same at double size, for a scaled board");
    // The lambda keeps its own copies of the plain painter and plain size and ignores the canvas
    // size it is given; scaling by two makes coordinates meant for the small size fill the doubled
    // canvas, so lines and letters are drawn at full resolution.
    big.paint = [paint = plain.paint, size = plain.size](QPainter &p, QSize) {
        p.scale(2, 2);
        paint(p, size);
    };
    return big;
}

}  // namespace

// Returns every picture in a fixed order; in the game's resource groups the order follows the
// numbers in the role texts (JpegResources 0 to 4, BitmapResources 0 to 9), and the double-size
// copies come after everything else.
std::vector<Picture> catalog()
{
    using buttons::Face;
    using buttons::Lifeline;
    std::vector<Picture> v;
    // Short names for the libraries the entries belong to.
    const Lib C = Lib::Common, G = Lib::Game, E = Lib::Editor;

    // ---- shared by both programs: About window and the maker's logos ----
    v.push_back(pic("common/about_band", "common/about_band.png", {256, 52}, C,
                    "About window: picture in the black top band (PanelTop, at 186,4)",
                    logos::aboutBand, true));
    // The About icons reuse the programs' own application-icon painters at 32x32.
    v.push_back(pic("common/about_icon_game", "common/about_icon_game.png", {32, 32}, C,
                    "About window ImageIcon in the game (the game's program icon)", logos::gameAppIcon));
    v.push_back(pic("common/about_icon_editor", "common/about_icon_editor.png", {32, 32}, C,
                    "About window ImageIcon in the editor (the editor's program icon)",
                    logos::editorAppIcon));
    v.push_back(icon("common/link_home", "common/link_home.png", "homepage", C,
                     "About window ImageHomepage, beside the two home page links"));
    v.push_back(icon("common/link_email", "common/link_email.png", "email", C,
                     "About window ImageEmail, beside the e-mail link"));
    v.push_back(pic("common/quenvar_logo", "common/quenvar_logo.png", {341, 68}, C,
                    "maker's logo, transparent (game ImageQuenvar, shown for the first 5.15 s)",
                    logos::quenvar));
    v.push_back(pic("common/quenvar_logo_small", "common/quenvar_logo_small.png", {70, 36}, C,
                    "maker's small logo, transparent (game ImageLogo, top right during a game)",
                    logos::quenvarSmall));

    // ---- the game: JpegResources in their load order, then JPEG_ENDIMAGE ----
    const char *moods[] = {"main background, levels 1-5 (calm blue)",
                           "main background, levels 6-10 (warmer, purple)",
                           "main background, levels 11-15 (intense, red-gold)",
                           "main background after a game has ended"};
    // Alias and file count from 1 (JPEG_BACKGR1, backgr1.jpg), while the resource index in the
    // role and the index passed to scenes::background count from 0.
    for (int i = 0; i < 4; ++i) {
        v.push_back(pic(QStringLiteral("JPEG_BACKGR%1").arg(i + 1),
                        QStringLiteral("game/backgr%1.jpg").arg(i + 1), {772, 534}, G,
                        QStringLiteral("JpegResources %1: %2").arg(i).arg(moods[i]),
                        [i](QPainter &p, QSize s) { scenes::background(p, s, i); }));
    }
    // JPEG_PERCENT is resource 4, following the four backgrounds.
    v.push_back(pic("JPEG_PERCENT", "game/percent.jpg", {202, 240}, G,
                    "JpegResources 4: backdrop of the audience chart (dark blue with light rays)",
                    scenes::percent));
    v.push_back(pic("JPEG_ENDIMAGE", "game/endimage.jpg", {448, 330}, G,
                    "top-prize picture of the TfrmDlg40 window (\"40.000.000 Ft\")",
                    scenes::endImage));

    // ---- BitmapResources in their load order ----
    v.push_back(pic("BMP_DOT", "game/dot.png", {11, 9}, G,
                    "BitmapResources 0: ladder mark beside levels already passed", buttons::dot));
    // One row per lifeline: alias part, file stem, which symbol to draw, width in pixels (the
    // audience button is 72, the others 71) and the name used in the role text.
    struct L { const char *name; const char *file; Lifeline which; int w; const char *what; };
    const L lifelines[] = {{"5050", "help_5050", Lifeline::Fifty, 71, "50:50"},
                           {"PHONE", "help_phone", Lifeline::Phone, 71, "phone"},
                           {"PUBLIC", "help_public", Lifeline::Audience, 72, "audience"}};
    int pos = 1;
    // The outer loop over used puts the three available buttons first (resources 1 to 3) and the
    // three used ones after them (4 to 6), with an _X alias suffix and an _x file suffix.
    for (bool used : {false, true}) {
        for (const L &l : lifelines) {
            v.push_back(pic(QStringLiteral("BMP_HELP_%1%2").arg(l.name, used ? "_X" : ""),
                            QStringLiteral("game/%1%2.png").arg(l.file, used ? "_x" : ""), {l.w, 45}, G,
                            QStringLiteral("BitmapResources %1: %2 button, %3").arg(pos++).arg(l.what)
                                .arg(used ? "used or not available" : "available"),
                            [l, used](QPainter &p, QSize s) { buttons::lifeline(p, s, l.which, used); }));
        }
    }
    // The portraits follow as resources 7, 8 and 9, and all three are opaque.
    v.push_back(pic("BMP_PLAYER", "game/player.png", {130, 160}, G,
                    "BitmapResources 7: the player (also an own presenter without a photo)",
                    portraits::player, true));
    v.push_back(pic("BMP_TELEPHONE", "game/telephone.png", {130, 160}, G,
                    "BitmapResources 8: the friend on the phone", portraits::telephone, true));
    v.push_back(pic("BMP_BAKOSELEMER", "game/presenter.png", {130, 160}, G,
                    "BitmapResources 9: the built-in presenter", portraits::presenter, true));

    // ---- the rest of the game's main window ----
    v.push_back(pic("game/title", "game/title.png", {576, 576}, G,
                    "ImageTitle: the title picture between games (transparent corners)", scenes::title));
    v.push_back(pic("game/side_menu", "game/side_menu.png", {81, 72}, G,
                    "ImageMenu: picture above the side-menu labels (PanelMenu, at 28,8)",
                    scenes::sideMenu));
    v.push_back(pic("game/stop", "game/stop.png", {71, 45}, G,
                    "ImageOutOfGame: the stop button (stop and take the money)", buttons::stop));

    // ---- presenter dialogs ----
    v.push_back(pic("game/btn_ok", "game/btn_ok.png", {71, 31}, G,
                    "dialog picture button ImageOK: green check mark and \"OK\"",
                    [](QPainter &p, QSize s) { buttons::dialogButton(p, s, Face::Ok); }));
    v.push_back(pic("game/btn_yes", "game/btn_yes.png", {96, 35}, G,
                    "confirmation dialog ImageYes: check mark and \"Igen\"",
                    [](QPainter &p, QSize s) { buttons::dialogButton(p, s, Face::Yes); }));
    v.push_back(pic("game/btn_no", "game/btn_no.png", {91, 35}, G,
                    "confirmation dialog ImageNo: red cross and \"Nem\"",
                    [](QPainter &p, QSize s) { buttons::dialogButton(p, s, Face::No); }));
    v.push_back(pic("game/btn_next", "game/btn_next.png", {139, 32}, G,
                    "phone dialog ImageNext: an arrow and \"Tovább\"",
                    [](QPainter &p, QSize s) { buttons::dialogButton(p, s, Face::Next); }));

    // ---- high scores ----
    v.push_back(pic("game/hs_logo", "game/hs_logo.png", {40, 40}, G,
                    "high-score window Image1: the game's logo, transparent", logos::gameLogo));
    // Fifteen places; the number is zero-padded to two digits (hs01 to hs15), and the list icon
    // index in the role is place - 1, so place 1 is icon 0.
    for (int place = 1; place <= 15; ++place) {
        v.push_back(pic(QStringLiteral("game/hs%1").arg(place, 2, 10, QLatin1Char('0')),
                        QStringLiteral("game/hs%1.png").arg(place, 2, 10, QLatin1Char('0')), {16, 16}, G,
                        place == 1 ? QStringLiteral("high-score list icon 0: a crown for place 1")
                                   : QStringLiteral("high-score list icon %1: place %2").arg(place - 1).arg(place),
                        [place](QPainter &p, QSize s) { icons::highScore(p, s, place); }));
    }

    // ---- read-me window ----
    v.push_back(pic("game/nosmoking", "game/nosmoking.png", {110, 109}, G,
                    "read-me window ImageDontSmoke: a no-smoking sign", scenes::noSmoking));

    // ---- the game's menu pictures (also used by the log window) ----
    struct M { const char *key; const char *role; };
    // Each key is used for the alias, the file name and the icon painted.
    const M gameMenu[] = {
        {"newgame", "miStart (new game)"},
        {"stopgame", "miStop (stop the game)"},
        {"open", "miOpen (load a saved game)"},
        {"save", "miSave (save the game); log window sbSave"},
        {"copy", "miCopy (copy the question); log window sbCopy"},
        {"highscore", "miHighScore (high scores)"},
        {"log", "miLog (log window)"},
        {"exit", "miExit"},
        {"5050", "miHelp5050"},
        {"phone", "miHelpPhone"},
        {"public", "miHelpPublic"},
        {"options", "miOptionsCommon (settings)"},
        {"editor", "miEditor (question editor)"},
        {"topics", "miTopics (help contents)"},
        {"faq", "miFAQ"},
        {"history", "miHistory"},
        {"homepage", "miHomepage"},
        {"email", "miEmail"},
        {"readme", "miReadMe"},
        {"about", "miAbout"},
        {"txt", "log window miTXT (save as text)"},
        {"html", "log window miHTML (save as HTML)"},
    };
    for (const M &m : gameMenu)
        v.push_back(icon(QStringLiteral("game/menu_%1").arg(m.key),
                         QStringLiteral("game/menu/%1.png").arg(m.key), m.key, G,
                         QStringLiteral("menu picture: %1").arg(m.role)));

    // ---- settings dialog ----
    const M optIcons[] = {
        {"tab_dialogs", "tab TabDialogs \"Dialógusok\""},
        {"tab_sounds", "tab TabSounds \"Hang\""},
        {"tab_player", "tab TabPlayer \"Játékos\""},
        {"tab_gamemode", "tab TabGameMode \"Játékmód\""},
        {"tab_misc", "tab TabMisc \"Működés\""},
        {"tab_pres", "tab TabPres \"Műsorvezető\""},
        {"tab_helps", "tab TabHelps \"Segítségek\""},
        {"tab_colors", "tab TabColors \"Színek\""},
        {"tab_defaults", "tab TabDefaults \"Alapérték\""},
        {"ask", "small icon left of cbEnd and cbOpen"},
        {"info", "icon of Label11 (game mode) and Label9 (lifelines)"},
        {"warning", "icon of Label12 (high scores off)"},
        {"browse", "glyph of the browse buttons (hint \"Tallóz\")"},
        {"default_dir", "glyph of sbSetDefaultDir (hint \"Alapértelmezett mappa\")"},
    };
    // Alias and file use the bare key, while the icon painted is the key with an opt_ prefix.
    for (const M &m : optIcons)
        v.push_back(icon(QStringLiteral("game/opt_%1").arg(m.key),
                         QStringLiteral("game/options/%1.png").arg(m.key), QString("opt_") + m.key, G,
                         QStringLiteral("settings dialog: %1").arg(m.role)));
    // The only 32x32 picture of the settings dialog; the editor's warning picture below uses the
    // same key.
    v.push_back(icon("game/opt_warning32", "game/options/warning32.png", "warning32", G,
                     "settings dialog: warning icon beside the two labels of TabDefaults",
                     QSize(32, 32)));

    // Seven sizes of the game's application icon.
    addAppIcons(v, "game", G, logos::gameAppIcon, "game");

    // ---- the desktop: icons of the three file types in the icon theme ----
    for (const auto &[type, key, what] :
         {std::tuple{"quiz", "doc_quiz", "quiz question file (.kvz)"},
          std::tuple{"ordering", "doc_sort", "ordering question file (.kvr)"},
          std::tuple{"savedgame", "doc_savedgame", "saved game (.kvs)"}}) {
        // Three file types in seven sizes give 21 entries.
        for (int sz : {16, 24, 32, 48, 64, 128, 256}) {
            const QString name = QStringLiteral("application-x-zorbel-%1").arg(QLatin1String(type));
            // The file path follows the icon theme layout hicolor/NxN/mimetypes/name.png, with the
            // size written twice into the folder name.
            v.push_back(icon(QStringLiteral("desktop/%1_%2").arg(name).arg(sz),
                             QStringLiteral("desktop/hicolor/%1x%1/mimetypes/%2.png").arg(sz).arg(name),
                             QLatin1String(key), Lib::Desktop,
                             QStringLiteral("file type icon: %1, %2x%2").arg(QLatin1String(what)).arg(sz),
                             QSize(sz, sz)));
        }
    }

    // ---- the editor ----
    v.push_back(pic("ICON2RC", "editor/icon2rc.png", {32, 32}, E,
                    "document window icon of a quiz document (fkNormal)",
                    [](QPainter &p, QSize s) { icons::paint(p, s, "doc_quiz"); }));
    v.push_back(pic("ICON3RC", "editor/icon3rc.png", {32, 32}, E,
                    "document window icon of an ordering document (fkSort)",
                    [](QPainter &p, QSize s) { icons::paint(p, s, "doc_sort"); }));
    v.push_back(icon("editor/icon2rc_16", "editor/icon2rc_16.png", "doc_quiz", E,
                     "16x16 form of ICON2RC for title bars and window lists"));
    v.push_back(icon("editor/icon3rc_16", "editor/icon3rc_16.png", "doc_sort", E,
                     "16x16 form of ICON3RC for title bars and window lists"));
    // The find button's two pictures, one while idle and one while searching.
    v.push_back(icon("BMP_BTNFIND", "editor/btnfind.png", "find", E,
                     "find window btnFind picture while idle (\"&Keresés\")"));
    v.push_back(icon("BMP_BTNSTOP", "editor/btnstop.png", "stopsearch", E,
                     "find window btnFind picture while searching (\"&Leállítás\")"));

    // Table key for alias and file, with the role text listing where the picture appears.
    const M editorIcons[] = {
        {"filenew", "miFileNewNormal, tbFileNewNormal \"Új\""},
        {"fileopen", "miFileOpen, tbFileOpen \"Megnyitás\""},
        {"fileclose", "miFileClose \"Bezárás\""},
        {"filesave", "miFileSave, tbFileSave \"Mentés\""},
        {"filesaveas", "miFileSaveAs \"Mentés másként\""},
        {"filesaveall", "miFileSaveAll, tbFileSaveAll \"Mindent ment\""},
        {"export", "miFileExport submenu \"Exportálás\""},
        {"export_txt", "miFileSaveTxt (text export)"},
        {"export_csv", "miFileSaveCsv (CSV export)"},
        {"export_html", "miFileSaveHtml (HTML export)"},
        {"import", "miFileImport submenu \"Importálás\""},
        {"import_trivo", "miFileOpenTrivoNormal (TRIVO import)"},
        {"find", "miFileFind, tbFileFind \"Keresés\""},
        {"undo", "miEditUndo, tbEditUndo \"Visszavonás\""},
        {"redo", "miEditRedo, tbEditRedo \"Mégis\""},
        {"exit", "miFileExit \"Kilépés\""},
        {"ctgadd", "miCtgAdd, sbCtgAdd \"Új kategória\""},
        {"ctgrename", "miCtgRename, sbCtgRename \"Átnevezés\""},
        {"ctgdelete", "miCtgDelete, sbCtgDelete \"Törlés\""},
        {"ctgsort", "miCtgSort, sbCtgSort \"Rendezés ABC-sorrendbe\""},
        {"qstadd", "miQstAdd, sbQstAdd \"Új kérdés\"; edit dialog miQstNew"},
        {"qstedit", "miQstEdit, sbQstEdit \"Szerkesztés\""},
        {"qstview", "miQstView, sbQstView \"Előnézet\"; edit dialog miToolsView"},
        {"qstdelete", "miQstDelete, sbQstDelete \"Törlés\""},
        {"qstsort", "miQstSort, sbQstSort \"Rendezés ABC-sorrendbe\""},
        {"qstcopy", "miQstCopy, sbQstCopy \"Vágólapra másol\""},
        {"qstselectall", "miQstSelectAll, sbQstSelectAll \"Mindet kijelöli\""},
        {"tilevert", "miWindowTileVert, tbWindowTileVert \"Függőleges elrendezés\""},
        {"tilehorz", "miWindowTileHorz, tbWindowTileHorz \"Vízszintes elrendezés\""},
        {"cascade", "miWindowCascade, tbWindowCascade \"Lépcsőzetes elrendezés\""},
        {"arrangeicons", "miWindowArrangeIcons \"Ikonok elrendezése\""},
        {"helpcontents", "miHelpContents, tbHelpContents \"Súgó tartalomjegyzék\""},
        {"internet", "tbHelpInternet \"Quenvar az Interneten\""},
        {"homepage", "miHelpHomepage, pmHelpHomepage"},
        {"email", "miHelpEmail, pmHelpEmail"},
        {"about", "miHelpAbout \"Névjegy\""},
        {"ok", "edit dialog miQstExitOK; preview btnOK picture"},
        {"cancel", "edit dialog miQstExitCancel"},
        {"cut", "edit dialog miEditCut \"Kivágás\""},
        {"copy", "edit dialog miEditCopy \"Másolás\""},
        {"copyasqst", "edit dialog miEditCopyAsQst \"Másolás kérdésként\""},
        {"paste", "edit dialog miEditPaste \"Beillesztés\""},
        {"pasteasqst", "edit dialog miEditPasteAsQst \"Beillesztés kérdésként\""},
        {"selectall", "edit dialog miEditSelectAll \"Mindent kijelöl\""},
        {"charmap", "edit dialog miToolsCharMap \"Karaktertábla\""},
    };
    for (const M &m : editorIcons) {
        QString key = m.key;
        // A few table keys are renamed to the key the icon painter knows, while alias and file
        // keep the table key: filenew is painted as new but written to editor/icons/filenew.png.
        if (key == "filenew") key = "new";
        else if (key == "fileopen") key = "open";
        else if (key == "filesave") key = "save";
        else if (key == "fileclose") key = "close";
        else if (key == "filesaveas") key = "saveas";
        else if (key == "filesaveall") key = "saveall";
        else if (key == "export_txt") key = "txt";
        else if (key == "export_csv") key = "csv";
        else if (key == "export_html") key = "html";
        else if (key == "helpcontents") key = "topics";
        v.push_back(icon(QStringLiteral("editor/%1").arg(m.key),
                         QStringLiteral("editor/icons/%1.png").arg(m.key), key, E,
                         QStringLiteral("menu / tool bar picture: %1").arg(m.role)));
    }
    v.push_back(icon("editor/warning", "editor/warning.png", "warning32", E,
                     "warning picture of the category name dialogs and the question edit dialogs "
                     "(ImageWarning)", QSize(32, 32)));
    // A tall 16x96 strip painted by its own function rather than by an icon key.
    v.push_back(pic("editor/downarrow", "editor/downarrow.png", {16, 96}, E,
                    "ordering edit dialog ImageDownArrow, beside the four answers", icons::downArrow));

    // The editor's application icons come last among the plain entries.
    addAppIcons(v, "editor", E, logos::editorAppIcon, "editor");
    for (const char *alias : kDoubleSize) {
        // A linear search for the first entry with this alias; an alias with no entry adds
        // nothing.
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].alias == QLatin1String(alias)) {
                // doubleSize builds its copy before push_back runs, so a reallocation by push_back
                // does not disturb the entry being copied; break keeps the search to the first
                // match.
                v.push_back(doubleSize(v[i]));
                break;
            }
        }
    }
    return v;
}
