/*
 * Gives the pop-up windows a fixed size, a place in twips and a common way to end. A close by the
 * desktop arrives in closeEvent, which runs the window's own EndShowing; an end step that asks
 * BeginEnd first runs once even if its timer and a close both reach it. The functions after the
 * class register a factory for each window name and act on windows already loaded, without loading
 * one.
 */
#include "game/presentation/frmAnswerPopup.h"

#include "game/presentation/frmBonus.h"
#include "game/presentation/frmCorrectSWF.h"
#include "game/presentation/frmFSBonus.h"
#include "game/presentation/frmFSCorrectSWF.h"
#include "game/presentation/frmFSHideQuestion.h"
#include "game/presentation/frmFSIncorrectSWF.h"
#include "game/presentation/frmFSPlayerNames.h"
#include "game/presentation/frmIncorrectSWF.h"
#include "game/presentation/frmQPX.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Paths.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScreenPlacement.h"

#include <QCloseEvent>
#include <cmath>

AnswerPopup::AnswerPopup(const QString& name, double widthTwips, double heightTwips, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , m_width(widthTwips)
    , m_height(heightTwips)
{
    setObjectName(name);
    // Rounds to the nearest pixel rather than cutting off: at 15 twips to a pixel, a width of 6885
    // gives exactly 459.
    setFixedSize(static_cast<int>(std::lround(Twips::toPixelsF(widthTwips))),
        static_cast<int>(std::lround(Twips::toPixelsF(heightTwips))));
}

void AnswerPopup::placeAt(double leftTwips, double topTwips)
{
    // The twips are kept as asked for, so leftTwips and topTwips do not show the rounding to
    // pixels or a later push back onto the screen.
    m_left = leftTwips;
    m_top = topTwips;
    move(static_cast<int>(std::lround(Twips::toPixelsF(leftTwips))),
        static_cast<int>(std::lround(Twips::toPixelsF(topTwips))));
    if (isVisible())
        ScreenPlacement::keepOnScreen(this);
}

bool AnswerPopup::BeginEnd()
{
    if (m_ending)
        return false;
    // Nothing sets this back, so a window that has ended this way needs a new object for its next
    // showing.
    m_ending = true;
    return true;
}

void AnswerPopup::closeEvent(QCloseEvent* event)
{
    // Qt marks a close from the window system as spontaneous; a close() called in code is not
    // marked and goes straight to the base class.
    if (event->spontaneous())
        EndShowing();
    QWidget::closeEvent(event);
}

namespace Popups {
void RegisterPopupForms()
{
    Showcue::RegisterShowcueForms();
    FormRegistry& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("frmCorrectSWF"), [] { return new frmCorrectSWF; });
    forms.registerForm(QStringLiteral("frmFSCorrectSWF"), [] { return new frmFSCorrectSWF; });
    forms.registerForm(QStringLiteral("frmIncorrectSWF"), [] { return new frmIncorrectSWF; });
    forms.registerForm(QStringLiteral("frmFSIncorrectSWF"), [] { return new frmFSIncorrectSWF; });
    forms.registerForm(QStringLiteral("frmBonus"), [] { return new frmBonus; });
    forms.registerForm(QStringLiteral("frmFSBonus"), [] { return new frmFSBonus; });
    forms.registerForm(QStringLiteral("frmFSHideQuestion"), [] { return new frmFSHideQuestion; });
    forms.registerForm(frmFSPlayerNames::FormName, [] { return new frmFSPlayerNames; });
}

void SetFormEnabled(const QString& name, bool enabled)
{
    if (QWidget* window = FormRegistry::instance().loaded(name))
        window->setEnabled(enabled);
}

void HideForm(const QString& name)
{
    if (QWidget* window = FormRegistry::instance().loaded(name))
        window->hide();
}

QString BackgroundPicturePath()
{
    return Paths::programFile(QStringLiteral("\\Images\\Background.bmp"));
}
} // namespace Popups
