/*
 * Holds the spoken phrase tables and builds finished lines from them. Each Phrase function draws a
 * row with PickPhrase and, when the row carries a %s marker, completes it with FillPhrase using a
 * letter (bare, or with its article from LetterWithArticle) or a presenter name. The level chooses
 * the table in PhraseCorrectAnswer and PhraseEndDialog, and a Random draw chooses between plain
 * and lettered rows in PhraseFinalQuestion. SetUpPresenter stands apart: it turns the options into
 * a name, a bitmap resource and an optional photo loaded from disk.
 */
#include "UPhrases.h"

#include "UConsts.h"
#include "URandom.h"
#include "UStrUtils.h"

#include <QFileInfo>

// Every row exactly as the presenter says it.
const QStringList PhrasesCorrect = {
    QStringLiteral("Gratulálok, helyes válasz."),
    QStringLiteral("Szép megfejtés."),
    QStringLiteral("Helyes válasz."),
    QStringLiteral("Gratulálok, Ön nagyszerűen játszik."),
    QStringLiteral("Kiváló megfejtés."),
    QStringLiteral("Hát perszeee..."),
    QStringLiteral("Gratulálok!"),
    QStringLiteral("Ön kitűnő logikával rendelkezik."),
    QStringLiteral("Úgy van!"),
    QStringLiteral("Jól van..."),
    QStringLiteral("Ez szép volt!"),
    QStringLiteral("Helyes válasz! Lépjünk tovább..."),
    QStringLiteral("Szép megfejtés. Nézzük a következőt!"),
    QStringLiteral("Hát perszeee... No, gyerünk tovább!"),
    QStringLiteral("Nagyszerű, máris mehetünk tovább..."),
    QStringLiteral("Remek! Íme a következő..."),
    QStringLiteral("Nagyszerű! No, lássuk a következő kérdést!"),
};

// PhraseCorrectAnswer picks this table only at level 5, instead of PhrasesCorrect. Its rows have
// no %s, so they are returned exactly as drawn.
const QStringList PhrasesGuaranteed5 = {
    QStringLiteral("Gratulálok, megvan a garantált százezres nyeremény!"),
    QStringLiteral("Gratulálok, százezer már az Öné!"),
    QStringLiteral("Gratulálok, megszerezte a garantált százezres nyereményt!"),
    QStringLiteral("Ön most már nem távozik üres kézzel. Gratulálok!"),
};

// PhraseCorrectAnswer picks this table only at level 10. Its rows have no marker either.
const QStringList PhrasesGuaranteed10 = {
    QStringLiteral("Gratulálok, megvan a garantált másfél millió!"),
    QStringLiteral("Gratulálok, másfél millió már az Öné!"),
    QStringLiteral("Gratulálok, megszerezte a garantált másfél milliós nyereményt!"),
    QStringLiteral("Ön most már másfél-milliomos. Gratulálok!"),
    QStringLiteral("Úgy néz ki, van egy újabb milliomosunk... Gratulálok!"),
};

// No row here holds %s, so a picked row can be shown unchanged.
const QStringList PhrasesTopPrize = {
    QStringLiteral("Gratulálok! Az Ön személyében egy kivételes képességekkel rendelkező játékost ismerhettünk meg."),
    QStringLiteral("Hát... kedves nézőink... én... Nem találok szavakat! Gratulálok!"),
    QStringLiteral("Gratulálok! Ön végig nagyon megfontoltan, nagyon magabiztosan játszott... Elárulja nekünk, mihez kezd a negyvenmillióval?"),
    QStringLiteral("Kedves nézőink, az utóbbi órában egy kivételes képességű játékos kiváló játékának lehettünk tanúi. Fogadja őszinte gratulációmat!"),
    QStringLiteral("Gratulálok! Őszintén lenyűgöz az Ön lexikális tudása. Nem gondolt még arra, hogy egy műveltségi vetélkedő műsorvezetője legyen?"),
};

