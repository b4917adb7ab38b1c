#pragma once

#include "platform/text/FontFaceTable.h"
#include "platform/text/TextFormat.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

struct _TTF_Font;

namespace platform {

// The font files of a face table, opened once each through SDL_ttf, and the choice of the one
// that draws a character in a format: the format's face, or the fallback face for a character
// it lacks; bold from the face's bold file, or emboldened by FreeType. The measurer and the
// window's text painter both choose through here, so what is drawn is what was measured.
// Sizes are kept within 1 to 1000 pixels, so hostile markup cannot ask FreeType for more.
class FontFiles {
    struct File;

public:
    static constexpr int MIN_PIXELS = 1;
    static constexpr int MAX_PIXELS = 1000;

    // A font file and the style it draws a format in; `id` tells the files apart for caches.
    struct Use {
        _TTF_Font* font = nullptr;
        int id = 0;
        int style = 0;
        File* file = nullptr;
    };

    explicit FontFiles(FontFaceTable faces);
    ~FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // The file for `c` (or for the format's face, without one); nothing when no file of that
    // face opens. A file that cannot be opened is traced once.
    [[nodiscard]] std::optional<Use> use(const TextFormat& format, const char32_t* c);
    // Sets the file to the size (kept within the limits) and the style, before it measures or draws.
    static void prepare(const Use& use, int pixels);
    // The format's size as whole pixels within the limits (12 when unset or not a number).
    [[nodiscard]] static int pixelsOf(const TextFormat& format);
    [[nodiscard]] static int pixelsOf(double size);

private:
    struct File {
        _TTF_Font* font = nullptr;
        int id = 0;
        int pixels = -1;
        int style = -1;
    };

    File* open(const std::string& path, int index);
    // The face's regular or bold file, looked up by the face (no name compared twice).
    File* fileOf(const FontFaceTable::Face& face, bool boldFile);

    FontFaceTable faces_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, File> files_;
    std::map<std::pair<const FontFaceTable::Face*, bool>, File*> byFace_;
};

}  // namespace platform
