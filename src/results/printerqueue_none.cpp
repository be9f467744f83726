#include "results/printerqueue.h"

QueueState ReadQueueState(const QString&)
{
    return {};
}

std::optional<QString> LastJobRefusal()
{
    return std::nullopt;
}
