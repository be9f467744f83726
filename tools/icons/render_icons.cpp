// Draws the program's icon into a hicolor icon theme folder, one PNG per
// size, for the desktop entry of an installation, and the same drawing as a
// Windows icon file for the programs built for Windows:
//
//   render_icons FOLDER   ->   FOLDER/hicolor/48x48/apps/cryoshrink.png ...
//                              FOLDER/cryoshrink.ico

#include "icofile.h"
#include "fileio/writefile.h"
#include "startup/artwork.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Png(const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_icons FOLDER\n", stderr);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QStringLiteral("/cryoshrink.png");
        if (!QDir().mkpath(folder) || !TervalonIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    // The sizes Windows shows a program at, from a listing's to Explorer's largest.
    std::vector<IcoImage> images;
    for (int size : {16, 24, 32, 48, 64, 256})
        images.push_back({size, Png(TervalonIcon(size))});
    const QString icoFile = root + QStringLiteral("/cryoshrink.ico");
    std::string error;
    if (!WriteWholeFile(QDir::toNativeSeparators(icoFile).toStdString(), IcoFile(images), error)) {
        std::fprintf(stderr, "render_icons: cannot write %s: %s\n", qPrintable(icoFile),
                     error.c_str());
        return 1;
    }
    return 0;
}
