#include "engine/render/SpriteRecipes.h"
#include "engine/render/LogFormat.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Utf8.h"

namespace engine {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Context {
    SpriteAtlas& atlas;
    FontLibrary& fonts;
    std::string assetsRoot;
};

Color readColor(const Context& ctx, const json& j, const char* key, Color fallback) {
    if (!j.contains(key) || !j[key].is_string()) return fallback;
    std::string s = j[key].get<std::string>();
    if (!s.empty() && s[0] == '@') return ctx.atlas.color(s.substr(1), colors::magenta);
    return colorFromHex(s);
}

float readFloat(const json& j, const char* key, float fallback) {
    return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

std::pair<int, int> readSize(const json& j, int fallback) {
    if (j.contains("size")) {
        const json& s = j["size"];
        if (s.is_number()) return {s.get<int>(), s.get<int>()};
        if (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number())
            return {s[0].get<int>(), s[1].get<int>()};
    }
    return {fallback, fallback};
}

SpriteBorder readBorder(const json& j) {
    if (!j.contains("border")) return {};
    const json& b = j["border"];
    if (b.is_number()) {
        float v = b.get<float>();
        return {v, v, v, v};
    }
    if (b.is_array() && b.size() == 4)
        return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    return {};
}

RoundRectStyle readShape(const Context& ctx, const json& j) {
    RoundRectStyle s;
    s.radius = readFloat(j, "radius", 0);
    s.fill = readColor(ctx, j, "color", colors::white);
    s.outline = readFloat(j, "outline", 0);
    s.outlineColor = readColor(ctx, j, "outlineColor", colors::black);
    s.shadow = readFloat(j, "shadow", 0);
    s.shadowColor = readColor(ctx, j, "shadowColor", Color{0, 0, 0, 0.35f});
    if (j.contains("shadowOffset") && j["shadowOffset"].is_array() && j["shadowOffset"].size() == 2) {
        s.shadowOffsetX = j["shadowOffset"][0].get<float>();
        s.shadowOffsetY = j["shadowOffset"][1].get<float>();
    }
    return s;
}

PixelImage glyphImage(const Context& ctx, const json& j, const std::string& text) {
    auto [w, h] = readSize(j, 128);
    int fontSize = static_cast<int>(readFloat(j, "fontSize", h * 0.7f));
    bool bold = j.value("bold", true);
    PixelImage img(w, h);
    if (j.contains("background")) {
        RoundRectStyle bg = readShape(ctx, j);
        bg.fill = readColor(ctx, j, "background", colors::white);
        if (j.value("shape", std::string("circle")) == "circle") bg.radius = std::min(w, h) / 2.0f;
        img = paintRoundRect(w, h, bg);
    }
    PixelImage glyph =
        paintGlyph(ctx.fonts, text, w, h, fontSize, bold, readColor(ctx, j, "color", colors::white));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32& p = glyph.at(x, y);
            if (p.a) img.blend(x, y, colorFromBytes(p.r, p.g, p.b), p.a / 255.0f);
        }
    return img;
}

std::string formatName(const std::string& format, const std::string& ch, int index) {
    if (format.empty()) return ch;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out.push_back(format[i]);
            continue;
        }
        // %s, %d and %0Nd only: the name pattern comes from our own recipe files.
        std::size_t j = i + 1;
        int width = 0;
        if (format[j] == '0') {
            ++j;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
                width = width * 10 + (format[j++] - '0');
        }
        if (j < format.size() && format[j] == 's') {
            out += ch;
        } else if (j < format.size() && format[j] == 'd') {
            std::string n = std::to_string(index);
            if (static_cast<int>(n.size()) < width) n.insert(0, width - n.size(), '0');
            out += n;
        } else {
            out.append(format, i, j - i + 1);
        }
        i = j;
    }
    return out;
}

