#pragma once
// Every kind of whole-file save the suite makes, each through the routine the program
// saves by, in two versions (0 and 1) that differ in every line. Shared by the
// crash-consistency test and atomic_save_peer, the writer it kills.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct AtomicSaveKind {
    QString name;
    // The file the save replaces (under the folders the environment names).
    std::function<QString()> target;
    // Saves version 0 or 1; false when the save failed.
    std::function<bool(int version)> save;
    // Which version the file's bytes are (-1: neither, whole), for a file whose bytes differ
    // from save to save; empty where each version always has the same bytes.
    std::function<int(const QByteArray& bytes)> versionOf;
};

QList<AtomicSaveKind> AtomicSaveKinds();
const AtomicSaveKind* FindAtomicSaveKind(const QString& name);
