// The options dialog's controls and where they sit (twips of each tab's client area).
#include "game/dialogs/DialogControls.h"
#include "game/dialogs/VolumeSliderControl.h"
#include "game/dialogs/frmOptions.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "platform/core/Paths.h"
#include "platform/ui/VbTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

using Controls::designFont;
using Controls::LabelControl;
using Controls::placeTwips;

using DialogControls::button;
using DialogControls::label;

namespace {
// Option buttons under the same parent exclude one another, so the parent passed here decides the
// group. The height of 285 twips is 19 pixels at 15 twips to the pixel.
QRadioButton* radio(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    placeTwips(option, l, t, w, 285);
    return option;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    placeTwips(box, l, t, w, 285);
    return box;
}

// The box becomes the parent of what is put in it, so option buttons placed straight into a frame
// form a group of their own.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    placeTwips(box, l, t, w, h);
    return box;
}

// Keeps a tab's background picture the size of its page, whatever the tab bar leaves.
class FillPage final : public QObject {
public:
    // The page is the parent and deletes this object with itself, so the maker need not keep the
    // pointer. The picture must live as long as the page can be resized; here it is a control of
    // that same page.
    FillPage(QWidget* page, QWidget* picture)
        : QObject(page)
        , m_picture(picture)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is installed on the page alone, so watched is that widget and the cast holds.
        // rect() starts at 0,0, which places the picture over the whole page.
        if (event->type() == QEvent::Resize)
            m_picture->setGeometry(static_cast<QWidget*>(watched)->rect());
        // False lets the event go on to the page, which still handles its own resize.
        return false;
    }

private:
    QWidget* m_picture;
};

// A plain holder, so the option buttons inside it form one group.
QWidget* group(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(name);
    placeTwips(holder, l, t, w, h);
    return holder;
}
} // namespace

void frmOptions::build()
{
    // The same name is the form's key in the registry.
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Quadrivo Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(designFont(QStringLiteral("Arial"), 8));
    setFixedSize(471, 480); // 7065 x 7200 twips

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(SSTab1, 120, 120, 6825, 5940);
    // Titles, pictures and the build calls below go by the same tab number. Moving a tab means
    // moving its entry in both lists and its call.
    const QStringList titles { QStringLiteral("Ports"), QStringLiteral("Interface"), QStringLiteral("Controls"),
        QStringLiteral("Nimbrel Num."), QStringLiteral("LCD"), QStringLiteral("Brumwick Routing") };
    const char* const pictures[6] = { "Options Ports.bmp", "Options Interface.bmp", "Options Controls.bmp",
        "Options Numeric.bmp", "Options LCD.bmp", "Options Routing.bmp" };
    std::array<QWidget*, 6> tabs {};
    for (int i = 0; i < 6; ++i) {
        // Made without a parent; addTab below hands the page to the tab widget, which then owns
        // it.
        tabs[i] = new QWidget;
        tabs[i]->setObjectName(QStringLiteral("SSTab1_%1").arg(i));
        // Each tab's own picture, behind its controls; a missing one leaves the plain page.
        imgTabBackground[i] = new Controls::ImageControl(tabs[i], QStringLiteral("imgTabBackground_%1").arg(i));
        imgTabBackground[i]->LoadPicture(
            Paths::programFile(QStringLiteral("\\Images\\") + QString::fromLatin1(pictures[i])));
        // Installed before the page is added, so the picture follows the first resize the page
        // gets from the tab widget.
        new FillPage(tabs[i], imgTabBackground[i]);
        SSTab1->addTab(tabs[i], titles[i]);
    }
    // The tabs are filled after the loop because later children lie above earlier ones: the
    // pictures are already there, and the controls come out on top of them.
    buildPortsTab(tabs[0]);
    buildInterfaceTab(tabs[1]);
    buildControlsTab(tabs[2]);
    buildNumericTab(tabs[3]);
    buildLcdTab(tabs[4]);
    buildRoutingTab(tabs[5]);
    // The dialog opens on "Interface". This is set when the window is built and not at a showing,
    // so a hidden dialog comes back on the tab the user left.
    SSTab1->setCurrentIndex(1);

    // A child of the dialog and not of a page, so it stays visible on each tab. The tab widget
    // ends at 120 + 5940 = 6060, just above it.
    chkNuvoSupport
        = check(this, QStringLiteral("chkNuvoSupport"), QStringLiteral("Pellory Wireless Support"), 240, 6150, 3600);
    // The three buttons are 1380 wide with gaps of 180: the first ends at 3660 and the next starts
    // at 3840.
    btnOK = button(this, QStringLiteral("btnOK"), QStringLiteral("OK"), 2280, 6600, 1380, 420);
    btnCancel = button(this, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 3840, 6600, 1380, 420);
    btnApply = button(this, QStringLiteral("btnApply"), QStringLiteral("Apply"), 5400, 6600, 1380, 420);
}

