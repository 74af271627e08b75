/*
 * Draws the elements of a UiLayout with an SDL renderer, in list order, so that later ones cover
 * earlier ones. Draw sends each enabled component to the routine for its kind: pictures, labels,
 * check boxes and the touch controls. These take their textures from caches that outlive the
 * frame: pictures and discs by key, pictures brought to their screen size, and rendered words.
 * Every use stamps the entry with the frame number, and Evict, run after the drawing, releases
 * those left unused for long. A picture without a usable file is replaced by a coloured panel made
 * from its name. Turned elements take a separate path through textured triangles.
 */
#include "platform/window/UiRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "platform/window/Picture.h"
#include "platform/window/RichText.h"

namespace window {

namespace {

// Side of the panel Sprite makes for a name without a picture; ScaledSprite draws it again at the
// size really shown.
constexpr int PanelSize = 128;
// Pictures and words not drawn for this many frames are let go.
constexpr std::uint64_t KeepFrames = 300;
// What a button or toggle that takes no input is tinted with.
constexpr engine::Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// Clamped before the conversion, as a value outside 0 to 255 would not survive the cast to a byte.
// 0.5 gives 127.5, rounded to 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

engine::Color Multiply(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Takes the first candidate that is a regular file. The error code form is used so that a path
// which cannot be examined counts as absent and does not throw.
std::string FindFont(std::initializer_list<const char*> candidates) {
    std::error_code code;
    for (const char* candidate : candidates)
        if (std::filesystem::is_regular_file(candidate, code)) return candidate;
    return {};
}

// SDL_ttf is opened once for every renderer of the process.
int ttfUsers = 0;

// Depends on nothing but the bytes, so a name keeps its panel colour from run to run, which
// std::hash does not promise. The bytes are read as unsigned so that the signedness of char makes
// no difference.
std::uint32_t NameHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

// The SDL renderer is borrowed: it is not destroyed here, and it has to outlive this object,
// because the cached textures belong to it.
UiRenderer::UiRenderer(SDL_Renderer* target) : renderer(target) {
    // The count goes up for each renderer, but only the first one opens the library.
    if (ttfUsers++ == 0 && TTF_Init() != 0)
        engine::Log::Error(std::string("[Window] No text: ") + TTF_GetError());
    regularFontFile =
        FindFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                  "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
    boldFontFile =
        FindFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                  "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"});
    // Without a bold face, bold text is drawn with the regular one and does not vanish.
    if (boldFontFile.empty()) boldFontFile = regularFontFile;
    if (regularFontFile.empty())
        engine::Log::Error("[Window] DejaVu Sans is not installed (fonts-dejavu-core): labels are not drawn");
}

// Frees the textures, then the fonts, then the library: a font must be closed before TTF_Quit. The
// scaled pictures and words keep no surface, so just their textures are destroyed.
UiRenderer::~UiRenderer() {
    for (auto& [key, cached] : sprites) {
        SDL_DestroyTexture(cached.texture);
        SDL_FreeSurface(cached.surface);
    }
    for (auto& [key, cached] : scaledSprites) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : words) SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (--ttfUsers == 0) TTF_Quit();
}

// Converts hue, saturation and value to red, green and blue. The same name gives the same colour.
engine::Color UiRenderer::PanelColorOf(const std::string& spriteName) {
    // A hue from the name, kept bright enough to read the initials on.
    const std::uint32_t hash = NameHash(spriteName);
    const float hue = static_cast<float>(hash % 360u);
    // Other bits of the hash than the lowest ones choose saturation (0.45 to 0.74) and value (0.55
    // to 0.84), so names of like hue can still differ.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    const float value = 0.55f + static_cast<float>((hash >> 17) % 30u) / 100.0f;
    const float chroma = value * saturation;
    // The channel that rises or falls within a sixth of the colour circle. Hue 90 with value 0.8
    // and saturation 0.5: chroma 0.4, part 0.2 and base 0.4, which in case 1 gives (0.6, 0.8,
    // 0.4).
    const float part = chroma * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float base = value - chroma;
    std::array<float, 3> rgb{};
    // The hue is below 360, so the sector runs from 0 to 5 and the default stands for 5.
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            rgb = {chroma, part, 0};
            break;
        case 1:
            rgb = {part, chroma, 0};
            break;
        case 2:
            rgb = {0, chroma, part};
            break;
        case 3:
            rgb = {0, part, chroma};
            break;
        case 4:
            rgb = {part, 0, chroma};
            break;
        default:
            rgb = {chroma, 0, part};
            break;
    }
    return {rgb[0] + base, rgb[1] + base, rgb[2] + base, 1};
}

// Takes up to three characters from the part after the last slash: those that begin a word and
// capitals that follow a small letter. "ui/fightButton_big" gives "FBB". Digits count as letters,
// so "hero_2" gives "H2" but "hero2" gives "H".
std::string UiRenderer::InitialsOf(const std::string& spriteName) {
    const size_t slash = spriteName.find_last_of('/');
    const std::string last = slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
    std::string initials;
    bool wordStart = true;
    char previous = 0;
    for (const char c : last) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        const bool upperAfterLower =
            std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous));
        if (letter && (wordStart || upperAfterLower) && initials.size() < 3)
            initials += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = !letter;
        previous = c;
    }
    // Not empty in any case, which MakePanel needs when it divides by the number of letters.
    return initials.empty() ? "?" : initials;
}

