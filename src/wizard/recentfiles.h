#pragma once

// The last case files opened or saved, newest first, kept in the platform's
// settings store so that they outlast the program.

#include <QStringList>

class RecentFiles {
public:
    static constexpr int kMostFiles = 8;

    QStringList Files() const;
    // Puts the file first; an earlier entry of it goes.
    void Add(const QString& path);
    void Remove(const QString& path);
};
