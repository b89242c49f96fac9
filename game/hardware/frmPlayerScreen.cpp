/*
 * Builds and drives the three player windows, which the rest of the game reaches by player number.
 * PlayerScreen() finds a window in the registry or creates it, so the routines below need no
 * set-up call. Window positions and sizes are kept in twips and converted in place(), while labels
 * and standby pictures are laid out in pixels. ArrangePlayerScreens sets geometry and font sizes,
 * SetPlayerScreenColors fonts and colours; both touch the name's font size, so the later call
 * decides it.
 */
#include "game/hardware/frmPlayerScreen.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/PlayerScreenLayout.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScreenPlacement.h"
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

using namespace Controls;

namespace {
// At 15 twips a pixel, 1024 pixels make 15360; that width also stands in when Qt reports no
// primary screen.
int PrimaryScreenWidthTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * 15 : 1024 * 15;
}

void SetUpLabel(LabelControl* label)
{
    label->setAlignment(Qt::AlignCenter);
    // Transparent, so that the window's back colour shows behind the text.
    label->setTransparent(true);
    label->setForeColor(16777215);
    label->setFont(designFont(QStringLiteral("Comic Sans MS"), 100, true));
}
} // namespace

frmPlayerScreen::frmPlayerScreen(int number)
    : QWidget(nullptr, Qt::FramelessWindowHint)
    , m_number(number)
{
    setObjectName(QStringLiteral("frmScreen%1").arg(number));
    // The player screens stand on screens of their own, and the screen adjust moves them
    // up or down past their screen's edge on purpose.
    ScreenPlacement::leaveWhereItIs(this);
    // Without this Qt would not reliably paint the palette colour that setBackColor sets.
    setAutoFillBackground(true);
    lblPlayerName[0] = new LabelControl(this, QStringLiteral("lblPlayerName"), QStringLiteral("Player %1").arg(number));
    lblScore[0] = new LabelControl(this, QStringLiteral("lblScore"));
    SetUpLabel(lblPlayerName[0]);
    SetUpLabel(lblScore[0]);
    picStandby = new PictureBoxControl(this, QStringLiteral("picStandby"));
    // A child of picStandby, so it appears and disappears together with it.
    imgStandby = new ImageControl(picStandby, QStringLiteral("imgStandby"));
    picStandby->setGeometry(0, 0, 1024, 768);
    imgStandby->setGeometry(0, 0, 1024, 768);
    // The standby picture has to lie above the name and score labels to cover them.
    picStandby->raise();
    setBackColor(0);
    m_width = 1024 * 15;
    m_height = 768 * 15;
    // A first position until the screens are arranged: screen 1 starts two primary widths along,
    // at 30720 twips for 1024 pixels, and screen 2 three widths along.
    m_left = PrimaryScreenWidthTwips() * (number + 1);
    place();
}

void frmPlayerScreen::setLeft(int twips)
{
    m_left = twips;
    place();
}

void frmPlayerScreen::setTop(int twips)
{
    m_top = twips;
    place();
}

void frmPlayerScreen::setSize(int widthTwips, int heightTwips)
{
    m_width = widthTwips;
    m_height = heightTwips;
    place();
}

void frmPlayerScreen::setBackColor(std::int32_t color)
{
    m_backColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, fromWindowsColor(color));
    setPalette(p);
}

// Applies all four stored measures at once, so each setter changes its own and calls this.
void frmPlayerScreen::place()
{
    placeWindowAtTwips(this, m_left, m_top);
    resize(Twips::toPixels(m_width), Twips::toPixels(m_height));
}

// Any number outside 1..3 yields screen 1. The reference holds only as long as that form stays
// loaded, so fetch it anew rather than keep it.
frmPlayerScreen& PlayerScreen(int player)
{
    const int n = player >= 1 && player <= 3 ? player : 1;
    const QString name = QStringLiteral("frmScreen%1").arg(n);
    FormRegistry& forms = FormRegistry::instance();
    // The cast gives null when nothing is loaded under the name, and the window is then created
    // below.
    if (auto* loaded = dynamic_cast<frmPlayerScreen*>(forms.loaded(name))) {
        return *loaded;
    }
    forms.registerForm(name, [n] { return new frmPlayerScreen(n); });
    return *forms.form<frmPlayerScreen>(name);
}

