#pragma once

// A Windows icon file (.ico) made of square PNG images.

#include <string>
#include <vector>

struct IcoImage {
    int size = 0;      // width and height in pixels, 1 to 256
    std::string png;   // the image as a PNG file
};

// The bytes of an icon file holding the images in the order given.
std::string IcoFile(const std::vector<IcoImage>& images);
