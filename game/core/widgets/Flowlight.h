#pragma once
// A band of light that flows across an image. The image gets a material of the flowing-light shader
// whose properties are refreshed every frame; the shader itself (drawBand) lays the band over the
// image's rectangle as extra triangles textured with `flowTex`.
//
// Shader properties: "_FlowTex" the band's picture (a sprite whose u runs across the band),
// "_FlowlightColor" its tint, "_MoveSpeed" sweeps per second, "_Tiling" (x: bands across the image,
// y: slant, band widths per image height), "_AmScale" brightness, "_Width" band width as a share of
// the image, "_WidthRate"/"_HeightRate"/"_XOffset"/"_YOffset" where the sprite sits in its texture,
// "_ClipSoftX"/"_ClipSoftY" the margin (units) kept free along the image's edges.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

class FlowlightMaterial {
  public:
    explicit FlowlightMaterial(std::string shaderName) : shader(std::move(shaderName)) {}

    void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    void SetVector(std::string_view name, engine::Vec2 v) { vectors_[std::string(name)] = v; }
    void SetColor(std::string_view name, engine::Color c) { colors_[std::string(name)] = c; }
    void SetTexture(std::string_view name, std::string sprite) {
        textures_[std::string(name)] = std::move(sprite);
    }
    float GetFloat(std::string_view name, float fallback = 0) const;
    engine::Vec2 GetVector(std::string_view name, engine::Vec2 fallback = {}) const;
    engine::Color GetColor(std::string_view name, engine::Color fallback = {1, 1, 1, 1}) const;
    std::string GetTexture(std::string_view name) const;

    const std::string shader;

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, engine::Vec2, std::less<>> vectors_;
    std::map<std::string, engine::Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
};

class Flowlight final : public engine::MeshEffect {
  public:
    static constexpr std::string_view kShader = "UI/Flowlight";

    std::string shader{kShader};
    std::string flowTex = "fx/flowlight";
    engine::Color tintCol{1, 1, 1, 0.8f};
    float speed = 0.5f;
    engine::Vec2 tiling{1, 0.3f};
    float amScale = 1;
    float width = 0.25f;
    float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
    engine::Ref<engine::Graphic> maskableGraphic;
    // Made only for an image.
    std::optional<FlowlightMaterial> material;

    void modifyMesh(engine::UIMesh& mesh) override;

    // The shader: appends the band for `material` at time `seconds` over `area` (local units).
    static void drawBand(engine::UIMesh& mesh, const FlowlightMaterial& material, engine::Rect area,
                         double seconds, const engine::SpriteAtlas* atlas);

  protected:
    void awake() override;
    void start() override { applyProperties(); }
    void update() override { applyProperties(); }

  private:
    void applyProperties();
};

}  // namespace game
