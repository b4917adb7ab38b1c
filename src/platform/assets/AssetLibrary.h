#pragma once

#include "platform/assets/SkinError.h"
#include "platform/assets/SkinNode.h"
#include "platform/display/DisplayObject.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The skins of the game by class name, loaded from the XML files of assets/skins/. Each
// create() builds a new, independent display tree that remembers its class name; a name the
// library lacks gives null (the game then shows its fallback art). Names made from ids resolve
// through the most specific family whose pattern takes them; a pool in a class gives each name
// one of its pictures, chosen by the number in the name (PoolChoice). Names are looked up only here,
// never turned into paths. Loading drops, and reports, every class with a fault: a bad element
// or attribute, an instance of a class the library lacks, instances nested in a cycle, or a
// tree of more than MAX_OBJECTS objects, or an image whose file is missing or no picture.
class AssetLibrary {
public:
    static constexpr std::size_t MAX_OBJECTS = 10000;

    static AssetLibrary& instance();

    // Every *.xml file of the folder, in name order, as one load: classes may nest instances
    // of classes from any of them. Their images are files below the folder's parent (assets/).
    std::vector<SkinError> loadFolder(const std::filesystem::path& folder);
    // One file's text; `fileName` names it in the faults, and its images are below `imageRoot`.
    std::vector<SkinError> loadText(std::string_view xml, const std::string& fileName,
                                    const std::filesystem::path& imageRoot = {});

    [[nodiscard]] std::shared_ptr<DisplayObject> create(std::string_view className) const;
    [[nodiscard]] bool has(std::string_view className) const { return find(className) != nullptr; }
    // The classes with a name of their own (families left out), in name order.
    [[nodiscard]] std::vector<std::string> classNames() const;
    void clear();

private:
    struct Source {
        std::string file;
        std::string text;
    };

    std::vector<SkinError> load(const std::vector<Source>& sources, const std::filesystem::path& imageRoot);
    [[nodiscard]] const SkinClass* find(std::string_view className) const;
    // The family loaded under `pattern` (its name), or null.
    [[nodiscard]] SkinClass* familyNamed(std::string_view pattern);
    void accept(std::vector<SkinClass> candidates, std::vector<SkinError>& errors);

    std::map<std::string, SkinClass, std::less<>> classes_;
    std::vector<SkinClass> families_;
};

}  // namespace platform