const QStringList PhrasesFifty = {
    QStringLiteral("Akkor hát felezzük meg!"),
    QStringLiteral("Rajta, felezzük meg!"),
    QStringLiteral("Akkor kérnénk szépen a számítógép segítségét..."),
    QStringLiteral("Felezzünk!"),
    QStringLiteral("Rendben, ahogy óhajtja. Felezzük meg!"),
    QStringLiteral("A számítógép megfelezi..."),
    QStringLiteral("Felezzük meg!"),
    QStringLiteral("Vegyünk el belőle kettőt!"),
    QStringLiteral("Rajta, vegyünk el belőle kettőt!"),
    QStringLiteral("Rendben, felezünk..."),
    QStringLiteral("A számítógép máris elvesz két rossz választ."),
    QStringLiteral("Számítógép. Rendben..."),
    QStringLiteral("Akkor kérnénk szépen egy felezést..."),
    QStringLiteral("Jó. Rendben. Megfelezzük."),
};

const QStringList PhrasesAudience = {
    QStringLiteral("Megkérném a kedves közönséget, vegyék kézbe az irányítót és nyomják meg a gombokat... Most!"),
    QStringLiteral("Arra kérem a kedves közönséget, segítsenek a játékosnak. Nyomják meg a gombokat... Most!"),
    QStringLiteral("Kedves közönségünk, a játékos az Önök segítségét kéri. Nyomják meg a gombokat... Most!"),
    QStringLiteral("Bízzunk abban, hogy a közönség tudja a helyes választ. Arra kérem Önöket, nyomják meg a gombokat... Most!"),
    QStringLiteral("Nos, kedves közönség Önökön a sor. Nyomják meg a gombokat... Most!"),
};

const QStringList PhrasesFinal = {
    QStringLiteral("Alaposan megfontolta?"),
    QStringLiteral("Megjelölhetjük?"),
    QStringLiteral("Ez a végső döntése?"),
    QStringLiteral("Végleges?"),
    QStringLiteral("Megjelöljük? Még nem késő meggondolnia magát..."),
    QStringLiteral("Ez az utolsó szava?"),
    QStringLiteral("Biztos benne, hogy ezt jelöli meg?"),
    QStringLiteral("Ez a végleges?"),
    QStringLiteral("Jól meggondolta?"),
    QStringLiteral("Jól átgondolta?"),
    QStringLiteral("Alaposan átgondolta?"),
};

// PhraseFinalQuestion fills these rows with LetterWithArticle. Several rows put a suffix straight
// after the marker, as in "%s-t", so the fill must not end in a space. For example, answer 2 fills
// "Tehát legyen %s válasz?" with the letter B and its article.
const QStringList PhrasesFinalLetter = {
    QStringLiteral("Akkor megjelöljük %s-t?"),
    QStringLiteral("Akkor megjelölhetjük %s választ?"),
    QStringLiteral("Akkor maradunk %s válasz mellett? Megjelölhetjük?"),
    QStringLiteral("Biztos benne, hogy %s-t jelöli meg?"),
    QStringLiteral("Tehát legyen %s válasz?"),
    QStringLiteral("Tehát legyen %s... Megjelöljük?"),
    QStringLiteral("Tehát %s választ jelölné meg. Végleges?"),
    QStringLiteral("Tehát %s választ jelölné meg. Ez az utolsó szava?"),
    QStringLiteral("Ön azt mondja, legyen %s... Végleges?"),
    QStringLiteral("Ön azt mondja, legyen %s... Ez az utolsó szava?"),
    QStringLiteral("Ön azt mondja, hogy a helyes válasz %s... Végleges?"),
    QStringLiteral("Ön azt mondja, hogy a helyes válasz %s... Ennyire biztos benne?"),
    QStringLiteral("Ön azt mondja, hogy a helyes válasz %s... Megjelölhetjük?"),
    QStringLiteral("Ön szerint a helyes válasz %s... Megjelölhetjük?"),
    QStringLiteral("Végül is %s mellett döntött? Biztos?"),
    QStringLiteral("Elhatározta, hogy megjelöli %s-t és nem lehet róla lebeszélni... Menjen?"),
};

