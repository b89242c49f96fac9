#pragma once
// The working state every window of the game shares: what the start-up found, the
// loaded game set, the game in play, the options, the media state and the state of
// the game-show hardware. One instance, Module1, lives for the whole run; everything
// starts as 0, False, empty or no object, and a fresh instance resets it.
//
// Integers are int16_t (values the game stores wrap as they always did), Longs
// int32_t. Points are int32_t on every path, so the undo record's points are too.
// Only the user-interface thread touches this state.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "game/gamesets/QuestionRecord.h"
#include "game/shell/DeviceMode.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/OptionalHeader.h"
#include "game/shell/ScreenText.h"

struct ModuleState {
    // Table bounds (upper bound + 1).
    static constexpr int QuestionSlots = 101; // 0 To 100
    static constexpr int BoardSize = 7; // 0 To 6
    static constexpr int RoutingSlots = 22; // 0 To 21
    static constexpr int SoundSets = 5; // 0 To 4
    static constexpr int SoundEntries = 36; // 0 To 35
    static constexpr int MusicSlots = 101; // 0 To 100
    static constexpr int MusicNameLength = 256;
    static constexpr int ScreenTextSlots = 4; // 0 To 3
    static constexpr int OptionalHeaderSlots = 6; // 0 To 5

    // --- Start-up, display and projector
    std::int16_t gintSavedScreenWidth = 0;
    std::int16_t gintSavedScreenHeight = 0;
    std::int16_t gintSavedDisplayFrequency = 0;
    bool gblnResolutionChanged = false;
    std::int32_t glngSecondaryLeft = 0; // twips
    std::int32_t glngSecondaryTop = 0; // twips
    bool gblnProjectorActive = false;
    bool gblnFullScreenGameBoard = false;
    std::int16_t gintPictureSource = 0; // 2, 3 or 4
    DeviceMode gudtDevMode;
    QString gstrWindowCaption;

    // --- Game set
    std::array<QuestionRecord, QuestionSlots> gudtGameQuestions {};
    std::int16_t gintGameQuestionCount = 0;
    QString gstrGameSetFile;
    QString gstrGameSetFolder;
    bool gblnGameSetLoaded = false;
    // Question (1-based) the missing-media repair is dealing with; 1 while none is.
    std::int16_t gintMissingMediaIndex = 1;

    // --- Question editor
    std::array<QuestionRecord, QuestionSlots> gudtEditorQuestions {};
    std::int16_t gintEditorQuestionCount = 0;
    bool gblnEditCurrentSet = false;

    // --- Game in play
    std::int16_t gintGameType = 0; // 1..5
    std::int16_t gintGridSize = 0; // 3, 4, 5
    std::int16_t gintPlayers = 0; // 2, 3
    std::int16_t gintCurrentPlayer = 0; // 0 nobody, 1..3
    bool gblnSquareSelectable = false;
    bool gblnGameInProgress = false;
    std::array<std::array<std::int16_t, BoardSize>, BoardSize> gintBoard {};
    std::int16_t gintUndoPlayer = 0;
    std::int32_t gintUndoPoints = 0;
    std::int16_t gintUndoRow = 0;
    std::int16_t gintUndoCol = 0;

    // --- Claim animation
    std::int16_t gintFlipPlayer = 0;
    std::int16_t gintFlipStep = 0;
    std::int16_t gintFlipHeight = 0;
    std::int16_t gintFSFlipStep = 0;
    std::int16_t gintFSFlipHeight = 0;
    QPointer<QWidget> gobjFlipSquare;
    QPointer<QWidget> gobjFSFlipSquare;

    // --- Game options
    bool gblnHideQuestion = false;
    bool gblnKeyControl = false;
    bool gblnAnimation = false;
    std::int16_t gintTimedResponse = 0;
    std::int16_t gintAutoContinue = 0;
    bool gblnGameEnds = false;
    bool gblnIncorrectPenalty = false;
    std::int16_t gintPenaltyPoints = 0;
    bool gblnPlayer1Penalty = false;
    bool gblnPlayer2Penalty = false;
    bool gblnPlayer3Penalty = false;
    QString gstrKeyCorrect;
    QString gstrKeyIncorrect;
    bool gblnRememberCommPort = false;

