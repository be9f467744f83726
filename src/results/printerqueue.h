#pragma once

// What the print system says of a queue, beyond what Qt tells: whether it
// takes jobs at all, and why not. Where the print system cannot be asked,
// every queue counts as taking jobs.

#include <QString>

#include <optional>

struct QueueState {
    bool stopped = false;
    bool acceptingJobs = true;
    // The queue's own word on its state ("Paper jam", "Out of toner"), or
    // empty when it gives none.
    QString message;
};

QueueState ReadQueueState(const QString& printerName);

// After a job was handed to the print system on this thread: why the queue
// turned it away, or nothing when it took it.
std::optional<QString> LastJobRefusal();