const QStringList PhrasesLifeline = {
    QStringLiteral("Valóban elhasználna egy segítséget erre a kérdésre?"),
    QStringLiteral("Jól megfontolta, hogy segítséget kér?"),
    QStringLiteral("Biztos, hogy érdemes elhasználnia egy segítséget erre a kérdésre?"),
    QStringLiteral("Biztos, hogy felhasznál egy segítséget?"),
    QStringLiteral("Tényleg felhasznál egy segítséget erre a kérdésre?"),
    QStringLiteral("Valóban muszáj felhasználnia egy segítséget erre a kérdésre?"),
    QStringLiteral("Jól átgondolta Ön ezt a segítségkérést?"),
    QStringLiteral("Muszáj erre a kérdésre segítséget pazarolnia?"),
    QStringLiteral("Nem kellene egy kicsit várnia azzal a segítséggel? Biztosan felhasználja?"),
};

const QStringList PhrasesStop = {
    QStringLiteral("Tényleg abba akarja hagyni a játékot?"),
    QStringLiteral("Valóban be akarja fejezni a játékot?"),
    QStringLiteral("Valóban befejezi a játékot?"),
    QStringLiteral("Tényleg befejezi a játékot?"),
    QStringLiteral("Biztos, hogy abba akarja hagyni a játékot?"),
    QStringLiteral("Biztos, hogy meg akar állni?"),
    QStringLiteral("Valóban meg akar állni?"),
};

const QStringList PhrasesOutOfGameAsk = {
    QStringLiteral("Jó. Akkor most lehalkítjuk a zenét, és megkérném, hogy mondjon egy betűt játékon kívül."),
    QStringLiteral("Rendben. Most lehalkítjuk a zenét, és megkérném, hogy mondjon egy betűt játékon kívül."),
    QStringLiteral("Jó. Most levesszük a zenét, és legyen oly kedves, mondjon nekem egy betűt játékon kívül."),
    QStringLiteral("Értettem. Akkor most levesszük a zenét, és arra kérem, hogy mondjon egy betűt játékon kívül."),
    QStringLiteral("Rendben. Levesszük a zenét, és megkérném, hogy válasszon egy betűt játékon kívül."),
    QStringLiteral("Rendben, tudomásul vettem. Akkor most levesszük a zenét, és arra kérem, hogy mondjon egy betűt játékon kívül."),
};

// PhraseOutOfGameMark fills these rows with the chosen answer's letter and article.
const QStringList PhrasesOutOfGameMark = {
    QStringLiteral("Megjelöljük %s-t..."),
    QStringLiteral("Jelöljük meg %s-t..."),
    QStringLiteral("Tessék, megjelöljük %s-t..."),
    QStringLiteral("Kérnénk szépen %s-t megjelölni..."),
};

// PhraseOutOfGameReveal uses these rows when the chosen answer is the correct one. They name no
// letter, so nothing is filled in.
const QStringList PhrasesOutOfGameRight = {
    QStringLiteral("Bizony ez lett volna a helyes válasz... Kár, hogy csak játékon kívül jelölte meg."),
    QStringLiteral("Bizony ez lett volna a jó válasz... Annyira sajnálom, hogy nem jelölte meg!"),
    QStringLiteral("És ez lett volna... Miért nem játszott egy kicsit bátrabban?"),
    QStringLiteral("És ez a jó válasz... Csak egy picivel több önbizalom kellett volna!"),
    QStringLiteral("És meglett volna. Meglett volna a jó válasz és nem jelölte meg! Én egyszerűen nem találok szavakat... Nagyon szomorú vagyok!"),
    QStringLiteral("És bizony ez volt a jó válasz! Hááááát... Nem is tudom mit mondjak... Inkább nem mondok semmit."),
};

