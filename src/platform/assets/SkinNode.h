#pragma once

#include "platform/assets/ClassNamePattern.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextFieldAutoSize.h"
#include "platform/text/TextFieldType.h"
#include "platform/text/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A pool is no object of its own: its children are the alternatives, of which a class's build
// takes one (PoolChoice) and places it where the pool stands.
enum class SkinKind { Clip, Sprite, Button, Text, Shape, Instance, Image, Pool };

// What a text field of a skin starts with.
struct SkinText {
    TextFormat format;
    std::string sample;
    bool html = false;
    bool multiline = false;
    bool wordWrap = false;
    bool selectable = true;
    bool password = false;
    TextFieldAutoSize autoSize = TextFieldAutoSize::None;
    TextFieldType type = TextFieldType::Dynamic;
    int maxChars = 0;
    std::optional<std::string> restrict;
};

// One object of a skin as its file describes it, with the objects inside it.
struct SkinNode {
    SkinKind kind = SkinKind::Clip;
    std::string name;
    std::string className;  // the class an instance is made of
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    int frames = 1;
    bool stopped = false;
    std::vector<MovieClip::FrameLabel> labels;
    // The frames of the parent's timeline it is on, both included.
    int firstFrame = 1;
    int lastFrame = 1;
    // The placeholder box: for shapes a fill of #808080 unless `fill` or `noFill`; for clips,
    // sprites and buttons with a size, a transparent one unless `fill`.
    std::optional<std::uint32_t> fill;
    bool noFill = false;
    double alpha = 1;
    std::optional<std::uint32_t> outline;
    double thickness = 1;
    // Rounds the box's corners (half its smaller side: a disc or a pill).
    double radius = 0;
    SkinText text;
    // An image: its file as the skin names it (relative to the assets folder) and where it was
    // found when the library took the class in, and the colour its pixels are multiplied by.
    std::string src;
    std::filesystem::path file;
    std::optional<std::uint32_t> tint;
    std::vector<SkinNode> children;
    int line = 0;
};

// A class of the library: a name (or a family's pattern), where it was described, and its tree.
struct SkinClass {
    std::string name;
    std::optional<ClassNamePattern> pattern;
    std::string file;
    SkinNode root;
    // How many display objects one instance is, nested instances included.
    std::size_t objects = 0;
};

}  // namespace platform