// Takes over the surface and frees it whether or not the texture could be made. A null surface
// passes through as null, so callers may hand over the result of a failed creation directly.
SDL_Texture* UiRenderer::TextureOf(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

TTF_Font* UiRenderer::Font(int pixels, bool bold) {
    if (regularFontFile.empty()) return nullptr;
    pixels = std::clamp(pixels, 1, 512);
    // Bold sizes are stored under negative keys. The clamp keeps the size at 1 or more, so the two
    // faces cannot meet at 0.
    const int key = bold ? -pixels : pixels;
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldFontFile : regularFontFile).c_str(), pixels);
    if (!font) engine::Log::Error(std::string("[Window] Cannot open the font: ") + TTF_GetError());
    // A font that failed to open is stored as null as well, so the error is logged once per size
    // and face and the file is not tried again.
    fonts.emplace(key, font);
    return font;
}

// The caller owns the surface returned, or gets nullptr if none could be made. When the initials
// cannot be rendered, the panel comes back without them.
SDL_Surface* UiRenderer::MakePanel(const std::string& name, int widthPixels, int heightPixels,
                                   bool initials) {
    // The name's colour, a darker frame and the initials in a tone of the panel, quiet enough for
    // a label drawn over it to read.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const engine::Color color = PanelColorOf(name);
    const SDL_Rect all{0, 0, widthPixels, heightPixels};
    // The darker colour covers everything first; the inner fill then leaves just the frame
    // showing.
    SDL_FillRect(surface, &all,
                 SDL_MapRGBA(surface->format, Channel(color.r * 0.6f), Channel(color.g * 0.6f),
                             Channel(color.b * 0.6f), 255));
    // A twentieth of the shorter side, kept between 1 and 8 pixels: 128 gives 6, 200 gives 8.
    const int frameWidth = std::clamp(std::min(widthPixels, heightPixels) / 20, 1, 8);
    const SDL_Rect inner{frameWidth, frameWidth, widthPixels - 2 * frameWidth, heightPixels - 2 * frameWidth};
    SDL_FillRect(surface, &inner,
                 SDL_MapRGBA(surface->format, Channel(color.r), Channel(color.g), Channel(color.b), 255));
    if (!initials) return surface;
    const std::string letters = InitialsOf(name);
    // The letters share six tenths of the width. On a panel of 128 with two letters this is 768 /
    // 20 = 38, less than the 51 the height would allow, so 38 is used.
    const int byWidth = widthPixels * 6 / (10 * static_cast<int>(letters.size()));
    const int pixels = std::clamp(std::min(heightPixels * 2 / 5, byWidth), 6, 160);
    if (TTF_Font* font = Font(pixels, true)) {
        // The perceived brightness decides between dark and white ink, which is then mixed just
        // over half way from the panel's colour, so the initials stay muted.
        const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        const engine::Color ink = engine::Color::Lerp(
            color, luminance > 0.6f ? engine::Color{0.08f, 0.08f, 0.08f, 1} : engine::Color::white(), 0.55f);
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(
                font, letters.c_str(), SDL_Color{Channel(ink.r), Channel(ink.g), Channel(ink.b), 255})) {
            SDL_Rect at{(widthPixels - text->w) / 2, (heightPixels - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
        }
    }
    return surface;
}

// Finds or makes the texture for a sprite name. The cache keeps ownership. A name whose texture
// could not be made is remembered too and yields nullptr without another attempt until its entry
// is evicted.
const UiRenderer::CachedTexture* UiRenderer::Sprite(const std::string& name) {
    if (auto found = sprites.find(name); found != sprites.end()) {
        found->second.lastUsed = frame;
        return found->second.texture ? &found->second : nullptr;
    }
    CachedTexture cached;
    cached.lastUsed = frame;
    // A shipped picture: the resources folder, by the sprite's name.
    const std::filesystem::path relative(name + ".png");
    // An absolute name would replace the resources root when the two are joined, and a ".." part
    // would climb out of it. Such names get a panel instead.
    const bool safe = !relative.is_absolute() && std::none_of(relative.begin(), relative.end(),
                                                              [](const auto& part) { return part == ".."; });
    std::error_code code;
    const std::filesystem::path shipped = engine::Resources::Root() / relative;
    if (safe && std::filesystem::is_regular_file(shipped, code)) {
        if (utility::Result<Picture> picture = LoadPng(shipped)) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32,
                                                                  SDL_PIXELFORMAT_RGBA32);
            if (surface) {
                // Copied row by row because a surface's pitch may be larger than four bytes per
                // pixel times the width.
                for (int row = 0; row < picture->height; ++row)
                    std::copy_n(picture->pixels.data() + static_cast<size_t>(row) * picture->width * 4,
                                static_cast<size_t>(picture->width) * 4,
                                static_cast<std::uint8_t*>(surface->pixels) +
                                    static_cast<size_t>(row) * surface->pitch);
                cached.width = picture->width;
                cached.height = picture->height;
                cached.opaque = true;
                // Looks at the alpha bytes, every fourth from index 3, and stops at the first that
                // is not 255. An opaque picture can later be copied without blending.
                for (size_t at = 3; at < picture->pixels.size() && cached.opaque; at += 4)
                    cached.opaque = picture->pixels[at] == 255;
                // The pixels are kept next to the texture, since ScaledSprite scales from them.
                cached.surface = surface;
            }
        } else {
            engine::Log::Error("[Window] " + picture.Error());
        }
    }
    // Reached when there is no file, when it cannot be read and when no surface could be made for
    // it.
    if (!cached.surface) {
        // Our own panel (see MakePanel).
        cached.surface = MakePanel(name, PanelSize, PanelSize);
        cached.width = cached.height = PanelSize;
        cached.opaque = true;
        cached.generated = true;
    }
    if (cached.surface) {
        cached.texture = SDL_CreateTextureFromSurface(renderer, cached.surface);
        if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    auto [placed, inserted] = sprites.emplace(name, cached);
    return placed->second.texture ? &placed->second : nullptr;
}

