/*
 * Turns catalogue JSON into an AssetCatalog and answers look-ups on it. AssetCatalogReader works
 * down from the top object through groups and assets to sprites; a helper that meets a fault
 * stores its text in _message and returns false, and Read turns that into an empty result. Read
 * also fills _index as it goes, so Find needs one map look-up instead of a walk over the groups.
 * The public members do not alter a finished catalogue, so the pointers they hand out hold until
 * it is destroyed or assigned to.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"

namespace Tessaly::Platform {
namespace {

// Compared with std::string::size, so it counts bytes: a letter that takes two bytes in UTF-8
// counts twice.
constexpr std::size_t NAME_LIMIT = 200;

// A name ends up in cache paths and source manifests, so it must be one plain file name.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > NAME_LIMIT || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, fall below 0x20 and be refused as a control character. Refusing '/' also keeps
        // location keys unambiguous, since it is their separator.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// Reads one catalogue, stopping at the first fault with a message that names where it is.
class AssetCatalogReader {
public:
    // Keeps only a view of the origin, so that text must outlive the reader; Parse creates the
    // reader and reads within one expression.
    explicit AssetCatalogReader(std::string_view origin) : _origin(origin) {}

    std::optional<AssetCatalog> Read(std::string_view text, std::string* error) {
        std::string parseError;
        std::optional<Json> json = ParseJson(text, &parseError);
        if (!json) return Fail(error, "not JSON (" + parseError + ")");
        if (!json->is_object()) return Fail(error, "the catalogue must be a JSON object");
        // Fail without a message here, because OnlyMembers has already stored one through Problem;
        // the same holds for ReadGroup below.
        if (!OnlyMembers(*json, {"version", "groups"}, "")) return Fail(error);

        AssetCatalog catalog;
        // Optional: without it the catalogue keeps version 0.
        if (json->contains("version")) {
            const Json& version = (*json)["version"];
            if (!version.is_number_integer()) return Fail(error, "\"version\" must be a whole number");
            catalog._version = version.get<int>();
        }
        if (!json->contains("groups") || !(*json)["groups"].is_array() || (*json)["groups"].empty())
            return Fail(error, "\"groups\" must be a list of at least one group");

        const Json& groups = (*json)["groups"];
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::string where = "groups[" + std::to_string(g) + "]";
            AssetGroupEntry group;
            if (!ReadGroup(groups[g], where, group)) return Fail(error);
            // Checked before the group is indexed, because a second group with the same key could
            // overwrite the first one's index entries.
            if (catalog.FindGroup(group.key))
                return Fail(error, where + ": group " + Quoted(group.key) + " is listed twice");
            // The index holds positions, not pointers, so it survives _groups growing and the
            // catalogue being moved. _groups.size() is read before the push_back and is therefore
            // the slot this group will take: with two groups stored, the third is indexed as 2.
            // The loop must also run before the move below, which takes the entries out of group.
            for (AssetKind kind : ASSET_KINDS) {
                const auto& entries = group.Assets(kind);
                for (std::size_t e = 0; e < entries.size(); ++e)
                    catalog._index[entries[e].location.Key()] =
                        AssetCatalog::Index{catalog._groups.size(), e};
            }
            catalog._groups.push_back(std::move(group));
        }
        return catalog;
    }

private:
    // An empty message means "report what Problem stored", so a helper that returns false must
    // have gone through Problem first. The caller may pass a null error when it does not want the
    // text.
    std::optional<AssetCatalog> Fail(std::string* error, const std::string& message = {}) {
        if (!message.empty()) _message = message;
        if (error) *error = std::string(_origin) + ": " + _message;
        return std::nullopt;
    }

    // Returns false so that a check can store its message and leave in one statement. The top
    // level has an empty where, which drops the leading colon.
    bool Problem(const std::string& where, const std::string& message) {
        _message = where.empty() ? message : where + ": " + message;
        return false;
    }

    bool OnlyMembers(const Json& object, std::initializer_list<std::string_view> allowed,
                     const std::string& where) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                return Problem(where, "unknown member " + Quoted(it.key()));
        }
        return true;
    }

    bool ReadName(const Json& object, const std::string& member, const std::string& where,
                  std::string& name) {
        // contains has to come first: operator[] on a const object must not be given a member that
        // is not there.
        if (!object.contains(member) || !object[member].is_string())
            return Problem(where, Quoted(member) + " must be a text");
        name = object[member].get<std::string>();
        if (!IsPlainName(name))
            return Problem(where, Quoted(member) + " " + Quoted(name) +
                                      " must be a plain name (no slashes or control characters, at most " +
                                      std::to_string(NAME_LIMIT) + " characters)");
        return true;
    }

    bool ReadBytes(const Json& object, const std::string& where, std::int64_t& bytes) {
        const bool present = object.contains("bytes");
        const Json* value = present ? &object["bytes"] : nullptr;
        bool whole = value && value->is_number_integer();
        // A whole number above the signed 64-bit maximum, such as 9223372036854775808, is held as
        // unsigned and ruled out here, before it is read as signed. Fractions and texts already
        // fail is_number_integer.
        if (whole && value->is_number_unsigned() &&
            value->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            whole = false;
        // The test of whole also guards the pointer: value is null when the member is absent, and
        // then it is not read.
        if (!whole || value->get<std::int64_t>() <= 0)
            return Problem(where, "\"bytes\" must be a whole number above 0");
        bytes = value->get<std::int64_t>();
        return true;
    }

    bool ReadSize(const Json& object, const std::string& where, int& width, int& height) {
        const Json* size = object.contains("size") ? &object["size"] : nullptr;
        auto positive = [](const Json& v) {
            // The range is tested in 64 bits, so the reads as int below cannot lose digits:
            // [16384, 1] passes, while [64, 0] and [20000, 64] are refused.
            return v.is_number_integer() && v.get<std::int64_t>() > 0 && v.get<std::int64_t>() <= 16384;
        };
        if (!size || !size->is_array() || size->size() != 2 || !positive((*size)[0]) || !positive((*size)[1]))
            return Problem(where, "\"size\" must be [width, height] in whole pixels from 1 to 16384");
        width = (*size)[0].get<int>();
        height = (*size)[1].get<int>();
        return true;
    }

    // The members every sprite has, loose or in an atlas: name, size, shape, label.
    bool ReadSprite(const Json& object, const std::string& where, Sprite& sprite) {
        std::string name;
        int width = 0, height = 0;
        // The order matters: the name is read first so that a size message can quote it, and ||
        // skips the size when the name is bad.
        if (!ReadName(object, "name", where, name) ||
            !ReadSize(object, where + " " + Quoted(name), width, height))
            return false;
        Sprite::Shape shape = Sprite::Shape::Rect;
        if (object.contains("shape")) {
            const Json& value = object["shape"];
            // A shape that is not a text turns into an empty one, which matches neither word, so 5
            // is refused just like "oval". Leaving the member out gives a rect.
            std::string text = value.is_string() ? value.get<std::string>() : std::string();
            if (text == "circle") {
                shape = Sprite::Shape::Circle;
            } else if (text != "rect") {
                return Problem(where + " " + Quoted(name), "\"shape\" must be \"rect\" or \"circle\"");
            }
        }
        std::string label;
        if (object.contains("label")) {
            if (!object["label"].is_string())
                return Problem(where + " " + Quoted(name), "\"label\" must be a text");
            label = object["label"].get<std::string>();
        }
        sprite = Sprite::Placeholder(std::move(name), width, height, shape, std::move(label));
        return true;
    }

    // Adds to labels, which ReadAsset has already started with the group key, and drops repeats.
    // In group "Lobby", the list ["ui", "Lobby", "ui"] therefore gives ["Lobby", "ui"]. An empty
    // label is refused.
    bool ReadLabels(const Json& object, const std::string& where, std::vector<std::string>& labels) {
        if (!object.contains("labels")) return true;
        const Json& list = object["labels"];
        if (!list.is_array()) return Problem(where, "\"labels\" must be a list of texts");
        for (const Json& label : list) {
            if (!label.is_string() || label.get<std::string>().empty())
                return Problem(where, "\"labels\" must be a list of texts");
            std::string text = label.get<std::string>();
            if (std::find(labels.begin(), labels.end(), text) == labels.end()) labels.push_back(text);
        }
        return true;
    }

    bool ReadAsset(const Json& object, AssetKind kind, const AssetGroupEntry& group, const std::string& at,
                   AssetEntry& entry) {
        if (!object.is_object()) return Problem(at, "an asset must be a JSON object");
        std::string where = at;
        // These come from the group, so ReadGroup must have read its key and remote flag before
        // its first asset.
        entry.location.group = group.key;
        entry.location.kind = kind;
        entry.location.remote = group.remote;
        if (!ReadName(object, "name", where, entry.location.name)) return false;
        where += " " + Quoted(entry.location.name);
        if (!ReadBytes(object, where, entry.location.bytes)) return false;
        entry.labels = {group.key};
        if (!ReadLabels(object, where, entry.labels)) return false;

        // Each kind has its own list of allowed members, so "floats" on a sprite or "size" on an
        // atlas is a fault.
        switch (kind) {
            case AssetKind::SpriteAtlas: {
                if (!OnlyMembers(object, {"name", "bytes", "labels", "sprites"}, where)) return false;
                if (!object.contains("sprites") || !object["sprites"].is_array())
                    return Problem(where, "\"sprites\" must be a list of sprites");
                std::vector<Sprite> sprites;
                std::set<std::string> names;
                const Json& list = object["sprites"];
                for (std::size_t i = 0; i < list.size(); ++i) {
                    std::string spriteAt = where + ": sprites[" + std::to_string(i) + "]";
                    if (!list[i].is_object()) return Problem(spriteAt, "a sprite must be a JSON object");
                    if (!OnlyMembers(list[i], {"name", "size", "shape", "label"}, spriteAt)) return false;
                    Sprite sprite;
                    if (!ReadSprite(list[i], spriteAt, sprite)) return false;
                    // Names need to be unique within one atlas only; two atlases may each hold a
                    // sprite of the same name. The name is copied into the set before the sprite
                    // is moved away.
                    if (!names.insert(sprite.name).second)
                        return Problem(spriteAt, "sprite " + Quoted(sprite.name) + " is in this atlas twice");
                    sprites.push_back(std::move(sprite));
                }
                entry.content = SpriteAtlas(entry.location.name, std::move(sprites));
                return true;
            }
            case AssetKind::Sprite: {
                if (!OnlyMembers(object, {"name", "bytes", "labels", "size", "shape", "label"}, where))
                    return false;
                Sprite sprite;
                // Passes at rather than where, because ReadSprite adds the quoted name itself and
                // where already contains it.
                if (!ReadSprite(object, at, sprite)) return false;
                entry.content = std::move(sprite);
                return true;
            }
            case AssetKind::ObjectTemplate:
                if (!OnlyMembers(object, {"name", "bytes", "labels"}, where)) return false;
                entry.content = ObjectTemplateAsset{entry.location.name};
                return true;
            case AssetKind::Material: {
                if (!OnlyMembers(object, {"name", "bytes", "labels", "floats"}, where)) return false;
                Material material{entry.location.name, {}};
                if (object.contains("floats")) {
                    const Json& floats = object["floats"];
                    if (!floats.is_object()) return Problem(where, "\"floats\" must map names to numbers");
                    for (auto it = floats.begin(); it != floats.end(); ++it) {
                        // Whole numbers are accepted too: 2 is stored as 2.0f.
                        if (!it->is_number()) return Problem(where, "\"floats\" must map names to numbers");
                        material.floats[it.key()] = it->get<float>();
                    }
                }
                entry.content = std::move(material);
                return true;
            }
        }
        // Every kind returns inside the switch, so this answers only for a value outside the enum.
        return Problem(where, "unknown kind");
    }

    bool ReadGroup(const Json& object, const std::string& at, AssetGroupEntry& group) {
        if (!object.is_object()) return Problem(at, "a group must be a JSON object");
        if (!ReadName(object, "key", at, group.key)) return false;
        std::string where = at + " " + Quoted(group.key);
        if (!OnlyMembers(
                object, {"key", "remote", "spriteAtlases", "sprites", "objectTemplates", "materials"}, where))
            return false;
        // Read before the asset loop, since ReadAsset copies the flag into each location; without
        // the member the group is not remote.
        if (object.contains("remote")) {
            if (!object["remote"].is_boolean()) return Problem(where, "\"remote\" must be true or false");
            group.remote = object["remote"].get<bool>();
        }
        for (AssetKind kind : ASSET_KINDS) {
            std::string member(AssetKindCatalogueMember(kind));
            // A kind the group does not mention keeps its empty list, which is no fault.
            if (!object.contains(member)) continue;
            const Json& list = object[member];
            if (!list.is_array()) return Problem(where, Quoted(member) + " must be a list");
            auto& entries = group.assets[static_cast<std::size_t>(kind)];
            for (std::size_t i = 0; i < list.size(); ++i) {
                AssetEntry entry;
                if (!ReadAsset(list[i], kind, group, where + ": " + member + "[" + std::to_string(i) + "]",
                               entry))
                    return false;
                // Compares within one kind only: a sprite and an atlas in the same group may share
                // a name, because the kind is part of the key.
                bool twice = std::any_of(entries.begin(), entries.end(), [&](const AssetEntry& e) {
                    return e.location.name == entry.location.name;
                });
                if (twice)
                    return Problem(where + ": " + member + "[" + std::to_string(i) + "]",
                                   Quoted(entry.location.name) + " is listed twice");
                entries.push_back(std::move(entry));
            }
        }
        return true;
    }

    std::string_view _origin;
    // The last fault found, without the origin, which Fail puts in front.
    std::string _message;
};

bool AssetEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::int64_t AssetGroupEntry::Bytes(AssetKind kind) const {
    std::int64_t total = 0;
    for (const AssetEntry& entry : Assets(kind)) total += entry.location.bytes;
    return total;
}

std::int64_t AssetGroupEntry::TotalBytes() const {
    std::int64_t total = 0;
    for (AssetKind kind : ASSET_KINDS) total += Bytes(kind);
    return total;
}

std::optional<AssetCatalog> AssetCatalog::Parse(std::string_view text, std::string_view origin,
                                                std::string* error) {
    return AssetCatalogReader(origin).Read(text, error);
}

std::optional<AssetCatalog> AssetCatalog::ReadFile(const std::string& path, std::string* error) {
    std::optional<std::string> text = AtomicFile::ReadText(path);
    if (!text) {
        if (error) *error = path + ": the catalogue file is missing or cannot be read";
        return std::nullopt;
    }
    // The path serves as the origin, so a fault in the content is reported with the file it came
    // from.
    return Parse(*text, path, error);
}

// A plain walk in catalogue order with an exact, case-sensitive match; Read uses it as well, to
// find repeated groups.
const AssetGroupEntry* AssetCatalog::FindGroup(std::string_view key) const {
    for (const AssetGroupEntry& group : _groups)
        if (group.key == key) return &group;
    return nullptr;
}

const AssetEntry* AssetCatalog::Find(std::string_view group, AssetKind kind, std::string_view name) const {
    // Must spell the key just as AssetLocation::Key() does, since Read files entries under that
    // text; if only one of them changed, look-ups would miss.
    std::string key = std::string(group) + "/" + std::string(AssetKindName(kind)) + "/" + std::string(name);
    auto it = _index.find(key);
    if (it == _index.end()) return nullptr;
    return &_groups[it->second.group].Assets(kind)[it->second.entry];
}

std::vector<AssetLocation> AssetCatalog::Locations(const std::vector<std::string>& labels,
                                                   AssetKind kind) const {
    std::vector<AssetLocation> locations;
    // all_of is true for an empty list, so without this line a call with no labels would return
    // every asset of the kind.
    if (labels.empty()) return locations;
    for (const AssetGroupEntry& group : _groups) {
        for (const AssetEntry& entry : group.Assets(kind)) {
            // An asset needs every label, not just one: ["Lobby", "ui"] leaves out a Lobby asset
            // that lacks "ui". The group key counts as a label, so it can narrow the search to one
            // group.
            bool all = std::all_of(labels.begin(), labels.end(),
                                   [&](const std::string& l) { return entry.HasLabel(l); });
            if (all) locations.push_back(entry.location);
        }
    }
    return locations;
}

}  // namespace Tessaly::Platform
