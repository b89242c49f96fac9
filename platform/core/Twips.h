#pragma once
// Geometry is kept in twips, as the layouts are written; it turns into pixels only at
// the widget's edge. Fixed layouts assume 15 twips per pixel.
#include <QRect>

namespace Twips {

constexpr int kPerPixel = 15;

// Nearest pixel; 15 is odd, so there is never a tie.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel : -((-twips + kPerPixel / 2) / kPerPixel);
}

// A layout rectangle (left, top, width, height in twips), each value to its nearest pixel.
constexpr QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

constexpr int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}

// Animated geometry keeps its fractions between steps.
constexpr double toPixelsF(double twips)
{
    return twips / kPerPixel;
}

constexpr double fromPixelsF(double pixels)
{
    return pixels * kPerPixel;
}

} // namespace Twips