// A copy of the picture at exactly the size on screen, so that drawing it needs no scaling. An
// animated size makes a new entry for each whole-pixel size it passes through; Evict clears them
// later.
const UiRenderer::CachedTexture* UiRenderer::ScaledSprite(const std::string& name, int widthPixels,
                                                          int heightPixels, bool initials) {
    scaledKey = name;
    // The sign keeps a panel with initials apart from one without at the same size: "hero@64x32"
    // and "hero#64x32". The key is a member so that a lookup can reuse its storage.
    scaledKey += initials ? '@' : '#';
    scaledKey += std::to_string(widthPixels);
    scaledKey += 'x';
    scaledKey += std::to_string(heightPixels);
    if (auto found = scaledSprites.find(scaledKey); found != scaledSprites.end()) {
        found->second.lastUsed = frame;
        // The base is stamped along with the copy, so it is still at hand when the picture is
        // needed at another size.
        if (auto base = sprites.find(name); base != sprites.end()) base->second.lastUsed = frame;
        return found->second.texture ? &found->second : nullptr;
    }
    const CachedTexture* base = Sprite(name);
    if (!base || !base->surface) return nullptr;
    CachedTexture cached;
    cached.lastUsed = frame;
    cached.width = widthPixels;
    cached.height = heightPixels;
    cached.opaque = base->opaque;
    if (base->generated) {
        // Drawn afresh at the size, so its frame and initials keep their proportions.
        cached.texture = TextureOf(MakePanel(name, widthPixels, heightPixels, initials));
    } else if (SDL_Surface* surface =
                   SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32)) {
        // Without blending the scaled pixels are stored with their own alpha. Blending would mix
        // them with the empty surface first.
        SDL_SetSurfaceBlendMode(base->surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(base->surface, nullptr, surface, nullptr);
        cached.texture = TextureOf(surface);
    }
    auto [placed, inserted] = scaledSprites.emplace(scaledKey, cached);
    return placed->second.texture ? &placed->second : nullptr;
}

// One texture per word, size and face, keyed like "b24:Play". The colour is not part of the key,
// so labels of different colours share it and each has to set its tint before copying.
const UiRenderer::CachedTexture* UiRenderer::Word(const std::string& word, int pixels, bool bold) {
    wordKey.assign(bold ? "b" : "r");
    wordKey += std::to_string(pixels);
    wordKey += ':';
    wordKey += word;
    if (auto found = words.find(wordKey); found != words.end()) {
        found->second.lastUsed = frame;
        return found->second.texture ? &found->second : nullptr;
    }
    CachedTexture cached;
    cached.lastUsed = frame;
    // Without a font, or if rendering fails, the entry stays without a texture and the caller gets
    // nullptr.
    if (TTF_Font* font = Font(pixels, bold)) {
        // Drawn white; the label's colour is applied when it is copied.
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, word.c_str(), SDL_Color{255, 255, 255, 255})) {
            cached.width = surface->w;
            cached.height = surface->h;
            cached.texture = TextureOf(surface);
        }
    }
    auto [placed, inserted] = words.emplace(wordKey, cached);
    return placed->second.texture ? &placed->second : nullptr;
}

// Looks through the caches on every 60th frame, so an entry goes between 301 and 360 frames after
// its last use. Draw calls it last, when no routine still holds a pointer to an entry.
void UiRenderer::Evict() {
    if (frame % 60 != 0) return;
    for (auto* cache : {&sprites, &words, &scaledSprites})
        std::erase_if(*cache, [this](auto& entry) {
            if (frame - entry.second.lastUsed <= KeepFrames) return false;
            SDL_DestroyTexture(entry.second.texture);
            SDL_FreeSurface(entry.second.surface);
            return true;
        });
}

