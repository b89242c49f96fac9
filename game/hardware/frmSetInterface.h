#pragma once
// The interface wizard: the operator chooses the game-show system, its serial port and
// the Brumwick-150 mode. OK stores the choice, starts the companion programs the wireless
// systems need, and opens the projector board and the main window; Cancel gives the
// display its mode back and ends the program.
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace Controls {
class ImageControl;
class LabelControl;
}
namespace Processes {
class Launcher;
}

class frmSetInterface : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmSetInterface");
    static constexpr int ClientWidth = 15240;
    static constexpr int ClientHeight = 11010;

    explicit frmSetInterface(QWidget* parent = nullptr);

    Controls::ImageControl* imgBackground = nullptr;
    std::array<QRadioButton*, 10> optInterfaceType {};
    QCheckBox* chkBrumwick150 = nullptr;
    QGroupBox* fraPorts = nullptr;
    std::array<QRadioButton*, 16> optComPort {};
    std::array<Controls::LabelControl*, 16> lblComPort {};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void optInterfaceType_Click(int Index);
    void chkBrumwick150_Click();
    void btnOK_Click();
    void btnCancel_Click();

    // What starts the companion programs (tests record the starts instead).
    static void setLauncher(Processes::Launcher* launcher); // nullptr: the system's
    // The pause after the set-up assistant starts; tests shorten it.
    static void setAssistantWait(std::function<void(int milliseconds)> wait); // empty: a real pause

    // The picture behind the choices: the title, the headings and one line per choice.
    static QPixmap DrawBackground();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void LoadInterfaceChoices();
    void EnablePortChoices();
    void DisablePortChoices();
    void setPortChoicesEnabled(bool enabled);
    void startCompanion(const QString& folder, const QString& name);
    bool m_closing = false;
    bool m_cancelled = false;
};
