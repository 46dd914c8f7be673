/*
 * Scales hand-placed widget trees from a recorded design: the first visit to a widget stores its
 * geometry, its own font and, for a TVelmarPanel, corner and border width in dynamic properties,
 * and every later visit computes from those stored values rather than the current ones.
 * ScaleWidgetTree walks parents before children, ForgetDesign clears the properties so the next
 * scaling records afresh, and GamePicture chooses between a picture and its "@2x" file.
 */
#include "UScaledWidgets.h"

#include "UBoardScale.h"
#include "UImage.h"
#include "UMoneyGrid.h"
#include "VelmarPanel.h"

#include <QFile>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kDesignGeometry = "zorbelDesignGeometry";
const char *const kDesignFont = "zorbelDesignFont";
const char *const kDesignCorner = "zorbelDesignCorner";
const char *const kDesignBorder = "zorbelDesignBorder";

// Only fonts that were given to the widget itself: the others follow their parent's.
void scaleFont(QWidget *widget, qreal scale)
{
    QVariant design = widget->property(kDesignFont);
    if (!design.isValid()) {
        // An inherited font is never recorded, so it keeps following the parent; once recorded,
        // the design font stays until ForgetDesign.
        if (!widget->testAttribute(Qt::WA_SetFont))
            return;
        design = widget->font();
        widget->setProperty(kDesignFont, design);
    }
    widget->setFont(ScaledFont(design.value<QFont>(), scale));
}

void scaleWidget(QWidget *widget, qreal scale)
{
    QVariant geometry = widget->property(kDesignGeometry);
    if (!geometry.isValid()) {
        geometry = widget->geometry();
        widget->setProperty(kDesignGeometry, geometry);
    }
    scaleFont(widget, scale);
    // A panel's corner and border are drawn lengths, not geometry, so they get their own recorded
    // design; the border is kept at least 1 so it never vanishes.
    if (auto *panel = qobject_cast<TVelmarPanel *>(widget)) {
        if (!panel->property(kDesignCorner).isValid()) {
            panel->setProperty(kDesignCorner, panel->C());
            panel->setProperty(kDesignBorder, panel->BorderWidth());
        }
        panel->SetC(ScaledLength(panel->property(kDesignCorner).toInt(), scale));
        panel->SetBorderWidth(std::max(1, ScaledLength(panel->property(kDesignBorder).toInt(), scale)));
    } else if (auto *image = qobject_cast<TImage *>(widget)) {
        // TImage and TMoneyGrid take the scale factor itself and size their drawing from it.
        image->SetScale(scale);
    } else if (auto *grid = qobject_cast<TMoneyGrid *>(widget)) {
        grid->SetScale(scale);
    }
    widget->setGeometry(ScaledRect(geometry.toRect(), scale));
}

// Parents before children, so a label's place is set inside its scaled panel.
void scaleChildren(QWidget *parent, qreal scale)
{
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Separate top-level windows are skipped along with their whole subtree.
        if (child->isWindow())
            continue;
        scaleWidget(child, scale);
        scaleChildren(child, scale);
    }
}

} // namespace

QFont ScaledFont(QFont font, qreal scale)
{
    // A font has either a pixel size or a point size; a point size is multiplied without rounding,
    // e.g. 12 pt at 1.5 gives 18 pt.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, ScaledLength(font.pixelSize(), scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

void ScaleWidgetTree(QWidget *root, qreal scale)
{
    // Only the root's font is scaled; its own geometry stays as it is.
    scaleFont(root, scale);
    scaleChildren(root, scale);
}

void ForgetDesign(QWidget *root)
{
    // Unlike scaleChildren, findChildren here is recursive and includes child windows.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        for (const char *name : {kDesignGeometry, kDesignFont, kDesignCorner, kDesignBorder})
            widget->setProperty(name, QVariant());
    }
    root->setProperty(kDesignFont, QVariant());
}

QPixmap GamePicture(const QString &resource, bool doubleSize)
{
    if (doubleSize) {
        const QString name = resource + QStringLiteral("@2x");
        // Checked first so a missing "@2x" file falls back without a failed load.
        if (QFile::exists(name)) {
            QPixmap picture(name);
            // A double-size file that fails to load also falls back to the plain picture.
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
    }
    return QPixmap(resource);
}
