#pragma once

// How the program introduces itself to the desktop: its name, the desktop
// entry that describes it ("cryoshrink.desktop") and the icon of its windows
// and task bar entry. Call once, before the first window is built.
void SetDesktopIdentity();
