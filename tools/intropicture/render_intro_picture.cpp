// Draws the intro dialog's background with the program's own code and writes
// it out as a C++ source that holds its pixels, so that the program shows the
// picture at once instead of drawing it while it starts:
//
//   render_intro_picture FILE.cpp

#include "fileio/writefile.h"
#include "startup/artwork.h"
#include "startup/fonts.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

QByteArray PixelSource(const QImage& picture)
{
    QByteArray source;
    source += "// Drawn by render_intro_picture while building; not to be edited.\n\n"
              "#include <cstdint>\n\n";
    source +=
        "extern const int kIntroBackgroundWidth = " + QByteArray::number(picture.width()) + ";\n";
    source += "extern const int kIntroBackgroundHeight = " + QByteArray::number(picture.height()) +
              ";\n\n";
    source += "extern const std::uint32_t kIntroBackgroundPixels[] = {\n";
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            source += "0x" + QByteArray::number(line[x], 16) + "u,";
            source += (x % 8 == 7) ? "\n" : " ";
        }
    }
    source += "};\n";
    return source;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_intro_picture FILE.cpp\n", stderr);
        return 2;
    }
    // The faces the program itself would find.
    InstallFontFallbacks();
    const QImage picture = IntroPicture().convertToFormat(QImage::Format_RGB32);

    // Whole or not at all: a half-written source would be taken as current.
    const QByteArray source = PixelSource(picture);
    std::string error;
    if (!WriteWholeFile(std::filesystem::path(QString::fromLocal8Bit(argv[1]).toStdU16String()),
                        std::string_view(source.constData(), source.size()), error)) {
        std::fprintf(stderr, "render_intro_picture: cannot write %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
