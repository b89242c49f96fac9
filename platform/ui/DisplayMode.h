#pragma once
// The primary display's mode: size and refresh rate, and switching them. The real one
// reads QScreen and switches through XRandR when the program runs on X11 with the
// xrandr program installed; otherwise it says it cannot switch, and nothing offers to.
// Tests install a fake display.
#include <QString>

class DisplayMode {
public:
    struct Mode {
        int width = 0; // pixels
        int height = 0;
        int refresh = 0; // Hz, rounded
    };

    virtual ~DisplayMode() = default;
    virtual Mode primaryMode() = 0;
    virtual bool canSwitch() = 0;
    // Both return false when the switch was refused or is not possible here.
    virtual bool switchSize(int width, int height) = 0;
    virtual bool switchRefresh(int refresh) = 0;

    // The display in use; the real one until another is installed.
    static DisplayMode& current();
    // Installs a display (not owned); nullptr goes back to the real one.
    static void install(DisplayMode* display);
};

class ScreenDisplayMode final : public DisplayMode {
public:
    Mode primaryMode() override;
    bool canSwitch() override;
    bool switchSize(int width, int height) override;
    bool switchRefresh(int refresh) override;

    // Where the xrandr program is, or empty.
    static QString xrandrProgram();

private:
    bool runXrandr(const QStringList& arguments);
};
