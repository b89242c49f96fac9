#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which is renamed over the old one only when every
// byte reached the disk; the folder is then synced, so the new version survives a power cut.
// A failed save therefore leaves the old file as it was.
// A temporary left by a writer killed mid-save ("<name>.XXXXXX") is removed by the next
// save of the same file; one that a live writer in any process is still filling is kept.
// A link is followed: the file it points at is replaced, the link stays.
#include <QByteArray>
#include <QString>

#include <functional>

namespace AtomicFile {

// What the caller of a write is asked and told around the rename.
struct ReplaceStep {
    // Asked last, once every byte is on the disk and just before the old file is replaced:
    // when it says no, the new file is removed unused and the old one stays.
    std::function<bool()> mayReplace = {};
    // Told as soon as the new file has the name, before the folder is synced.
    std::function<void()> replaced = {};
};

// False when the file could not be written whole; errorText (when given) then says why.
bool write(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);
bool write(const QString& path, const QByteArray& bytes, const ReplaceStep& step, QString* errorText = nullptr);

} // namespace AtomicFile
