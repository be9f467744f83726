#include "startup/platformdecimal.h"

#include <QLocale>

char DecimalSeparatorFromPlatform()
{
    return QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.';
}
