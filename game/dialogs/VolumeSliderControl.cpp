/*
 * Shows a volume as a knob on a track and lets the mouse change it. The knob passes its mouse
 * events to the slider, which hands them to the model and moves the knob to where the model says.
 * Pressing starts the timer and releasing stops it; each tick reads the percent from the model,
 * writes the label and applies the volume. Dragging by itself changes only the knob's place, and
 * setUp brings everything back to the global.
 */
#include "game/dialogs/VolumeSliderControl.h"

#include "game/shell/FormControls.h"
#include "platform/ui/VbTimer.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double TrackWidth = 2415;
constexpr double TrackHeight = 420;
constexpr double KnobWidth = 270;
// At 15 twips a pixel the track is 161 by 28 pixels and the knob 18 wide.
constexpr double TwipsPerPixel = 15;

// The knob forwards its mouse in its own twips, as the slider's handlers take it.
class Knob final : public QWidget {
public:
    Knob(VolumeSliderControl* slider)
        : QWidget(slider)
        , m_slider(slider)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_slider->RealSlider_MouseDown(e->button(), e->position().x() * TwipsPerPixel);
    }
    // Without mouse tracking Qt delivers moves only while a button is held.
    void mouseMoveEvent(QMouseEvent* e) override { m_slider->RealSlider_MouseMove(e->position().x() * TwipsPerPixel); }
    void mouseReleaseEvent(QMouseEvent*) override { m_slider->RealSlider_MouseUp(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(200, 200, 210));
        p.drawRoundedRect(QRectF(1.5, 2.5, width() - 3, height() - 5), 3, 3);
        p.setPen(QColor(90, 90, 90));
        const double mid = width() / 2.0;
        p.drawLine(QPointF(mid, 7), QPointF(mid, height() - 7));
    }

private:
    VolumeSliderControl* m_slider;
};
} // namespace

// The knob gets its place and size from placeKnob, so setUp has to run before the slider is of
// use. The label is used without a null test and must exist.
VolumeSliderControl::VolumeSliderControl(QWidget* parent, VolumeRow row, const QString& namePrefix,
    Controls::LabelControl* label, double trackLeft, double top)
    : QWidget(parent)
    , m_row(row)
    , m_model(0, TrackWidth, KnobWidth)
    , m_label(label)
{
    // The knob lies on the track, so the track is the knob's parent and its left is 0.
    setObjectName(QStringLiteral("pic%1RealBackground").arg(namePrefix));
    Controls::placeTwips(this, trackLeft, top, TrackWidth, TrackHeight);
    m_knob = new Knob(this);
    m_knob->setObjectName(QStringLiteral("pic%1RealSlider").arg(namePrefix));
    m_timer = new VbTimer(this, 100, false);
    connect(m_timer, &VbTimer::Timer, this, &VolumeSliderControl::SlideTMR_Timer);
}

void VolumeSliderControl::setUp()
{
    const int percent = VolumeGlobal(m_row);
    m_label->setCaption(QStringLiteral("%1%").arg(percent));
    // At 50 percent the knob's left is 1072.5, half of the 2145 twips it can travel. The player's
    // volume is not set here.
    m_model.setUp(percent);
    placeKnob();
}

void VolumeSliderControl::RealSlider_MouseDown(Qt::MouseButton button, double x)
{
    // Any button starts the sampling, but only the left one starts a drag.
    m_model.mouseDown(button == Qt::LeftButton, x);
    m_timer->setEnabled(true);
}

// x is measured from the knob, which moves along, so the model adds the distance from the grab
// point: grabbed at 135, an x of 165 shifts it 30 twips. Placing the knob at once keeps the next x
// relative to its new position.
void VolumeSliderControl::RealSlider_MouseMove(double x)
{
    m_model.mouseMove(x);
    placeKnob();
}

void VolumeSliderControl::RealSlider_MouseUp()
{
    m_model.mouseUp();
    m_timer->setEnabled(false);
}

void VolumeSliderControl::SlideTMR_Timer()
{
    // tick must come before the sampling test, because reaching an end stops the sampling inside
    // it. It also sets the knob one twip back from that end, hence the new placing.
    const int percent = m_model.tick();
    if (!m_model.sampling())
        m_timer->setEnabled(false);
    placeKnob();
    m_label->setCaption(QStringLiteral("%1%").arg(percent));
    ApplySliderPercent(m_row, percent);
}

void VolumeSliderControl::placeKnob()
{
    Controls::placeTwips(m_knob, m_model.knobLeft(), 0, KnobWidth, TrackHeight);
}

void VolumeSliderControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double mid = height() / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(4, mid - 3, width() - 8, 6), 3, 3);
    p.setPen(QColor(120, 120, 120));
    for (int i = 0; i <= 10; ++i) {
        // Marks lie where the knob's centre stands at each ten percent: the first at 9 pixels, the
        // last at 152.
        const double x = (KnobWidth / 2 + (TrackWidth - KnobWidth) * i / 10.0) / TwipsPerPixel;
        p.drawLine(QPointF(x, height() - 6), QPointF(x, height() - 2));
    }
}
