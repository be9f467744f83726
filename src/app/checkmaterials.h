#pragma once

// cryoshrink --check-materials: reads the materials list as the Add Product
// dialog would and tells where it was found, without opening a window, so
// an installation can be checked from a terminal or a script.

// Writes the file and the number of materials to standard output, or the
// trouble to standard error. 0 for a list read without trouble, 1 otherwise.
int CheckMaterials();

// 0 when standard output took everything written to it; otherwise says so on
// standard error, with the system's reason, and gives 1.
int FinishStandardOutput();
