#pragma once
// The picture fit of a question picture: the image keeps the picture's proportions and
// is as large as the panel allows with the whole picture inside it (small pictures are
// blown up as much as large ones are cut down), filling the panel along one side and
// centred along the other. An empty picture (0 x 0) takes the whole panel.
#include <QSizeF>
#include <QString>

struct FittedPicture {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// pictureSize: the picture's natural size in any unit; panel: width and height in twips.
// The offsets are whole twips (halves to the even neighbour); the size keeps fractions.
FittedPicture FitPicture(QSizeF pictureSize, double panelWidth, double panelHeight);

// The natural size of the picture file, or nothing when it cannot be read; an empty path
// gives an empty picture (0 x 0).
bool PictureFileSize(const QString& path, QSizeF& size);

// The main window's fit: measures the main window's picQuestionPicture and moves its
// picImageResize. False (nothing moved) when the file cannot be read.
bool ResizeQuestionPicture(const QString& path);