int makeRecipe(const Context& ctx, const json& j) {
    std::string name = j.value("name", std::string());
    std::string kind = j.value("kind", std::string());
    SpriteBorder border = readBorder(j);
    if (kind == "frames") {
        int count = std::clamp(j.value("count", 1), 1, 256);
        std::string field = j.value("field", std::string("scale"));
        float from = readFloat(j, "from", 1), to = readFloat(j, "to", 1);
        if (!j.contains("recipe") || !j["recipe"].is_object())
            throw std::runtime_error("frames without a recipe");
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            json frame = j["recipe"];
            frame["name"] = formatName(name, "", i);
            frame[field] =
                count > 1 ? from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1) : from;
            makeRecipe(ctx, frame);
            names.push_back(frame["name"].get<std::string>());
        }
        if (j.contains("set") && j["set"].is_string()) ctx.atlas.setSet(j["set"].get<std::string>(), names);
        return count;
    }
    if (kind == "glyphs") {
        std::u32string chars = io::utf8ToUtf32(j.value("chars", std::string()));
        std::string format = j.value("nameFormat", std::string());
        int made = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            std::string ch = io::utf32ToUtf8(std::u32string_view(&chars[i], 1));
            ctx.atlas.add(formatName(format, ch, static_cast<int>(i)), glyphImage(ctx, j, ch), border);
            ++made;
        }
        return made;
    }
    if (name.empty()) throw std::runtime_error("recipe without a name");
    auto [w, h] = readSize(j, 64);
    PixelImage img;
    if (kind == "roundrect") {
        img = paintRoundRect(w, h, readShape(ctx, j));
    } else if (kind == "halo") {
        img = paintHalo(w, h, readFloat(j, "radius", 0), readFloat(j, "spread", 16),
                        readColor(ctx, j, "color", colors::white));
    } else if (kind == "circle") {
        RoundRectStyle s = readShape(ctx, j);
        s.radius = std::max(w, h);
        img = paintRoundRect(w, h, s);
    } else if (kind == "ring") {
        img = paintRing(w, readFloat(j, "thickness", w / 8.0f), readColor(ctx, j, "color", colors::white),
                        readFloat(j, "arc", 1));
    } else if (kind == "gradient") {
        img = paintGradient(w, h, readColor(ctx, j, "from", colors::black),
                            readColor(ctx, j, "to", colors::white),
                            j.value("direction", std::string("vertical")), readFloat(j, "radius", 0));
    } else if (kind == "star") {
        img = paintStar(w, j.value("points", 5), readFloat(j, "inner", 0.5f),
                        readColor(ctx, j, "color", colors::white), readFloat(j, "outline", 0),
                        readColor(ctx, j, "outlineColor", colors::black));
    } else if (kind == "glyph") {
        img = glyphImage(ctx, j, j.value("text", name));
    } else if (kind == "emoji") {
        std::u32string text = io::utf8ToUtf32(j.value("text", std::string()));
        if (text.empty()) throw std::runtime_error("emoji recipe without text");
        // Symbols such as U+2764 also exist as plain text glyphs: ask the colour face directly.
        FontRun run{ctx.fonts.colorFace(), io::utf32ToUtf8(text)};
        if (run.face < 0) run = ctx.fonts.splitRuns(text).front();
        FontLibrary::Raster r = ctx.fonts.render(run, h, false);
        if (r.image.empty()) throw std::runtime_error("emoji could not be drawn");
        img = r.image.scaled(w, h);
    } else if (kind == "png") {
        std::string file = (fs::path(ctx.assetsRoot) / j.value("file", std::string())).string();
        img = PixelImage::loadPng(file);
        if (img.empty()) throw std::runtime_error("cannot read " + file);
        if (j.contains("size")) img = img.scaled(w, h);
    } else {
        throw std::runtime_error("unknown kind \"" + kind + "\"");
    }
    float squash = readFloat(j, "squash", 1), scale = readFloat(j, "scale", 1),
          alpha = readFloat(j, "alpha", 1);
    if (squash != 1 || scale != 1 || alpha != 1) img = transformed(img, squash * scale, scale, alpha);
    ctx.atlas.add(name, std::move(img), border);
    return 1;
}

void applyPalette(const json& doc, SpriteAtlas& atlas) {
    if (doc.contains("palette") && doc["palette"].is_object())
        for (auto& [key, value] : doc["palette"].items())
            if (value.is_string()) atlas.setColor(key, colorFromHex(value.get<std::string>()));
}

}  // namespace

int SpriteRecipes::loadDocument(const std::string& text, const std::string& assetsRoot, SpriteAtlas& atlas,
                                FontLibrary& fonts, const std::string& origin) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logWarningf("sprites: %s is not a recipe document; skipped", origin.c_str());
        return 0;
    }
    Context ctx{atlas, fonts, assetsRoot};
    applyPalette(doc, atlas);
    int made = 0;
    if (doc.contains("sets") && doc["sets"].is_object())
        for (auto& [key, value] : doc["sets"].items()) {
            std::vector<std::string> names;
            if (value.is_array())
                for (const json& n : value)
                    if (n.is_string()) names.push_back(n.get<std::string>());
            atlas.setSet(key, std::move(names));
        }
    if (doc.contains("sprites") && doc["sprites"].is_array()) {
        for (const json& r : doc["sprites"]) {
            try {
                if (!r.is_object()) throw std::runtime_error("not an object");
                made += makeRecipe(ctx, r);
            } catch (const std::exception& e) {
                logWarningf("sprites: %s: recipe %s skipped: %s", origin.c_str(),
                            r.is_object() ? r.value("name", std::string("?")).c_str() : "?", e.what());
            }
        }
    }
    return made;
}

int SpriteRecipes::loadFolder(const std::string& spritesDir, const std::string& assetsRoot,
                              SpriteAtlas& atlas, FontLibrary& fonts) {
    std::error_code ec;
    if (!fs::is_directory(spritesDir, ec)) {
        logWarningf("sprites: no folder %s", spritesDir.c_str());
        return 0;
    }
    std::vector<fs::path> recipes, pngs;
    for (auto it = fs::recursive_directory_iterator(spritesDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        auto ext = it->path().extension().string();
        if (ext == ".json") recipes.push_back(it->path());
        if (ext == ".png") pngs.push_back(it->path());
    }
    std::sort(recipes.begin(), recipes.end());
    std::sort(pngs.begin(), pngs.end());
    int made = 0;
    // PNG files first, so that a recipe naming the same sprite (with a border) wins.
    for (const fs::path& p : pngs) {
        PixelImage img = PixelImage::loadPng(p.string());
        if (img.empty()) {
            logWarningf("sprites: cannot read %s; skipped", p.string().c_str());
            continue;
        }
        std::string name = fs::relative(p, spritesDir, ec).replace_extension().generic_string();
        atlas.add(name, std::move(img));
        ++made;
    }
    std::vector<std::string> texts;
    for (const fs::path& p : recipes) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        texts.push_back(ss.str());
    }
    // Every palette first: a recipe may use the colours of any file.
    for (const std::string& text : texts) {
        json doc = json::parse(text, nullptr, false);
        if (!doc.is_discarded() && doc.is_object()) applyPalette(doc, atlas);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        made += loadDocument(texts[i], assetsRoot, atlas, fonts, recipes[i].filename().string());
    return made;
}

}  // namespace engine
