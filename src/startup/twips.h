#pragma once

// The windows are laid out in twips, as drawn at 96 dots per inch: fifteen
// twips to a pixel. Qt scales these pixels on screens of other densities.

#include <QRect>

constexpr int TwipsPerPixel = 15;

constexpr int Twips(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
