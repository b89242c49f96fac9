#pragma once
// The control's face where a host shows it at design time: a fixed box of 450 x 450
// twips with the toolbox picture. At run time the control has no visible surface.
#include "signctl/LumarollExport.h"

#include <QWidget>

class Marquee;

class LUMAROLL_EXPORT MarqueeFace : public QWidget {
    Q_OBJECT
public:
    static constexpr int SizeTwips = 450;
    static constexpr int TwipsPerPixel = 15;

    explicit MarqueeFace(Marquee* control, QWidget* parent = nullptr);
    Marquee* control() const { return m_control; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Marquee* m_control;
};