    // --- Media and headers
    // [set 0..4][entry 0..35] full paths; sets 1..3 are used.
    std::array<std::array<QString, SoundEntries>, SoundSets> gstrSoundEffects {};
    std::int16_t gintSoundSet = 0; // 1..3 in use; kept as read otherwise
    bool gblnMusicPlaying = false;
    QString gstrBgMusicFileName;
    std::int16_t gintBackgroundMusic = 0; // 0 none, 1 folder playlist, 2 one file
    std::int16_t gintMusicIndex = 0;
    std::int16_t gintMusicCount = 0;
    std::array<QString, MusicSlots> gstrMusicList {}; // entries 1..gintMusicCount
    std::int16_t gintEventPlayerVolume = 0;
    std::int16_t gintKeyPressPlayerVolume = 0;
    std::int16_t gintBackgroundPlayerVolume = 0;
    std::int16_t gintSoundClipPlayerVolume = 0;
    std::int16_t gintCorrectIncorrectVolume = 0;
    std::int16_t gintQPXPictureTimer = 0;
    bool gblnOptionalHeaders = false;
    std::int16_t gintOptionalHeaderCount = 0;
    std::int16_t gintOptionalHeaderPos = 0;
    std::array<OptionalHeader, OptionalHeaderSlots> gudtOptionalHeaders {};
    bool gblnShowBaseHeader = false;

    // --- Game-show hardware
    std::int16_t gintSerialComm = 0; // an InterfaceType
    std::int16_t gintComPort = 0;
    std::int16_t gintDMD1ComPort = 0;
    std::int16_t gintDMD2ComPort = 0;
    std::int16_t gintDMD3ComPort = 0;
    std::int16_t gintExtraComPort = 0;
    bool gblnBrumwick150 = false;
    std::array<std::int16_t, RoutingSlots> gintRouting {};
    std::int16_t gintLedSpeed = 0;
    std::int16_t gintLedEffects = 0;
    bool gblnMicsOnWithBuzzer = false;
    std::int16_t gintPlayerLight1 = 0; // 48..51, the light digit "0".."3"
    std::int16_t gintPlayerLight2 = 0;
    std::int16_t gintPlayerLight3 = 0;
    bool gblnDotMatrixPresent = false;
    bool gblnMarquee1Connected = false;
    bool gblnMarquee2Connected = false;
    bool gblnMarquee3Connected = false;
    bool gblnLCDDisplays = false;
    std::int16_t gintLCDResolutions = 0; // 1..3
    std::int16_t gintLCDWidth = 0;
    std::int16_t gintLCDHeight = 0;
    std::int16_t gintLCDWidthTwips = 0;
    std::int16_t gintLCDHeightTwips = 0;
    std::int16_t gintLCDScreensTop = 0;
    bool gblnNuvoSupport = false;
    std::array<ScreenText, ScreenTextSlots> gudtScreenText {};

    // --- Player display message fields kept between sends
    QString gstrQormCode;
    double gdblQormColor1 = 0;
    double gdblQormColor2 = 0;
    bool gblnQormCorrect = false;
    bool gblnQormIncorrect = false;
    bool gblnQormSelected = false;

    // The sound-effect path of a set and entry; empty outside the table, so a media set
    // read as 7 plays nothing instead of reaching past the table.
    QString soundEffect(int set, int entry) const
    {
        if (set < 0 || set >= SoundSets || entry < 0 || entry >= SoundEntries)
            return {};
        return gstrSoundEffects[set][entry];
    }
};

extern ModuleState Module1;

// Puts every value back to its start (for tests and a clean start).
void ResetModuleState();
