#pragma once
// The demo data set's accounts, known to tests and to the demo script.

namespace standin::demo {

// Registered machine ids; each logs in as one user (name and password as typed, upper case).
inline constexpr const char *kMachineDealer = "ZI-DEMO-BAYI";      // BAYI, type 3
inline constexpr const char *kMachineDealer4 = "ZI-DEMO-BAYI4";    // BAYI4, type 4
inline constexpr const char *kMachineRep = "ZI-DEMO-TEMSILCI";     // TEMSILCI, type 1
inline constexpr const char *kMachineManager = "ZI-DEMO-YONETICI"; // YONETICI, type 2
inline constexpr const char *kMachineInactive = "ZI-DEMO-PASIF";   // PASIF, not active
inline constexpr const char *kMachineOldClient = "ZI-DEMO-ESKI";   // ESKI, server expects version 4

inline constexpr const char *kDealerUser = "BAYI";
inline constexpr const char *kDealer4User = "BAYI4";
inline constexpr const char *kRepUser = "TEMSILCI";
inline constexpr const char *kManagerUser = "YONETICI";
inline constexpr const char *kPassword = "1234"; // every demo user's password

inline constexpr int kDealerAccount = 1001; // BAYI's and the others' own account
inline constexpr int kDealer4Account = 1002;
inline constexpr int kAccountCount = 12; // accounts 1001 .. 1012

// Web host test switches: resimgoster.ashx ids below 0 answer these (see docs/standin.md).
inline constexpr int kPictureUpperJpeg = -1; // "image/JPEG"
inline constexpr int kPictureCharset = -2;   // "image/png; charset=binary"
inline constexpr int kPictureGif = -3;       // "image/gif"
inline constexpr int kPictureEmpty = -4;     // "image/png" with an empty body
inline constexpr int kPictureBmp = -5;       // "image/bmp"
inline constexpr int kPictureJpg = -6;       // "image/jpg"

} // namespace standin::demo
