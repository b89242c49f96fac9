/*
 * Paints one light background per tab and saves all six under the names in a fixed table.
 * optionsTab layers a tinted wash, thin diagonal lines and one faint piece; write calls it once
 * per table entry, so the table order decides which tint goes to which name.
 */
#include "tools/assetgen/DialogPictures.h"

#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/ShowStyle.h"

#include <QLinearGradient>

using namespace ShowStyle;

namespace DialogPictures {
namespace {
struct Tab {
    const char* file;
    QColor tint;
};
const Tab Tabs[6] = {
    { "Images/Options Ports.bmp", QColor(222, 231, 248) },
    { "Images/Options Interface.bmp", QColor(225, 241, 228) },
    { "Images/Options Controls.bmp", QColor(247, 239, 219) },
    { "Images/Options Numeric.bmp", QColor(247, 227, 225) },
    { "Images/Options LCD.bmp", QColor(235, 228, 246) },
    { "Images/Options Routing.bmp", QColor(221, 239, 241) },
};
} // namespace

QImage optionsTab(int index)
{
    const Tab& tab = Tabs[index];
    QImage img = canvas(TabWidth, TabHeight);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient wash(0, 0, TabWidth * 0.3, TabHeight);
    wash.setColorAt(0, QColor(252, 252, 255));
    wash.setColorAt(1, tab.tint);
    p.fillRect(img.rect(), wash);

    p.save();
    p.setPen(QPen(QColor(0, 0, 40, 12), 1));
    // Starting at -372 puts the upper end of the first line at the top left corner, so the slanted
    // lines cover the whole width.
    for (int x = -TabHeight; x < TabWidth; x += 22)
        p.drawLine(QPointF(x, TabHeight), QPointF(x + TabHeight, 0));
    p.restore();

    // The piece of one player, faint, in the corner the controls leave free.
    const int player = index % 3 + 1;
    QImage piece = canvas(108, 108, true);
    QPainter pp;
    beginPainting(pp, piece);
    paintPiece(pp, QRectF(6, 6, 92, 92), player, playerColour(player), playerDark(player));
    pp.end();
    // Fading the finished picture as a whole keeps overlapping parts of the piece from showing
    // through each other.
    p.setOpacity(0.16);
    p.drawImage(QPointF(TabWidth - 132, TabHeight - 132), piece);
    return img;
}

void write(AssetOutput& out)
{
    for (int i = 0; i < 6; ++i)
        out.savePicture(QString::fromLatin1(Tabs[i].file), optionsTab(i));
}

} // namespace DialogPictures
