#pragma once
// The kinds of control the game's windows are built from, with the properties their
// handlers use: geometry in twips (fractions kept, so an animated square lands back
// exactly where it started), Windows colour values, pictures that stretch to the
// control (Image) or sit at the top left (PictureBox), captions, and Click/DblClick.
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>

class QAbstractButton;
class QComboBox;
class QFont;
class QScreen;

namespace Controls {

// A Windows colour value (red in the low byte) as a QColor, and back.
QColor fromWindowsColor(std::int32_t color);
std::int32_t toWindowsColor(const QColor& color);

// The Visible and Enabled properties as the window's code sets them: the control's own
// flag, whether or not its window is shown or disabled just now.
bool isVisibleFlag(const QWidget* widget);
bool isEnabledFlag(const QWidget* widget);

// Places any widget at a twips rectangle of its parent's client area.
void placeTwips(QWidget* widget, double left, double top, double width, double height);

// Moves a top-level window to a twips point of the virtual desktop and, when the point
// lies on a screen, ties the window to that screen so it stays on it (the projector).
// Returns that screen, or nullptr for a point off every screen (the window goes there
// all the same). A shown window is kept inside its screen (ScreenPlacement).
QScreen* placeWindowAtTwips(QWidget* window, int leftTwips, int topTwips);

// A font by name, size in points, bold and italic, as the design gives it.
QFont designFont(const QString& name, double points, bool bold = false, bool italic = false);

// A picture file loaded the way the windows load pictures: the path goes through the
// resolver, so "\Images\X-100a.bmp" style names work; a null pixmap when it cannot be read.
QPixmap loadPictureFile(const QString& path);

// Geometry kept in twips with fractions; the widget is moved at the pixel edge.
class TwipsGeometry {
public:
    explicit TwipsGeometry(QWidget* widget)
        : m_widget(widget)
    {
    }
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void setLeft(double v)
    {
        m_left = v;
        apply();
    }
    void setTop(double v)
    {
        m_top = v;
        apply();
    }
    void setWidth(double v)
    {
        m_width = v;
        apply();
    }
    void setHeight(double v)
    {
        m_height = v;
        apply();
    }
    void Move(double left, double top, double width, double height);

private:
    void apply();
    QWidget* m_widget;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

// Image: a picture stretched to the control, transparent where it has none.
class ImageControl : public QWidget, public TwipsGeometry {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, const QString& name);

    const QPixmap& Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    // Loads the file; false (the picture stays as it was) when it cannot be read.
    bool LoadPicture(const QString& path);
    // Whether both show the same picture (a copy counts as the same).
    bool samePicture(const QPixmap& other) const;

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};

// PictureBox: a panel with a back colour and a picture drawn at its top left, unscaled;
// it holds other controls and covers what lies beneath it while visible.
class PictureBoxControl : public QFrame, public TwipsGeometry {
    Q_OBJECT
public:
    explicit PictureBoxControl(QWidget* parent, const QString& name);

    std::int32_t BackColor() const { return m_backColor; }
    void setBackColor(std::int32_t color);
    const QPixmap& Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    bool LoadPicture(const QString& path);
    // A box drawn for a picture of its own size (a score box) may stretch the picture.
    void setStretchPicture(bool stretch);

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    std::int32_t m_backColor = 0;
    bool m_hasBackColor = false;
    bool m_stretch = false;
};

// Label: a caption with a back colour (or transparent) and a fore colour.
class LabelControl : public QLabel, public TwipsGeometry {
    Q_OBJECT
public:
    explicit LabelControl(QWidget* parent, const QString& name, const QString& caption = {});

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    std::int32_t BackColor() const { return m_backColor; }
    void setBackColor(std::int32_t color);
    // BackStyle 0: the label lets its parent show through.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    std::int32_t ForeColor() const { return m_foreColor; }
    void setForeColor(std::int32_t color);

signals:
    void Click();
    void DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void restyle();
    std::int32_t m_backColor = 0xFFFFFF;
    std::int32_t m_foreColor = 0;
    bool m_transparent = false;
};

} // namespace Controls
