// assetgen: writes the program folder's own pictures, sounds and animations.
//   assetgen <program folder>
// Runs at build time; every file it writes is drawn or synthesised here, so the suite
// ships no media from anywhere else. See README.md beside this file for the list.
#include "tools/assetgen/Animations.h"
#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/BoardPictures.h"
#include "tools/assetgen/DialogPictures.h"
#include "tools/assetgen/MediaSet.h"
#include "tools/assetgen/ShowCards.h"
#include "tools/assetgen/SoundEffects.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Painting text needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: assetgen <program folder>\n";
        return 2;
    }

    AssetOutput out(args.at(1));
    BoardPictures::write(out);
    ShowCards::write(out);
    DialogPictures::write(out);
    SoundEffects::write(out);
    Animations::write(out);
    MediaSet::write(out);

    for (const QString& failure : out.failures())
        err << "assetgen: " << failure << '\n';
    QTextStream(stdout) << "assetgen: wrote " << out.written().size() << " files to " << args.at(1) << '\n';
    return out.failures().isEmpty() ? 0 : 1;
}
