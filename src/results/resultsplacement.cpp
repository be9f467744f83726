#include "results/resultsplacement.h"

#include <algorithm>
#include <array>

namespace {

// Keeps a span of the given length inside [first, last], the start first
// where it cannot fit at all.
int Clamp(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last - length + 1));
}

long long Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

} // namespace

QPoint ResultsWindowPlace(const QRect& mainFrame, const QSize& resultsFrame, const QRect& screen)
{
    const int width = resultsFrame.width();
    const int height = resultsFrame.height();
    const int level = Clamp(mainFrame.top(), height, screen.top(), screen.bottom());

    if (mainFrame.right() + width <= screen.right())
        return {mainFrame.right() + 1, level};
    if (mainFrame.left() - width >= screen.left())
        return {mainFrame.left() - width, level};

    const int leftmost = screen.left();
    const int rightmost = Clamp(screen.right(), width, screen.left(), screen.right());
    const int topmost = screen.top();
    const int bottommost = Clamp(screen.bottom(), height, screen.top(), screen.bottom());
    // In order of preference where they cover equally much.
    const std::array<QPoint, 6> candidates{
        QPoint(rightmost, level),     QPoint(leftmost, level),    QPoint(rightmost, bottommost),
        QPoint(leftmost, bottommost), QPoint(rightmost, topmost), QPoint(leftmost, topmost)};
    QPoint best = candidates.front();
    long long least = -1;
    for (const QPoint& candidate : candidates) {
        const long long covered = Overlap(QRect(candidate, resultsFrame), mainFrame);
        if (least < 0 || covered < least) {
            least = covered;
            best = candidate;
        }
    }
    return best;
}
