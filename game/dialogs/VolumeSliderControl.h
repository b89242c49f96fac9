#pragma once
// One volume slider of the options dialog: a drawn track with a knob the operator drags,
// the 100 ms sampling timer and the percent label beside it. Every sample goes straight
// to the media player and the module global of its row.
#include <QWidget>

#include "game/dialogs/VolumeSliders.h"

class VbTimer;
namespace Controls {
class LabelControl;
}

class VolumeSliderControl : public QWidget {
public:
    // The track lies at trackLeft/top (twips) of the parent; the label shows "75%".
    VolumeSliderControl(QWidget* parent, VolumeRow row, const QString& namePrefix, Controls::LabelControl* label,
        double trackLeft, double top);

    // The set-up each fill of the dialog runs: label, knob and mirror from the global.
    void setUp();

    // The handlers, reachable for tests: x is in the knob's own twips.
    void RealSlider_MouseDown(Qt::MouseButton button, double x);
    void RealSlider_MouseMove(double x);
    void RealSlider_MouseUp();
    void SlideTMR_Timer();

    VolumeRow row() const { return m_row; }
    const VolumeSliderModel& model() const { return m_model; }
    VbTimer* timer() const { return m_timer; }
    QWidget* knob() const { return m_knob; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeKnob();

    VolumeRow m_row;
    VolumeSliderModel m_model;
    Controls::LabelControl* m_label;
    QWidget* m_knob = nullptr;
    VbTimer* m_timer = nullptr;
};
