#pragma once
// What the tests of the windows the show puts over the boards share, offscreen and on a real
// desktop: the Showcue window's players recorded, a Trivia game started over a loaded set
// with or without the claim animation, and a media file of the show's own for letter B.
#include "tests/game_engine/ShowFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "game/presentation/frmQPX.h"

template <class Base>
class PopUpShowTest : public Base {
public:
    void SetUp() override
    {
        Base::SetUp();
        Showcue::setPlayerFactory([this](const QString& name, QWidget*) {
            return std::make_unique<RecordingMediaPlayer>(name, &this->mediaLog);
        });
    }
    void TearDown() override
    {
        Showcue::setPlayerFactory({});
        ShowTest::TearDown();
    }

    frmMain& startOn(frmMain& main, int gameType, bool animation)
    {
        Vb::setCheckValue(main.chkAnimation, animation ? Vb::vbChecked : Vb::vbUnchecked);
        ShowTest::select(main.optGameType[gameType - 1]);
        ShowTest::select(main.optPlayers[0]);
        this->loadSet(main, this->writeGameSet(10));
        ShowTest::click(main.btnStart);
        return main;
    }

    // A file of the program folder holding bytes.
    QString programFile(const QString& fileName, const QByteArray& bytes = "x")
    {
        const QString path = this->programDir() + QLatin1Char('/') + fileName;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Letter B's entry of the sound-effect table names a media file of its own.
    QString letterMedia(const QString& fileName, const QByteArray& bytes)
    {
        const QString path = programFile(fileName, bytes);
        Module1.gintSoundSet = 1;
        Module1.gstrSoundEffects[1]['B' - 56] = path;
        return path;
    }

    // Every letter of the sound set plays a sound, on the key press player when the main
    // window's key scheme reads it: letterSounds counts the scheme's runs on a letter.
    void giveEveryLetterASound()
    {
        const QString sound = programFile(QStringLiteral("letter.wav"));
        Module1.gintSoundSet = 1;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            Module1.gstrSoundEffects[1][letter - 56] = sound;
    }
    int letterSounds() const { return int(this->mediaLog.filter(QStringLiteral("KeyPressPlayer file")).size()); }
    int eventSoundsOf(const QString& file) const { return int(this->eventSounds().count(file)); }

    static QByteArray bmp()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "BMP");
        return bytes;
    }
};
