/*
 * Passes text to and from the system clipboard through SDL, calling `touched_` after each attempt,
 * failed or not, and giving an empty string when SDL returns none.
 */
#include "platform/backend/sdl/SdlClipboard.h"

#include "platform/core/Trace.h"

#include <SDL.h>

namespace platform {

void SdlClipboard::setText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Trace::write(std::string("cannot set the clipboard: ") + SDL_GetError());
    }
    if (touched_) touched_();
}

std::string SdlClipboard::text() const {
    char* raw = SDL_GetClipboardText();
    std::string out = raw ? raw : "";
    SDL_free(raw);
    if (touched_) touched_();
    return out;
}

}  // namespace platform
