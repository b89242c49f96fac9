#pragma once
// A player's LCD screen frmScreen1..3: a borderless black window with the player's name
// and score in large text, or a standby picture over both. Controls are placed in
// pixels; the window's own position and size are kept in twips.
#include "game/shell/FormControls.h"
#include <QWidget>
#include <array>

class frmPlayerScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmPlayerScreen(int number);

    int number() const { return m_number; }

    std::array<Controls::LabelControl*, 1> lblPlayerName {};
    std::array<Controls::LabelControl*, 1> lblScore {};
    Controls::PictureBoxControl* picStandby = nullptr;
    Controls::ImageControl* imgStandby = nullptr;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int twips);
    void setTop(int twips);
    void setSize(int widthTwips, int heightTwips);
    std::int32_t BackColor() const { return m_backColor; }
    void setBackColor(std::int32_t color);

private:
    void place();
    int m_number;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    std::int32_t m_backColor = 0;
};

// Player 1..3's screen, loaded on first use (its load puts it 2, 3 or 4 primary-screen
// widths to the right).
frmPlayerScreen& PlayerScreen(int player);