// These rows are filled with the correct answer's letter and article, because this table serves
// only a wrong choice.
const QStringList PhrasesOutOfGameWrong = {
    QStringLiteral("És %s lett volna a helyes válasz."),
    QStringLiteral("És %s lett volna a jó válasz."),
    QStringLiteral("És %s volt a helyes válasz."),
    QStringLiteral("A helyes válasz %s lett volna."),
    QStringLiteral("A jó válasz %s lett volna."),
    QStringLiteral("A helyes válasz %s volt."),
};

const QStringList PhrasesPhoneHello = {
    QStringLiteral("Halló?"),
    QStringLiteral("Igen?"),
    QStringLiteral("Tessék?"),
};

// PhrasePhoneIntro fills the single marker in each row with the presenter's name, whether it is
// the built-in one or the player's own.
const QStringList PhrasesPhoneIntro = {
    QStringLiteral("Jó estét kívánok, %s vagyok. Itt ül velem szemben egy kedves ismerőse, aki egy kérdést szeretne feltenni Önnek. Át is adom a szót, 30 másodpercük van."),
    QStringLiteral("Üdvözlöm, %s vagyok. A stúdióban velem szemben ül egy kedves barátja, aki egy nehéz kérdésben szeretné a segítségét kérni. Átadom a szót, 30 másodpercük van."),
    QStringLiteral("Jó estét kívánok, a nevem %s. A velem szemben ülő ismerőse egy igen fogós kérdésben szeretné az Ön véleményét kérni. 30 másodpercük van, óra indul."),
    QStringLiteral("Üdvözlöm, %s vagyok. Egy kedves ismerőse - aki eddig kiválóan játszott - most egy kérdéssel fordulna Önhöz. Nem is húznám tovább az időt: 30 másodperc, óra indul."),
    QStringLiteral("Jó estét kívánok, itt %s beszél. A stúdióban velem szemben ül egy kedves ismerőse, aki egy kérdést szeretne feltenni Önnek. Át is adom a szót, 30 másodpercük van."),
};

// Rows end in a colon, and PhrasePhonePlayer then adds a blank line and the question text.
const QStringList PhrasesPhonePlayer = {
    QStringLiteral("Helló! A kérdés a következő:"),
    QStringLiteral("Szia! A kérdés a következő:"),
    QStringLiteral("Helló! A következő a kérdés:"),
    QStringLiteral("Szia! A következő a kérdés:"),
    QStringLiteral("Helló! A kérdés:"),
    QStringLiteral("Helló! A következő lenne a kérdésem:"),
    QStringLiteral("Szia! A következő lenne a kérdésem:"),
};

// PhrasePhoneAnswer fills these rows with the bare letter and no article.
const QStringList PhrasesPhoneAnswer = {
    QStringLiteral("Szerintem a helyes válasz %s."),
    QStringLiteral("Úgy gondolom, %s a helyes válasz."),
    QStringLiteral("Szerintem %s a helyes."),
    QStringLiteral("Véleményem szerint %s a helyes válasz."),
    QStringLiteral("Úgy vélem, a helyes válasz: %s."),
    QStringLiteral("Ha jól tudom, %s a helyes válasz."),
    QStringLiteral("Szerintem %s a jó válasz."),
    QStringLiteral("Úgy gondolom, %s a megfelelő válasz."),
    QStringLiteral("Azt hiszem, %s a helyes válasz."),
    QStringLiteral("Szerintem %s... De ez csak tipp."),
    QStringLiteral("Ha jól tudom, %s. De nem biztos..."),
    QStringLiteral("Az én tippem %s, bár nem vagyok benne száz százalékig biztos."),
    QStringLiteral("Mmmmm... Szerintem %s a helyes válasz."),
};

