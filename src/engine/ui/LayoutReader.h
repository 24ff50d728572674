#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Builds widget trees from the layout files that content/gui/README.md describes, and caches the files. A layout
/// that is missing or malformed is a fault that names it.
class LayoutReader {
public:
    /// `name` is as "gui/tip", with or without ".json". The root widget bears it, without.
    std::unique_ptr<Widget> load(std::string name);
    void dropCache() { files_.clear(); }

    /// Gives the text of a label's "key".
    std::function<std::string(const std::string& key)> translate;

private:
    /// The file with its styles, includes and repeats written out.
    const nlohmann::json& expanded(const std::string& name);
    nlohmann::json expand(nlohmann::json node);
    std::unique_ptr<Widget> build(const nlohmann::json& node, const Node* parent, Vec2 defaultPlace);

    std::map<std::string, std::shared_ptr<const nlohmann::json>> files_;
};

/// The running engine's reader.
LayoutReader& layouts();

inline std::unique_ptr<Widget> loadLayout(std::string name) {
    return layouts().load(std::move(name));
}

}  // namespace engine