void UiRenderer::FillRect(const ScreenBox& box, engine::Color color) {
    if (color.a <= 0 || box.width <= 0 || box.height <= 0) return;
    // An opaque fill needs no blending, and a software renderer fills far faster without it.
    SDL_SetRenderDrawBlendMode(renderer, Channel(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    const SDL_FRect rect{box.x, box.y, box.width, box.height};
    SDL_RenderFillRectF(renderer, &rect);
}

// Expects a layout already built for this frame, with its objects alive. The frame number goes up
// first, as the cache stamps made below refer to it.
void UiRenderer::Draw(const UiLayout& layout) {
    ++frame;
    for (const UiElement& element : layout.Elements()) {
        // Found in a pass of its own, because the image may stand before the button or toggle that
        // dims it in the component list.
        const engine::Selectable* selectable = nullptr;
        for (const auto& component : element.object->Components()) {
            if (!component->IsAlive() || !component->enabled()) continue;
            if (auto* found = dynamic_cast<const engine::Selectable*>(component.get())) selectable = found;
        }
        // An object's components are drawn in their own order, all into the same element.
        for (const auto& component : element.object->Components()) {
            if (!component->IsAlive() || !component->enabled()) continue;
            if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
                DrawImage(*image, element, selectable);
            } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
                engine::Color color = text->color();
                color.a *= element.alpha;
                DrawLabel(text->text(), element.box, element.pixelsPerUnit,
                          static_cast<float>(text->fontSize()), static_cast<int>(text->alignment()), color,
                          text->supportRichText(), element.turned ? &element : nullptr);
            } else if (const auto* toggle = dynamic_cast<const engine::Toggle*>(component.get())) {
                DrawToggle(*toggle, element);
            } else if (const auto* button = dynamic_cast<const fightengine::TouchButton*>(component.get())) {
                DrawTouchButton(*button, element);
            } else if (const auto* stick = dynamic_cast<const fightengine::TouchStick*>(component.get())) {
                DrawTouchStick(*stick, element);
            }
        }
    }
    Evict();
}

