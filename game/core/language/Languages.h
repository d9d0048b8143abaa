#pragma once
// The game's languages by index: the order of every per-language table, of the stored "language"
// value and of the word data.
namespace game::lang {

inline constexpr int kCount = 17;

enum Index : int {
    English = 0,
    German = 1,
    French = 2,
    Italian = 3,
    Spanish = 4,
    Dutch = 5,
    Danish = 6,
    Portuguese = 7,
    Polish = 8,
    Swedish = 9,
    Hungarian = 10,
    Czech = 11,
    Norwegian = 12,
    Finnish = 13,
    Japanese = 14,
    Russian = 15,
    Thai = 16,
};

}  // namespace game::lang
