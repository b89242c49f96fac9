/*
 * Shows the control's title and version on a page without edit fields. The constructor builds the
 * labels, Initialize fills in the version text, and SelectionChanged just records the selection
 * because there is nothing to load from it.
 */
#include "signctl/ppgAbout.h"

#include "signctl/PropertyPageRules.h"

#include <QGroupBox>
#include <QLabel>

ppgAbout::ppgAbout(QWidget* parent)
    : PropertyPage(QStringLiteral("About"), parent)
{
    Frame4 = new QGroupBox(this);
    place(Frame4, 70, 0, 5775, 1095);
    lblTitle = new QLabel(QStringLiteral("Marquee Control"), Frame4);
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    lblTitle->setFont(title);
    // The labels are children of the frame, so their positions count from its corner, not the
    // page's.
    place(lblTitle, 1275, 240, 3135, 495);
    lblVersion = new QLabel(Frame4);
    QFont version(QStringLiteral("Tahoma"));
    version.setPointSizeF(9.75);
    lblVersion->setFont(version);
    place(lblVersion, 1275, 720, 3135, 255);
}

void ppgAbout::Initialize()
{
    lblVersion->setText(PropertyPageRules::versionText());
    setChanged(false);
}

void ppgAbout::SelectionChanged(const QList<Marquee*>& selectedControls)
{
    setSelection(selectedControls);
}
