#include "tools/wordgen/Language.h"

#include <stdexcept>

namespace wordgen {
namespace {

constexpr std::u32string_view kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

const std::array<Language, 17> kLanguages = {{
    {0, "en", "English/English_chapter", 3395, 111, 3395, 111, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
    {1, "de", "German/de_chapters", 1985, 81, 1475, 64, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ\u1E9E", true},
    {2, "fr", "French/fr_chapters", 1745, 73, 1235, 56, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ",
     true},
    {3, "it", "Italy/it_chapters", 995, 48, 995, 48, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÍÎÒÓÙÚ", true},
    {4, "es", "Spain/es_chapters", 1445, 63, 935, 46, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚÜ", true},
    {5, "nl", "Holland/nl_chapters", 995, 48, 995, 48, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÉËÏÖÜÈ", true},
    {6, "da", "Denmark/dk_chapters", 995, 48, 995, 48, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅÉ", true},
    {7, "pt", "Portuguesa/po_chapters", 1475, 64, 995, 48, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÀÇÉÊÍÓÔÕÚÜ",
     true},
    {8, "pl", "Polish/pol_chapters", 875, 44, 875, 44, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZĄĆĘŁŃÓŚŹŻ", true},
    {9, "se", "Svenska/se_chapters", 935, 46, 935, 46, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖÉ", true},
    {10, "hu", "Hungary/hu_chapters", 995, 48, 995, 48, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖŐÚÜŰ", true},
    {11, "cs", "Czech/cs_chapters", 995, 48, 995, 48, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ",
     true},
    {12, "no", "Norge/no_chapters", 935, 46, 935, 46, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅÉ", true},
    {13, "fi", "Finland/fi_chapters", 935, 46, 935, 46, 3, 8, U"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ", true},
    {14, "jp", "Japanese/jp_chapters", 1325, 59, 0, 0, 2, 6,
     U"ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひび"
     U"ぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをんゔゕゖー",
     false},
    {15, "ru", "Russian/ru_chapters", 485, 31, 485, 31, 3, 8, U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", true},
    {16, "th", "Thailand/th_chapters", 635, 36, 0, 0, 3, 8,
     U"กขฃคฅฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรฤลฦวศษสหฬอฮะัาำิีึืฺุูเแโใไๅ็่้๊๋์ํ๎", false},
}};

static_assert(kLatin.size() == 26);

}  // namespace

Word Language::normalize(std::u32string_view word) const {
    Word out;
    out.reserve(word.size());
    for (char32_t cp : composed(word)) {
        char32_t up = hasCase ? upper(cp) : cp;
        // Russian print writes "ё" as "е" in most texts, the frequency list too: one form for every word.
        if (up == U'Ё' && code == "ru") up = U'Е';
        if (!isLetter(up)) return {};
        out.push_back(up);
    }
    return out;
}

const std::array<Language, 17>& languages() {
    return kLanguages;
}

const Language& languageByCode(std::string_view code) {
    for (const auto& l : kLanguages)
        if (l.code == code) return l;
    throw std::invalid_argument("unknown language code " + std::string(code));
}

std::string connectPath(const Language& lang) {
    if (lang.index == 0) return "English/en_levelword";
    return "Level/" + std::string(lang.code) + "_wordlevels";
}
std::string connectBonusPath(const Language&) {
    return "English/en_eword";
}
std::string connectStarPath(const Language&) {
    return "English/en_sword";
}
std::string crossLevelsPath(const Language& lang) {
    return "Cross/" + std::string(lang.code) + "_levels";
}
std::string crossBonusPath(const Language& lang) {
    return "Cross/" + std::string(lang.code) + "_bonus_word";
}
std::string crossStarPath(const Language& lang) {
    return "Cross/" + std::string(lang.code) + "_special_word";
}

PackRange packRange(bool english, int n) {
    if (english) {
        if (n <= 1) return {5 * n, 5};
        if (n == 2) return {10, 10};
        if (n == 3) return {20, 15};
        if (n <= 49) return {20 * n - 45, 20};
        return {40 * n - 1045, 40};
    }
    if (n == 0) return {0, 5};
    if (n <= 16) return {10 * n - 5, 10};
    if (n <= 26) return {20 * n - 175, 20};
    return {30 * n - 445, 30};
}

int packCountFor(bool english, int levels) {
    int packs = 0;
    int end = 0;
    while (end < levels) {
        const PackRange r = packRange(english, packs);
        end = r.first + r.count;
        ++packs;
    }
    return end == levels ? packs : -1;
}

int pageCountFor(int packs) {
    if (packs <= 2) return 1;
    return 1 + (packs - 2 + 3) / 4;
}

}  // namespace wordgen
