#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ui/Color.h"
#include "platform/window/UiLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace engine {
class GameObject;
class Image;
class Selectable;
class Text;
class Toggle;
}  // namespace engine

namespace fightengine {
class TouchButton;
class TouchStick;
}  // namespace fightengine

namespace window {

// Draws a laid-out user interface with an SDL renderer: images by their sprite (a PNG shipped
// under the resources folder by the sprite's name, else a panel of our own in a colour of the
// name with its initials), tinted by their colour and their canvas groups' alpha; labels in
// DejaVu Sans with their size, alignment, colour and size/colour/bold markup; toggles' state and
// the dimming of buttons that take no input; the fight's touch buttons as round pads with their
// keys, brighter while held, and its stick as a ring with a knob that leans with it. Pictures and words are
// made once and kept while they are drawn, so a steady screen costs no rendering of text or pictures.
class UiRenderer {
public:
    // The renderer is observed; it must outlive this object.
    explicit UiRenderer(SDL_Renderer* target);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // False when no font could be opened: labels are then not drawn (the log says why once).
    bool HasFont() const { return regularFontFile.empty() == false; }

    void Draw(const UiLayout& layout);

    // The picture a sprite name shows when the content ships none: a panel in a colour of the name
    // with the initials of its last part ("UI/ButtonFrame" gives "BF"), left out under a label.
    static engine::Color PanelColorOf(const std::string& spriteName);
    static std::string InitialsOf(const std::string& spriteName);

    // The fill colour of a solid rectangle, with alpha blending.
    void FillRect(const ScreenBox& box, engine::Color color);
    // A label's text laid out in a box, as a label is drawn; on a turned element's rectangle
    // instead when one is given.
    void DrawLabel(const std::string& text, const ScreenBox& box, float pixelsPerUnit, float fontSize,
                   int alignment, engine::Color color, bool richText, const UiElement* turned = nullptr);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;  // a sprite's picture, kept to make its scaled copies
        int width = 0;
        int height = 0;
        bool opaque = false;
        bool generated = false;  // our own panel, not a shipped picture
        std::uint64_t lastUsed = 0;
    };

    void DrawImage(const engine::Image& image, const UiElement& element,
                   const engine::Selectable* selectable);
    void DrawToggle(const engine::Toggle& toggle, const UiElement& element);
    void DrawTouchButton(const fightengine::TouchButton& button, const UiElement& element);
    void DrawTouchStick(const fightengine::TouchStick& stick, const UiElement& element);
    void Disc(float x, float y, float radius, engine::Color color);
    // The part of an element's rectangle between two shares of it, tinted, with a texture or
    // plain, drawn as the element lies on screen (turned or not).
    void Quad(const UiElement& element, float u0, float v0, float u1, float v1, SDL_Color tint,
              SDL_Texture* texture);
    // A solid part of an element, in the element's own pixels from its upper-left corner.
    void FillPart(const UiElement& element, const ScreenBox& part, engine::Color color);
    const CachedTexture* Sprite(const std::string& name);
    SDL_Surface* MakePanel(const std::string& name, int widthPixels, int heightPixels, bool initials = true);
    // Whether a child of the object shows a label across its middle; `size` is the object's, in
    // reference units.
    static bool HasLabelOver(const engine::GameObject& object, engine::Vector2 size);
    // The sprite's picture scaled once to a size: a software renderer copies it unscaled (and, when
    // it is opaque and untinted, without blending), far faster than stretching it every frame.
    const CachedTexture* ScaledSprite(const std::string& name, int widthPixels, int heightPixels,
                                      bool initials);
    const CachedTexture* Word(const std::string& word, int pixels, bool bold);
    TTF_Font* Font(int pixels, bool bold);
    SDL_Texture* TextureOf(SDL_Surface* surface);
    void Evict();

    // A label's laid-out words and lines, kept between labels so that drawing allocates little.
    struct Piece {
        const CachedTexture* texture;
        engine::Color color;
        float width;
        int ascent;
        bool space;
    };
    struct Line {
        size_t first = 0, count = 0;
        float width = 0;
        int ascent = 0, height = 0;
    };
    void TurnedWord(const UiElement& element, const ScreenBox& box, const SDL_FRect& target,
                    const Piece& piece);
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    std::string token;

    SDL_Renderer* renderer;
    std::string regularFontFile;
    std::string boldFontFile;
    std::unordered_map<int, TTF_Font*> fonts;  // by pixel size, bold ones negative
    std::unordered_map<std::string, CachedTexture> sprites;
    std::unordered_map<std::string, CachedTexture> words;
    std::unordered_map<std::string, CachedTexture> scaledSprites;
    std::string scaledKey;  // reused
    std::string wordKey;    // reused
    std::uint64_t frame = 0;
};

}  // namespace window
