#include "checkmaterials.h"
#include "startup/startupsequence.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--check-materials")))
        return CheckMaterials();
    return Main();
}
