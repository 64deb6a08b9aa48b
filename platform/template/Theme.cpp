/*
 * Reads the palette and the styles from XML and looks names up in them. Decode works in document
 * order and resolves colours against the palette filled so far, so a colour may refer to one
 * defined above it.
 */
#include "platform/template/Theme.h"

#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/template/Values.h"

std::shared_ptr<const Theme> Theme::Load() {
    auto theme = Assets::source() ? Assets::Load<Theme>(kPath) : nullptr;
    // Callers can use the result without a null check.
    return theme ? theme : std::make_shared<Theme>();
}

std::shared_ptr<const Theme> Theme::Decode(const AssetData& data) {
    auto theme = std::make_shared<Theme>();
    const Markup root = Markup::Parse(data.bytes, data.path);
    theme->_spriteFolder = root.Get("sprites");
    // A copy, because the entry loses its `name` and a style is then moved into the map. A
    // repeated name replaces the earlier entry.
    for (Markup entry : root.children) {
        const std::string name = entry.Get("name");
        std::erase_if(entry.attributes, [](const auto& attribute) { return attribute.name == "name"; });
        if (entry.tag == "Color")
            theme->_palette[name] = theme->ColorOf(entry.Get("value"));
        else if (entry.tag == "Style")
            theme->_styles[name] = std::move(entry);
        else
            entry.Report("unknown element <" + entry.tag + ">");
    }
    return theme;
}

Color Theme::ColorOf(std::string_view text) const {
    // The part before the slash comes back through here, so it may be a palette name or a hex
    // colour.
    if (const size_t slash = text.find('/'); slash != std::string_view::npos)
        return ColorOf(text.substr(0, slash)).WithAlpha(ParseValue<float>(text.substr(slash + 1), *this));
    if (const auto named = _palette.find(text); named != _palette.end()) return named->second;
    if (const auto color = Color::Parse(text)) return *color;
    throw std::invalid_argument("unknown colour \"" + std::string(text) + "\"");
}

const Markup* Theme::FindStyle(std::string_view name) const {
    const auto style = _styles.find(name);
    return style == _styles.end() ? nullptr : &style->second;
}

std::string Theme::SpritePath(std::string_view name) const {
    // The folder is prepended as written, so it has to bring its own trailing slash.
    return name.ends_with(".png") ? std::string(name) : _spriteFolder + std::string(name) + ".png";
}
