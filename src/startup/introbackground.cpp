#include "startup/introbackground.h"

#include <cstdint>

// Written by render_intro_picture while building.
extern const int kIntroBackgroundWidth;
extern const int kIntroBackgroundHeight;
extern const std::uint32_t kIntroBackgroundPixels[];

QImage IntroBackground()
{
    return QImage(reinterpret_cast<const uchar*>(kIntroBackgroundPixels), kIntroBackgroundWidth,
                  kIntroBackgroundHeight, kIntroBackgroundWidth * 4, QImage::Format_RGB32);
}
