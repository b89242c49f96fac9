#pragma once
// The question editor's window tests: fresh folders and module state, scripted boxes
// and dialogs, and stand-ins for the boards the editor disables and enables.
#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "game/gamesets/QuestionRecord.h"
#include "game/gamesets/frmEditor.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/ScriptedUi.h"
#include "tests/game_gamesets/QuestionRecords.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

class EditorWindowTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry& forms = FormRegistry::instance();
        for (const char* name : { "frmMain", "frmFSMain" })
            forms.registerForm(QLatin1String(name), [name] {
                auto* board = new QWidget(nullptr, Qt::Window);
                board->setObjectName(QLatin1String(name));
                board->setGeometry(100, 100, 800, 600);
                return board;
            });
        mainWindow = forms.form(QStringLiteral("frmMain"));
        projector = forms.form(QStringLiteral("frmFSMain"));
        QDir().mkpath(setsFolder());
    }
    void TearDown() override
    {
        // The program's unload would ask about unsaved work; a test's end does not.
        if (auto* editor = dynamic_cast<frmEditor*>(FormRegistry::instance().loaded(frmEditor::FormName)))
            editor->mblnSetChanged = false;
        FormRegistry::instance().reset();
        ResetModuleState();
    }

    frmEditor* openEditor(bool currentSet = false)
    {
        Module1.gblnEditCurrentSet = currentSet;
        frmEditor* editor = frmEditor::form();
        editor->show();
        return editor;
    }

    QString setsFolder() const { return programDir() + QStringLiteral("/Trivia Sets"); }
    QString inRoot(const QString& name) const { return QDir(TestEnv::root()).filePath(name); }

    // A picture file of the given size in pixels.
    static bool writePicture(const QString& path, int width, int height)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path, "BMP");
    }

    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    QWidget* mainWindow = nullptr;
    QWidget* projector = nullptr;
};