void frmOptions::buildPortsTab(QWidget* tab)
{
    label(tab, QStringLiteral("lblPorts"), QStringLiteral("Ports"), 240, 180, 3000, 330, true);
    QWidget* ports = group(tab, QStringLiteral("fraComPort"), 240, 600, 6300, 2700);
    // Two columns of eight, filled downwards. Element 9 is "Com 10", at 1920 across and 330 down;
    // the caption is one above the element, which is why LoadOptions takes 1 off the port.
    for (int i = 0; i < 16; ++i)
        optComPort[i] = radio(ports, QStringLiteral("optComPort_%1").arg(i), QStringLiteral("Com %1").arg(i + 1),
            (i / 8) * 1800 + 120, (i % 8) * 330, 1500);
    chkRememberLastPort = check(tab, QStringLiteral("chkRememberLastPort"),
        QStringLiteral("Remember last available port used"), 240, 3480, 5000);
    btnToggleExtDesktop = button(
        tab, QStringLiteral("btnToggleExtDesktop"), QStringLiteral("Toggle Extended Desktop"), 240, 4080, 3000, 420);
    // Created stopped, with an interval of 1000 ms; btnToggleExtDesktop_Click starts it after a
    // successful launch.
    tmrExtendDesktop = new VbTimer(this, 1000, false);
}

void frmOptions::buildInterfaceTab(QWidget* tab)
{
    label(tab, QStringLiteral("lblLeds"), QStringLiteral("LEDs"), 240, 120, 2000, 330, true);
    QWidget* effects = group(tab, QStringLiteral("fraLedEffects"), 240, 450, 3300, 1500);
    // The position in this list is the value stored in gintLedEffects, so new captions belong at
    // the end; reordering them would change what stored settings mean.
    const QStringList effectCaptions { QStringLiteral("Rotate tri-colored LEDs"),
        QStringLiteral("Pause tri-colored LEDs"), QStringLiteral("Red LED Marquee"),
        QStringLiteral("Red only tri-colored LEDs") };
    for (int i = 0; i < 4; ++i)
        optLedEffects[i]
            = radio(effects, QStringLiteral("optLedEffects_%1").arg(i), effectCaptions[i], 0, i * 330, 3300);
    // Reads as a second line of the last effect, which ends at 450 + 990 + 285 = 1725. The holder
    // reaches down to 1950, so the label has to be made after it to lie on top.
    label(tab, QStringLiteral("lblOutdoor"), QStringLiteral("(For outdoor use)"), 600, 1800, 2400, 255);
    QGroupBox* speed = frame(tab, QStringLiteral("fraLedSpeed"), QStringLiteral("Rotate Speed"), 3660, 420, 2940, 1080);
    sldLedSpeed = new QSlider(Qt::Horizontal, speed);
    sldLedSpeed->setObjectName(QStringLiteral("sldLedSpeed"));
    // The range also limits what LoadOptions can show and what choices() can return as the speed.
    sldLedSpeed->setRange(1, 10);
    sldLedSpeed->setTickPosition(QSlider::TicksBelow);
    placeTwips(sldLedSpeed, 120, 270, 2700, 420);
    label(speed, QStringLiteral("lblSlower"), QStringLiteral("Slower"), 120, 720, 900, 255);
    label(speed, QStringLiteral("lblFaster"), QStringLiteral("Faster"), 2100, 720, 720, 255);
    chkMics
        = check(tab, QStringLiteral("chkMics"), QStringLiteral("Mics turn on with fastest player"), 3660, 1620, 3000);

    label(tab, QStringLiteral("lblSerialComm"), QStringLiteral("Serial Communications"), 240, 2220, 4000, 330, true);
    // All eight interface types share this holder, so choosing one clears the others in both
    // columns. The Brumwick 150 box stays outside it, on the tab, as it is ticked along with a
    // type.
    QWidget* types = group(tab, QStringLiteral("fraSerial"), 240, 2580, 6300, 1440);
    optSerial232 = radio(types, QStringLiteral("optSerial232"), QStringLiteral("RS-232"), 0, 0, 3000);
    optExternalControllerA = radio(types, QStringLiteral("optExternalControllerA"),
        QStringLiteral("External Controller (12 I/O C)"), 3120, 0, 3200);
    optSerial485 = radio(types, QStringLiteral("optSerial485"), QStringLiteral("RS-485"), 0, 360, 3000);
    optExternalControllerD = radio(
        types, QStringLiteral("optExternalControllerD"), QStringLiteral("Dot Matrix Displays"), 3120, 360, 3200);
    optLCDDisplays = radio(types, QStringLiteral("optLCDDisplays"), QStringLiteral("LCD Displays"), 0, 720, 3000);
    optBrumwick110 = radio(
        types, QStringLiteral("optBrumwick110"), QStringLiteral("Brumwick110, Pellory (Wireless)"), 3120, 720, 3200);
    optNoSystem = radio(types, QStringLiteral("optNoSystem"), QStringLiteral("No System Attached"), 0, 1080, 3000);
    optQLMB = radio(types, QStringLiteral("optQLMB"), QStringLiteral("Pellory QLMB"), 3120, 1080, 3200);
    chkBrumwick150
        = check(tab, QStringLiteral("chkBrumwick150"), QStringLiteral("Brumwick 150 (Wireless)"), 240, 4200, 3600);
}

