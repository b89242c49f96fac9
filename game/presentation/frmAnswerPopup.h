#pragma once
// What the small windows over the boards share: a window of a fixed client size in
// twips (frameless unless it says otherwise), placed in screen twips, and the steps by
// which they give the boards back. A pop-up disables the boards while it is up and
// enables them again itself.
#include <QString>
#include <QWidget>

class QCloseEvent;

class AnswerPopup : public QWidget {
    Q_OBJECT
public:
    // Moves the window to screen twips (32-bit sums, rounded at the edge); a shown window
    // is kept inside its screen (ScreenPlacement).
    void placeAt(double leftTwips, double topTwips);
    double leftTwips() const { return m_left; }
    double topTwips() const { return m_top; }
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }

protected:
    AnswerPopup(const QString& name, double widthTwips, double heightTwips,
        Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint);

    // The step that ends this window's showing, the one its own timer or button runs.
    // The desktop's close (Alt+F4, the window manager's close) runs it too, so a window
    // closed early never leaves the boards disabled, a twin on the projector or the
    // buzzers silent. The program's own unloads (the step itself, the exit) do not.
    virtual void EndShowing() { }
    // True the first time only: every end step starts with it, so it runs once however
    // the window closes.
    bool BeginEnd();
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_ending = false;
    double m_left = 0;
    double m_top = 0;
    double m_width;
    double m_height;
};

namespace Popups {
// Registers the pop-ups and twins with the window registry, so they load on first use.
void RegisterPopupForms();
// Enabled of a loaded window (nothing when it is not loaded).
void SetFormEnabled(const QString& name, bool enabled);
// Hides a loaded window (nothing when it is not loaded).
void HideForm(const QString& name);
// The picture the projector board, the correct-answer windows and the names twin share.
QString BackgroundPicturePath();
} // namespace Popups