// Settles the colour and the share shown, then takes the first way that applies: a pie, a turned
// quad, a flat fill, a copy at the exact size, or a stretched copy of the base picture.
void UiRenderer::DrawImage(const engine::Image& image, const UiElement& element,
                           const engine::Selectable* selectable) {
    engine::Color color = image.color();
    // The tint multiplies, so a white image becomes 0.78 grey at half its opacity.
    if (selectable && !selectable->IsInteractable()) color = Multiply(color, DisabledTint);
    color.a *= element.alpha;
    if (color.a <= 0) return;
    ScreenBox box = element.box;
    float shownX = 1, shownY = 1;
    if (image.type() == engine::Image::Type::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0) return;
        // A horizontal fill keeps the left part. A vertical one keeps the lower part, so the top
        // edge moves down: at fill 0.25 a box 100 high starts 75 lower and is 25 high.
        if (image.fillMethod() == engine::Image::FillMethod::Horizontal) {
            shownX = fill;
            box.width *= fill;
        } else if (image.fillMethod() == engine::Image::FillMethod::Vertical) {
            shownY = fill;
            box.y += box.height * (1 - fill);
            box.height *= fill;
        }
    }
    const CachedTexture* picture = image.sprite() ? Sprite(image.sprite()->name) : nullptr;
    // Any other fill method is drawn as a pie. At a full fill there is nothing to cut away, and
    // the image goes the ordinary way.
    const bool radial = image.type() == engine::Image::Type::Filled &&
                        image.fillMethod() != engine::Image::FillMethod::Horizontal &&
                        image.fillMethod() != engine::Image::FillMethod::Vertical && image.fillAmount() < 1;
    if (radial) {
        // A pie from the bottom, clockwise, over the share shown.
        constexpr int Segments = 48;
        // The number of slices follows the share, so the rim stays about equally smooth: 0.25
        // takes 12 slices, 0.3 takes 15. A tiny fill still gets one.
        const int shown = std::max(1, static_cast<int>(std::ceil(Segments * image.fillAmount())));
        // Room for the centre and one more rim point than there are slices.
        std::array<SDL_Vertex, Segments + 2> fan{};
        const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        // The same share serves as position and texture coordinate, so the picture stays in place
        // and is merely cut, turned or not.
        auto vertex = [&](float u, float v) {
            const engine::Vector2 at = element.At(u, v);
            return SDL_Vertex{{at.x, at.y}, tint, {u, v}};
        };
        fan[0] = vertex(0.5f, 0.5f);
        std::array<int, Segments * 3> indices{};
        for (int i = 0; i <= shown; ++i) {
            // Angle 0 is the middle of the lower edge; a quarter turn reaches (0, 0.5), the middle
            // of the left edge, which makes the sweep clockwise on screen.
            const float angle = 2.0f * static_cast<float>(M_PI) * image.fillAmount() * static_cast<float>(i) /
                                static_cast<float>(shown);
            fan[static_cast<size_t>(i) + 1] =
                vertex(0.5f - 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle));
        }
        // Slice i joins the centre with rim points i + 1 and i + 2, so the last slice uses the
        // last point filled above.
        for (int i = 0; i < shown; ++i) {
            indices[static_cast<size_t>(i) * 3] = 0;
            indices[static_cast<size_t>(i) * 3 + 1] = i + 1;
            indices[static_cast<size_t>(i) * 3 + 2] = i + 2;
        }
        SDL_RenderGeometry(renderer, picture ? picture->texture : nullptr, fan.data(), shown + 2,
                           indices.data(), shown * 3);
        return;
    }
    if (element.turned) {
        // The shown share of the picture as a turned quad.
        const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        // The lower edge is v = 1, so a vertical fill runs from 1 - shownY down to it. Unfilled
        // images have both shares at 1 and show the whole picture.
        Quad(element, 0, 1 - shownY, shownX, 1, tint, picture ? picture->texture : nullptr);
        return;
    }
    if (!picture) {
        FillRect(box, color);
        return;
    }
    // The full size, not the filled part's: a bar that fills up then uses one cached copy and
    // shows more of it, and does not make a copy for each width.
    const int fullWidth = static_cast<int>(std::lround(element.box.width));
    const int fullHeight = static_cast<int>(std::lround(element.box.height));
    // A tint of full white changes nothing. Together with an opaque picture it allows a copy
    // without blending.
    const bool plain = Channel(color.r) == 255 && Channel(color.g) == 255 && Channel(color.b) == 255 &&
                       Channel(color.a) == 255;
    // Larger or empty sizes get no copy of their own and fall through to the stretched base. For
    // the label test the box is turned back into reference units, since the children's sizes are
    // given in them.
    if (fullWidth > 0 && fullHeight > 0 && fullWidth <= 4096 && fullHeight <= 4096) {
        // A labelled panel (a button's frame) goes without initials, which would show through
        // the label.
        if (const CachedTexture* scaled =
                ScaledSprite(image.sprite()->name, fullWidth, fullHeight,
                             !HasLabelOver(*element.object,
                                           {element.box.width / std::max(element.pixelsPerUnit, 1e-6f),
                                            element.box.height / std::max(element.pixelsPerUnit, 1e-6f)}))) {
            // The tint stays on the cached texture after the copy, so it is set anew each time;
            // another image may have used the same entry with another colour.
            SDL_SetTextureColorMod(scaled->texture, Channel(color.r), Channel(color.g), Channel(color.b));
            SDL_SetTextureAlphaMod(scaled->texture, Channel(color.a));
            SDL_SetTextureBlendMode(scaled->texture,
                                    plain && scaled->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const int shownWidth = std::max(1, static_cast<int>(std::lround(fullWidth * shownX)));
            const int shownHeight = std::max(1, static_cast<int>(std::lround(fullHeight * shownY)));
            // Starts at the bottom part of the copy: 100 high with 25 shown begins at 75. For a
            // horizontal fill the shown height is the full one and the start is 0.
            const SDL_Rect source{0, fullHeight - shownHeight, shownWidth, shownHeight};
            const SDL_Rect target{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                                  shownWidth, shownHeight};
            SDL_RenderCopy(renderer, scaled->texture, &source, &target);
            return;
        }
    }
    // The same cut taken from the base picture in its own pixels and stretched to the box. The
    // lower limit of 1 keeps the source from becoming empty.
    SDL_SetTextureColorMod(picture->texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(picture->texture, Channel(color.a));
    const SDL_Rect source{0, static_cast<int>(std::lround(picture->height * (1 - shownY))),
                          std::max(1, static_cast<int>(std::lround(picture->width * shownX))),
                          std::max(1, static_cast<int>(std::lround(picture->height * shownY)))};
    const SDL_FRect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopyF(renderer, picture->texture, &source, &target);
}

// Tells whether some direct child's text covers the middle of the object, whose `size` is in
// reference units. Deeper descendants are not looked at.
bool UiRenderer::HasLabelOver(const engine::GameObject& object, engine::Vector2 size) {
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        const auto* text = child->GetComponent<engine::Text>();
        if (!text || !text->enabled() || text->text().empty()) continue;
        // Only a label across the middle, where the initials go (a button's, not a dialog's title).
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&child->transform());
        // Without a rectangle of its own the text is laid out on the whole parent, so it covers
        // the middle.
        if (!rect) return true;
        const engine::Vector2 anchor = (rect->anchorMin() + rect->anchorMax()) * 0.5f;
        const engine::Vector2 extent{
            (rect->anchorMax().x - rect->anchorMin().x) * size.x + rect->sizeDelta().x,
            (rect->anchorMax().y - rect->anchorMin().y) * size.y + rect->sizeDelta().y};
        // The label's centre measured from the object's centre. On an object 200 wide, a label 100
        // wide, anchored at the middle with pivot 0, has its centre at 50; it just touches the
        // middle and does not count.
        const float centreX =
            (anchor.x - 0.5f) * size.x + rect->anchoredPosition().x + (0.5f - rect->pivot().x) * extent.x;
        const float centreY =
            (anchor.y - 0.5f) * size.y + rect->anchoredPosition().y + (0.5f - rect->pivot().y) * extent.y;
        if (std::abs(centreX) < extent.x / 2 && std::abs(centreY) < extent.y / 2) return true;
    }
    return false;
}

