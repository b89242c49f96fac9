/*
 * Scales a question picture to its panel and moves the main window's image control to the result.
 * The natural size is read from the file, FitPicture works out the rectangle by arithmetic alone,
 * and the control moves only once the size is known.
 */
#include "game/presentation/PictureFit.h"

#include "game/shell/frmMain.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"

#include <QImageReader>

FittedPicture FitPicture(QSizeF pictureSize, double panelWidth, double panelHeight)
{
    const double pw = pictureSize.width();
    const double ph = pictureSize.height();
    double w = panelWidth;
    double h = panelHeight;
    // The side that meets the panel's edge first decides the scale: a picture wider in
    // proportion than the panel takes its width, any other its height.
    if (pw > 0 && ph > 0) {
        // Compares the proportions by cross-multiplying. A 400 x 300 picture in a 6000 x 3000
        // panel gives 1200000 against 1800000, so the height rules: the width becomes 4000 and the
        // left offset 1000.
        if (pw * panelHeight >= ph * panelWidth)
            h = ph * panelWidth / pw;
        else
            w = pw * panelHeight / ph;
    }
    const double x = panelWidth > w ? Numbers::roundHalfEven((panelWidth - w) / 2) : 0;
    const double y = panelHeight > h ? Numbers::roundHalfEven((panelHeight - h) / 2) : 0;
    return { x, y, w, h };
}

bool PictureFileSize(const QString& path, QSizeF& size)
{
    if (path.isEmpty()) {
        size = QSizeF(0, 0);
        return true;
    }
    QImageReader reader(Paths::resolve(path));
    const QSize natural = reader.size();
    // On failure the caller's size is left untouched.
    if (!natural.isValid())
        return false;
    size = QSizeF(natural);
    return true;
}

bool ResizeQuestionPicture(const QString& path)
{
    frmMain& main = MainForm();
    QSizeF natural;
    if (!PictureFileSize(path, natural))
        return false;
    const FittedPicture fit = FitPicture(natural, main.picQuestionPicture->Width(), main.picQuestionPicture->Height());
    main.picImageResize->Move(fit.left, fit.top, fit.width, fit.height);
    return true;
}