// Reads the LCD settings from Module1, so they must be filled in beforehand; call it again after
// they change.
void ArrangePlayerScreens()
{
    const ModuleState& m = Module1;
    const auto lefts = PlayerScreenLayout::Lefts(PrimaryScreenWidthTwips(), m.gintLCDWidthTwips);
    for (int p = 1; p <= 3; ++p) {
        PlayerScreen(p).setTop(m.gintLCDScreensTop);
    }
    for (int p = 1; p <= 3; ++p) {
        frmPlayerScreen& s = PlayerScreen(p);
        s.setLeft(lefts[std::size_t(p - 1)]);
        s.setSize(m.gintLCDWidthTwips, m.gintLCDHeightTwips);
        s.picStandby->setGeometry(0, 0, m.gintLCDWidth, m.gintLCDHeight);
        s.imgStandby->setGeometry(0, 0, m.gintLCDWidth, m.gintLCDHeight);
    }
    const PlayerScreenLabels l = PlayerScreenLayout::Labels(m.gintLCDResolutions);
    for (int p = 1; p <= 3; ++p) {
        frmPlayerScreen& s = PlayerScreen(p);
        LabelControl* name = s.lblPlayerName[0];
        LabelControl* score = s.lblScore[0];
        // The labels span the whole LCD width, and their centred alignment puts the text in the
        // middle.
        name->setGeometry(0, l.nameTop, m.gintLCDWidth, l.nameHeight);
        QFont nf = name->font();
        // Changing a copy of the current font keeps its family and style; only the size follows
        // the resolution.
        nf.setPointSize(l.nameFontSize);
        name->setFont(nf);
        score->setGeometry(0, l.scoreTop, m.gintLCDWidth, l.scoreHeight);
        QFont sf = score->font();
        sf.setPointSize(l.scoreFontSize);
        score->setFont(sf);
    }
}

void SetPlayerScreenColors()
{
    for (int p = 1; p <= 3; ++p) {
        const ScreenText& st = Module1.gudtScreenText[std::size_t(p - 1)];
        frmPlayerScreen& s = PlayerScreen(p);
        LabelControl* name = s.lblPlayerName[0];
        LabelControl* score = s.lblScore[0];
        // The stored colours are rounded to whole numbers before they are used as Windows colours.
        const std::int32_t fore = std::int32_t(std::llround(st.ForeColor));
        name->setFont(designFont(st.FontName, st.FontSize, st.FontBold, st.FontItalic));
        s.setBackColor(std::int32_t(std::llround(st.BackColor)));
        name->setForeColor(fore);
        // The score keeps the size its resolution gives it.
        score->setFont(designFont(st.FontName, score->font().pointSizeF(), st.FontBold, st.FontItalic));
        score->setForeColor(fore);
    }
}

// Screen 1 answers for all three, which is right as long as they are moved together.
int PlayerScreensTop()
{
    return PlayerScreen(1).Top();
}

void SetPlayerScreensTop(int top)
{
    for (int p = 1; p <= 3; ++p) {
        PlayerScreen(p).setTop(top);
    }
}

void SetPlayerScreenName(int player, const QString& name)
{
    // The range is tested here because PlayerScreen would send a wrong number's text to screen 1.
    if (player >= 1 && player <= 3) {
        PlayerScreen(player).lblPlayerName[0]->setCaption(name);
    }
}

void SetPlayerScreenScore(int player, const QString& score)
{
    if (player >= 1 && player <= 3) {
        PlayerScreen(player).lblScore[0]->setCaption(score);
    }
}

// The captions are reset beneath the picture, so names read "PLAYER 1" to "PLAYER 3" and scores
// are blank when it is taken away.
void ShowPlayerScreensStandby()
{
    for (int p = 1; p <= 3; ++p) {
        frmPlayerScreen& s = PlayerScreen(p);
        s.picStandby->setVisible(true);
        s.lblPlayerName[0]->setCaption(QStringLiteral("PLAYER %1").arg(p));
        s.lblScore[0]->setCaption(QString());
    }
}