// Draws the part of an element from (u0, v0) to (u1, v1). The shares are also the texture
// coordinates, so a partial quad shows the matching part of the picture.
void UiRenderer::Quad(const UiElement& element, float u0, float v0, float u1, float v1, SDL_Color tint,
                      SDL_Texture* texture) {
    if (tint.a == 0 || u1 <= u0 || v1 <= v0) return;
    auto vertex = [&](float u, float v) {
        const engine::Vector2 at = element.At(u, v);
        return SDL_Vertex{{at.x, at.y}, tint, {u, v}};
    };
    const std::array<SDL_Vertex, 4> corners{vertex(u0, v0), vertex(u1, v0), vertex(u1, v1), vertex(u0, v1)};
    // Two triangles that share the diagonal from the upper-left to the lower-right corner.
    static constexpr std::array<int, 6> Triangles{0, 1, 2, 0, 2, 3};
    if (texture) {
        // The tint travels in the corners' colours.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        // The straight copies in DrawImage leave their tint on the same textures; without the
        // reset it would be multiplied with the corners' colours.
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Governs the case without a texture. FillRect may have left blending switched off.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, corners.data(), 4, Triangles.data(), 6);
}

void UiRenderer::FillPart(const UiElement& element, const ScreenBox& part, engine::Color color) {
    // `part` is in the element's own pixels, from its upper-left corner.
    if (!element.turned) {
        FillRect({element.box.x + part.x, element.box.y + part.y, part.width, part.height}, color);
        return;
    }
    // For a turned element the box is just its bounds, so the lengths of its edges are needed to
    // turn pixels into shares: 10 to 30 pixels along an edge of 200 become 0.05 to 0.15.
    const float width = std::hypot(element.across.x, element.across.y);
    const float height = std::hypot(element.down.x, element.down.y);
    if (width <= 0 || height <= 0) return;
    Quad(element, part.x / width, part.y / height, (part.x + part.width) / width,
         (part.y + part.height) / height,
         SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}, nullptr);
}

// The discs live in the sprite cache and are evicted with it. Since the colour and alpha are in
// the key, a control that fades makes a new disc for each alpha step it passes through.
void UiRenderer::Disc(float x, float y, float radius, engine::Color color) {
    if (radius < 0.5f || color.a <= 0) return;
    // A disc made once per size and colour and copied as it is: a software renderer blends an
    // untinted picture far faster than it fills triangles or tints a copy.
    const int pixels = std::clamp(static_cast<int>(std::lround(radius)), 1, 1024);
    const std::uint8_t red = Channel(color.r), green = Channel(color.g), blue = Channel(color.b),
                       alpha = Channel(color.a);
    // The key looks like "disc:32:255:255:255:102". Word uses the same string member, but looks it
    // up in another cache.
    wordKey.assign("disc:");
    wordKey += std::to_string(pixels);
    for (const std::uint8_t channel : {red, green, blue, alpha}) {
        wordKey += ':';
        wordKey += std::to_string(channel);
    }
    CachedTexture* disc = nullptr;
    if (auto found = sprites.find(wordKey); found != sprites.end()) {
        disc = &found->second;
    } else {
        CachedTexture made;
        const int side = pixels * 2;
        if (SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels);
            for (int py = 0; py < side; ++py, row += surface->pitch)
                for (int px = 0; px < side; ++px) {
                    // Coverage of the pixel by the disc, a pixel wide at the rim.
                    const float distance =
                        std::hypot(static_cast<float>(px) + 0.5f - static_cast<float>(pixels),
                                   static_cast<float>(py) + 0.5f - static_cast<float>(pixels));
                    // With a radius of 10, a pixel centre at distance 9.5 is fully covered, at 10
                    // half and at 10.5 not at all.
                    const float cover = std::clamp(static_cast<float>(pixels) - distance + 0.5f, 0.0f, 1.0f);
                    std::uint8_t* pixel = row + px * 4;
                    // The colour is the same in every pixel and only alpha falls off, so the rim
                    // fades without darkening. RGBA32 fixes this byte order on any machine.
                    pixel[0] = red;
                    pixel[1] = green;
                    pixel[2] = blue;
                    pixel[3] = static_cast<std::uint8_t>(std::lround(cover * alpha));
                }
            made.width = made.height = side;
            made.surface = surface;
            made.texture = SDL_CreateTextureFromSurface(renderer, surface);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
        // Stored even when it could not be made, so the attempt is not repeated each frame; the
        // check below then draws nothing.
        disc = &sprites.emplace(wordKey, made).first->second;
    }
    disc->lastUsed = frame;
    if (!disc->texture) return;
    const SDL_Rect target{static_cast<int>(std::lround(x)) - pixels,
                          static_cast<int>(std::lround(y)) - pixels, disc->width, disc->height};
    SDL_RenderCopy(renderer, disc->texture, nullptr, &target);
}

