// The key dialog's boxes: one letter each, never equal, never a blank.
#include "game/hardware/KeyControlConfig.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/TestEnv.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

TEST(KeyBoxes, WhatABoxRefuses)
{
    // emptied tells whether the box must be cleared when text stands in it and other in its
    // neighbour. An empty text needs no clearing, and equal letters clash whatever their case, as
    // "n" beside "N".
    struct Case {
        const char* text;
        const char* other;
        bool emptied;
    } cases[] = {
        { "y", "N", false },
        { "", "N", false },
        { " ", "N", true },
        { "\t", "N", true },
        { "7", "N", true },
        { "#", "N", true },
        { "n", "N", true },
        { "N", "n", true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyBoxMustEmpty(c.text, c.other), c.emptied) << '"' << c.text << "\" beside \"" << c.other << '"';
    // Empty and blank both fall back to the default; a real key keeps its case.
    EXPECT_EQ(KeyOrDefault("", "Y"), "Y");
    EXPECT_EQ(KeyOrDefault(" ", "N"), "N");
    EXPECT_EQ(KeyOrDefault("q", "Y"), "q");
}

class KeyDialog : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry::instance().reset();
    }
    void TearDown() override
    {
        FormRegistry::instance().reset();
        // Frees the dialog now, before the module state is reset and the next test registers its
        // own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModuleState();
    }
};

TEST_F(KeyDialog, ABlankTypedIntoABoxIsNeverStoredAsAKey)
{
    Module1.gstrKeyCorrect = QStringLiteral("Q");
    Module1.gstrKeyIncorrect = QStringLiteral("W");
    RegisterConfigKeysForm();
    auto* dialog = FormRegistry::instance().form<frmConfigKeys>(frmConfigKeys::FormName);
    ASSERT_TRUE(dialog);
    // setText signals a change just as typing does, so the box is emptied before the next line
    // reads it.
    dialog->txtKey[0]->setText(QStringLiteral(" "));
    EXPECT_EQ(dialog->txtKey[0]->text(), "");
    dialog->txtKey[1]->setText(QStringLiteral(" "));
    EXPECT_EQ(dialog->txtKey[1]->text(), "");
    dialog->btnFinished->click();
    // The empty boxes give the defaults "Y" and "N"; the earlier keys "Q" and "W" are not kept.
    EXPECT_EQ(Module1.gstrKeyCorrect, "Y");
    EXPECT_EQ(Module1.gstrKeyIncorrect, "N");
}
