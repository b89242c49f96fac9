#pragma once
// The options dialog "Quadrivo Options": six tabs of hardware, display, media and
// routing options. Each showing fills the controls from the module state; Apply (and
// OK) copies them back. The volume sliders, "Pellory Wireless Support", a chosen music
// file and the screen-style Defaults write their globals at once. Modeless: OK and
// Cancel hide it, the close box destroys it, and every way out enables the boards.
#include <QWidget>
#include <array>

#include "game/dialogs/OptionsApply.h"
#include "game/shell/ScreenText.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class VbTimer;
class VolumeSliderControl;
namespace Controls {
class ImageControl;
class LabelControl;
}
namespace Processes {
class Launcher;
}

class frmOptions : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmOptions");

    explicit frmOptions(QWidget* parent = nullptr);

    // Outside the tabs.
    QTabWidget* SSTab1 = nullptr;
    QCheckBox* chkNuvoSupport = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnApply = nullptr;
    std::array<Controls::ImageControl*, 6> imgTabBackground {}; // each tab's background picture
    // "Ports".
    std::array<QRadioButton*, 16> optComPort {};
    QCheckBox* chkRememberLastPort = nullptr;
    QPushButton* btnToggleExtDesktop = nullptr;
    VbTimer* tmrExtendDesktop = nullptr;
    // "Interface".
    std::array<QRadioButton*, 4> optLedEffects {};
    QSlider* sldLedSpeed = nullptr;
    QCheckBox* chkMics = nullptr;
    QRadioButton* optSerial232 = nullptr;
    QRadioButton* optExternalControllerA = nullptr;
    QRadioButton* optSerial485 = nullptr;
    QRadioButton* optExternalControllerD = nullptr;
    QRadioButton* optLCDDisplays = nullptr;
    QRadioButton* optBrumwick110 = nullptr;
    QRadioButton* optNoSystem = nullptr;
    QRadioButton* optQLMB = nullptr;
    QCheckBox* chkBrumwick150 = nullptr;
    // "Controls".
    std::array<VolumeSliderControl*, 5> volumeSliders {};
    std::array<Controls::LabelControl*, 5> volumeLabels {}; // lblEventVolume .. lblAnimationVolume
    std::array<QRadioButton*, 3> optBackgroundMusic {};
    QPushButton* btnBGMusic = nullptr;
    Controls::LabelControl* lblBackgroundMusic = nullptr;
    QComboBox* cboQPXPictureTmr = nullptr;
    QCheckBox* chkFullScreenGameBoard = nullptr;
    // "Nimbrel Num.".
    std::array<std::array<QRadioButton*, 17>, 3> optDMDComPort {}; // optDMD1ComPort .. optDMD3ComPort
    // "LCD".
    std::array<QPushButton*, 3> btnForeground {}; // btnP1Foreground, bntP2Foreground, btnP3Foreground
    std::array<QPushButton*, 3> btnBackground {};
    std::array<QPushButton*, 3> btnFont {};
    std::array<QPushButton*, 3> btnDefaults {};
    std::array<Controls::LabelControl*, 3> lblColors {}; // lblP1Colors .. lblP3Colors
    std::array<QRadioButton*, 3> optLCDResolutions {};
    QScrollBar* sbUD = nullptr;
    Controls::LabelControl* lblUD = nullptr;
    // "Brumwick Routing".
    std::array<QComboBox*, 20> cboRouting {};
    QPushButton* btnRoutingDefaults = nullptr;

    // The working copies of the three screen styles.
    const ScreenText& workingStyle(int player) const { return m_styles[player - 1]; }
    bool loaded() const { return s_loaded; }
    int loadedLCDResolution() const { return m_loadedLCDResolution; }

    void Form_Load();
    void Form_Activate();
    void btnApply_Click();
    void btnOK_Click();
    void btnCancel_Click();
    void btnRoutingDefaults_Click();
    void btnBGMusic_Click();
    void btnToggleExtDesktop_Click();
    void tmrExtendDesktop_Timer();
    void chkBrumwick150_Click();
    void chkNuvoSupport_Click();
    void sbUD_Change();
    void ForegroundClick(int player);
    void BackgroundClick(int player);
    void FontClick(int player);
    void DefaultsClick(int player);

    // What the controls hold, as Apply reads them.
    OptionsChoices choices() const;

    // Where Apply sends its device work and the display settings start; the main
    // window's and the system's unless a test installs others (not owned).
    static void useDevices(OptionsDevices* devices);
    static void useLauncher(Processes::Launcher* launcher);
    // The dialog's "filled once" flag lives as long as the program; tests start afresh.
    static void resetForTests();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildPortsTab(QWidget* tab);
    void buildInterfaceTab(QWidget* tab);
    void buildControlsTab(QWidget* tab);
    void buildNumericTab(QWidget* tab);
    void buildLcdTab(QWidget* tab);
    void buildRoutingTab(QWidget* tab);
    void connectHandlers();
    void LoadOptions();
    void MarkOptionsChanged();
    void fillInterfaceLock();
    void ColorClick(int player, bool foreground);
    std::array<QRadioButton*, 8> interfaceOptions() const;
    QRadioButton* interfaceOption(int type) const; // nullptr: no option stands for the type
    void showSample(int player);

    std::array<ScreenText, 3> m_styles {};
    int m_loadedLCDResolution = 0;
    static bool s_loaded;
};

// The dialog, made (hidden) on first use.
frmOptions& OptionsForm();