void UiRenderer::DrawTouchButton(const fightengine::TouchButton& button, const UiElement& element) {
    // A round pad in the button's tint, brighter while held, with the key that presses it too.
    const float radius = std::min(element.box.width, element.box.height) / 2;
    engine::Color tint = engine::Color::white();
    if (const auto* look = button.gameObject().GetComponent<fightengine::ButtonSpriteAnimator>())
        tint = look->NeutralColor();
    const float alpha = element.alpha * (button.IsHeld() ? 0.75f : 0.4f);
    // The dark disc goes first and the tinted one covers 82 per cent of its radius, which leaves a
    // dark rim. Both are translucent, so the inner part shows the two mixed.
    Disc(element.box.CenterX(), element.box.CenterY(), radius,
         {tint.r * 0.3f, tint.g * 0.3f, tint.b * 0.3f, alpha});
    Disc(element.box.CenterX(), element.box.CenterY(), radius * 0.82f, {tint.r, tint.g, tint.b, alpha});
    static constexpr const char* Keys[4] = {"Z", "X", "C", "V"};
    const int number = button.ButtonNumber();
    // Buttons outside 1 to 4 have no entry in the table and stay without a letter. Alignment 4 is
    // the middle of the rectangle, by the numbering DrawLabel uses.
    if (number >= 1 && number <= 4)
        DrawLabel(Keys[number - 1], element.box, element.pixelsPerUnit, 64, 4,
                  {0.1f, 0.1f, 0.1f, element.alpha * 0.8f}, false);
}

void UiRenderer::DrawTouchStick(const fightengine::TouchStick& stick, const UiElement& element) {
    // The stick's ring, and its knob pushed the way it leans (up is up on screen).
    const float radius = std::min(element.box.width, element.box.height) / 2;
    const float x = element.box.CenterX();
    const float y = element.box.CenterY();
    Disc(x, y, radius, {0.1f, 0.1f, 0.1f, element.alpha * 0.3f});
    Disc(x, y, radius * 0.9f, {1, 1, 1, element.alpha * 0.2f});
    // At a lean of 1 the knob's centre moves half a radius and its edge reaches 0.5 + 0.4 = 0.9,
    // the rim of the lighter disc. Screen y points down, hence the minus.
    Disc(x + stick.X() * radius * 0.5f, y - stick.Y() * radius * 0.5f, radius * 0.4f,
         {1, 1, 1, element.alpha * 0.6f});
}

void UiRenderer::DrawToggle(const engine::Toggle& toggle, const UiElement& element) {
    // A check box at the left of the toggle's rectangle, filled while on.
    const float height = element.turned ? std::hypot(element.down.x, element.down.y) : element.box.height;
    // The box grows with the row up to 56 reference units: a row 40 pixels high gives 32, and at
    // one pixel per unit a row of 100 gives 44.8.
    const float side = std::min(height, 56.0f * element.pixelsPerUnit) * 0.8f;
    // Relative to the element's upper-left corner, as FillPart expects, so the same numbers serve
    // a straight and a turned toggle.
    const ScreenBox frameBox{side * 0.15f, height / 2 - side / 2, side, side};
    const float alpha = element.alpha * (toggle.IsInteractable() ? 1.0f : DisabledTint.a);
    FillPart(element, frameBox, {0.95f, 0.95f, 0.95f, alpha});
    const float inset = side * 0.12f;
    const ScreenBox inner{frameBox.x + inset, frameBox.y + inset, side - 2 * inset, side - 2 * inset};
    FillPart(element, inner,
             toggle.isOn() ? engine::Color{0.15f, 0.65f, 0.25f, alpha}
                           : engine::Color{0.25f, 0.25f, 0.25f, alpha});
}

