#pragma once
// The published enumerations of the sign control, with the numbers hosts store and pass.
// The methods take these values as text: the member name without its prefix ("Red",
// "S7", "Hold") or the number in decimal.
#include <QString>
#include <cstdint>

enum qwbFlashEnum : std::int32_t { qwbFlashOff = 0, qwbFlashOn = 1 };

enum qwbStateEnum : std::int32_t { qwbStateTemplate = 0, qwbStateTextString = 1, qwbStateAlarm = 2 };

enum qwbColorsEnum : std::int32_t {
    qwbColorAutoColor = 0,
    qwbColorRed = 1,
    qwbColorGreen = 2,
    qwbColorAmber = 3,
    qwbColorDimRed = 4,
    qwbColorDimGreen = 5,
    qwbColorBrown = 6,
    qwbColorOrange = 7,
    qwbColorYellow = 8,
    qwbColorRainbow1 = 9,
    qwbColorRainbow2 = 10,
    qwbColorMix = 11,
};

enum qwbFontEnum : std::int32_t {
    qwbFontS5 = 0,
    qwbFontS7 = 1,
    qwbFontF7 = 2,
    qwbFontS10 = 3,
    qwbFontFFull = 4,
    qwbFontSFull = 5,
};

enum qwbSpeedEnum : std::int32_t { qwbSpeed1 = 1, qwbSpeed2 = 2, qwbSpeed3 = 3, qwbSpeed4 = 4, qwbSpeed5 = 5 };

enum qwbPositionEnum : std::int32_t {
    qwbPositionFill = 0,
    qwbPositionTop = 1,
    qwbPositionMiddle = 2,
    qwbPositionBottom = 3,
};

enum qwbModeEnum : std::int32_t {
    qwbModeAutoMode = 0,
    qwbModeRotate = 1,
    qwbModeHold = 2,
    qwbModeFlash = 3,
    qwbModeRollUp = 4,
    qwbModeRollDown = 5,
    qwbModeRollLeft = 6,
    qwbModeRollRight = 7,
    qwbModeWipeUp = 8,
    qwbModeWipeDown = 9,
    qwbModeWipeLeft = 10,
    qwbModeWipeRight = 11,
    qwbModeScroll = 12,
    qwbModeRollIn = 13,
    qwbModeRollOut = 14,
    qwbModeWipeIn = 15,
    qwbModeWipeOut = 16,
    qwbModeCompressedRotate = 17,
};

enum qwbSpecialEnum : std::int32_t {
    qwbSpecialTwinkle = 0,
    qwbSpecialSparkle = 1,
    qwbSpecialSnow = 2,
    qwbSpecialInterlock = 3,
    qwbSpecialSwitch = 4,
    qwbSpecialSlide = 5,
    qwbSpecialSpray = 6,
    qwbSpecialStarburst = 7,
};

// One active alarm: its key and the text it shows.
struct qwbAlarmType {
    QString tKey;
    QString tAscii;
};