// PhraseEndDialog draws from this table after a stop above level 1. At level 0 or 1 it uses
// PhrasesStoppedEarly instead.
const QStringList PhrasesStopped = {
    QStringLiteral("Gratulálok, Ön kiválóan játszott!"),
    QStringLiteral("Gratulálok, Ön nagyszerűen játszott!"),
    QStringLiteral("Gratulálok, Ön kiváló játékos!"),
    QStringLiteral("Gratulálok, Ön nagyszerű játékos!"),
    QStringLiteral("Gratulálok!"),
};

const QStringList PhrasesStoppedEarly = {
    QStringLiteral("Ezt egy kicsit gyorsan fejezte be..."),
    QStringLiteral("Nem volt egy túlságosan hosszú játék..."),
    QStringLiteral("Nos, nem játszottunk valami sokat..."),
    QStringLiteral("Ön túl könnyen feladta..."),
};

// After a wrong answer this row always comes first. Beyond level 5 a second sentence follows it.
const QStringList PhrasesLost = {
    QStringLiteral("Hát... borzasztóan sajnálom..."),
    QStringLiteral("Úgy hiszem, egy kicsit elsiette a válaszadást..."),
    QStringLiteral("Talán egy kicsit jobban meg kellett volna fontolnia a válaszadást..."),
    QStringLiteral("Lehet, hogy egy kicsit jobban meg kellett volna gondolnia a választ..."),
    QStringLiteral("Sajnálom, hogy nem sikerült..."),
    QStringLiteral("Sajnálom, hogy nem jött össze..."),
    QStringLiteral("Kár, hogy nem sikerült..."),
    QStringLiteral("Lehet, hogy egy kicsit elkapkodta a válaszadást..."),
    QStringLiteral("Egy kicsit gyorsan döntött, talán jobban át kellett volna gondolnia a választ..."),
};

// These rows start in lower case because PhraseEndDialog joins them after a space to a PhrasesLost
// row when the wrong answer came at level 6..10.
const QStringList PhrasesLostKeep5 = {
    QStringLiteral("de azért a garantált százezres nyeremény megmaradt. Gratulálok!"),
    QStringLiteral("de ez a százezer is szép teljesítmény. Gratulálok!"),
    QStringLiteral("azért a garantált százezer az Öné. Gratulálok!"),
    QStringLiteral("azért százezer forint több a semminél, igaz? Gratulálok!"),
    QStringLiteral("de így is százezer forintot vihet haza. Gratulálok!"),
};

// Same joining as PhrasesLostKeep5, used for a wrong answer at level 11 or above.
const QStringList PhrasesLostKeep10 = {
    QStringLiteral("de azért a garantált másfél milliós nyeremény megmaradt. Gratulálok!"),
    QStringLiteral("de ez a másfél millió is szép teljesítmény. Gratulálok!"),
    QStringLiteral("azért a garantált másfél millió az Öné. Gratulálok!"),
    QStringLiteral("azért másfél millió forint több a semminél, igaz? Gratulálok!"),
    QStringLiteral("de így is másfél millió forintot vihet haza. Gratulálok!"),
};
QString LetterWithArticle(int answer)
{
    // HungarianArticle picks the article from the letter alone. The result is the article, one
    // space and the letter, with nothing after it, so suffixes in the rows attach directly.
    const QChar letter = AnswerLetter(answer);
    return HungarianArticle(letter, false) + QLatin1Char(' ') + letter;
}

QString FillPhrase(const QString &row, const QString &value)
{
    // Only the first "%s" is found. A row without one is returned unchanged and the value is
    // dropped. For example, in "Tehát legyen %s válasz?" the marker sits at index 13, and two
    // characters there are replaced by the value.
    const qsizetype at = row.indexOf(QLatin1String("%s"));
    if (at < 0)
        return row;
    // The row arrives as a const reference, so the replacement works on a copy and the shared
    // table stays untouched.
    QString filled = row;
    filled.replace(at, 2, value);
    return filled;
}