void frmOptions::buildControlsTab(QWidget* tab)
{
    label(tab, QStringLiteral("lblVolume"), QStringLiteral("Volume"), 240, 120, 2000, 330, true);
    // The three lists follow the order of VolumeRow, because the loop casts its counter to a row.
    // A caption out of step would sit beside a slider that sets another row's volume.
    const QStringList captions { QStringLiteral("Events"), QStringLiteral("Key Presses"), QStringLiteral("Audio Clips"),
        QStringLiteral("Background"), QStringLiteral("Correct/Incorrect") };
    const QStringList prefixes { QStringLiteral("Event"), QStringLiteral("KeyPress"), QStringLiteral("AudioClips"),
        QStringLiteral("Background"), QStringLiteral("Animation") };
    const QStringList percentNames { QStringLiteral("lblEventVolume"), QStringLiteral("lblKeyPressVolume"),
        QStringLiteral("lblSoundClipVolume"), QStringLiteral("lblBackgroundVolume"),
        QStringLiteral("lblAnimationVolume") };
    for (int i = 0; i < 5; ++i) {
        // Rows are 480 apart: the third slider is at 1440 and the last at 2400.
        const double top = 480 + i * 480;
        label(
            tab, QStringLiteral("lblMediaPlayer%1").arg(i + 1), captions[i], 240, top + (i == 4 ? -30 : 75), 1800, 255);
        // The last row has a caption of two lines. The first moves up to 2370 and this one goes to
        // 2595, so the pair spans the slider that starts at 2400.
        if (i == 4)
            label(tab, QStringLiteral("lblMediaPlayer5_1"), QStringLiteral("Animation"), 240, top + 195, 1800, 255);
        // Made before the slider, which takes the label as an argument to show its percentage. The
        // 75% is a first text; the fill calls setUp on each slider.
        volumeLabels[i] = label(tab, percentNames[i], QStringLiteral("75%"), 4620, top + 75, 720, 255);
        volumeSliders[i]
            = new VolumeSliderControl(tab, static_cast<VolumeRow>(i), prefixes[i], volumeLabels[i], 2040, top);
    }

    QGroupBox* music
        = frame(tab, QStringLiteral("fraBackgroundMusic"), QStringLiteral(" Background Music "), 240, 2940, 6300, 1560);
    const QStringList musicCaptions { QStringLiteral("No Background Music"), QStringLiteral("Background Music Folder"),
        QStringLiteral("Single File") };
    // A holder inside the frame, so that the three modes are grouped apart from the button and
    // labels beside them. The position of a mode is the value of gintBackgroundMusic, 0 to 2.
    QWidget* modes = group(music, QStringLiteral("fraMusicMode"), 120, 270, 3000, 1000);
    for (int i = 0; i < 3; ++i)
        optBackgroundMusic[i]
            = radio(modes, QStringLiteral("optBackgroundMusic_%1").arg(i), musicCaptions[i], 0, i * 330, 3000);
    btnBGMusic = button(music, QStringLiteral("btnBGMusic"), QStringLiteral("Background Music"), 3300, 270, 2100);
    lblBackgroundMusic
        = label(music, QStringLiteral("lblBackgroundMusic"), QStringLiteral("BG Music Filename"), 3300, 720, 2880, 255);
    auto* restart = label(
        music, QStringLiteral("lblMusicRestart"), QStringLiteral("Requires program restart."), 3300, 1050, 2880, 255);
    restart->setForeColor(255);

    label(tab, QStringLiteral("lblQPXPictureTmr"), QStringLiteral("Showcue Pictures Time Hold"), 240, 4710, 2700, 255);
    cboQPXPictureTmr = new QComboBox(tab);
    cboQPXPictureTmr->setObjectName(QStringLiteral("cboQPXPictureTmr"));
    // Sixteen entries, with index 0 reading 5 and index 15 reading 20. LoadOptions relies on the
    // start at 5 to turn seconds into an index.
    for (int s = 5; s <= 20; ++s)
        cboQPXPictureTmr->addItem(QString::number(s));
    placeTwips(cboQPXPictureTmr, 3000, 4650, 900, 330);
    label(tab, QStringLiteral("lblSeconds"), QStringLiteral("Seconds"), 4020, 4710, 1000, 255);
    chkFullScreenGameBoard = check(
        tab, QStringLiteral("chkFullScreenGameBoard"), QStringLiteral("Full Screen Game Board"), 240, 5130, 3600);
}

