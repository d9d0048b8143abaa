#pragma once
// Builds the sprite atlas from the files in assets/Sprites:
//   *.json  {"palette": {"name": "#rrggbb[aa]", ...}, "sprites": [recipe, ...]}
//   *.png   one sprite each, named by its path below assets/Sprites without the extension
//           (a recipe of kind "png" may give the same file a border or a size instead).
// A folder's palettes are read before its recipes and land in the atlas: they are the look's one
// list of named colours, which screens read through engine::paletteColor.
// A recipe is an object with "name", "kind" and the fields of its kind; colours are "#rrggbb[aa]"
// or "@name" of a palette entry; "size" is [w, h] or one number; "border" (nine-slice, pixels)
// is one number or [left, bottom, right, top]:
//   roundrect  radius, color, outline, outlineColor, shadow (blur px), shadowColor, shadowOffset [x, y]
//   halo       radius, spread (px), color: a soft glow along the edge of a rounded rectangle inset by
//              `spread`, fading out over `spread` outside and sooner inside, hollow in the middle
//   circle     color, outline, outlineColor, shadow, shadowColor, shadowOffset
//   ring       color, thickness
//   gradient   from, to, direction ("vertical" bottom to top, "horizontal", "radial"), radius
//   star       color, points, inner (inner radius share), outline, outlineColor
//   glyph      text, fontSize, bold, color, background (a colour; with shape "circle" or "roundrect", radius)
//   glyphs     chars, nameFormat ("%s" the character, "%d"/"%02d" its index) and the glyph fields
//   emoji      text (one emoji), the sprite is scaled to "size"
//   png        file (below assets), optional size
//   frames     count, set (a set name), recipe (any recipe above, without a name), field, from, to:
//              `count` sprites named by "name" with "%d"/"%02d" for the frame, the field running from
//              `from` to `to`; fields: "squash" (horizontal scale), "scale", "alpha", "arc" (share of a
//              ring drawn, clockwise from the top)
// Every recipe may also give "squash", "scale" and "alpha". A document may list
// "sets": {"name": ["sprite", ...]} besides the sets that frame recipes make.
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

struct RoundRectStyle {
    float radius = 0;
    Color fill = colors::white;
    float outline = 0;
    Color outlineColor = colors::black;
    float shadow = 0;  // blur distance; the shape is inset by it to leave room
    Color shadowColor{0, 0, 0, 0.35f};
    float shadowOffsetX = 0, shadowOffsetY = 0;  // pixels, y up
};

// Painters used by the recipes, public for tests and for code that makes sprites at run time.
PixelImage paintRoundRect(int width, int height, const RoundRectStyle& style);
PixelImage paintRing(int diameter, float thickness, Color color, float arc = 1);
PixelImage paintHalo(int width, int height, float radius, float spread, Color color);
// The picture shrunk about its centre (negative factors count as positive), on the same canvas.
PixelImage transformed(const PixelImage& image, float scaleX, float scaleY, float alpha);
PixelImage paintGradient(int width, int height, Color from, Color to, const std::string& direction,
                         float radius);
PixelImage paintStar(int size, int points, float inner, Color fill, float outline, Color outlineColor);
PixelImage paintGlyph(FontLibrary& fonts, const std::string& text, int width, int height, int fontSize,
                      bool bold, Color color);

class SpriteRecipes {
  public:
    // Reads every recipe file and PNG below `spritesDir` into `atlas`; returns the count of sprites
    // made. Broken files and recipes are logged and skipped.
    static int loadFolder(const std::string& spritesDir, const std::string& assetsRoot, SpriteAtlas& atlas,
                          FontLibrary& fonts);
    // One recipe document (the JSON text of a recipe file).
    static int loadDocument(const std::string& json, const std::string& assetsRoot, SpriteAtlas& atlas,
                            FontLibrary& fonts, const std::string& origin = "recipes");
};

}  // namespace engine
