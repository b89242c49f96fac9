#pragma once
// Fresh folders for every test of the applet: the suite's folders, the desktop's data
// folder (desktop entries) and runtime folder (local sockets), and an English user
// interface unless a test asks for German.
#include "tests/common/TestEnv.h"

#include <QString>

class AppletTest : public FreshFoldersTest {
protected:
    void SetUp() override;
    // $XDG_DATA_HOME of the test.
    QString xdgDataHome() const;
    // The folder where this user's local sockets are made.
    QString socketFolder() const;
    static void useGermanUi(bool german);
    // A program of this build beside the test binary.
    static QString buildProgram(const QString& name);
};
