#pragma once
// Points the suite's folders (program, data root, store, serial port map) at fresh
// temporary folders so no test reads or writes a real home.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace TestEnv {
// Sets QUADRIVO_PROGRAM_DIR, QUADRIVO_DATA_ROOT and QUADRIVO_STORE_DIR to new empty
// folders under one temporary root and clears every QUADRIVO_COM<n>.
void pointAtFreshFolders();
QString root();
// The staged program folder of the build (Images/, Sound Effects/, Trivia Sets/).
QString stagedProgramDir();
// The whole number an environment variable holds (a longer hunt than CI's default, a
// seed to replay), else fallback.
int environmentNumber(const char* name, int fallback);
// Maps serial port n to a device path for this process.
void mapPort(int port, const QString& device);
} // namespace TestEnv

// Base fixture: every test starts with empty program, data and store folders.
class FreshFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::pointAtFreshFolders(); }
    QString programDir() const;
    QString dataRoot() const;
    QString storeDir() const;
};
