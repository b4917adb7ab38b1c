/*
 * Loads skin classes from XML and builds display trees from them by name. Both load calls end in
 * load(), which parses every source, finds the image files and passes the surviving classes to
 * accept(). That takes them all in, then drops faulty ones until the rest hold together, so
 * classes may refer to each other in any order. find() is the one lookup by class name, shared by
 * these checks and by create(), which calls itself for nested instances. Faults are returned and
 * traced, and do not stop the other classes from loading.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/assets/PictureFile.h"
#include "platform/assets/SkinBuilder.h"
#include "platform/assets/SkinParser.h"
#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"
#include "platform/io/FileText.h"

#include <algorithm>
#include <functional>
#include <set>
#include <system_error>

namespace platform {

namespace {

// The comma expression registers the reset during static initialisation. The library itself is not
// built by this, as instance() is called only when the reset runs.
[[maybe_unused]] const bool resetRegistered = (SingletonReset::add([] { AssetLibrary::instance().clear(); }), true);

// Calls `visit` for every instance node of the tree; stops when it returns false.
bool eachInstance(const SkinNode& node, const std::function<bool(const SkinNode&)>& visit) {
    if (node.kind == SkinKind::Instance && !visit(node)) return false;
    return std::all_of(node.children.begin(), node.children.end(),
                       [&](const SkinNode& child) { return eachInstance(child, visit); });
}

// Counts the objects of classes being accepted, and finds instances nested in a cycle.
class ObjectCount {
public:
    using Find = std::function<const SkinClass*(std::string_view)>;

    // `pending` is held by reference and must outlive the counter.
    ObjectCount(Find find, const std::set<const SkinClass*>& pending) : find_(std::move(find)), pending_(pending) {}

    std::size_t of(const SkinClass& skin) {
        // A class from an earlier load already has its count stored by accept().
        if (!pending_.count(&skin)) return skin.objects;
        if (const auto it = counted_.find(&skin); it != counted_.end()) return it->second;
        // Meeting a class that is still being counted means a cycle. If A holds B, B holds C and C
        // holds B, the stack is A, B, C and the cycle is B, C; A only leads to it. The 0 ends the
        // recursion, and counts made after that are too low, so accept() starts a new counter once
        // it has dropped a class.
        const auto at = std::find(stack_.begin(), stack_.end(), &skin);
        if (at != stack_.end()) {
            if (cycle_.empty()) cycle_.assign(at, stack_.end());
            return 0;
        }
        stack_.push_back(&skin);
        const std::size_t n = ofNode(skin.root);
        stack_.pop_back();
        counted_[&skin] = n;
        return n;
    }

    // The classes of the first cycle met, outermost first.
    [[nodiscard]] const std::vector<const SkinClass*>& cycle() const { return cycle_; }

private:
    std::size_t ofNode(const SkinNode& node) {
        if (node.kind == SkinKind::Instance) {
            // The instance node adds nothing itself: the root of its class is counted in its
            // place.
            const SkinClass* skin = find_(node.className);
            return skin ? of(*skin) : 0;
        }
        if (node.kind == SkinKind::Pool) {
            // One alternative is built: the largest counts.
            std::size_t most = 0;
            // Alternatives of 3, 7 and 5 objects count as 7; the pool node itself adds none.
            for (const auto& child : node.children) most = std::max(most, ofNode(child));
            return most;
        }
        std::size_t n = 1;
        // Held at one past the limit: 9990 + 500 becomes 10001, which still fails the check.
        // Nested instances can multiply the total at each level, and the cap keeps it from
        // overflowing.
        for (const auto& child : node.children) n = std::min(n + ofNode(child), AssetLibrary::MAX_OBJECTS + 1);
        return n;
    }

    Find find_;
    const std::set<const SkinClass*>& pending_;
    std::map<const SkinClass*, std::size_t> counted_;
    std::vector<const SkinClass*> stack_;
    std::vector<const SkinClass*> cycle_;
};

// Gives each image of the tree its file; false (and the fault) when one has none.
bool findPictures(SkinNode& node, PictureFile& pictures, const std::string& skinFile, std::vector<SkinError>& errors) {
    if (node.kind == SkinKind::Image) {
        auto found = pictures.find(node.src);
        if (!found.fault.empty()) {
            errors.push_back({skinFile, node.line, found.fault});
            return false;
        }
        node.file = std::move(found.file);
    }
    // Stops at the first image with a fault, so a class reports at most one here. Images in every
    // alternative of a pool are checked, whichever is built later.
    return std::all_of(node.children.begin(), node.children.end(),
                       [&](SkinNode& child) { return findPictures(child, pictures, skinFile, errors); });
}

}  // namespace

AssetLibrary& AssetLibrary::instance() {
    static AssetLibrary library;
    return library;
}

std::vector<SkinError> AssetLibrary::loadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // The extension must match exactly, so a file ending in .XML is passed over.
        if (entry.is_regular_file(ec) && entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    // Tells a folder that cannot be read from an empty one, which loads nothing and gives no
    // fault.
    if (ec) {
        const std::vector<SkinError> errors{{folder.string(), 0, "skin folder cannot be read: " + ec.message(), true}};
        Trace::write(errors.front().describe());
        return errors;
    }
    // Directory order is unspecified. Sorting fixes which of two classes with the same name is
    // kept: the one in a.xml wins over the one in b.xml.
    std::sort(files.begin(), files.end());
    std::vector<Source> sources;
    std::vector<SkinError> unread;
    for (const auto& file : files) {
        if (auto text = FileText::read(file)) {
            sources.push_back({file.filename().string(), std::move(*text)});
        } else {
            unread.push_back({file.filename().string(), 0, "cannot be read", true});
            // Traced here because load() traces only the faults it collects itself.
            Trace::write(unread.back().describe());
        }
    }
    // For "assets/skins" this gives "assets". With a trailing slash parent_path() would give
    // "assets/skins", so the folder is passed without one.
    auto errors = load(sources, folder.parent_path());
    errors.insert(errors.begin(), unread.begin(), unread.end());
    return errors;
}

std::vector<SkinError> AssetLibrary::loadText(std::string_view xml, const std::string& fileName,
                                              const std::filesystem::path& imageRoot) {
    return load({{fileName, std::string(xml)}}, imageRoot);
}

std::vector<SkinError> AssetLibrary::load(const std::vector<Source>& sources, const std::filesystem::path& imageRoot) {
    std::vector<SkinError> errors;
    std::vector<SkinClass> candidates;
    PictureFile pictures(imageRoot);
    for (const auto& source : sources) {
        auto read = SkinParser::parse(source.text, source.file);
        errors.insert(errors.end(), read.errors.begin(), read.errors.end());
        for (auto& skin : read.classes) {
            // A class dropped here never reaches accept(), so an instance of it is reported there
            // as a missing class unless another class or family takes the name.
            if (findPictures(skin.root, pictures, skin.file, errors)) candidates.push_back(std::move(skin));
        }
    }
    accept(std::move(candidates), errors);
    for (const auto& e : errors) Trace::write("skin fault: " + e.describe());
    return errors;
}

void AssetLibrary::accept(std::vector<SkinClass> candidates, std::vector<SkinError>& errors) {
    // Taken in first, then dropped again where their instances cannot be built.
    std::vector<std::pair<bool, std::string>> pending;  // (family, name)
    for (auto& skin : candidates) {
        const bool family = skin.pattern.has_value();
        const SkinClass* earlier = nullptr;
        if (family) {
            earlier = familyNamed(skin.name);
        } else if (const auto it = classes_.find(skin.name); it != classes_.end()) {
            earlier = &it->second;
        }
        // The first one stays, whether it came from this load or an earlier one. A class and a
        // family are compared only with their own kind, so they may share a name.
        if (earlier) {
            errors.push_back({skin.file, skin.root.line,
                              "a second \"" + skin.name + "\" (the first is in " + earlier->file + ":" +
                                  std::to_string(earlier->root.line) + ")"});
            continue;
        }
        pending.emplace_back(family, skin.name);
        if (family) families_.push_back(std::move(skin));
        else classes_.emplace(skin.name, std::move(skin));
    }
    const auto lookUp = [&](const std::pair<bool, std::string>& key) -> SkinClass* {
        if (!key.first) return &classes_.find(key.second)->second;
        return familyNamed(key.second);
    };
    const auto drop = [&](std::size_t index) {
        // Copied, since the erase on the next line destroys the original.
        const auto key = pending[index];
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        if (!key.first) classes_.erase(key.second);
        else std::erase_if(families_, [&](const SkinClass& f) { return f.name == key.second; });
    };
    // Each round drops at most one class and starts over, because a drop can leave others without
    // a class they need. If A holds B and B holds a missing C, the first round drops B, the second
    // drops A and the third finds nothing wrong. It ends because `pending` shrinks with every
    // repeat. Classes from earlier loads are not in `pending` and are never dropped here.
    for (bool settled = false; !settled;) {
        settled = true;
        for (std::size_t i = 0; i < pending.size() && settled; ++i) {
            const SkinClass& skin = *lookUp(pending[i]);
            eachInstance(skin.root, [&](const SkinNode& node) {
                if (find(node.className)) return true;
                errors.push_back({skin.file, node.line, "the library has no class \"" + node.className + "\""});
                settled = false;
                return false;
            });
            if (!settled) drop(i);
        }
        // Objects are counted only once every instance has a class.
        if (!settled) continue;
        // These pointers stay valid while the counter is used: the loop below ends at its first
        // drop.
        std::set<const SkinClass*> open;
        for (const auto& key : pending) open.insert(lookUp(key));
        ObjectCount count([this](std::string_view name) { return find(name); }, open);
        for (std::size_t i = 0; i < pending.size() && settled; ++i) {
            SkinClass& skin = *lookUp(pending[i]);
            const std::size_t objects = count.of(skin);
            std::size_t faulty = i;
            if (!count.cycle().empty()) {
                // The cycle's first class is dropped; whoever holds it then lacks a class.
                const SkinClass& first = *count.cycle().front();
                std::string path;
                for (const auto* c : count.cycle()) path += "\"" + c->name + "\" > ";
                errors.push_back({first.file, first.root.line, "instances nest in a cycle: " + path + "\"" + first.name + "\""});
                // The cycle may begin at a class other than the one being counted, so its place in
                // `pending` is looked up.
                for (std::size_t k = 0; k < pending.size(); ++k) {
                    if (lookUp(pending[k]) == &first) faulty = k;
                }
                settled = false;
            } else if (objects > MAX_OBJECTS) {
                errors.push_back({skin.file, skin.root.line,
                                  "\"" + skin.name + "\" is more than " + std::to_string(MAX_OBJECTS) + " objects"});
                settled = false;
            }
            if (!settled) drop(faulty);
        }
        if (settled) {
            // Stored for later loads, which read the number without counting these classes again.
            for (const auto& key : pending) {
                SkinClass* skin = lookUp(key);
                skin->objects = count.of(*skin);
            }
        }
    }
}

SkinClass* AssetLibrary::familyNamed(std::string_view pattern) {
    // Compares the pattern's own text; find() is what matches a class name against patterns.
    const auto it = std::find_if(families_.begin(), families_.end(), [&](const SkinClass& f) { return f.name == pattern; });
    return it == families_.end() ? nullptr : &*it;
}

const SkinClass* AssetLibrary::find(std::string_view className) const {
    // A class with exactly this name wins over any family.
    if (const auto it = classes_.find(className); it != classes_.end()) return &it->second;
    const SkinClass* best = nullptr;
    for (const auto& family : families_) {
        // Only a higher specificity replaces the best so far: with 4, 7 and 7 the first 7 stays,
        // so on a tie the family loaded earlier wins.
        if (family.pattern->matches(className) && (!best || family.pattern->specificity() > best->pattern->specificity())) {
            best = &family;
        }
    }
    return best;
}

std::shared_ptr<DisplayObject> AssetLibrary::create(std::string_view className) const {
    const SkinClass* skin = find(className);
    if (!skin) return nullptr;
    const SkinBuilder builder([this](std::string_view name) { return create(name); }, className);
    auto object = builder.build(skin->root);
    // The name asked for, not the family's pattern, so objects built from one family under
    // different names can be told apart.
    object->setClassName(std::string(className));
    return object;
}

std::vector<std::string> AssetLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, skin] : classes_) names.push_back(name);
    return names;
}

void AssetLibrary::clear() {
    classes_.clear();
    families_.clear();
}

}  // namespace platform