QString PhraseCorrectAnswer(int level)
{
    // Levels 5 and 10 are checked before the general table. Every other value, including 15 or 0,
    // falls through to PhrasesCorrect.
    if (level == 5)
        return PickPhrase(PhrasesGuaranteed5);
    if (level == 10)
        return PickPhrase(PhrasesGuaranteed10);
    return PickPhrase(PhrasesCorrect);
}

QString PhraseFinalQuestion(int answer)
{
    // Random(3) yields 0, 1 or 2. Draws 0 and 1 give the plain rows, and only 2 reaches the
    // lettered table.
    if (Random(3) < 2)
        return PickPhrase(PhrasesFinal);
    return FillPhrase(PickPhrase(PhrasesFinalLetter), LetterWithArticle(answer));
}

QString PhraseOutOfGameMark(int chosenAnswer)
{
    return FillPhrase(PickPhrase(PhrasesOutOfGameMark), LetterWithArticle(chosenAnswer));
}

QString PhraseOutOfGameReveal(int chosenAnswer, int correctAnswer)
{
    // A right guess needs no letter, since those rows do not name the answer.
    if (chosenAnswer == correctAnswer)
        return PickPhrase(PhrasesOutOfGameRight);
    return FillPhrase(PickPhrase(PhrasesOutOfGameWrong), LetterWithArticle(correctAnswer));
}

QString PhrasePhoneIntro(const QString &presenterName)
{
    return FillPhrase(PickPhrase(PhrasesPhoneIntro), presenterName);
}

QString PhrasePhonePlayer(const QString &questionText)
{
    // For a question "Q?" the result is the row, CR LF CR LF, "Q?" and a final CR LF. The question
    // text is passed in already built, for example by PhoneQuestionText.
    return PickPhrase(PhrasesPhonePlayer) + QStringLiteral("\r\n\r\n") + questionText
           + QStringLiteral("\r\n");
}

QString PhrasePhoneAnswer(int answer)
{
    // The letter is wrapped in a QString because FillPhrase takes a string value.
    return FillPhrase(PickPhrase(PhrasesPhoneAnswer), QString(AnswerLetter(answer)));
}

QString PhraseEndDialog(int level, bool wrongAnswer)
{
    // A stop at level 0 or 1 counts as early. Any higher level gets the ordinary congratulation.
    if (!wrongAnswer)
        return PickPhrase(level <= 1 ? PhrasesStoppedEarly : PhrasesStopped);
    const QString first = PickPhrase(PhrasesLost);
    // Worked levels: a wrong answer at 4 gives only the PhrasesLost row; at 7 it adds a
    // PhrasesLostKeep5 row after a space; at 12 it adds a PhrasesLostKeep10 row.
    if (level <= 5)
        return first;
    return first + QLatin1Char(' ') + PickPhrase(level <= 10 ? PhrasesLostKeep5 : PhrasesLostKeep10);
}

TPresenter SetUpPresenter(const TOptions &options)
{
    // Any PresType other than 1 yields the built-in name and resource, with a null photo.
    if (options.PresType != 1)
        return {BuiltInPresenterName, bmpBakosElemer, QImage()};
    TPresenter presenter{options.PresName, bmpPlayer, QImage()};
    // The trimmed path only decides whether a file was given. The stored path as written is what
    // is checked and loaded.
    const QString file = TrimText(options.PresPhotoFile);
    // Photos are Windows bitmaps; anything else falls back to the player picture.
    if (!file.isEmpty() && QFileInfo(options.PresPhotoFile).isFile())
        presenter.Photo.load(options.PresPhotoFile, "BMP");
    // If the file is missing or the load fails, Photo stays null, and the bmpPlayer resource set
    // above is what shows.
    return presenter;
}
