#include "startup/platformdecimal.h"

#include "numbertext/numbertext.h"

char DecimalSeparatorFromPlatform()
{
    // The rule the tool follows too (Qt's locale data, compiled in), so that
    // a case gives the same texts in a window and on the command line.
    return SystemDecimalSeparator();
}
