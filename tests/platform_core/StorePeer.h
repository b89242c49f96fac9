#pragma once
// keystore_peer (built beside the test binary): a second process writing to the same store
// folder, the way Tappenly or Cellwick would beside the game.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<QProcess> startStorePeer(const QStringList& args)
{
    auto peer = std::make_unique<QProcess>();
    peer->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/keystore_peer"));
    peer->setArguments(args);
    peer->setProcessChannelMode(QProcess::ForwardedChannels);
    peer->start();
    return peer;
}

inline void runStorePeer(const QStringList& args)
{
    const auto peer = startStorePeer(args);
    ASSERT_TRUE(peer->waitForFinished(10000)) << args.join(' ').toStdString();
    ASSERT_EQ(peer->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(peer->exitCode(), 0) << args.join(' ').toStdString();
}
