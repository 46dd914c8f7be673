#include "UPanelText.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

QFont PanelTextFont()
{
    QFont font;
    // Times New Roman where it is installed, its metric twin elsewhere.
    font.setFamilies(QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                                 QStringLiteral("DejaVu Serif")});
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

namespace {
QFontMetrics panelMetrics()
{
    return QFontMetrics(PanelTextFont());
}
} // namespace

bool QuestionFitsPanel(const QString &question)
{
    // The label breaks lines between words, as the game's does; a word longer than the label is
    // cut at its edge, and lines beyond its height are cut off.
    const QRect label(QPoint(0, 0), kQuestionLabelSize);
    const QRect needed = panelMetrics().boundingRect(label, Qt::AlignCenter | Qt::TextWordWrap, question);
    return needed.width() <= label.width() && needed.height() <= label.height();
}

bool AnswerFitsPanel(const QString &answer)
{
    return panelMetrics().horizontalAdvance(answer) <= kAnswerLabelSize.width();
}
