// The game's palette and named styles, read from one file so that the whole game can be restyled there.
#pragma once

#include <map>
#include <memory>

#include "platform/base/Math.h"
#include "platform/template/Markup.h"

struct AssetData;

class Theme {
public:
    static constexpr const char* kPath = "Widget/Theme";

    // An empty theme when there are no assets.
    static std::shared_ptr<const Theme> Load();
    static std::shared_ptr<const Theme> Decode(const AssetData& data);

    // "#rrggbb[aa]" or a name of the palette, optionally with an alpha: "black/0.6". Throws on anything else.
    Color ColorOf(std::string_view text) const;
    // The attributes that a style stands for; null for an unknown name.
    const Markup* FindStyle(std::string_view name) const;
    // "Common/window" is short for that picture in the theme's sprite folder; a path with a suffix stands as it is.
    std::string SpritePath(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> _palette;
    std::map<std::string, Markup, std::less<>> _styles;
    std::string _spriteFolder;
};

// A colour of the palette, for the few looks that code decides.
inline Color PaletteColor(std::string_view name) { return Theme::Load()->ColorOf(name); }
