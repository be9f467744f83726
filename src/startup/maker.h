#pragma once

// The maker's name and contact block, as the intro picture, the About box
// and the printed report show it.

namespace Maker {
inline constexpr const char* Name = "Tervalon";
inline constexpr const char* CompanyName = "Tervalon NV";
inline constexpr const char* Street = "Koudeweg 17";
inline constexpr const char* PostcodeCity = "8470 IJsdijk";
inline constexpr const char* Country = "Belgium";
inline constexpr const char* Telephone = "+32 59 40 12 30";
inline constexpr const char* Fax = "+32 59 40 12 39";
inline constexpr const char* Email = "cryo@tervalon.example";
inline constexpr const char* ProductLine = "Cryogenic Shrinkage";
inline constexpr const char* Version = "Version 5.00";
} // namespace Maker
