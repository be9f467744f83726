#pragma once

// The decimal mark of the user's regional settings, as the platform keeps
// them: Windows' own number settings there; elsewhere the locale the
// environment names, read with Qt's locale data, which also knows locales the
// C library has not installed. "," or "."; any other mark reads as ".".
// The command-line tool takes its mark by the very same rule.
char DecimalSeparatorFromPlatform();