// Works in two passes: the text is first broken into pieces and lines to learn its size, then
// drawn from the aligned start. `turned` is null for a straight label; otherwise `shownBox` is not
// used.
void UiRenderer::DrawLabel(const std::string& text, const ScreenBox& shownBox, float pixelsPerUnit,
                           float fontSize, int alignment, engine::Color color, bool richText,
                           const UiElement* turned) {
    if (text.empty() || color.a <= 0 || regularFontFile.empty()) return;
    // A turned label is laid out in its own unturned rectangle, each word then drawn turned.
    const ScreenBox box = turned ? ScreenBox{0, 0, std::hypot(turned->across.x, turned->across.y),
                                             std::hypot(turned->down.x, turned->down.y)}
                                 : shownBox;
    if (box.width <= 0 || box.height <= 0) return;
    pieces.clear();
    // Starts with one empty line, because `place` and the loop below work on the last line.
    lines.assign(1, Line{});
    // Adds one word or one blank to the last line, opening a new line when the word does not fit.
    auto place = [&](const std::string& word, const TextRun& run, bool space) {
        const int pixels = std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit)));
        TTF_Font* font = Font(pixels, run.bold);
        if (!font) return;
        const CachedTexture* texture = space ? nullptr : Word(word, pixels, run.bold);
        int width = 0;
        if (space)
            TTF_SizeUTF8(font, " ", &width, nullptr);
        else if (texture)
            width = texture->width;
        Line* line = &lines.back();
        // A word alone on its line is not wrapped, so one wider than the box sticks out. The half
        // pixel keeps rounding from wrapping a text that just fits.
        if (!space && line->count > 0 && line->width + static_cast<float>(width) > box.width + 0.5f) {
            // Trailing blanks do not count toward the line that wraps.
            while (line->count > 0 && pieces[line->first + line->count - 1].space) {
                // The last line's pieces are the last ones in `pieces`, so both shrink together
                // and the next line's `first` stays right.
                line->width -= pieces[line->first + line->count - 1].width;
                --line->count;
                pieces.pop_back();
            }
            lines.push_back({pieces.size(), 0, 0, 0, 0});
            // Fetched again, since the push may have moved the lines.
            line = &lines.back();
        }
        // Blanks at the start of a later line are dropped; on the first line they still indent the
        // text.
        if (space && line->count == 0 && lines.size() > 1) return;
        engine::Color ink = color;
        // The run's colour replaces the label's, but its alpha is multiplied with the label's, so
        // coloured words fade with the rest.
        if (run.color) ink = {run.color->r, run.color->g, run.color->b, run.color->a * color.a};
        pieces.push_back({texture, ink, static_cast<float>(width), TTF_FontAscent(font), space});
        ++line->count;
        line->width += static_cast<float>(width);
        // The tallest piece sets the line's baseline and height, so mixed sizes stand on one line.
        line->ascent = std::max(line->ascent, TTF_FontAscent(font));
        line->height = std::max(line->height, TTF_FontLineSkip(font));
    };
    for (const TextRun& run : ParseRichText(text, fontSize, richText)) {
        if (run.lineBreak) {
            // An empty line takes the height of the run that ends it; otherwise two breaks in a
            // row would leave no gap.
            if (lines.back().height == 0)
                if (TTF_Font* font =
                        Font(std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit))), false))
                    lines.back().height = TTF_FontLineSkip(font), lines.back().ascent = TTF_FontAscent(font);
            lines.push_back({pieces.size(), 0, 0, 0, 0});
            continue;
        }
        size_t at = 0;
        while (at < run.text.size()) {
            // Only the space separates words, and each one is a piece of its own: "Go  now"
            // becomes a word, two blanks and a word.
            if (run.text[at] == ' ') {
                place(" ", run, true);
                ++at;
                continue;
            }
            // At the last word `find` returns npos, which the minimum turns into the end of the
            // text.
            const size_t end = std::min(run.text.find(' ', at), run.text.size());
            token.assign(run.text, at, end - at);
            place(token, run, false);
            at = end;
        }
    }
    float total = 0;
    for (const Line& line : lines) total += static_cast<float>(line.height);
    // The anchor's number holds both: 5 is row 1 (middle) and column 2 (right).
    const int row = alignment / 3;
    const int column = alignment % 3;
    // A text higher than the box is not cut; centred, it sticks out equally above and below.
    float y = row == 0 ? box.y : (row == 1 ? box.y + (box.height - total) / 2 : box.y + box.height - total);
    for (const Line& line : lines) {
        float x = column == 0
                      ? box.x
                      : (column == 1 ? box.x + (box.width - line.width) / 2 : box.x + box.width - line.width);
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            const Piece& piece = pieces[i];
            if (piece.texture) {
                SDL_SetTextureColorMod(piece.texture->texture, Channel(piece.color.r), Channel(piece.color.g),
                                       Channel(piece.color.b));
                SDL_SetTextureAlphaMod(piece.texture->texture, Channel(piece.color.a));
                // Whole pixels keep the glyphs sharp. The difference in ascent lowers smaller
                // words onto the common baseline: 15 in a line of 30 starts 15 pixels further
                // down.
                const SDL_FRect target{
                    std::round(x), std::round(y + static_cast<float>(line.ascent - piece.ascent)),
                    static_cast<float>(piece.texture->width), static_cast<float>(piece.texture->height)};
                if (turned) {
                    TurnedWord(*turned, box, target, piece);
                } else {
                    SDL_RenderCopyF(renderer, piece.texture->texture, nullptr, &target);
                }
            }
            // Done for blanks as well, which have a width but no texture.
            x += piece.width;
        }
        y += static_cast<float>(line.height);
    }
}

void UiRenderer::TurnedWord(const UiElement& element, const ScreenBox& box, const SDL_FRect& target,
                            const Piece& piece) {
    // The word's rectangle as shares of the label's, mapped onto the turned label.
    const float u0 = target.x / box.width;
    const float v0 = target.y / box.height;
    const float u1 = (target.x + target.w) / box.width;
    const float v1 = (target.y + target.h) / box.height;
    const SDL_Color tint{Channel(piece.color.r), Channel(piece.color.g), Channel(piece.color.b),
                         Channel(piece.color.a)};
    // Position and texture coordinates are separate here, unlike in Quad: the word fills a part of
    // the label but shows its whole texture.
    auto vertex = [&](float u, float v, float tu, float tv) {
        const engine::Vector2 at = element.At(u, v);
        return SDL_Vertex{{at.x, at.y}, tint, {tu, tv}};
    };
    const std::array<SDL_Vertex, 4> corners{vertex(u0, v0, 0, 0), vertex(u1, v0, 1, 0), vertex(u1, v1, 1, 1),
                                            vertex(u0, v1, 0, 1)};
    static constexpr std::array<int, 6> Triangles{0, 1, 2, 0, 2, 3};
    // A straight label sharing this word leaves its tint on the texture; the colour now comes from
    // the corners.
    SDL_SetTextureColorMod(piece.texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(piece.texture->texture, 255);
    SDL_RenderGeometry(renderer, piece.texture->texture, corners.data(), 4, Triangles.data(), 6);
}

}  // namespace window
