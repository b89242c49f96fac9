#pragma once
// The start-up after Main: a hidden window whose one-shot 500 ms timer runs the steps
// that must wait for the event loop (projector origin, screen resolution, splash and
// projector test, picture source, Interface.txt), then the splash hands over.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/ui/VbTimer.h"

class frmAlwaysLoaded : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmAlwaysLoaded");

    explicit frmAlwaysLoaded(QWidget* parent = nullptr);

    VbTimer* Timer1 = nullptr;
    void Timer1_Timer();
};

namespace Startup {

// The question is asked only when the width is not 1024 and the height not 768.
bool ResolutionQuestionNeeded(int width, int height);
QString ResolutionQuestionText(int width, int height);
inline const QString ResolutionQuestionTitle = QStringLiteral("Adjust Screen Resolution?");

// The screen-resolution step: records the screen's size and, where the display can be
// switched, asks; Yes switches to 1024 x 768 (the projector then lies right of it), No
// leaves it, Cancel ends the program at once. False after Cancel.
bool AdjustScreenResolution();

// 4 when the data folder's "Quadrivo" folder holds all three pictures, else 3 when the
// program folder does, else 2 (the built-in pictures).
std::int16_t ChoosePictureSource();

// The splash on both screens; the projector is used when its splash's Left is 0 or more.
void ShowSplash();

// True when a transceiver the transceiver library will open is attached.
bool DetectTransceiver();
void setTransceiverDetector(std::function<bool()> detector); // tests; empty: the real one

// Hand-overs at the end of the splash.
void ShowBoards(); // the projector board (when used), then the main window
void ShowInterfaceWizard(); // the interface wizard

} // namespace Startup