void frmOptions::buildNumericTab(QWidget* tab)
{
    label(tab, QStringLiteral("lblNimbrel"), QStringLiteral("Nimbrel Numeric Displays"), 240, 120, 5000, 330, true);
    // Frames 2130 wide start every 2220, which leaves 90 between them; the third ends at 6690,
    // within the tab widget's width of 6825.
    for (int p = 0; p < 3; ++p) {
        QGroupBox* box = frame(tab, QStringLiteral("fraDMD%1").arg(p + 1), QStringLiteral("Player %1").arg(p + 1),
            120 + p * 2220, 540, 2130, 4560);
        // Nine options in the first column and eight in the second: element 10 is at 1140 across
        // and 735 down. Captions start at "Com 0" and equal the element. Each player's frame is
        // its own group, so the three ports are chosen independently.
        for (int i = 0; i < 17; ++i)
            optDMDComPort[p][i] = radio(box, QStringLiteral("optDMD%1ComPort_%2").arg(p + 1).arg(i),
                QStringLiteral("Com %1").arg(i), 120 + (i / 9) * 1020, 270 + (i % 9) * 465, 990);
    }
    auto* note
        = label(tab, QStringLiteral("lblDMDRestart"), QStringLiteral("Requires Program Restart"), 240, 5220, 4000, 255);
    note->setForeColor(255);
}

