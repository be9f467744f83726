// Prints the decimal mark the windows take from the platform, so that a test
// can read it under locales named in a fresh environment.

#include "startup/platformdecimal.h"

#include <cstdio>

int main()
{
    std::putchar(DecimalSeparatorFromPlatform());
    return 0;
}
