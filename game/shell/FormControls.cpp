/*
 * Turns the values the window code sets (twips, Windows colours, picture paths) into Qt geometry,
 * palettes and painting. Each control pairs a Qt widget with TwipsGeometry, which stores the twips
 * first and derives the pixel rectangle from them. Picture and panel setters store a value and
 * request a repaint, while the label puts its colours into its palette. Left-button mouse events
 * go out as Click and DblClick.
 */
#include "game/shell/FormControls.h"

#include "platform/core/Paths.h"
#include "platform/core/Twips.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenPlacement.h"

#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace Controls {

QColor fromWindowsColor(std::int32_t color)
{
    // The mask leaves the 24 colour bits: 0x0000FF, red in the low byte, becomes an opaque pure
    // red.
    return QColor::fromRgb(rgbFromWindowsColor(color & 0xFFFFFF));
}

std::int32_t toWindowsColor(const QColor& color)
{
    // QColor::rgb() has the alpha in its top byte, so it is cut off before the conversion.
    return windowsColorFromRgb(color.rgb() & 0xFFFFFF);
}

bool isVisibleFlag(const QWidget* widget)
{
    // Asks whether the control would show if its window did, so a hidden panel between the two
    // also gives false.
    return widget && widget->isVisibleTo(widget->window());
}

bool isEnabledFlag(const QWidget* widget)
{
    // Qt sets this attribute on a widget disabled by its own setEnabled(false), not on one that is
    // disabled only through its parent.
    return widget && !widget->testAttribute(Qt::WA_ForceDisabled);
}

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    // The edges are rounded, not the size, so neighbours that share a twips edge share a pixel
    // edge. With left and width both 10.4 pixels, the right edge 20.8 rounds to 21 and the width
    // is 11; rounding the width alone would leave a one-pixel gap.
    const int x = static_cast<int>(std::lround(Twips::toPixelsF(left)));
    const int y = static_cast<int>(std::lround(Twips::toPixelsF(top)));
    const int right = static_cast<int>(std::lround(Twips::toPixelsF(left + width)));
    const int bottom = static_cast<int>(std::lround(Twips::toPixelsF(top + height)));
    widget->setGeometry(x, y, std::max(0, right - x), std::max(0, bottom - y));
}

QScreen* placeWindowAtTwips(QWidget* window, int leftTwips, int topTwips)
{
    const QPoint origin(Twips::toPixels(leftTwips), Twips::toPixels(topTwips));
    QScreen* screen = QGuiApplication::screenAt(origin);
    if (screen) {
        // A window not yet shown may have no native handle to tie to a screen; winId() makes Qt
        // create it.
        if (!window->windowHandle())
            window->winId();
        if (QWindow* handle = window->windowHandle())
            handle->setScreen(screen);
    }
    window->move(origin);
    if (window->isVisible())
        ScreenPlacement::keepOnScreen(window);
    return screen;
}

QFont designFont(const QString& name, double points, bool bold, bool italic)
{
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QPixmap loadPictureFile(const QString& path)
{
    // A blank path means no picture and never reaches the resolver.
    if (path.trimmed().isEmpty())
        return {};
    QImageReader reader(Paths::resolve(path));
    // Set before read(), so that an orientation stored in the file is applied to the image.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void TwipsGeometry::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    // One apply() after all four values are stored moves the widget once, with no half-changed
    // rectangle in between.
    apply();
}

void TwipsGeometry::apply()
{
    placeTwips(m_widget, m_left, m_top, m_width, m_height);
}

// ---- ImageControl

ImageControl::ImageControl(QWidget* parent, const QString& name)
    : QWidget(parent)
    , TwipsGeometry(this)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

bool ImageControl::LoadPicture(const QString& path)
{
    const QPixmap picture = loadPictureFile(path);
    if (picture.isNull())
        return false;
    setPicture(picture);
    return true;
}

bool ImageControl::samePicture(const QPixmap& other) const
{
    // Two empty pictures match; an empty and a loaded one do not.
    if (m_picture.isNull() || other.isNull())
        return m_picture.isNull() && other.isNull();
    // Compares identity, not pixels: copies share the key, but the same file loaded twice gives
    // two different pictures.
    return m_picture.cacheKey() == other.cacheKey();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the control cancels the click. In a double click Qt sends a second
    // release, so the order is Click, DblClick, Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

// ---- PictureBoxControl

PictureBoxControl::PictureBoxControl(QWidget* parent, const QString& name)
    : QFrame(parent)
    , TwipsGeometry(this)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

void PictureBoxControl::setBackColor(std::int32_t color)
{
    m_backColor = color;
    // Colour 0 is a real colour, black, so a separate flag records that one was set; until then
    // the palette's window colour is used.
    m_hasBackColor = true;
    update();
}

void PictureBoxControl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

bool PictureBoxControl::LoadPicture(const QString& path)
{
    const QPixmap picture = loadPictureFile(path);
    // A failed load leaves the old picture in place.
    if (picture.isNull())
        return false;
    setPicture(picture);
    return true;
}

void PictureBoxControl::setStretchPicture(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBoxControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_hasBackColor)
        painter.fillRect(rect(), fromWindowsColor(m_backColor));
    else
        painter.fillRect(rect(), palette().window());
    if (!m_picture.isNull()) {
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), m_picture);
        } else {
            // Drawn at its own size; what passes the box's edges is clipped.
            painter.drawPixmap(0, 0, m_picture);
        }
    }
    QFrame::paintEvent(event);
}

void PictureBoxControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void PictureBoxControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

// ---- LabelControl

LabelControl::LabelControl(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent)
    , TwipsGeometry(this)
{
    setObjectName(name);
    setWordWrap(true);
    // Qt then fills the label with the palette's Window colour, which restyle() takes from the
    // back colour.
    setAutoFillBackground(true);
    restyle();
}

void LabelControl::setBackColor(std::int32_t color)
{
    m_backColor = color;
    restyle();
}

void LabelControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    // Only the filling is switched off; the back colour stays stored and shows again once the
    // label is opaque.
    setAutoFillBackground(!transparent);
    restyle();
}

void LabelControl::setForeColor(std::int32_t color)
{
    m_foreColor = color;
    restyle();
}

void LabelControl::restyle()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, fromWindowsColor(m_backColor));
    const QColor fore = fromWindowsColor(m_foreColor);
    p.setColor(QPalette::Active, QPalette::WindowText, fore);
    p.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    // A disabled label greys its text, as the operator expects of a control not in use.
    QColor dimmed = fore;
    // 110 of 255 is about 43 percent opacity, so the text fades towards whatever lies behind it.
    dimmed.setAlpha(110);
    p.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    setPalette(p);
    update();
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QLabel::mouseReleaseEvent(event);
}

void LabelControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DblClick();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace Controls