void frmOptions::buildLcdTab(QWidget* tab)
{
    label(tab, QStringLiteral("lblLCD"), QStringLiteral("LCD"), 240, 60, 2000, 330, true);
    for (int p = 0; p < 3; ++p) {
        const QString n = QString::number(p + 1);
        QGroupBox* box = frame(tab, QStringLiteral("fraScreen") + n, QStringLiteral(" Player %1 ").arg(p + 1),
            120 + p * 2220, 420, 2130, 2940);
        label(box, QStringLiteral("lblTextPreferences_%1").arg(p), QStringLiteral("Text Preferences"), 120, 240, 1900,
            255);
        // The second player's button really is named "bntP2Foreground", unlike the other two. A
        // search by object name depends on this spelling.
        btnForeground[p]
            = button(box, (p == 1 ? QStringLiteral("bntP") : QStringLiteral("btnP")) + n + QStringLiteral("Foreground"),
                QStringLiteral("Foreground"), 120, 540, 1140);
        btnBackground[p]
            = button(box, QStringLiteral("btnP%1Background").arg(n), QStringLiteral("Background"), 120, 960, 1140);
        btnFont[p] = button(box, QStringLiteral("btnP%1Font").arg(n), QStringLiteral("Font"), 120, 1380, 1140);
        btnDefaults[p]
            = button(box, QStringLiteral("btnP%1Defaults").arg(n), QStringLiteral("Defaults"), 120, 1800, 1140);
        // The letter is the sample of the player's style; showSample gives it the font and both
        // colours at each fill and after a font or defaults change.
        lblColors[p] = new LabelControl(box, QStringLiteral("lblP%1Colors").arg(n), QStringLiteral("A"));
        lblColors[p]->setAlignment(Qt::AlignCenter);
        lblColors[p]->Move(1320, 540, 720, 1635);
    }
    QGroupBox* resolutions
        = frame(tab, QStringLiteral("fraLCDResolutions"), QStringLiteral(" LCD Resolutions "), 120, 3480, 3000, 1500);
    // Element 0 is stored as 1, so this order fixes what gintLCDResolutions means; 3 stands for
    // "1024x768".
    const QStringList sizes { QStringLiteral("640x480"), QStringLiteral("800x600"), QStringLiteral("1024x768") };
    for (int i = 0; i < 3; ++i)
        optLCDResolutions[i]
            = radio(resolutions, QStringLiteral("optLCDResolutions_%1").arg(i), sizes[i], 240, 300 + i * 360, 2000);
    QGroupBox* adjust
        = frame(tab, QStringLiteral("fraScreenAdjust"), QStringLiteral(" Screen Adjust"), 3240, 3480, 3300, 1500);
    sbUD = new QScrollBar(Qt::Vertical, adjust);
    sbUD->setObjectName(QStringLiteral("sbUD"));
    // LoadOptions clamps to these limits by asking the bar, so changing the range here is enough.
    // A page step moves as far as four single steps.
    sbUD->setRange(-6000, 6000);
    sbUD->setSingleStep(15);
    sbUD->setPageStep(60);
    // Sets nothing off: lblUD, which the change handler writes to, does not exist yet, and the
    // handlers are connected after build has returned.
    sbUD->setValue(0);
    placeTwips(sbUD, 240, 270, 255, 1110);
    lblUD = label(adjust, QStringLiteral("lblUD"), QStringLiteral("0"), 720, 600, 1500, 255);
}

void frmOptions::buildRoutingTab(QWidget* tab)
{
    auto* heading = label(
        tab, QStringLiteral("lblBrumwickRouting"), QStringLiteral("Brumwick Routing"), 240, 60, 4000, 330, true);
    (void)heading;
    auto* help = label(tab, QStringLiteral("lblRoutingHelp"),
        QStringLiteral("Routing adjusts which player a buzzer press rings in as, for the Brumwick series models "
                       "and for Thrumble."),
        240, 390, 6300, 450);
    help->setWordWrap(true);
    label(tab, QStringLiteral("lblRoutingNote"), QStringLiteral("Applies only to Brumwick Series Gameshow Systems."),
        240, 840, 6300, 255);
    // Each heading pair uses the same left edge and the same 1020 offset as the rows below; change
    // them together or the headings drift off their lists.
    for (int column = 0; column < 2; ++column) {
        const double left = 240 + column * 3240;
        label(tab, QStringLiteral("lblBuzzerHead%1").arg(column), QStringLiteral("Buzzer"), left, 1140, 900, 255);
        label(tab, QStringLiteral("lblRingsInHead%1").arg(column), QStringLiteral("Rings in As"), left + 1020, 1140,
            1500, 255);
    }
    // Ten rows in each of two columns. Element 12 is buzzer 13, in the third row of the second
    // column: left 3480, top 2130.
    for (int i = 0; i < 20; ++i) {
        const double left = 240 + (i / 10) * 3240;
        const double top = 1380 + (i % 10) * 375;
        label(tab, QStringLiteral("lblBuzzer_%1").arg(i), QString::number(i + 1), left + 120, top + 45, 600, 255);
        cboRouting[i] = new QComboBox(tab);
        cboRouting[i]->setObjectName(QStringLiteral("cboRouting_%1").arg(i));
        // Entry n sits at index n - 1, the offset that both LoadOptions and the routing defaults
        // count on.
        for (int n = 1; n <= 20; ++n)
            cboRouting[i]->addItem(QString::number(n));
        placeTwips(cboRouting[i], left + 1020, top, 900, 330);
    }
    // Placed just below the last row, whose list starts at 1380 + 9 * 375 = 4755 and ends at 5085.
    // More rows or a wider spacing would run into the button.
    btnRoutingDefaults = button(tab, QStringLiteral("btnRoutingDefaults"), QStringLiteral("Defaults"), 240, 5160, 1500);
}
