/*
 * Hands out font handles by style and clamped pixel size, opening each on first request and
 * closing them all at destruction. Get looks in the handle map first, then has EnsureLibrary start
 * SDL2_ttf and FileBytes load the file, whose bytes serve every size. A failure leaves a null
 * handle in the map, so callers must accept null.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>

#include "platform/CheckedFile.h"
#include "platform/Log.h"

namespace engine {

FontLibrary::FontLibrary(FontSettings settings_) : settings(std::move(settings_)) {}

FontLibrary::~FontLibrary() {
    // Handles close here, before the members are destroyed, because they still read from the bytes
    // in `files`.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

int FontLibrary::ClampSize(int pixelSize) { return std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE); }

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    // Clamping before the lookup lets sizes 300 and 256 share one handle.
    pixelSize = ClampSize(pixelSize);
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string& path = bold ? settings.boldPath : settings.regularPath;
    TTF_Font* font = nullptr;
    // A path once reported is not tried again at other sizes, though handles already opened from
    // it are still found above.
    if (!reported.contains(path) && EnsureLibrary()) {
        if (const std::string* bytes = FileBytes(path)) {
            // The bytes are not copied, and the 1 has SDL2_ttf free the stream itself.
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
            if (!font) ReportOnce(path, TTF_GetError());
        }
    }
    // Missing fonts are remembered too, so the file is not probed every frame.
    fonts[key] = font;
    return font;
}

const std::string* FontLibrary::FileBytes(const std::string& path) {
    if (auto it = files.find(path); it != files.end()) return &it->second;
    std::string problem;
    std::optional<std::string> bytes = CheckedFile::Read(path, FILE_LIMIT, problem);
    if (!bytes) {
        ReportOnce(path, problem);
        return nullptr;
    }
    // Map elements do not move, so this pointer stays valid as other files are added.
    return &files.emplace(path, std::move(*bytes)).first->second;
}

bool FontLibrary::EnsureLibrary() {
    if (libraryFailed) return false;
    // SDL2_ttf counts its initialisations; it stays up for the process.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Write(std::string("[Render] Can't start the font library: ") + TTF_GetError() + "; text is skipped");
        libraryFailed = true;
        return false;
    }
    return true;
}

void FontLibrary::ReportOnce(const std::string& path, const std::string& problem) {
    if (!reported.insert(path).second) return;
    Log::Write("[Render] Can't open font '" + path + "': " + problem + "; text in it is skipped");
}

}  // namespace engine
