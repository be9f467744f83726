/*
 * Stores the list as one string list under a single settings key, read and written afresh on every
 * call; Files drops empty entries and cuts the list to kMostFiles.
 */
#include "wizard/recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("recentFiles");

QSettings Store()
{
    return QSettings(QStringLiteral("Tervalon"), QStringLiteral("cryoshrink"));
}

} // namespace

QStringList RecentFiles::Files() const
{
    QStringList files = Store().value(kKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kMostFiles);
}

void RecentFiles::Add(const QString& path)
{
    // Stored as absolute paths so that relative and absolute names of the same file match; Remove
    // compares the path exactly as it is given.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(absolute);
    files.prepend(absolute);
    Store().setValue(kKey, files.mid(0, kMostFiles));
}

void RecentFiles::Remove(const QString& path)
{
    QStringList files = Files();
    files.removeAll(path);
    Store().setValue(kKey, files);
}
